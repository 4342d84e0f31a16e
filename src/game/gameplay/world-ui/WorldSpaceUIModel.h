#pragma once

#include "framework/pools/TypesPool.h"
#include "game/gameplay/world-ui/WorldSpaceUIOwner.h"
#include "game/models/ModelBase.h"

namespace Engine {
class Camera;
}

namespace Dustreach {
class ScenesModel;
}

namespace Dustreach::Gameplay {

/// Puts pooled bars, numbers and notices on their owners' canvases, turns them to the camera, and takes them back.
class WorldSpaceUIModel final : public ModelBase, public IUpdateListener, public ILateUpdateListener {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::max();

    template <class T>
    struct Shown {
        T& entity;
        /// It has just come from the pool, and the caller must initialise it.
        bool isNew;
    };

    explicit WorldSpaceUIModel(ScenesModel& scenes);

    /// A unique entity that the owner already has is shown again, with the new lifetime in seconds.
    template <std::derived_from<WorldSpaceUIEntity> T>
    Shown<T> Show(WorldSpaceUIOwner& owner, float lifetime, bool isUnique)
    {
        T* existing = isUnique ? owner.GetView<T>() : nullptr;
        const Handle<T> entity = existing ? existing : _pool->Get<T>();
        Present(*entity, owner, lifetime, isUnique);
        return {*entity, !existing};
    }

    /// It returns to the pool once it is hidden.
    void HideEntity(WorldSpaceUIEntity& entity, bool instantly) { entity.Hide(instantly); }

    void Update() override;
    void LateUpdate() override;
    void Dispose() override { EndSubscriptions(); }

private:
    void LoadAssets() override;
    void Present(WorldSpaceUIEntity& entity, WorldSpaceUIOwner& owner, float lifetime, bool isUnique);
    /// Where one of many, such as a number, stands beside those of its kind that the owner still shows.
    [[nodiscard]] float PlaceBeside(const WorldSpaceUIEntity& entity, const SceneObject& canvas) const;
    void Release(WorldSpaceUIEntity& entity);

    Handle<TypesPool> _pool;
    Handle<Camera> _mainCamera;
    std::vector<Handle<WorldSpaceUIEntity>> _shownEntities;
};

}
