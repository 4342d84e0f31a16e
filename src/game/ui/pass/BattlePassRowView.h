#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/pass/BattlePassRowViewModels.h"

namespace Engine {
class Image;
class ScrollView;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class InventoryItemView;
class ShakingButtonAnimation;

/// ui/pass/cell: one tier's reward at one stage.
class BattlePassRowItemView final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Shows that row's cell from now on; the view model stays its row's.
    void Init(Ref<BattlePassRowItemViewModel> viewModel, IReactivePropertyObserver& observer,
        const Handle<ScrollView>& scrollView, Handle<ShakingButtonAnimation> buyButtonShake);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowPreviews(const ItemCellList& previews, IReactivePropertyObserver& observer);
    void HandleHintButtonClick();

    Handle<SceneObject> _exclamationSign;
    Handle<SceneObject> _lockedState;
    Handle<SceneObject> _claimedState;
    std::vector<Handle<InventoryItemView>> _itemViews;
    Handle<UIButton> _claimButton;
    Handle<UIButton> _hintButton;
    Handle<ShakingButtonAnimation> _buyButtonShake;
    Handle<ScrollView> _scrollView;
    Ref<BattlePassRowItemViewModel> _viewModel;
};

/// ui/pass/row: a stage's number on the bar that runs through the list, and its cells.
class BattlePassWindowRowView final : public Component {
public:
    struct PassItemTypePair {
        BattlePassTierType passTier = BattlePassTierType::TierOne;
        Handle<BattlePassRowItemView> itemView;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    /// The list binds a cell to one row after another, so each binding replaces the last without ending its row.
    void Init(Ref<BattlePassWindowRowViewModel> viewModel, IReactivePropertyObserver& observer,
        const Handle<ScrollView>& scrollView, const std::vector<Handle<ShakingButtonAnimation>>& buyButtonShakes);

private:
    std::vector<PassItemTypePair> _cells;
    Handle<Image> _topProgressImage;
    Handle<Image> _bottomProgressImage;
    Handle<Text> _progressLabel;
    Handle<SceneObject> _reachedState;
    Handle<SceneObject> _notReachedState;
    Ref<BattlePassWindowRowViewModel> _viewModel;
};

}
