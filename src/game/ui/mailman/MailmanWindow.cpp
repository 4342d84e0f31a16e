/*
 * Opens and fills the mailman's window. MailmanGoWindowViewModel shows it and gives it a fresh
 * MailmanWindowViewModel, which walks the scene sequence and collects the locations that have
 * mailman settings. The window then fills the companion's card, matches its pool of location views
 * to that list and, a frame later, scrolls to the current location. It passes itself down as the
 * observer for the views nested in it.
 */
#include "game/ui/mailman/MailmanWindow.h"

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "framework/screen/ScrollRectExtensions.h"
#include "game/flow/GlobalProgressSettings.h"
#include "game/flow/ScenesModel.h"
#include "game/items/crafting/MailmanSettings.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/mailman/NpcCardView.h"
#include "game/world/props/CompanionsSettings.h"
#include "ui-core/buttons/UIButton.h"
#include "ui-core/windows/Strategies.h"

namespace Dustreach::UI {

using namespace Gameplay;

namespace {

// Null when the settings hold no entry for the mailman; both callers allow for that.
const CompanionSetting* MailmanOf(const IModelsHolder& models)
{
    return models.Get<SettingsModel>().Local().Companions().Get(CompanionType::Mailman);
}

}

Asset<Sprite> MailmanGoWindowViewModel::CrafterImage() const
{
    const CompanionSetting* mailman = MailmanOf(_models);
    return mailman ? mailman->icon.Get() : nullptr;
}

void MailmanGoWindowViewModel::HandleInteractButtonClick()
{
    _models.Get<UIModel>().ShowWindow<MailmanWindow>(this, ShowInHierarchyStrategy::OnTop,
        [this](MailmanWindow& window) { window.Init(Make<MailmanWindowViewModel>(_models)); });
}

MailmanWindowViewModel::MailmanWindowViewModel(IModelsHolder& models)
    : _ui(models.Get<UIModel>())
    , _companion(MailmanOf(models))
{
    const auto& settings = models.Get<SettingsModel>().Local();
    const Scene current = models.Get<ScenesModel>().CurrentScene();
    // Scenes without mailman settings are passed over, so the index counts listed locations, not
    // scenes. With the sequence A, B, C, D, no settings for B and C current, the list is A, C and
    // the index is 1; D is not reached.
    for (const Scene scene : settings.GlobalProgress().scenesSequence) {
        if (const MailmanSceneSettings* location = settings.Mailman().Get(scene)) {
            _locations.push_back(Make<MailmanLocationViewModel>(models, *location, scene == current));
            if (scene == current) {
                _currentIndex = _locations.size() - 1;
                break;
            }
        }
    }
}

void MailmanWindowViewModel::HandleCloseButtonClick()
{
    _ui.HideWindow<MailmanWindow>();
}

void MailmanWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("closeButton", _closeButton);
    fields.Add("closeBackgroundButton", _closeBackgroundButton);
    fields.Add("leftLocationView", _leftLocationView);
    fields.Add("rightLocationView", _rightLocationView);
    fields.Add("locationsHolder", _locationsHolder);
    fields.Add("scrollRect", _scrollRect);
    fields.Add("npcCardView", _npcCardView);
}

void MailmanWindow::OnCreate()
{
    UIEntity::OnCreate();
    _closeButton->OnClick.Subscribe(this, &MailmanWindow::Close);
    _closeBackgroundButton->OnClick.Subscribe(this, &MailmanWindow::Close);
}

void MailmanWindow::Init(Ref<MailmanWindowViewModel> viewModel)
{
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Without companion settings the card is left untouched, and the locations are still drawn.
    if (const CompanionSetting* companion = _viewModel->Companion()) {
        _npcCardView->Init(*companion, false);
    }
    RedrawLocations();
    StartRoutine(this, FocusOnceLaidOut(_viewModel->CurrentLocationViewModelIndex()));
}

void MailmanWindow::Close()
{
    // The close buttons are subscribed in OnCreate, before Init has bound a model, so a click may
    // find none.
    if (_viewModel) {
        _viewModel->HandleCloseButtonClick();
    }
}

void MailmanWindow::RedrawLocations()
{
    const auto& locations = _viewModel->LocationsViewModels();
    // The pool grows and never shrinks, so the view at an index keeps its side: 0 left, 1 right, 2
    // left. A new view goes to the front of the holder, so three locations stand there as 2, 1, 0,
    // the latest first.
    while (_locationViews.size() < locations.size()) {
        const Asset<Template>& side = _locationViews.size() % 2 == 0 ? _leftLocationView : _rightLocationView;
        _locationViews.emplace_back(side->Instantiate<MailmanLocationView>(_locationsHolder.Get()))
            ->Host()
            .SetAsFirstSibling();
    }
    // Views beyond the end of the list are hidden rather than destroyed; the others are switched
    // on again and bound anew.
    for (std::size_t index = 0; index < _locationViews.size(); ++index) {
        _locationViews[index]->Host().SetActive(index < locations.size());
        if (index < locations.size()) {
            _locationViews[index]->Init(locations[index], *this);
        }
    }
}

Routine MailmanWindow::FocusOnceLaidOut(std::size_t location)
{
    // New views have no settled position until the layout has run, so the scroll waits a frame.
    // The bounds check covers an empty list, where the index is 0 and there may be no view at all.
    co_await NextFrame();
    if (location < _locationViews.size()) {
        FocusOnItem(*_scrollRect, _locationViews[location]->Host().Get<RectTransform>());
    }
}

}
