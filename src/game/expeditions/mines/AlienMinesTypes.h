#pragma once

namespace Dustreach {

/// The pieces that a mines level is built from.
void RegisterAlienMinesTypes();

}
