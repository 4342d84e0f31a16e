/*
 * Declares a tooltip that lists a milestone's rewards and the line view it repeats for them; the
 * tooltip keeps the model and the lines, while a line keeps just its widgets and is filled through
 * Init.
 */
#pragma once

#include "game/ui/common/ViewList.h"
#include "game/ui/missions/DailyMissionsProgressViewModel.h"
#include "ui-core/tooltips/Tooltip.h"

namespace Engine {
class Text;
}

namespace Dustreach::UI {

class EquipmentItemView;
class InventoryItemView;

/// ui/missions/milestone-reward: one line of a milestone's tooltip.
class DailyMissionMilestoneRewardView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const Ref<DailyMissionMilestoneRewardViewModel>& viewModel, IReactivePropertyObserver& observer);

private:
    Handle<Text> _rewardNameLabel;
    Handle<InventoryItemView> _commonItemView;
    // One of the two cells is shown at a time: this one for equipment, the common one for any
    // other category.
    Handle<EquipmentItemView> _equipmentView;
    Handle<SceneObject> _delimiter;
};

/// What a milestone of the day's bar pays, a line for each item.
class DailyMissionMilestoneTooltip final : public Tooltip {
public:
    // The first reward line takes this sibling index, so it has to match the number of the
    // holder's own leading children.
    static constexpr int SiblingIndexOffset = 2;

    void Describe(Fields& fields) override;
    void Init(Ref<DailyMissionMilestoneTooltipViewModel> viewModel);

    [[nodiscard]] bool HasDynamicLayout() const override { return true; }
    [[nodiscard]] float CustomWidth() const override { return 450.0f; }

private:
    Asset<Template> _rewardViewPrototype;
    Handle<SceneObject> _rewardViewsHolder;
    Ref<DailyMissionMilestoneTooltipViewModel> _viewModel;
    // Kept between calls of Init, which passes the new rewards to the same list.
    ViewList<DailyMissionMilestoneRewardView> _instantiatedViews;
};

}
