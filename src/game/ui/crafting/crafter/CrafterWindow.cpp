/*
 * Builds the window of one crafter, with a portrait, a title, two ways to close and a row per
 * craftable product. The view model makes its row models once, in the constructor, then listens
 * for claimed and refunded items and sends them flying to the items panel. A flight needs a
 * starting point, which the window hands over when its showing starts, so Init has to come before
 * that.
 */
#include "game/ui/crafting/crafter/CrafterWindow.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/items/ItemTypeAmountPair.h"
#include "game/items/catalogue/ItemSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/items/crafting/ICrafterNPC.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "game/ui/crafting/parts/ItemsForAdView.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

CrafterWindowViewModel::CrafterWindowViewModel(IModelsHolder& models, const ICrafterNPC& crafter)
    : _ui(models.Get<UIModel>())
    , _flyingResources(models.Get<FlyingResourcesFacadeModel>())
    , _crafter(crafter)
{
    const auto& settings = models.Get<SettingsModel>().Local();
    for (const IWorkshopInfo* workshop : crafter.WorkshopsInfo()) {
        const ItemSettings* product = settings.Items().Get(workshop->WorkshopProduct());
        const ItemCraftSettings* recipe = settings.Craft().Get(workshop->WorkshopProduct());
        // A workshop whose product lacks item settings or a recipe gets no row. The row model
        // takes both by reference, so neither pointer may be null.
        if (product && recipe) {
            _items.push_back(Make<CrafterWindowItemViewModel>(models, *workshop, *product, *recipe));
        }
    }

    auto& craft = models.Get<CraftModel>();
    // Not filtered by workshop here; Fly does that.
    craft.CraftedItemsClaimed.Subscribe(this, &CrafterWindowViewModel::Fly);
    craft.CraftStopped.Subscribe(this, [this](WorkshopId workshop, const ItemAmounts& refund, ItemId, int) {
        // A refund can hold several kinds of items, and each gets a flight of its own.
        for (const auto& [id, amount] : refund) {
            Fly(workshop, id, amount);
        }
    });
}

Asset<Sprite> CrafterWindowViewModel::CrafterSprite() const
{
    return _crafter.GetNpcSettings().icon.Get();
}

std::string CrafterWindowViewModel::Title() const
{
    // The raw string keeps the inner quotes: for the name Tailor the title reads CRAFTER "Tailor".
    return fmt::format(R"(CRAFTER "{}")", _crafter.GetNpcSettings().name);
}

void CrafterWindowViewModel::HandleBackButtonClick()
{
    _ui.HideWindow<CrafterWindow>();
}

void CrafterWindowViewModel::HandleShowingStarted(RectTransform& resourcesFlightOrigin)
{
    _flightOrigin = resourcesFlightOrigin;
}

void CrafterWindowViewModel::Fly(WorkshopId workshop, ItemId item, int count) const
{
    // The events are not narrowed to this crafter, so a workshop missing from its list is dropped
    // here.
    const bool isOwn = std::ranges::count(_crafter.WorkshopsInfo(), workshop, &IWorkshopInfo::GetWorkshopId) > 0;
    // The origin is tested before it is used, since none is known until HandleShowingStarted has
    // run.
    if (isOwn && count > 0 && _flightOrigin) {
        _flyingResources.StartFlightToItemsPanel(item, count, _flightOrigin->WorldCenter(), MaxFlyingIcons);
    }
}

void CrafterWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("crafterImage", _crafterImage);
    fields.Add("titleLabel", _titleLabel);
    fields.Add("backButton", _backButton);
    fields.Add("backgroundBackButton", _backgroundBackButton);
    fields.Add("items", _items);
}

void CrafterWindow::OnCreate()
{
    UIEntity::OnCreate();
    _backButton->OnClick.Subscribe(this, &CrafterWindow::Close);
    // A click on the background closes the window just as the back button does.
    _backgroundBackButton->OnClick.Subscribe(this, &CrafterWindow::Close);
}

void CrafterWindow::Init(Ref<CrafterWindowViewModel> viewModel)
{
    // Sets _viewModel, which everything below reads.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _crafterImage->SetSprite(_viewModel->CrafterSprite());
    _titleLabel->SetText(_viewModel->Title());
    // The rows get the window as their observer, so their bindings are registered through it.
    _items.Redraw(_viewModel->ItemsViewModels(), *this);
    // The list is as tall as its rows, up to a limit, and a window that is used again may get more of them.
    Host().Get<RectTransform>().RebuildLayout();
}

void CrafterWindow::OnShowingStarted()
{
    UIEntity::OnShowingStarted();
    if (_viewModel) {
        // From now on items leave from the crafter's portrait. Init alone doesn't set this, so a
        // new model launches no flights until a showing starts.
        _viewModel->HandleShowingStarted(_crafterImage->Transform());
    }
}

void CrafterWindow::Close()
{
    if (_viewModel) {
        _viewModel->HandleBackButtonClick();
    }
}

}
