#pragma once

namespace Dustreach::UI {

/// The windows and views of the alien mines.
void RegisterAlienMinesUITypes();

}
