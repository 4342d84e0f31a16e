/*
 * Shows the scavenge window, sells its reward multiplier, and supplies the go-window that leads to
 * it. ScavengeWindowViewModel gathers the models and builds the two loot view models;
 * ScavengeWindow::Init binds them to the views and then asks for the new-feature window. A click
 * on the multiplier button reaches the view model, which starts the purchase, and the outcome
 * comes back through a reactive property to ToggleRewardMultiplierGraphics.
 * ScavengeGoWindowViewModel stands apart: it watches the notification count and opens the window
 * through UIFacadeModel.
 */
#include "game/ui/scavenge/ScavengeWindow.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/expeditions/scavenge/ScavengeModel.h"
#include "game/expeditions/scavenge/ScavengeRemoteSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/RemoteSettingsProvider.h"
#include "game/shop/StoreModel.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "game/ui/hud/features/NewFeatureModel.h"
#include "game/ui/hud/resources/DynamicResourcesFlightDestinationComponent.h"
#include "game/ui/mailman/NpcCardView.h"
#include "game/ui/scavenge/ScavengeLootView.h"
#include "ui-core/buttons/UIButton.h"
#include "ui-core/windows/Strategies.h"

namespace Dustreach::UI {

namespace {

// One key serves both the "seen" check in the constructor and the call that shows the feature, so
// the two must keep using the same value.
constexpr NewFeatureType FeatureType = NewFeatureType::Scavenge;

}

// The "new" flag is read once here, so the card still gets the value from before TryShowNewFeature
// runs at the end of ScavengeWindow::Init. The multiplier label is also fixed here: a setting of 2
// gives a coloured "x2", and a later settings change does not alter it.
ScavengeWindowViewModel::ScavengeWindowViewModel(UIModel& ui, const SettingsModel& settings, ScavengeModel& scavenge,
    NewFeatureModel& newFeatures, StoreModel& store, const ExpeditionsFacadeModel& expeditions,
    CompanionType companionType)
    : _ui(ui)
    , _newFeatureModel(newFeatures)
    , _storeModel(store)
    , _scavengeModel(scavenge)
    , _companion(settings.Local().Companions().Get(companionType))
    , _isCompanionNew(!newFeatures.IsFeatureSeen(FeatureType))
    , _idleLootViewModel(Make<ScavengeIdleLootViewModel>(settings, ui, scavenge, expeditions))
    , _huntLootViewModel(Make<ScavengeHuntLootViewModel>(settings, ui, scavenge))
    , _rewardMultiplierButtonText(fmt::format(
          "<color=#0FEB7D>x{}</color>", settings.Remote().Scavenge().LootConversionStats().huntInAppMultiplier))
{
    // This belongs in the body, after the initializers: with the product already bought, the call
    // goes straight to _huntLootViewModel, which must exist by then.
    UpdateRewardMultiplierButtonGraphics(scavenge.HuntLootManager()->HasDoubleRewardProductPurchased());
}

void ScavengeWindowViewModel::HandleBackButton()
{
    _ui.HideWindow<ScavengeWindow>();
}

void ScavengeWindowViewModel::TryShowNewFeature()
{
    _newFeatureModel.TryShowNewFeatureWindow(FeatureType, CompanionType::GreyWolf);
}

// Does nothing once the product is owned, so a second click cannot start another purchase.
void ScavengeWindowViewModel::HandleRewardMultiplierButton()
{
    if (_scavengeModel.HuntLootManager()->HasDoubleRewardProductPurchased()) {
        return;
    }
    _storeModel.BuyProduct(ScavengeHuntLootManager::HuntRewardStoreProductName(),
        [self = Handle<ScavengeWindowViewModel>(this)](bool completed) {
            if (self) {
                self->UpdateRewardMultiplierButtonGraphics(completed);
            }
        });
}

// Shared by the constructor and the purchase callback. The property is set either way, but the
// hunt loot is told only of a purchase: a cancelled one passes false and leaves the loot as it
// was.
void ScavengeWindowViewModel::UpdateRewardMultiplierButtonGraphics(bool purchased)
{
    _hasRewardMultiplierPurchased.SetValue(purchased);
    if (purchased) {
        _huntLootViewModel->UpdateGraphicsAfterRewardMultiplierPurchase();
    }
}

void ScavengeWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("rootRect", _rootRect);
    fields.Add("dynamicFlightDestination", _dynamicFlightDestination);
    fields.Add("npcCardRect", _npcCardRect);
    fields.Add("idleViewRect", _idleViewRect);
    fields.Add("huntViewRect", _huntViewRect);
    fields.Add("rewardMultiplierRect", _rewardMultiplierRect);
    fields.Add("npcCardView", _npcCardView);
    fields.Add("idleLootView", _idleLootView);
    fields.Add("huntLootView", _huntLootView);
    fields.Add("backButton", _backButton);
    fields.Add("huntRewardMultiplierButton", _huntRewardMultiplierButton);
    fields.Add("expeditionTextColor", _expeditionTextColor);
    fields.Add("expeditionPurchasedTextColor", _expeditionPurchasedTextColor);
    fields.Add("rewMultiplierGreenTickRect", _rewMultiplierGreenTickRect);
    fields.Add("rewMultiplierSubBackgroundText", _rewMultiplierSubBackgroundText);
    fields.Add("rewMultiplierText", _rewMultiplierText);
    fields.Add("rewMultiplierExpeditionText", _rewMultiplierExpeditionText);
    fields.Add("rewMultiplierBackgroundImage", _rewMultiplierBackgroundImage);
    fields.Add("rewMultiplierBackgroundSubImage", _rewMultiplierBackgroundSubImage);
    fields.Add("rewMultiplierBackgroundSprite", _rewMultiplierBackgroundSprite);
    fields.Add("rewMultiplierPurchasedBackgroundSprite", _rewMultiplierPurchasedBackgroundSprite);
    fields.Add("rewMultiplierSubBackgroundSprite", _rewMultiplierSubBackgroundSprite);
    fields.Add("rewMultiplierPurchasedSubBackgroundSprite", _rewMultiplierPurchasedSubBackgroundSprite);
    // The only field added as optional; the header gives it a default of true, so showing is
    // animated unless the template says otherwise.
    fields.Optional("animatesAppearance", _animatesAppearance);
}

