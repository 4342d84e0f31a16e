/*
 * Draws objects in front of the camera ahead of time so that their shaders are ready before play
 * needs them. The constructor records the scene's listed objects with their pose and activity.
 * PrepareModelAsync shows them one by one and puts each back, then does the same for a pooled drop
 * and all the visual effects, once for each model. Everything goes through PrewarmObjects, which
 * turns its batch through three sides.
 */
#include "game/graphics/ShadersPrewarmModel.h"

#include "engine/render/Camera.h"
#include "framework/pools/NamedObjectsPool.h"
#include "framework/pools/SimplePool.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"

namespace Dustreach {

namespace {

constexpr float DistanceFromCamera = 2.0f;

}

ShadersPrewarmModel::ShadersPrewarmModel(const ScenesModel& scenesModel)
    : _sceneContext(scenesModel.TryGetActiveSceneContext<GameplaySceneContext>())
{
    for (const Handle<SceneObject>& object : _sceneContext->ObjectsToPrewarmShaders()) {
        if (!object) {
            OrvoLogger::LogError(
                "{}: Object to prewarm shader is null. Check scene context.", scenesModel.CurrentScene());
        } else if (std::ranges::count(_sceneObjectsToPrewarm, object, &PrewarmingObjectInfo::object) == 0) {
            // The state is recorded before anything is moved. An object listed twice gets a single
            // entry.
            _sceneObjectsToPrewarm.push_back({object, object->Position(), object->Rotation(), object->IsActive()});
        }
    }
}

Routine ShadersPrewarmModel::PrepareModelAsync()
{
    for (const PrewarmingObjectInfo& info : _sceneObjectsToPrewarm) {
        co_await PrewarmObject(info.object);
        // Restored before the next one starts, so the listed objects do not stand in front of the
        // camera together.
        ResetObject(info);
    }
    // The flag is set before the wait, so a second call does not repeat the common part even while
    // the first is still running.
    if (!std::exchange(_wasCommonShadersPrewarmed, true)) {
        co_await PrewarmCommonShaders();
    }
}

Routine ShadersPrewarmModel::PrewarmCommonShaders()
{
    const Handle<SimplePool> drops = _sceneContext->DroppableMaterialsPool();
    if (const Handle<Component> drop = drops && drops->IsInitialized() ? drops->TryGet<Component>() : nullptr) {
        // The drop is only borrowed, and it goes back to its pool afterwards. A missing or
        // uninitialised pool skips this step.
        co_await PrewarmObject(drop->Host());
        drops->Release(*drop);
    }

    // All at once: one after another, the effects alone held a scene switch for two seconds.
    if (const Handle<NamedObjectsPool> effects = _sceneContext->VisualEffectsPool()) {
        std::vector<Handle<SceneObject>> instances;
        for (const Asset<Template>& prototype : effects->Prototypes()) {
            // These are separate instances made from the prototypes, not taken from the pool, so
            // they are destroyed below.
            instances.emplace_back(&prototype->Instantiate());
        }
        co_await PrewarmObjects(instances);
        for (const Handle<SceneObject>& effect : instances) {
            // An effect may have gone by itself during the frames waited for.
            if (effect) {
                effect->Destroy();
            }
        }
    }
    co_await NextFrame();
}

Routine ShadersPrewarmModel::PrewarmObject(Handle<SceneObject> object)
{
    std::vector<Handle<SceneObject>> alone{object};
    co_await PrewarmObjects(std::move(alone));
}

// Takes the list by value, so the coroutine owns it across frames and does not depend on the
// caller's copy.
Routine ShadersPrewarmModel::PrewarmObjects(std::vector<Handle<SceneObject>> objects)
{
    const SceneObject& camera = _sceneContext->BaseCamerasData().at(0)->Host();
    // The object's forward points back at the camera, then along the camera's up, then to its
    // right. The camera thus sees its front, its underside and one of its flanks.
    const std::array sides{LookRotation(-camera.Forward(), camera.Up()), LookRotation(camera.Up(), camera.Forward()),
        LookRotation(camera.Right(), camera.Up())};

    for (const Handle<SceneObject>& object : objects) {
        if (object) {
            object->SetPosition(camera.Position() + camera.Forward() * DistanceFromCamera);
            object->SetActive(true);
        }
    }
    for (const Quat& side : sides) {
        for (const Handle<SceneObject>& object : objects) {
            if (object) {
                object->SetRotation(side);
            }
        }
        // Waits a frame so that each side gets drawn. A batch takes three frames whatever its
        // size, while 40 effects one by one would take 120.
        co_await NextFrame();
    }
}

void ShadersPrewarmModel::ResetObject(const PrewarmingObjectInfo& info)
{
    info.object->SetPosition(info.initialPosition);
    info.object->SetRotation(info.initialRotation);
    // An object that was inactive at the start is switched off again here.
    info.object->SetActive(info.initialActivityState);
}

}
