/*
 * Declares the state behind a tier's column head. Name and price are plain strings to be read
 * once, whereas the purchased flag is reactive and can change while the window is open. After
 * Dispose, a buy click is ignored.
 */
#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/meta/pass/BattlePassModel.h"

namespace Dustreach::UI {

/// A tier's column head: its title, its price, and its buy button until it is bought.
class BattlePassTierViewModel final : public ViewModel {
public:
    BattlePassTierViewModel(BattlePass::BattlePassModel& pass, BattlePass::BattlePassTierType tier);

    [[nodiscard]] BattlePass::BattlePassTierType TierType() const { return _tierType; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::string& Price() const { return _price; }
    [[nodiscard]] const IReactiveProperty<bool>& IsPurchasedStateVisible() const { return _isPurchased; }

    void HandleBuyButtonClick();
    void Dispose() override;

private:
    void TakeTier();

    BattlePass::BattlePassModel& _pass;
    BattlePass::BattlePassTierType _tierType;
    std::string _name;
    std::string _price;
    ReactiveProperty<bool> _isPurchased;
    bool _isDisposed = false;
};

}
