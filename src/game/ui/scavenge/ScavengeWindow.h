/*
 * Declares the scavenge window, its view model, and the view model of the go-window that opens it.
 * The window keeps handles to its widgets and a Ref to its view model, and the view model keeps
 * references to the game models, which must outlive it. State flows to the window through getters
 * and one reactive property, and clicks flow back through the Handle methods. The widget and model
 * classes are only forward-declared, so code that uses their members has to include their headers.
 */
#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/crafting/crafter/CrafterGoWindow.h"
#include "game/ui/scavenge/ScavengeLootViewModel.h"
#include "game/world/props/CompanionsSettings.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {
class ExpeditionsFacadeModel;
class IDynamicResourcesFlightDestination;
class NewFeatureModel;
class StoreModel;
class UIFacadeModel;
}

namespace Engine {
class Image;
class RectTransform;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class DynamicResourcesFlightDestinationComponent;
class NpcCardView;
class ScavengeLootView;

// Holds what one opening of the window needs. Everything but the purchase state is settled in the
// constructor, so the getters return the same values for the object's whole life.
class ScavengeWindowViewModel final : public ViewModel {
public:
    ScavengeWindowViewModel(UIModel& ui, const SettingsModel& settings, ScavengeModel& scavenge,
        NewFeatureModel& newFeatures, StoreModel& store, const ExpeditionsFacadeModel& expeditions,
        CompanionType companionType);

    /// Null, with an error in the log, for a companion without settings.
    [[nodiscard]] const CompanionSetting* Companion() const { return _companion; }
    [[nodiscard]] bool IsCompanionNew() const { return _isCompanionNew; }
    // The loot getters return references to members, so they are valid only while this object
    // lives; copy the Ref to keep a loot view model longer.
    [[nodiscard]] const Ref<ScavengeIdleLootViewModel>& IdleLootViewModel() const { return _idleLootViewModel; }
    [[nodiscard]] const Ref<ScavengeHuntLootViewModel>& HuntLootViewModel() const { return _huntLootViewModel; }
    // The only value here that can change while the window is open, which is why it is exposed as
    // a property to subscribe to.
    [[nodiscard]] const IReactiveProperty<bool>& HasRewardMultiplierPurchased() const
    {
        return _hasRewardMultiplierPurchased;
    }
    [[nodiscard]] const std::string& RewardMultiplierButtonText() const { return _rewardMultiplierButtonText; }

    void HandleBackButton();
    void TryShowNewFeature();
    void HandleRewardMultiplierButton();
    // Public, yet called by the constructor and the purchase callback; it publishes the state and
    // does not itself buy anything.
    void UpdateRewardMultiplierButtonGraphics(bool purchased);

private:
    UIModel& _ui;
    NewFeatureModel& _newFeatureModel;
    StoreModel& _storeModel;
    ScavengeModel& _scavengeModel;
    // Not owned: it points into the local settings and may be null.
    const CompanionSetting* _companion;
    bool _isCompanionNew;
    // Members are initialised in this order, whatever the order in the constructor's list, so a
    // new member that depends on another has to be declared after it.
    Ref<ScavengeIdleLootViewModel> _idleLootViewModel;
    Ref<ScavengeHuntLootViewModel> _huntLootViewModel;
    ReactiveProperty<bool> _hasRewardMultiplierPurchased;
    std::string _rewardMultiplierButtonText;
};

/// The hunter's window: the companion's card, the idle loot, the hunt, and the offer that doubles every hunt.
class ScavengeWindow final : public UIEntity {
public:
    // The text under the multiplier: this one while it is on offer, the next once it is bought.
    static constexpr const char* RewMultiplierSubText = "FOREVER";
    static constexpr const char* RewMultiplierPurchasedSubText = "BOUGHT";

    void Describe(Fields& fields) override;
    // Must be called before the window's view model is read; it also initialises both loot views,
    // passing itself as the observer.
    void Init(Ref<ScavengeWindowViewModel> viewModel);
    void ToggleRewardMultiplierGraphics(bool purchased);
    /// The template's showing may start it.
    void AnimateAppearSequence();

    // Dereferences the handle, so it needs the template to have filled rootRect.
    [[nodiscard]] RectTransform& RootRect() const { return *_rootRect; }
    [[nodiscard]] Handle<IDynamicResourcesFlightDestination> DynamicFlightDestination() const;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnShowingStarted() override;

    Handle<RectTransform> _rootRect;
    Handle<DynamicResourcesFlightDestinationComponent> _dynamicFlightDestination;
    Handle<RectTransform> _npcCardRect;
    Handle<RectTransform> _idleViewRect;
    Handle<RectTransform> _huntViewRect;
    Handle<RectTransform> _rewardMultiplierRect;
    Handle<NpcCardView> _npcCardView;
    Handle<ScavengeLootView> _idleLootView;
    Handle<ScavengeLootView> _huntLootView;
    Handle<UIButton> _backButton;
    Handle<UIButton> _huntRewardMultiplierButton;
    // The two text colours follow the purchase state, as do the paired sprites below.
    Color _expeditionTextColor;
    Color _expeditionPurchasedTextColor;
    Handle<RectTransform> _rewMultiplierGreenTickRect;
    Handle<Text> _rewMultiplierSubBackgroundText;
    Handle<Text> _rewMultiplierText;
    Handle<Text> _rewMultiplierExpeditionText;
    Handle<Image> _rewMultiplierBackgroundImage;
    Handle<Image> _rewMultiplierBackgroundSubImage;
    Asset<Sprite> _rewMultiplierBackgroundSprite;
    Asset<Sprite> _rewMultiplierPurchasedBackgroundSprite;
    Asset<Sprite> _rewMultiplierSubBackgroundSprite;
    Asset<Sprite> _rewMultiplierPurchasedSubBackgroundSprite;
    /// Whether showing plays `AnimateAppearSequence`.
    bool _animatesAppearance = true;

    // Null until Init, which is why the click handlers test it.
    Ref<ScavengeWindowViewModel> _viewModel;
    // Kept so that a running animation can be finished when the window is disabled, or stopped
    // when it is started anew.
    Tween _appearingSequence;
};

/// The go-window over the hunter in the world.
class ScavengeGoWindowViewModel final : public ICrafterGoWindowViewModel {
public:
    ScavengeGoWindowViewModel(UIFacadeModel& uiFacade, ScavengeModel& scavenge, const SettingsModel& settings);

    [[nodiscard]] Asset<Sprite> CrafterImage() const override { return _scavengerImage; }
    [[nodiscard]] std::string TitleText() const override { return "Hunter"; }

    void HandleInteractButtonClick() override;

private:
    UIFacadeModel& _uiFacadeModel;
    // Stays at its default when the companion has no settings.
    Asset<Sprite> _scavengerImage;
};

}
