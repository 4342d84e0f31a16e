/*
 * Turns the time left of a timed job into a bar's fill and a time text. On each frame tick a
 * visible view model asks its provider for the completion time and writes both properties, which
 * ProgressView has bound to its widgets. The icon, background and count are fixed at construction
 * and copied once by Init. The free functions do the same sums for a batch without a view model.
 */
#include "game/ui/crafting/parts/ProgressView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/TimeSpanExtensions.h"
#include "game/bridges/AdSettings.h"
#include "game/items/catalogue/ItemBackgroundSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/items/equipment/RarityGrade.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/ui/PartBinder.h"

namespace Dustreach::UI {

namespace {

IProgressViewModel::Look LookOf(const ICraftingItem& batch, const SettingsModel& settings)
{
    const ItemId item = batch.GetItemId();
    const auto& catalogue = settings.Local().Items();
    return {catalogue.IconOf(item),
        settings.Local().ItemBackground().GetBackgroundForCategory(item, catalogue.CategoryOf(item), Rarity{}), true,
        fmt::to_string(batch.Count())};
}

}

float DurationOf(const ICraftingItem& batch, const SettingsModel& settings)
{
    // A recipe of 30 seconds and a count of 4 give 120. An item without a recipe gives 0, which
    // ShowTimeLeft draws as a full bar.
    const ItemCraftSettings* recipe = settings.Local().Craft().Get(batch.GetItemId());
    return recipe ? recipe->duration * static_cast<float>(batch.Count()) : 0.0f;
}

void ShowTimeLeft(
    float secondsLeft, float duration, ReactiveProperty<float>& progress, ReactiveProperty<std::string>& timeLeft)
{
    // With 30 of 120 seconds left the bar stands at 0.75. The test keeps a zero duration from
    // dividing by zero.
    progress.SetValue(duration > 0.0f ? 1.0f - secondsLeft / duration : 1.0f);
    // Rounded up, so 0.2 seconds still reads as one second and zero appears only when no time is
    // left.
    timeLeft.SetValue(ToTimeString(std::chrono::seconds(CeilToInt(secondsLeft))));
}

bool ShowTimeLeft(const TimeModel& time, const SettingsModel& settings, const ICraftingItem& batch,
    ReactiveProperty<float>& progress, ReactiveProperty<std::string>& timeLeft)
{
    // The done time may have passed a moment before the batch is marked done.
    const float secondsLeft = std::max(time.GetSecondsLeft(batch.CraftDoneTime()), 0.0f);
    ShowTimeLeft(secondsLeft, DurationOf(batch, settings), progress, timeLeft);
    // Strictly more: a batch with exactly the minimum left gets no skip offer.
    return secondsLeft > settings.Remote().GetAdSettings().MinTimeLeftToShowSkipButtons();
}

IProgressViewModel::IProgressViewModel(
    TimeModel& time, Ref<ICompletionTimeProvider> completion, float duration, Look look)
    : _time(time)
    , _completion(std::move(completion))
    , _duration(duration)
    , _look(std::move(look))
{
    // Writes both properties before anyone can bind to them, so a view doesn't start with an empty
    // bar and text until the next frame.
    Refresh();
    time.FrameTick.Subscribe(this, &IProgressViewModel::Refresh);
}

float IProgressViewModel::SecondsLeft() const
{
    // Asked anew on each call, while the duration stays fixed, so when the completion time moves
    // nearer the bar jumps ahead. Past that time the result stays at 0, which keeps the bar from
    // going above full.
    return std::max(_time.GetSecondsLeft(_completion->GetCompletionTimeStamp()), 0.0f);
}

void IProgressViewModel::Refresh()
{
    // While hidden, both properties keep their last values; the first tick after being shown
    // brings them up to date.
    if (_isVisible) {
        ShowTimeLeft(SecondsLeft(), _duration, _progress, _timeLeft);
    }
}

CraftProgressViewModel::CraftProgressViewModel(IModelsHolder& models, const Ref<ICraftingItem>& batch)
    : IProgressViewModel(models.Get<TimeModel>(), Make<CraftCompletionTimeProvider>(batch),
        DurationOf(*batch, models.Get<SettingsModel>()), LookOf(*batch, models.Get<SettingsModel>()))
{
}

void ProgressView::Describe(Fields& fields)
{
    fields.Add("progressImage", _progressImage);
    fields.Add("timeLeftLabel", _timeLeftLabel);
    fields.Optional("objectIcon", _objectIcon);
    fields.Optional("tierIcon", _tierIcon);
    fields.Optional("countLabel", _countLabel);
}

void ProgressView::Init(Ref<IProgressViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // The optional widgets are filled before the move below, because viewModel is empty after it;
    // from there on _viewModel is used.
    if (_objectIcon) {
        _objectIcon->SetSprite(viewModel->ObjectIcon());
    }
    if (_tierIcon) {
        _tierIcon->Host().SetActive(viewModel->ShowTierIcon());
        _tierIcon->SetSprite(viewModel->TierSprite());
    }
    if (_countLabel) {
        _countLabel->SetText(viewModel->CountText());
    }
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Fill(_viewModel->Progress(), *_progressImage);
    bind.Label(_viewModel->TimeLeft(), *_timeLeftLabel);
}

}
