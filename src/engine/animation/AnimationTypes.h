#pragma once

namespace Engine {

void RegisterAnimationTypes();
/// The engine's tracks have no header: only content names them.
void RegisterTimelineTracks();

}