// The clicks are subscribed here, before Init has supplied a view model. Each handler looks up
// _viewModel at the moment of the click and ignores the click while there is none.
void ScavengeWindow::OnCreate()
{
    UIEntity::OnCreate();
    _backButton->OnClick.Subscribe(this, [this] {
        if (_viewModel) {
            _viewModel->HandleBackButton();
        }
    });
    _huntRewardMultiplierButton->OnClick.Subscribe(this, [this] {
        if (_viewModel) {
            _viewModel->HandleRewardMultiplierButton();
        }
    });
}

void ScavengeWindow::OnDisable()
{
    // Completing the sequence, not just killing it, lets the punches reach their end, so that no
    // card is left at a scale between two frames of the animation.
    _appearingSequence.CompleteAndKill();
}

void ScavengeWindow::OnShowingStarted()
{
    UIEntity::OnShowingStarted();
    if (_animatesAppearance) {
        AnimateAppearSequence();
    }
}

void ScavengeWindow::Init(Ref<ScavengeWindowViewModel> viewModel)
{
    // This comes first because it fills _viewModel, which every later line reads; the parameter is
    // moved from and must not be used afterwards.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    Subscribe(_viewModel->HasRewardMultiplierPurchased(), this, &ScavengeWindow::ToggleRewardMultiplierGraphics);
    // A companion without settings leaves the card uninitialised while the rest of the window is
    // still set up.
    if (const CompanionSetting* companion = _viewModel->Companion()) {
        _npcCardView->Init(*companion, _viewModel->IsCompanionNew());
    }
    _idleLootView->Init(_viewModel->IdleLootViewModel(), *this);
    _huntLootView->Init(_viewModel->HuntLootViewModel(), *this);
    _rewMultiplierText->SetText(_viewModel->RewardMultiplierButtonText());
    _viewModel->TryShowNewFeature();
}

