#include "game/ui/crafting/skip/SkipTimeWindow.h"

#include "game/items/crafting/CraftModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/ui/crafting/skip/SkipTimeView.h"
#include "ui-core/buttons/UIButton.h"
#include "ui-core/windows/Strategies.h"

namespace Dustreach::UI {

ISkipTimeWindowViewModel::ISkipTimeWindowViewModel(IModelsHolder& models)
    : _ui(models.Get<UIModel>())
{
    // Never from here: the window is not on the stack yet, so it could not be hidden.
    models.Get<TimeModel>().FrameTick.Subscribe(this, [this] {
        if (!_progress || _progress->SecondsLeft() <= 0.0f) {
            HandleCloseButtonClick();
        }
    });
}

void ISkipTimeWindowViewModel::HandleCloseButtonClick()
{
    _ui.HideWindow<SkipTimeWindow>();
}

SkipCraftTimeWindowViewModel::SkipCraftTimeWindowViewModel(IModelsHolder& models, WorkshopId workshop)
    : ISkipTimeWindowViewModel(models)
{
    if (const auto batch = models.Get<CraftModel>().GetCraftingItem(workshop)) {
        _progress = Make<CraftProgressViewModel>(models, batch);
        _skipTime = Make<SkipCraftTimeViewModel>(models, workshop);
    }
}

void SkipTimeWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("closeButton", _closeButton);
    fields.Add("progressView", _progressView);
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
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const bool hasJob = static_cast<bool>(_viewModel->Progress());
    _progressView->Host().SetActive(hasJob);
    _skipTimeView->Host().SetActive(hasJob);
    if (hasJob) {
        _progressView->Init(_viewModel->Progress(), *this);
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
