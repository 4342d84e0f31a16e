/*
 * Shows the crystals in hand against the level's total. The view model fixes the total when it is
 * built, then refreshes its text and fill whenever the pending crystal count changes; the view
 * copies both to its widgets.
 */
#include "game/ui/expeditions/mines/CollectedCrystalsView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/ui/common/flying/FlyingResourcesModel.h"

namespace Dustreach::UI {

CollectedCrystalsViewModel::CollectedCrystalsViewModel(
    const AlienMinesModel& alienMines, FlyingResourcesModel& flyingResources)
    : _alienMinesModel(alienMines)
    , _flyingResourcesModel(flyingResources)
{
    const Expedition* run = alienMines.ActiveExpedition();
    // Without a run the total stays 0 and nothing is subscribed, so the properties keep their
    // initial values.
    if (!run) {
        return;
    }
    _totalCrystals = alienMines.Config().GetTotalCrystalsInLevel(
        alienMines.CalculateRequiredCombatPower(alienMines.CurrentLevelIndex()));
    Refresh();
    flyingResources.PendingResourceCountChanged.Subscribe(this, [this](ItemId item, int) {
        if (item == ItemId::Crystal) {
            Refresh();
        }
    });
}

void CollectedCrystalsViewModel::Refresh()
{
    // The HUD outlives the run by a moment when it is left; without one there is nothing to count.
    const AlienMinesInventory* loot = _alienMinesModel.Inventory();
    // The check on the total also guards the division below.
    if (_totalCrystals <= 0 || !loot) {
        return;
    }
    // Crystals still in flight are already in the loot, so they are taken off. With 12 collected,
    // 3 pending and a total of 20, the text is "9/20" and the fill 0.45.
    const int held =
        AmountOf(loot->CollectedItems(), ItemId::Crystal) - _flyingResourcesModel.GetPendingResources(ItemId::Crystal);
    _valueStr.SetValue(fmt::format("{}/{}", held, _totalCrystals));
    _fillAmount.SetValue(static_cast<float>(held) / static_cast<float>(_totalCrystals));
}

void CollectedCrystalsViewModel::Dispose()
{
    // The flying resources model may outlive this object, so the handler must go.
    _flyingResourcesModel.PendingResourceCountChanged.Unsubscribe(this);
}

void CollectedCrystalsView::Describe(Fields& fields)
{
    fields.Add("fill", _fill);
    fields.Add("collectedAmount", _collectedAmount);
    fields.Add("clearedView", _clearedView);
}

void CollectedCrystalsView::Init(Ref<CollectedCrystalsViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->Value(), this, [this](const std::string& text) { _collectedAmount->SetText(text); });
    observer.Subscribe(_viewModel->FillAmount(), this, [this](float fill) {
        _fill->SetFillAmount(fill);
        _clearedView->SetActive(fill >= 1.0f);
    });
}

}
