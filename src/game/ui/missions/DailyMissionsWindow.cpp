/*
 * Connects the missions' window to its view model: the reset time, the day's bar, the list of rows
 * and the two ways to close it. Each change of the list leads through RedrawItems to InitRow,
 * which hands a row its view model and the places its rewards may fly to. The window is itself the
 * destination for tokens and passes them on to the bar's icon. Button handlers live from OnEnable
 * to OnDisable, while row handlers last until hiding completes, so callbacks check _viewModel
 * first.
 */
#include "game/ui/missions/DailyMissionsWindow.h"

#include "audio/Sounds.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "game/ui/PartBinder.h"
#include "game/ui/hud/resources/DynamicResourcesFlightDestinationComponent.h"
#include "game/ui/missions/DailyMissionView.h"
#include "game/ui/missions/DailyMissionsProgressView.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void DailyMissionsWindow::Describe(Fields& fields)
{
    Window::Describe(fields);
    fields.Add("root", _root);
    fields.Add("backButton", _backButton);
    fields.Add("backgroundBackButton", _backgroundBackButton);
    fields.Add("resetTimeLabel", _resetTimeLabel);
    fields.Add("progressView", _progressView);
    fields.Add("missionViewPrototype", _missionViewPrototype);
    fields.Add("missionsHolder", _missionsHolder);
    fields.Add("missionsScrollRect", _missionsScrollRect);
    fields.Add("dynamicFlightDestination", _dynamicFlightDestination);
    fields.Add("noMissionsObj", _noMissionsObj);
}

void DailyMissionsWindow::Init(Ref<DailyMissionsWindowViewModel> viewModel)
{
    // Must come first: the parameter is moved from here, and RedrawItems and the bindings below
    // read _viewModel.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    Subscribe(_viewModel->MissionsViewModels(), this,
        [this](const IReactiveListProperty<Ref<DailyMissionViewModel>>&) { RedrawItems(); });
    const PartBinder bind(*this, *this);
    bind.Label(_viewModel->ResetTime(), *_resetTimeLabel);
    // The window serves as both the observer and the tooltips' owner for the bar and its markers.
    _progressView->Init(_viewModel->ProgressViewModel(), *this, this);
    _dynamicFlightDestination->KillAppear();
}

void DailyMissionsWindow::RedrawItems()
{
    const auto& rows = _viewModel->MissionsViewModels().Values();
    _instantiatedViews.Show(rows, *_missionViewPrototype, *_missionsHolder,
        [this](DailyMissionView& row, const Ref<DailyMissionViewModel>& viewModel) { InitRow(row, viewModel); });
    // The placeholder follows the list on each redraw, so it goes away again once missions appear.
    _noMissionsObj->SetActive(rows.empty());
}

void DailyMissionsWindow::InitRow(DailyMissionView& row, const Ref<DailyMissionViewModel>& viewModel)
{
    // A view may come through here again on a later redraw. Dropping the earlier subscription
    // first keeps one animation from being reported, and its sound played, twice.
    row.ClaimAnimationStarted.Unsubscribe(this);
    row.ClaimAnimationStarted.Subscribe(this, [this](float duration) {
        if (_viewModel) {
            _viewModel->HandleClaimAnimationStarted(duration);
            Sounds::Play(&Sounds::claimDaily);
        }
    });
    row.Init(viewModel, *this, _missionsScrollRect, DynamicResourcesFlightDestination(),
        Handle<IResourcesFlightDestination>(this), _root);
}

Handle<IDynamicResourcesFlightDestination> DailyMissionsWindow::DynamicResourcesFlightDestination() const
{
    return _dynamicFlightDestination;
}

RectTransform* DailyMissionsWindow::GetDestination(ItemId /*id*/)
{
    return &_progressView->RewardResourceRect();
}

void DailyMissionsWindow::OnEnable()
{
    Window::OnEnable();
    // Both buttons share this handler. It looks up _viewModel at the time of the click, so the
    // window may be enabled before Init.
    const auto close = [this] {
        if (_viewModel) {
            _viewModel->HandleBackButtonClick();
        }
    };
    _backButton->OnClick.Subscribe(this, close);
    _backgroundBackButton->OnClick.Subscribe(this, close);
}

void DailyMissionsWindow::OnDisable()
{
    // Undoes OnEnable in reverse: the window's own handlers go first, the base class last.
    _backButton->OnClick.Unsubscribe(this);
    _backgroundBackButton->OnClick.Unsubscribe(this);
    Window::OnDisable();
}

void DailyMissionsWindow::OnShowingStarted()
{
    Window::OnShowingStarted();
    if (_viewModel) {
        _viewModel->HandleShowingStarted();
    }
}

void DailyMissionsWindow::OnHidingCompleted()
{
    Window::OnHidingCompleted();
    // Rows are subscribed only in InitRow, so after this they stay silent until a redraw
    // initializes them again.
    for (const Handle<DailyMissionView>& row : _instantiatedViews.Views()) {
        row->ClaimAnimationStarted.Unsubscribe(this);
    }
}

}
