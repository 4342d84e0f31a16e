#include "game/ui/crafting/parts/ProgressView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/TimeSpanExtensions.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/ui/PartBinder.h"

namespace Dustreach::UI {

namespace {

float DurationOf(const ICraftingItem& batch, const SettingsModel& settings)
{
    const ItemCraftSettings* recipe = settings.Local().Craft().Get(batch.GetItemId());
    return recipe ? recipe->duration * static_cast<float>(batch.Count()) : 0.0f;
}

}

IProgressViewModel::IProgressViewModel(
    TimeModel& time, Ref<ICompletionTimeProvider> completion, float duration, Ref<CraftItemViewModel> result)
    : _time(time)
    , _completion(std::move(completion))
    , _duration(duration)
    , _result(std::move(result))
{
    Refresh();
    time.FrameTick.Subscribe(this, &IProgressViewModel::Refresh);
}

float IProgressViewModel::SecondsLeft() const
{
    return std::max(_time.GetSecondsLeft(_completion->GetCompletionTimeStamp()), 0.0f);
}

void IProgressViewModel::Refresh()
{
    if (_isVisible) {
        const float left = SecondsLeft();
        _progress.SetValue(_duration > 0.0f ? 1.0f - left / _duration : 1.0f);
        _timeLeft.SetValue(ToTimeString(std::chrono::seconds(CeilToInt(left))));
    }
}

CraftProgressViewModel::CraftProgressViewModel(IModelsHolder& models, const Ref<ICraftingItem>& batch)
    : IProgressViewModel(models.Get<TimeModel>(), Make<CraftCompletionTimeProvider>(batch),
        DurationOf(*batch, models.Get<SettingsModel>()),
        Make<CraftItemViewModel>(models.Get<SettingsModel>(), batch->GetItemId(), batch->Count()))
{
}

void ProgressView::Describe(Fields& fields)
{
    fields.Add("progressImage", _progressImage);
    fields.Add("timeLeftLabel", _timeLeftLabel);
    fields.Optional("resultView", _resultView);
}

void ProgressView::Init(Ref<IProgressViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Fill(_viewModel->Progress(), *_progressImage);
    bind.Label(_viewModel->TimeLeft(), *_timeLeftLabel);
    if (_resultView) {
        _resultView->Init(_viewModel->Result(), observer);
    }
}

}
