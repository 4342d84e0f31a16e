/*
 * Casts a cone before the character and keeps, in the order of the hits, the objects this type of
 * tool can work on, then thins out those above its level.
 */
#include "game/gameplay/gathering/GatheringTargetFinder.h"

#include "framework/physics/CustomPhysics.h"
#include "game/items/tools/GatheringTool.h"
#include "game/world/destructibles/DestructibleObject.h"

namespace Dustreach::Gameplay {

void GatheringTargetFinder::Find(const SceneObject& character, const GatheringToolBase& tool)
{
    Clear();
    const int hitCount = CustomPhysics::ConeCastNonAlloc(
        character.Position(), tool.CastAngle(), character.Forward(), _hits, tool.CastDistance(), _layers);
    for (const RaycastHit& hit : std::span(_hits).first(hitCount)) {
        auto* object = hit.collider->Host().Find<DestructibleObject>();
        // Contains keeps an object with several colliders from being listed twice.
        if (object && object->RequiredGatheringTool() == tool.Type() && !Contains(object)
            && !object->HasNotDestroyedDependencies()) {
            _candidates.push_back({object, hit.point});
        }
    }
    ExcludeHighLevelTargets(tool.Level());
}

bool GatheringTargetFinder::Contains(const DestructibleObject* object) const
{
    return std::ranges::any_of(
        _candidates, [&](const GatheringTargetInfo& target) { return target.destructibleObject.Get() == object; });
}

void GatheringTargetFinder::ExcludeHighLevelTargets(int toolLevel)
{
    // Walks backwards so that erasing shifts no index still to come, and stops at one entry. For
    // tool level 2, levels 3, 1, 4 leave 1; levels 3 and 5 leave 3.
    for (auto index = std::ssize(_candidates) - 1; index >= 0 && _candidates.size() > 1; --index) {
        if (_candidates[index].destructibleObject->Level() > toolLevel) {
            _candidates.erase(_candidates.begin() + index);
        }
    }
}

}
