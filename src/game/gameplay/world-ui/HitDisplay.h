/*
 * Puts damage numbers and health bars over an owner through the world UI model, which does the
 * pooling and placing. Numbers are asked for as not unique, so each hit gets its own. Bars are
 * unique, so an owner has one of a kind, and repeated hits prolong it.
 */
#pragma once

#include "game/gameplay/world-ui/FloatingLabels.h"
#include "game/gameplay/world-ui/HealthProgressBarView.h"
#include "game/gameplay/world-ui/WorldSpaceUIModel.h"

// What floats over whatever has just been hit or healed.
namespace Dustreach::Gameplay {

inline constexpr float DamageNumberSeconds = 1.0f;
inline constexpr float HealthBarSeconds = 2.0f;

inline void ShowDamageNumber(WorldSpaceUIModel& worldUI, WorldSpaceUIOwner& owner, float damage, bool isCrit)
{
    worldUI.Show<ReceivedDamageView>(owner, DamageNumberSeconds, false).entity.Init(damage, isCrit);
}

/// A bar that is up already only gets the new lifetime.
template <std::derived_from<HealthProgressBarView> Bar>
void ShowHealthBar(
    WorldSpaceUIModel& worldUI, WorldSpaceUIOwner& owner, IHealth& health, float seconds = HealthBarSeconds)
{
    if (const auto [bar, isNew] = worldUI.Show<Bar>(owner, seconds, true); isNew) {
        // Only a bar fresh from the pool needs a view model; one already up keeps its own and the
        // subscriptions that go with it.
        bar.Init(Make<HealthProgressBarViewModel>(health));
    }
}

template <std::derived_from<HealthProgressBarView> Bar>
void HideHealthBar(WorldSpaceUIModel& worldUI, const WorldSpaceUIOwner* owner, bool instantly)
{
    // The view is matched by its exact type, so `Bar` must be the kind that was shown, not a base
    // of it. A null owner or an absent bar is passed over.
    if (Bar* bar = owner ? owner->GetView<Bar>() : nullptr) {
        worldUI.HideEntity(*bar, instantly);
    }
}

}
