/*
 * Declares the head of a pass column. Its tier is part of the described fields, so the window can
 * read Tier() first, look up the matching view model and only then call Init.
 */
#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/pass/BattlePassTierViewModel.h"

namespace Engine {
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// ui/pass/tier: the head of a tier's column.
class BattlePassTierView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<BattlePassTierViewModel> viewModel, IReactivePropertyObserver& observer);
    [[nodiscard]] BattlePass::BattlePassTierType Tier() const { return _tier; }

private:
    void OnEnable() override;
    void OnDisable() override;

    BattlePass::BattlePassTierType _tier = BattlePass::BattlePassTierType::TierOne;
    std::vector<Handle<Text>> _titleLabels;
    Handle<SceneObject> _purchasedState;
    // This and the two handles below may be empty, as Describe marks them optional.
    Handle<SceneObject> _notPurchasedState;
    Handle<Text> _priceLabel;
    Handle<UIButton> _buyButton;
    Ref<BattlePassTierViewModel> _viewModel;
};

}
