/*
 * Drives a window over a place where a job is prepared, runs and is claimed. Open finds out
 * whether the player stands by the place and subscribes to interaction and inventory signals,
 * which lead to UpdateElementsVisibility and from there to the subclass's UpdateViews. ShowStage
 * turns a stage into the visibility flags the window is bound to. Refreshes are skipped while the
 * window is off the screen and made up for when it returns. The window also shifts its content
 * sideways in its late update to keep it within the screen.
 */
#include "game/ui/crafting/workshop/CraftWorldObjectWindowBase.h"

#include "engine/platform/Screen.h"
#include "engine/widgets/RectTransform.h"
#include "game/flow/scenes/IInteractable.h"
#include "game/gameplay/character/CharacterInteractionModel.h"
#include "game/items/InventoryModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/PartBinder.h"
#include "game/ui/crafting/skip/SkipTimeView.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

using namespace Gameplay;

namespace {

/// Of the screen's width, kept clear on either side.
constexpr float ScreenMargin = 0.015f;

}

ICraftWorldObjectWindowViewModel::ICraftWorldObjectWindowViewModel(IModelsHolder& models, const IInteractable& place)
    : _models(models)
    , _settings(models.Get<SettingsModel>())
    , _inventory(models.Get<InventoryModel>())
    , _ui(models.Get<UIModel>())
    , _place(&place)
{
}

// Calls the virtual IsBusy and UpdateViews, so the subclass must be fully built by then. The
// player's presence is read from the current list first, since an interaction that began earlier
// won't be signalled again to this new subscriber.
void ICraftWorldObjectWindowViewModel::Open()
{
    auto& interaction = _models.Get<CharacterInteractionModel>();
    _isPlayerNearby = std::ranges::count(interaction.ObjectsUnderInteraction(), _place) > 0;
    if (_isPlayerNearby || IsBusy()) {
        UpdateElementsVisibility();
    }
    interaction.InteractionStarted.Subscribe(this, [this](IInteractable& other) { HandleInteraction(other, true); });
    interaction.InteractionEnded.Subscribe(this, [this](IInteractable& other) { HandleInteraction(other, false); });
    _inventory.ItemChanged.Subscribe(this, [this] {
        // Inventory changes don't refresh the window of a busy place the player has left.
        if (_isPlayerNearby) {
            UpdateElementsVisibility();
        }
    });
}

void ICraftWorldObjectWindowViewModel::HandleInteraction(const IInteractable& other, bool hasStarted)
{
    if (&other != _place) {
        return;
    }
    // Stored before the refresh, because ShowStage reads it to decide on the stop, skip and claim
    // buttons. When the player walks away, an idle place loses its window, while a busy one keeps
    // it without those buttons.
    _isPlayerNearby = hasStarted;
    if (hasStarted || IsBusy()) {
        UpdateElementsVisibility();
    } else {
        HideWindow();
    }
}

void ICraftWorldObjectWindowViewModel::HandleVisibilityChanged(bool isVisible)
{
    // The new value must be in place before UpdateElementsVisibility, which does nothing while the
    // flag is false. Only a change from hidden to visible refreshes; a repeated report of visible
    // does not.
    const bool wasVisible = std::exchange(_isVisible, isVisible);
    if (_craftProgressViewModel.Value()) {
        _craftProgressViewModel.Value()->SetVisibility(isVisible);
    }
    if (!wasVisible) {
        UpdateElementsVisibility();
    }
}

void ICraftWorldObjectWindowViewModel::Dispose()
{
    ViewModel::Dispose();
    Replace(_craftProgressViewModel, nullptr);
}

void ICraftWorldObjectWindowViewModel::UpdateElementsVisibility()
{
    if (_isVisible) {
        // The old progress view model goes first, so one from an earlier stage can't linger;
        // UpdateViews has to supply a new one if progress is to be shown.
        Replace(_craftProgressViewModel, nullptr);
        UpdateViews();
    }
}

// Preparing with canStart false shows the preparing view and the unavailable button; Running with
// the player away shows the progress view alone. None clears all eight flags, and canStart counts
// only while preparing.
void ICraftWorldObjectWindowViewModel::ShowStage(Stage stage, bool canStart)
{
    _isCraftAvailableViewVisible.SetValue(stage == Stage::Preparing);
    _isCraftProgressViewVisible.SetValue(stage == Stage::Running);
    _isCraftCompletedViewVisible.SetValue(stage == Stage::Completed);
    _isCraftButtonVisible.SetValue(stage == Stage::Preparing && canStart);
    _isCraftUnavailableButtonVisible.SetValue(stage == Stage::Preparing && !canStart);
    _isStopCraftButtonVisible.SetValue(stage == Stage::Running && _isPlayerNearby);
    _isSkipButtonVisible.SetValue(stage == Stage::Running && _isPlayerNearby);
    _isClaimButtonVisible.SetValue(stage == Stage::Completed && _isPlayerNearby);
}

