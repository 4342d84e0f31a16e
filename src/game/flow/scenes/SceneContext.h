#pragma once

#include "game/Prelude.h"

namespace Engine {
class Camera;
}

namespace Dustreach {

/// Sits on one of a scene's top objects, and is how models reach what is in that scene.
class SceneContext : public Component {
public:
    void Describe(Fields& fields) override;

    /// The first is the main camera.
    [[nodiscard]] const std::vector<Handle<Camera>>& BaseCamerasData() const { return _baseCamerasData; }
    [[nodiscard]] const std::vector<Handle<SceneObject>>& ObjectsToPrewarmShaders() const
    {
        return _objectsToPrewarmShaders;
    }

private:
    std::vector<Handle<Camera>> _baseCamerasData;
    std::vector<Handle<SceneObject>> _objectsToPrewarmShaders;
};

}
