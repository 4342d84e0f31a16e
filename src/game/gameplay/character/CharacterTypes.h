#pragma once

namespace Dustreach::Gameplay {

/// The character, its tools and its camera.
void RegisterCharacterTypes();

}
