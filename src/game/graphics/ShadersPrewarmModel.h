#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {

class GameplaySceneContext;
class ScenesModel;

/// Holds things up to the camera behind the loading screen, so that their first real appearance doesn't stutter.
class ShadersPrewarmModel final : public ModelBase {
public:
    explicit ShadersPrewarmModel(const ScenesModel& scenesModel);

private:
    struct PrewarmingObjectInfo {
        Handle<SceneObject> object;
        Vec3 initialPosition;
        Quat initialRotation;
        bool initialActivityState;
    };

    Routine PrepareModelAsync() override;
    Routine PrewarmCommonShaders();
    /// Shows it from three sides, one a frame.
    Routine PrewarmObject(Handle<SceneObject> object);
    /// Shows the objects side by side, from the same three sides in the same three frames as one would be.
    Routine PrewarmObjects(std::vector<Handle<SceneObject>> objects);
    static void ResetObject(const PrewarmingObjectInfo& info);

    Handle<GameplaySceneContext> _sceneContext;
    std::vector<PrewarmingObjectInfo> _sceneObjectsToPrewarm;
    bool _wasCommonShadersPrewarmed = false;
};

}
