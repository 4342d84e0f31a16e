/*
 * Declares the offer of items for a video and the view that shows it. The view model owns the
 * video and the amount, and the view binds to its loading state and passes taps back with the
 * place where the flight starts.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/bridges/AdPlacement.h"
#include "game/items/ItemId.h"
#include "game/ui/crafting/parts/RewardedVideo.h"

namespace Dustreach {
class FlyingResourcesFacadeModel;
class IModelsHolder;
class InventoryModel;
}

namespace Dustreach::UI {
class AdIcon;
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

/// The most icons in a flight between a job's window and the HUD.
inline constexpr int MaxFlyingIcons = 10;

/// The offer of a missing item for a video.
class ItemsForAdViewModel final : public ViewModel {
public:
    static constexpr const char* ItemsGivenForAdCountText = "<color=#0FEB7D>+{0}</color>";

    ItemsForAdViewModel(IModelsHolder& models, ItemId item, AdPlacement placement, std::string source);

    [[nodiscard]] const Asset<Sprite>& ItemsForAdSprite() const { return _sprite; }
    [[nodiscard]] std::string ItemsForAdAmount() const
    {
        // An amount of 5 puts "+5" between the colour tags. With fmt::runtime the format is
        // checked when this runs, so a malformed text would throw here instead of failing to
        // compile.
        return fmt::format(fmt::runtime(ItemsGivenForAdCountText), _amount);
    }
    [[nodiscard]] const IReactiveProperty<bool>& IsGetItemsAdLoadingVisible() const { return _video.IsLoading(); }

    void HandleGetResourcesButtonClick(Handle<RectTransform> origin);
    void Dispose() override;

private:
    InventoryModel& _inventory;
    // Tested before each use; without it the items are still added, but no icons fly.
    Handle<FlyingResourcesFacadeModel> _flyingResources;
    RewardedVideo _video;
    ItemId _item;
    // Both shown on the label and added to the inventory.
    int _amount;
    Asset<Sprite> _sprite;
    // Handed to the inventory along with the amount when the video is paid out.
    std::string _source;
};

// Sets text and sprite once per Init; only the ad icon follows a reactive value.
class ItemsForAdView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<ItemsForAdViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;

    Handle<UIButton> _getItemButton;
    Handle<Image> _itemsForAdIcon;
    Handle<Text> _itemsForAdLabel;
    Handle<AdIcon> _getItemsAdIcon;
    Ref<ItemsForAdViewModel> _viewModel;
};

}
