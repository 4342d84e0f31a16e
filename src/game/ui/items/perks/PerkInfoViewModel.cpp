/*
 * Feeds the popup over a tapped perk with its texts, price and price colour, and carries out the
 * purchase. The texts are fixed at construction, while the colour follows the inventory's
 * ItemChanged event. A tap on the price runs TryUnlock, which either opens a message about the
 * shortage or unlocks the perk through PerksModel and then tells the view to close.
 */
#include "game/ui/items/perks/PerkInfoViewModel.h"

#include "engine/widgets/RectTransform.h"
#include "game/items/InventoryModel.h"
#include "game/items/perks/PerksModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/common/FloatingTextPanel.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "game/ui/items/perks/NotEnoughCrystalsWindow.h"

namespace Dustreach::UI {

namespace {
constexpr Color AffordableColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color TooDearColor{1.0f, 0.0f, 0.0f, 1.0f};
}

// The initialisers read _perk, not the parameter, which has been moved from by then; this needs
// _perk declared before the texts. A delta of 0.125 gives "+12.5%".
PerkInfoViewModel::PerkInfoViewModel(IModelsHolder& models, Ref<Perk> perk, RectTransform& perkView)
    : _models(models)
    , _perk(std::move(perk))
    , _perkName(_perk->Name())
    , _perkDescription(_perk->Description())
    , _statValue(fmt::format("+{:g}%", _perk->StatValueDelta() * 100.0f))
    , _isUnlockStateVisible(models.Get<PerksModel>().CanPerkBeUnlocked(*_perk, false))
    , _contentParent(perkView)
{
    if (_isUnlockStateVisible.Value()) {
        const auto [item, amount] = _perk->Price();
        _priceViewModel = Make<UI::PriceViewModel>(models.Get<SettingsModel>(), amount, item, [this] { TryUnlock(); });
    }
    RefreshPriceColor();
    // The price is in a single item, so changes to other items can't alter the colour.
    models.Get<InventoryModel>().ItemChanged.Subscribe(this, [this](ItemId id, int, const std::string&) {
        if (id == _perk->Price().id) {
            RefreshPriceColor();
        }
    });
}

void PerkInfoViewModel::RefreshPriceColor()
{
    const auto [item, amount] = _perk->Price();
    _priceColor.SetValue(_models.Get<InventoryModel>().HasEnough(item, amount) ? AffordableColor : TooDearColor);
}

void PerkInfoViewModel::TryUnlock()
{
    const auto [item, amount] = _perk->Price();
    auto& inventory = _models.Get<InventoryModel>();
    // The balance may have changed since the popup opened, so it is read again at the tap.
    if (!inventory.HasEnough(item, amount)) {
        if (item == ItemId::Crystal) {
            _models.Get<UIModel>().ShowWindow<NotEnoughCrystalsWindow>(
                this, ShowInHierarchyStrategy::OnTop, [this](NotEnoughCrystalsWindow& window) {
                    window.Init(
                        Make<NotEnoughCrystalsWindowViewModel>(_models.Get<UIFacadeModel>(), _models.Get<UIModel>()));
                });
        } else {
            ShowNotEnough(_models.Get<UIModel>(), inventory.Get(item)->NamePlural());
        }
        return;
    }
    // Only a successful unlock closes the popup; on a false result it stays as it was.
    if (_models.Get<PerksModel>().TryUnlockPerk(_perk)) {
        // Announced even when an earlier purchase left it true.
        _triggerClosing.SetValue(false);
        _triggerClosing.SetValue(true);
        _isUnlockStateVisible.SetValue(false);
    }
}

}
