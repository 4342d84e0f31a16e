/*
 * Shows a countdown for a running craft batch, with its progress, the time left and the ways to
 * hurry it. ShowSkipCraftTimeWindow opens the window and hands it a view model that looks up the
 * workshop's batch and passes it to Follow. After that each frame tick recomputes the seconds left
 * and either refreshes the two properties the window is bound to or hides the window once no time
 * remains.
 */
#include "game/ui/crafting/skip/SkipTimeWindow.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/items/crafting/CraftModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/ui/PartBinder.h"
#include "game/ui/crafting/parts/ProgressView.h"
#include "game/ui/crafting/skip/SkipTimeView.h"
#include "ui-core/buttons/UIButton.h"
#include "ui-core/windows/Strategies.h"

namespace Dustreach::UI {

ISkipTimeWindowViewModel::ISkipTimeWindowViewModel(IModelsHolder& models)
    : _ui(models.Get<UIModel>())
    , _time(models.Get<TimeModel>())
{
    // Never closed from here: the window is not on the stack yet, so it could not be hidden.
    models.Get<TimeModel>().FrameTick.Subscribe(this, [this] {
        // The null test comes first because SecondsLeft dereferences _completion, which stays
        // empty when Follow was not called.
        if (!_completion || SecondsLeft() <= 0.0f) {
            HandleCloseButtonClick();
        } else {
            Update();
        }
    });
}

void ISkipTimeWindowViewModel::HandleCloseButtonClick()
{
    _ui.HideWindow<SkipTimeWindow>();
}

// The fields are stored before Update, which reads the completion and the total duration, so both
// properties are filled before the first tick.
void ISkipTimeWindowViewModel::Follow(
    Ref<ICompletionTimeProvider> completion, float duration, Ref<ISkipTimeViewModel> skipTimeViewModel)
{
    _completion = std::move(completion);
    _totalDuration = duration;
    _skipTimeViewModel = std::move(skipTimeViewModel);
    Update();
}

void ISkipTimeWindowViewModel::Update()
{
    ShowTimeLeft(SecondsLeft(), _totalDuration, _progress, _timeLeft);
}

float ISkipTimeWindowViewModel::SecondsLeft() const
{
    // A completion time 0.4 seconds in the past gives -0.4, which is raised to 0, so the display
    // never goes negative.
    return std::max(_time.GetSecondsLeft(_completion->GetCompletionTimeStamp()), 0.0f);
}

SkipCraftTimeWindowViewModel::SkipCraftTimeWindowViewModel(IModelsHolder& models, WorkshopId workshop)
    : ISkipTimeWindowViewModel(models)
{
    // Without a batch Follow is skipped: the window then hides its skip view, and the next tick
    // closes it.
    if (const auto batch = models.Get<CraftModel>().GetCraftingItem(workshop)) {
        Follow(Make<CraftCompletionTimeProvider>(batch), DurationOf(*batch, models.Get<SettingsModel>()),
            Make<SkipCraftTimeViewModel>(models, workshop));
    }
}

void SkipTimeWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("closeButton", _closeButton);
    fields.Add("progressImage", _progressImage);
    fields.Add("timeLeftLabel", _timeLeftLabel);
    fields.Add("skipTimeView", _skipTimeView);
}

void SkipTimeWindow::OnCreate()
{
    UIEntity::OnCreate();
    _closeButton->OnClick.Subscribe(this, [this] {
        if (_viewModel) {
            _viewModel->HandleCloseButtonClick();
        }
    });
}

void SkipTimeWindow::Init(Ref<ISkipTimeWindowViewModel> viewModel)
{
    // The parameter is moved from here, so the lines below read the member.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(*this, *this);
    bind.Fill(_viewModel->Progress(), *_progressImage);
    bind.Label(_viewModel->TimeLeft(), *_timeLeftLabel);
    // Read once rather than bound, because the view model receives its job in its constructor,
    // before Init sees it.
    const bool hasJob = static_cast<bool>(_viewModel->SkipTimeViewModel());
    _skipTimeView->Host().SetActive(hasJob);
    if (hasJob) {
        _skipTimeView->Init(_viewModel->SkipTimeViewModel(), *this);
    }
}

void ShowSkipCraftTimeWindow(IModelsHolder& models, WorkshopId workshop)
{
    models.Get<UIModel>().ShowWindow<SkipTimeWindow>(
        &models.Get<CraftModel>(), ShowInHierarchyStrategy::OnTop, [&models, workshop](SkipTimeWindow& window) {
            window.Init(Make<SkipCraftTimeWindowViewModel>(models, workshop));
        });
}

}