void ICraftWorldObjectWindowViewModel::OfferForVideo(ItemId item, AdPlacement placement, const char* source)
{
    const bool isOffered = item != ItemId::Undefined;
    // The view model is set before the button's flag, so the offer is in place by the time the
    // button is told to show.
    Replace(_itemsForAd, isOffered ? Make<ItemsForAdViewModel>(_models, item, placement, source) : nullptr);
    _isGetResourcesButtonVisible.SetValue(isOffered);
}

void CraftWorldObjectWindowBase::Describe(Fields& fields)
{
    WorldObjectWindow::Describe(fields);
    fields.Add("preparingState", _preparingState);
    fields.Add("completedState", _completedState);
    fields.Add("progressView", _progressView);
    fields.Add("completeView", _completeView);
    fields.Add("skipTimeView", _skipTimeView);
    fields.Add("itemsForAdView", _itemsForAdView);
    fields.Add("craftButton", _craftButton);
    fields.Add("claimButton", _claimButton);
}

void CraftWorldObjectWindowBase::OnCreate()
{
    WorldObjectWindow::OnCreate();
    _craftButton->OnClick.Subscribe(this, [this] { _viewModel->HandleCraftButtonClick(); });
    _claimButton->OnClick.Subscribe(this, [this] { _viewModel->HandleClaimButtonClick(); });
}

void CraftWorldObjectWindowBase::Init(Ref<ICraftWorldObjectWindowViewModel> viewModel)
{
    // The parameter is moved from here, so the bindings below go through the member.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(*this, *this);
    bind.Popping(_viewModel->IsCraftAvailableViewVisible(), *_preparingState);
    bind.Popping(_viewModel->IsCraftProgressViewVisible(), _progressView->Host());
    bind.Popping(_viewModel->IsCraftCompletedViewVisible(), *_completedState);
    bind.Popping(_viewModel->IsCraftButtonVisible(), _craftButton->Host());
    bind.Popping(_viewModel->IsSkipButtonVisible(), _skipTimeView->Host());
    bind.Popping(_viewModel->IsClaimButtonVisible(), _claimButton->Host());
    bind.Popping(_viewModel->IsGetResourcesButtonVisible(), _itemsForAdView->Host());
    bind.SubView(_viewModel->GetCraftProgressViewModel(), *_progressView);
    bind.SubView(_viewModel->GetCraftCompletedViewModel(), *_completeView);
    bind.SubView(_viewModel->SkipTimeViewModel(), *_skipTimeView);
    bind.SubView(_viewModel->ItemsForAd(), *_itemsForAdView);
}

void CraftWorldObjectWindowBase::KeepOnScreen()
{
    // Over a workshop at the side of the view the window would be cut off, so it slides in; it stays at its height.
    const std::vector<SceneObject*> children = Host().Children();
    RectTransform* content = children.empty() ? nullptr : children.front()->Find<RectTransform>();
    const float pixelsPerUnit = Host().WorldScale().x;
    // Without content there is nothing to move, and a scale of zero would make the division below
    // meaningless.
    if (!content || pixelsPerUnit <= 0.0f) {
        return;
    }
    // The resting position is remembered once, before the first slide, so every shift starts from
    // it and shifts don't add up.
    if (!_contentPosition) {
        _contentPosition = content->AnchoredPosition();
    }
    const Rect bounds = content->WorldBounds();
    // Takes the current slide back out, giving the left edge the content would have unmoved. At 2
    // pixels per unit, an edge at 15 with a slide of 27.5 units belongs at -40.
    const float left = bounds.min.x - _slide * pixelsPerUnit;
    const float width = bounds.max.x - bounds.min.x;
    const auto screenWidth = static_cast<float>(Screen::Width());
    const float margin = screenWidth * ScreenMargin;
    // Content too wide for both margins is centred, because std::clamp needs its lower bound not
    // to exceed its upper one. On a 1000 pixel screen the margin is 15: a width of 300 at -40 is
    // placed at 15, a slide of 55 / 2 = 27.5 units, while a width of 980 is placed at 10.
    const float placed = width + 2.0f * margin > screenWidth ? (screenWidth - width) * 0.5f
                                                             : std::clamp(left, margin, screenWidth - margin - width);
    // The position is written only when the slide changes, since this runs in every late update.
    if (const float slide = (placed - left) / pixelsPerUnit; slide != _slide) {
        _slide = slide;
        content->SetAnchoredPosition(*_contentPosition + Vec2(_slide, 0.0f));
    }
}

void CraftWorldObjectWindowBase::ReportVisibility(bool isVisible)
{
    // Visibility may be reported before Init has supplied a view model.
    if (_viewModel) {
        _viewModel->HandleVisibilityChanged(isVisible);
    }
}

}
