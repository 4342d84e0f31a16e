#include "game/gameplay/world-ui/WorldSpaceUIModel.h"

#include "engine/render/Camera.h"
#include "game/flow/scenes/GameplaySceneContext.h"

namespace Dustreach::Gameplay {

namespace {
constexpr int PrewarmedOfEachKind = 3;
constexpr Vec2 BottomCenter{0.5f, 0.0f};
}

WorldSpaceUIModel::WorldSpaceUIModel(ScenesModel& scenes)
    : _pool(GameplaySceneContext::Of(scenes).WorldSpaceUIPool())
    , _mainCamera(GameplaySceneContext::Of(scenes).BaseCamerasData().at(0))
{
}

void WorldSpaceUIModel::LoadAssets()
{
    if (_pool) {
        _pool->Init(PrewarmedOfEachKind);
    }
}

void WorldSpaceUIModel::Present(WorldSpaceUIEntity& entity, WorldSpaceUIOwner& owner, float lifetime)
{
    SceneObject& object = entity.Host();
    if (SceneObject* canvas = &owner.GetCanvas().Host(); object.Parent() != canvas) {
        object.SetParent(canvas);
        object.SetLocalScale(1.0f);
        entity.HideAnimationCompleted.Subscribe(this, &WorldSpaceUIModel::Release);
        _shownEntities.emplace_back(entity);
    }
    RectTransform& rect = object.Get<RectTransform>();
    rect.SetAnchors(BottomCenter, BottomCenter);
    rect.SetPivot(BottomCenter);
    rect.SetAnchoredPosition({});
    object.SetActive(true);
    entity.Show(Time::Now() + lifetime);
}

void WorldSpaceUIModel::Release(WorldSpaceUIEntity& entity)
{
    entity.HideAnimationCompleted.Unsubscribe(this);
    std::erase(_shownEntities, &entity);
    _pool->Release(entity);
}

void WorldSpaceUIModel::Update()
{
    std::erase(_shownEntities, nullptr);
    for (const Handle<WorldSpaceUIEntity>& entity : _shownEntities) {
        if (entity->LifetimeEnd() <= Time::Now()) {
            entity->Hide(false);
        }
    }
}

// The canvas turns rather than the entity, so that what rises on it rises straight up the screen.
void WorldSpaceUIModel::LateUpdate()
{
    for (const Handle<WorldSpaceUIEntity>& entity : _shownEntities) {
        if (entity && _mainCamera) {
            entity->Host().Parent()->SetRotation(LookRotation(_mainCamera->Host().Forward()));
        }
    }
}

}
