/*
 * Picks how a destructible looks in each state and which effect its death shows. SwitchState
 * limits the index before it calls Show, so implementations can index their lists directly.
 */
#include "game/world/destructibles/DestructibleParts.h"

#include "engine/render/Model.h"
#include "engine/render/ModelAsset.h"
#include "game/world/destructibles/EnumMapper.h"

namespace Dustreach::Gameplay {

void StatesMechanism::SwitchState(int stateIndex)
{
    // With three states, index 5 shows 2. Having none must skip the clamp, whose upper bound would
    // fall below its lower one.
    if (StatesCount() > 0) {
        Show(std::clamp(stateIndex, 0, StatesCount() - 1));
    }
}

void StatesMechanismMeshes::Describe(Fields& fields)
{
    fields.Add("meshes", _meshes);
}

void StatesMechanismMeshes::Show(int stateIndex)
{
    if (auto* model = Host().FindInChildren<Model>(Inactive::Include)) {
        model->SetAsset(_meshes[stateIndex]);
    }
}

void StatesMechanismObjects::Show(int stateIndex)
{
    for (int index = 0; index < StatesCount(); ++index) {
        _states[index]->SetActive(index == stateIndex);
    }
}

VisualEffectType DestructibleVfxStrategyDropBased::GetDeathEffect() const
{
    ItemAmounts sums;
    for (const ItemsDropConfig& entry : Host().Get<DestructibleDrop>().dropConfig) {
        for (const auto& [id, amount] : entry) {
            AddAmount(sums, id, amount);
        }
    }
    // Wood 2 and 4 in two states outweigh Iron 5. A tie goes to the first in sums, and no drops
    // lead to the default effect.
    const auto most = std::ranges::max_element(sums, {}, &ItemTypeAmountPair::amount);
    return EnumMapper::ItemIdToDestructionVFXType(most == sums.end() ? ItemId::Undefined : most->id);
}

}
