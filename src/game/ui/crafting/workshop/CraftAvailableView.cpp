/*
 * Lets the player choose how many items an idle workshop should make, and warns when the count
 * exceeds what the current scene still needs. The view model prepares the texts and the needed
 * amount once, in its constructor, then re-evaluates the warning on each slider change. Init binds
 * the view to it and gives back the positions of the item icons, from which the items of a stopped
 * batch fly to the items panel.
 */
#include "game/ui/crafting/workshop/CraftAvailableView.h"

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/flow/ScenesModel.h"
#include "game/items/catalogue/ItemSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/items/crafting/CraftingLimitsSettings.h"
#include "game/items/crafting/Workshop.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/ui/PartBinder.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "game/ui/crafting/parts/ItemsForAdView.h"

namespace Dustreach::UI {

namespace {

std::string LowerCasePlural(const SettingsModel& settings, ItemId id)
{
    // An id without settings yields an empty name instead of a null access.
    const ItemSettings* item = settings.Local().Items().Get(id);
    std::string name = item ? item->namePlural : "";
    // The letter is taken as unsigned char because std::tolower is undefined for negative values
    // other than EOF. It works byte by byte, so "Planks" becomes "planks".
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

}

CraftAvailableViewModel::CraftAvailableViewModel(
    IModelsHolder& models, const Workshop& workshop, const ItemCraftSettings& recipe)
    : CraftAmountViewModel(models, recipe)
    , _flyingResources(models.Get<FlyingResourcesFacadeModel>())
    , _workshop(workshop.GetWorkshopId())
    , _title(workshop.Name())
{
    const auto& settings = models.Get<SettingsModel>();
    auto& craft = models.Get<CraftModel>();
    const std::string name = LowerCasePlural(settings, recipe.id);
    _tooMuchItemsText = fmt::format("You don't need that many {}.", name);
    _itemsAreNotNeededText = fmt::format("You don't need {} now.", name);

    const int limit =
        settings.Remote().CraftingLimits().GetForScene(models.Get<ScenesModel>().CurrentScene()).GetLimit(recipe.id);
    // With a limit of 10 and 7 already crafted, 3 are needed: a slider at 3 gives no warning, at 4
    // it does. With 12 crafted the result is 0, not -2. The lambda below copies this number, so it
    // stays fixed for the life of the view model.
    const int needed = std::max(limit - craft.GetTotalAmountOfCraftedItems(recipe.id), 0);
    const auto updateWarning = [this, needed] { _isTooMuch.SetValue(SliderValue().Value() > needed); };
    // Run once by hand so that the flag fits the slider's starting value before any change is
    // signalled.
    updateWarning();
    SliderValue().Changed.Subscribe(this, updateWarning);
    craft.CraftStopped.Subscribe(this, &CraftAvailableViewModel::FlyStoppedBatch);
}

void CraftAvailableViewModel::RegisterItemPosition(RectTransform& requiredItem, RectTransform& resultingItem)
{
    _requiredItemPosition = requiredItem;
    _resultingItemPosition = resultingItem;
}

void CraftAvailableViewModel::FlyStoppedBatch(
    WorkshopId workshop, const ItemAmounts& refund, ItemId product, int finished)
{
    // The signal carries the workshop's id, so batches stopped elsewhere are ignored here.
    if (workshop != _workshop) {
        return;
    }
    // Skips zero counts, such as a batch stopped before its first item was finished, and origins
    // that aren't registered yet.
    const auto fly = [this](ItemId id, int count, const Handle<RectTransform>& origin) {
        if (count > 0 && origin) {
            _flyingResources.StartFlightToItemsPanel(id, count, origin->WorldCenter(), MaxFlyingIcons);
        }
    };
    fly(product, finished, _resultingItemPosition);
    for (const auto& [id, amount] : refund) {
        fly(id, amount, _requiredItemPosition);
    }
}

void CraftAvailableView::Describe(Fields& fields)
{
    fields.Add("titleLabel", _titleLabel);
    fields.Add("amountView", _amountView);
    fields.Add("notEnoughResourcesState", _notEnoughResourcesState);
    fields.Add("tooMuchItemsLabel", _tooMuchItemsLabel);
    fields.Add("itemsAreNotNeededLabel", _itemsAreNotNeededLabel);
}

void CraftAvailableView::Init(Ref<CraftAvailableViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _amountView->Init(_viewModel, observer);
    const PartBinder bind(observer, *this);
    // Subscribed by hand because the state is the inverse of the property: it shows when resources
    // are lacking.
    observer.Subscribe(_viewModel->DoesHaveEnoughResources(), this,
        [this](bool hasEnough) { _notEnoughResourcesState->SetActive(!hasEnough); });
    bind.Active(_viewModel->IsTooMuchItemsObjectVisible(), _tooMuchItemsLabel->Host());
    bind.Active(_viewModel->IsItemsAreNotNeededObjectVisible(), _itemsAreNotNeededLabel->Host());
    // The three texts are plain strings set in the view model's constructor, so they are written
    // once and need no binding.
    _titleLabel->SetText(_viewModel->ViewTitle());
    _tooMuchItemsLabel->SetText(_viewModel->TooMuchItemsText());
    _itemsAreNotNeededLabel->SetText(_viewModel->ItemsAreNotNeededText());
    _viewModel->RegisterItemPosition(_amountView->RequiredItemRect(), _amountView->ResultingItemRect());
}

}