// Drives every purchase-dependent graphic from one flag, and sets both states in full so that a
// window used again can go back to the unpurchased look. With true the tick shows and the text
// reads "BOUGHT"; with false the tick is hidden and it reads "FOREVER".
void ScavengeWindow::ToggleRewardMultiplierGraphics(bool purchased)
{
    _rewMultiplierGreenTickRect->Host().SetActive(purchased);
    _rewMultiplierBackgroundImage->SetSprite(
        purchased ? _rewMultiplierPurchasedBackgroundSprite : _rewMultiplierBackgroundSprite);
    _rewMultiplierBackgroundSubImage->SetSprite(
        purchased ? _rewMultiplierPurchasedSubBackgroundSprite : _rewMultiplierSubBackgroundSprite);
    _rewMultiplierSubBackgroundText->SetText(purchased ? RewMultiplierPurchasedSubText : RewMultiplierSubText);
    _rewMultiplierExpeditionText->SetColor(purchased ? _expeditionPurchasedTextColor : _expeditionTextColor);
}

// Punches the card, the idle view, the hunt view and the multiplier one after another. Each punch
// lasts 0.25 s and the next begins 0.15 s before it ends, so they start 0.10 s apart: at 0.26,
// 0.36, 0.46 and 0.56 s, with the last ending at 0.81 s.
void ScavengeWindow::AnimateAppearSequence()
{
    constexpr float Delay = 0.26f;
    constexpr float Overlap = -0.15f;
    constexpr float PunchSeconds = 0.25f;
    constexpr int Vibrato = 10;
    constexpr float Elasticity = 1.0f;
    const auto punch = [this](RectTransform& rect, float strength) {
        return Tweens::Punch(this, Tweens::ScaleOf(rect.Host()), Vec3(strength), PunchSeconds, Vibrato, Elasticity);
    };

    // A plain Kill can stop a punch halfway, so all four scales are put back to 1 before the new
    // sequence starts. Without the reset, a restart could take an enlarged rect as its resting
    // size.
    _appearingSequence.Kill();
    for (RectTransform* rect :
        {_npcCardRect.Get(), _rewardMultiplierRect.Get(), _idleViewRect.Get(), _huntViewRect.Get()}) {
        rect->Host().SetLocalScale(1.0f);
    }
    // Unscaled keeps the animation running by real time, even when the game's clock is slowed or
    // stopped.
    _appearingSequence = Tweens::Sequence(this)
                             .Delayed(Delay)
                             .Append(punch(*_npcCardRect, 0.1f))
                             .AppendInterval(Overlap)
                             .Append(punch(*_idleViewRect, 0.05f))
                             .AppendInterval(Overlap)
                             .Append(punch(*_huntViewRect, 0.05f))
                             .AppendInterval(Overlap)
                             .Append(punch(*_rewardMultiplierRect, 0.1f))
                             .Unscaled()
                             .Play();
}

Handle<IDynamicResourcesFlightDestination> ScavengeWindow::DynamicFlightDestination() const
{
    return _dynamicFlightDestination;
}

ScavengeGoWindowViewModel::ScavengeGoWindowViewModel(
    UIFacadeModel& uiFacade, ScavengeModel& scavenge, const SettingsModel& settings)
    : _uiFacadeModel(uiFacade)
{
    // Without settings for this companion the image keeps its default value, and the rest of the
    // view model works as usual.
    if (const CompanionSetting* hunter = settings.Local().Companions().Get(CompanionType::GreyWolf)) {
        _scavengerImage = hunter->icon.Get();
    }
    // The event reports changes only, so the present count is read first. A count of 3 shows the
    // bubble and a count of 0 hides it.
    _isExclamationBubbleVisible.SetValue(scavenge.GetActiveNotificationCount() > 0);
    scavenge.NotificationCountChanged.Subscribe(
        this, [this](int count) { _isExclamationBubbleVisible.SetValue(count > 0); });
}

void ScavengeGoWindowViewModel::HandleInteractButtonClick()
{
    _uiFacadeModel.ShowScavengeWindow(ShowInHierarchyStrategy::OnTop);
}

}
