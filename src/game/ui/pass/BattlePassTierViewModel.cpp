/*
 * Supplies a tier's title, price and purchased flag, and sends purchases to the pass. The flag is
 * read from the current season at construction and on each reset, and is also set when a purchase
 * reports success.
 */
#include "game/ui/pass/BattlePassTierViewModel.h"

namespace Dustreach::UI {

BattlePassTierViewModel::BattlePassTierViewModel(BattlePass::BattlePassModel& pass, BattlePass::BattlePassTierType tier)
    : _pass(pass)
    , _tierType(tier)
{
    if (const Ref<BattlePass::BattlePassTier> found = _pass.CurrentBattlePass().GetTier(tier)) {
        _name = found->Name();
        _price = found->Price();
    }
    TakeTier();
    _pass.Reset.Subscribe(this, &BattlePassTierViewModel::TakeTier);
}

void BattlePassTierViewModel::TakeTier()
{
    const Ref<BattlePass::BattlePassTier> tier = _pass.CurrentBattlePass().GetTier(_tierType);
    // A tier missing from the season reads as not purchased.
    _isPurchased.SetValue(tier && tier->IsPurchased());
}

void BattlePassTierViewModel::HandleBuyButtonClick()
{
    if (_isDisposed) {
        return;
    }
    // Held by the callback, which may come after the window has closed.
    const Ref<BattlePassTierViewModel> self(this);
    _pass.BuyTier(_tierType, [self](bool wasPurchased) {
        if (wasPurchased) {
            // A failed purchase changes nothing, so the button can be tried again.
            self->_isPurchased.SetValue(true);
        }
    });
}

void BattlePassTierViewModel::Dispose()
{
    ViewModel::Dispose();
    _isDisposed = true;
}

}
