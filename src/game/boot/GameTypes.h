#pragma once

namespace Dustreach {

/// Registers every type that content can name: the engine's, the libraries' and the game's.
void RegisterGameTypes();

}
