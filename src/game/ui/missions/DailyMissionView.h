/*
 * Declares the row of one daily mission, which can be bound to another mission by calling Init
 * again. It holds widgets named in Describe, a model and flight destinations handed over by Init,
 * and reward cells and flight origins worked out from that model. Its owner can listen to
 * ClaimAnimationStarted to learn that a claim has begun and how long the row will move.
 */
#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/common/ViewList.h"
#include "game/ui/missions/DailyMissionViewModel.h"

namespace Engine {
class Image;
class ScrollView;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class DailyMissionAnimationBase;
class InventoryItemViewComponent;

/// ui/missions/row: one mission of the day, its rewards, and its claim.
class DailyMissionView final : public Component {
public:
    // One entry of the row's animation table, which GetAnimation searches by type.
    struct DailyMissionAnimationTypePair {
        DailyMissionAnimationType animationType = DailyMissionAnimationType::None;
        Handle<DailyMissionAnimationBase> animation;

        void Describe(Fields& fields);
    };

    /// A row's rewards scroll sideways once they are too many for it.
    static constexpr int ItemsCountToEnableScrollWithClaimButton = 5;
    static constexpr int ItemsCountToEnableScrollWithoutClaimButton = 7;
    static constexpr float ItemScale = 0.68f;

    // Carries the animation's whole length, pause included: 1.5 for a pause of 1.0 and a motion of
    // 0.5.
    Event<float> ClaimAnimationStarted;

    void Describe(Fields& fields) override;
    /// The window's view model owns the row's, and ends it.
    void Init(Ref<DailyMissionViewModel> viewModel, IReactivePropertyObserver& observer,
        const Handle<ScrollView>& parentScrollRect, Handle<IDynamicResourcesFlightDestination> dynamicDestination,
        Handle<IResourcesFlightDestination> tokenDestination, Handle<RectTransform> flyingItemsHolder);

private:
    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] DailyMissionAnimationBase& GetAnimation(DailyMissionAnimationType type);
    void DrawRewards(IReactivePropertyObserver& observer);
    void HandleClaimButtonClick();

    Handle<UIButton> _claimButton;
    Handle<Text> _titleLabel;
    Handle<Text> _progressLabel;
    Handle<Image> _progressImage;
    Handle<SceneObject> _exclamationMark;
    Asset<Template> _commonItemPrototype;
    Asset<Template> _equipmentViewPrototype;
    Handle<SceneObject> _rewardsHolder;
    Handle<ScrollView> _rewardsScrollRect;
    std::vector<DailyMissionAnimationTypePair> _animations;

    Ref<DailyMissionViewModel> _viewModel;
    // Points at an animation from the table or at the empty one added on demand; null until Init.
    Handle<DailyMissionAnimationBase> _claimAnimation;
    Handle<IDynamicResourcesFlightDestination> _dynamicResourcesFlightDestination;
    Handle<IResourcesFlightDestination> _tokenFlightDestination;
    Handle<RectTransform> _flyingItemsHolder;
    // Holds handles rather than positions, because the cells can move before the click, for
    // instance when the rewards are scrolled.
    std::map<ItemId, Handle<RectTransform>> _resourceFlightOriginsByItemId;
    // One list per category, because equipment cells are made from a different template than the
    // rest. A list stays in the map, emptied, while its category is absent.
    std::map<ItemCategory, ViewList<InventoryItemViewComponent>> _instantiatedViews;
};

}
