#include "game/ui/items/perks/PerksWindowViewModel.h"

#include "audio/Sounds.h"
#include "engine/widgets/RectTransform.h"
#include "game/items/InventoryModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/common/FloatingTextPanel.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "game/ui/items/perks/NotEnoughCrystalsWindow.h"
#include "game/ui/items/perks/PerksWindow.h"

namespace Dustreach::UI {

namespace {
constexpr Color AffordableColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color TooDearColor{1.0f, 0.0f, 0.0f, 1.0f};
}

PerkInfoViewModel::PerkInfoViewModel(IModelsHolder& models, Ref<Perk> perk, RectTransform& icon)
    : _models(models)
    , _perk(std::move(perk))
    , _parentPerk(icon)
{
    if (models.Get<PerksModel>().CanPerkBeUnlocked(*_perk, false)) {
        const auto [item, amount] = _perk->Price();
        _price = Make<PriceViewModel>(models.Get<SettingsModel>(), amount, item, [this] { TryUnlock(); });
    }
    RefreshAffordable();
    models.Get<InventoryModel>().ItemChanged.Subscribe(this, [this] { RefreshAffordable(); });
}

void PerkInfoViewModel::RefreshAffordable()
{
    _isAffordable = _models.Get<InventoryModel>().HasEnough(_perk->Price().id, _perk->Price().amount);
    _priceColor.SetValue(_isAffordable ? AffordableColor : TooDearColor);
}

void PerkInfoViewModel::TryUnlock()
{
    if (!_isAffordable && _perk->Price().id == ItemId::Crystal) {
        _models.Get<UIModel>().ShowWindow<NotEnoughCrystalsWindow>(
            this, ShowInHierarchyStrategy::OnTop, [this](NotEnoughCrystalsWindow& window) {
                window.Init(
                    Make<NotEnoughCrystalsWindowViewModel>(_models.Get<UIFacadeModel>(), _models.Get<UIModel>()));
            });
    } else if (!_isAffordable) {
        std::string name = _models.Get<InventoryModel>().Get(_perk->Price().id)->NamePlural();
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        ShowFloatingText(_models.Get<UIModel>(), fmt::format("Not enough {}!", name));
    } else if (_models.Get<PerksModel>().TryUnlockPerk(_perk)) {
        Sounds::Play(&Sounds::perkUnlocked);
        Unlocked.Raise();
    }
}

PerksWindowViewModel::PerksWindowViewModel(IModelsHolder& models)
    : _models(models)
    , _perks(models.Get<PerksModel>())
{
    _perks.PerkClicked.Subscribe(this, [this](const Ref<Perk>& perk, RectTransform& icon) {
        _perkInfo.SetValue(Make<PerkInfoViewModel>(_models, perk, icon));
    });
}

Ref<PerksRowViewModel> PerksWindowViewModel::CreateRow(int index) const
{
    return Make<PerksRowViewModel>(_perks, RowCount() - 1 - index);
}

int PerksWindowViewModel::InitialScrollPosition() const
{
    return std::max(RowCount() - 1 - std::max(_perks.GetLastUnlockedPerkLevel(PerkTierType::Primary), 0), 0);
}

Ref<ResourcesPanelViewModel> PerksWindowViewModel::CreateResourcesPanel() const
{
    return Make<ResourcesPanelViewModel>(_models,
        ResourcesPanelOptions{.categories = {ItemCategory::Currency}, .itemsToExclude = {ItemId::SkipTimeTicket}});
}

void PerksWindowViewModel::HandleBackButtonClick()
{
    _models.Get<UIModel>().HideWindow<PerksWindow>();
    _models.Get<UIFacadeModel>().ShowInventoryWindow();
}

}
