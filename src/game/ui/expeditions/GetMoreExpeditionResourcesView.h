/*
 * Pairs a view model that holds the offer of a rewarded video with the view that draws it. What is
 * settled at construction comes through plain getters, which the view reads once; what can change
 * later comes through read-only reactive properties, which it subscribes to. The view passes its
 * observer on to the nested item and boost button views, so one owner binds the whole panel.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"

namespace Dustreach {
class AbstractExpeditionModel;
class PlexoraModel;
class SettingsModel;
class StoreModel;
}

namespace Engine {
class Image;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class AdIcon;
class InventoryItemView;
class ItemForeverBoostButtonView;
class ItemForeverBoostButtonViewModel;
class ItemPreviewViewModel;

/// What a rewarded video adds to a won run, of either kind, and what it paid once it has.
class GetMoreExpeditionResourcesViewModel final : public ViewModel {
public:
    GetMoreExpeditionResourcesViewModel(
        StoreModel& store, const SettingsModel& settings, AbstractExpeditionModel& expeditions, PlexoraModel& plexora);

    // Settled at construction, and false as well when there is no active run.
    [[nodiscard]] bool IsCompleted() const { return _isCompleted; }
    // Already formatted for the label, plus sign included.
    [[nodiscard]] const std::string& ItemsAdReward() const { return _itemsAdReward; }
    [[nodiscard]] const Asset<Sprite>& ItemsAdSprite() const { return _itemsAdSprite; }
    // Starts as true when the run model already reports the video as watched.
    [[nodiscard]] const IReactiveProperty<bool>& WasAdWatched() const { return _wasAdWatched; }
    /// While no video is ready for the run's placement.
    [[nodiscard]] const IReactiveProperty<bool>& IsAdLoadingVisible() const { return _isAdLoadingVisible; }
    [[nodiscard]] const Ref<ItemPreviewViewModel>& BonusItemPreviewViewModel() const { return _bonusItemPreview; }
    /// Sells the product that doubles the run's resource for good.
    [[nodiscard]] const Ref<ItemForeverBoostButtonViewModel>& ItemsForeverBoostButtonViewModel() const
    {
        return _itemsForeverBoostButton;
    }

    // Returns nothing: a watched video shows up later as a change of WasAdWatched.
    void HandleWatchAdForItemsButtonClick();

private:
    // Held by reference, so the run model must outlive this view model.
    AbstractExpeditionModel& _expeditions;
    bool _isCompleted = false;
    std::string _itemsAdReward;
    Asset<Sprite> _itemsAdSprite;
    ReactiveProperty<bool> _wasAdWatched;
    ReactiveProperty<bool> _isAdLoadingVisible;
    Ref<ItemPreviewViewModel> _bonusItemPreview;
    Ref<ItemForeverBoostButtonViewModel> _itemsForeverBoostButton;
};

/// ui/expeditions/get-more, inside the results of both kinds of run.
class GetMoreExpeditionResourcesView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<GetMoreExpeditionResourcesViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;
    // Puts the panel in one of its two states; animate matters only on the way to the watched one.
    void ShowWatched(bool wasWatched, bool animate);

    Handle<Text> _amountLabel;
    Handle<UIButton> _getMoreButton;
    Handle<InventoryItemView> _receivedItemView;
    Handle<Image> _checkmarkImage;
    Handle<Image> _adItemImage;
    Handle<AdIcon> _adIcon;
    Handle<ItemForeverBoostButtonView> _itemsForeverBoostButton;
    // Set by Init, and read by the button's handler at each click.
    Ref<GetMoreExpeditionResourcesViewModel> _viewModel;
};

}
