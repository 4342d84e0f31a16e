#include "game/gameplay/world-ui/WorldSpaceUIModel.h"

#include "engine/render/Camera.h"
#include "game/flow/scenes/GameplaySceneContext.h"

namespace Dustreach::Gameplay {

namespace {
constexpr int PrewarmedOfEachKind = 3;
constexpr Vec2 BottomCenter{0.5f, 0.0f};
/// Across from the middle, in canvas units: far enough apart that two numbers never run into one another ("10" and
/// "0" into "100"), and close enough that they stay over their object.
constexpr std::array BesideOffsets = {0.0f, -95.0f, 95.0f, -48.0f, 48.0f};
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

void WorldSpaceUIModel::Present(WorldSpaceUIEntity& entity, WorldSpaceUIOwner& owner, float lifetime, bool isUnique)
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
    // Numbers rise over the owner's bars and notices, whichever came first, and beside the others of their kind.
    if (isUnique) {
        rect.SetAnchoredPosition({});
        object.SetAsFirstSibling();
    } else {
        rect.SetAnchoredPosition({PlaceBeside(entity, *object.Parent()), 0.0f});
        object.SetAsLastSibling();
    }
    object.SetActive(true);
    entity.Show(Time::Now() + lifetime);
}

float WorldSpaceUIModel::PlaceBeside(const WorldSpaceUIEntity& entity, const SceneObject& canvas) const
{
    std::vector<float> taken;
    for (const Handle<WorldSpaceUIEntity>& other : _shownEntities) {
        const bool isRisingBeside = other && other.Get() != &entity && other->Host().Parent() == &canvas
            && !other->IsHiding() && typeid(*other) == typeid(entity);
        if (isRisingBeside) {
            taken.push_back(other->Host().Get<RectTransform>().AnchoredPosition().x);
        }
    }
    const auto free = std::ranges::find_if(
        BesideOffsets, [&](float offset) { return std::ranges::find(taken, offset) == taken.end(); });
    return free != BesideOffsets.end() ? *free : BesideOffsets.at(taken.size() % BesideOffsets.size());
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
