#pragma once

namespace Dustreach {
class IModelsHolder;
}

namespace Dustreach::UI {

/// For a window that drew figures or particles: gives the interface back to the gameplay camera, if there is one.
void LeaveCameraMode(const IModelsHolder& models);

}
