/*
 * Declares a HUD row for one batch, split into a view model that holds the displayed values and a
 * view that binds them to scene widgets. The model is built from a workshop id and looks the batch
 * up itself. Its writable properties stay private and leave through const references to the
 * reading interface, so the view observes them while changes come from the model.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/items/crafting/IWorkshop.h"
#include "game/items/crafting/WorkshopId.h"

namespace Dustreach {
class ICraftingItem;
class IModelsHolder;
}

namespace Engine {
class Image;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// One batch in the HUD's list: what is made, and how long it still takes or that it is done.
class CraftingItemViewModel final : public ViewModel {
public:
    CraftingItemViewModel(IModelsHolder& models, WorkshopId workshopId);

    /// None for a workshop that is out of reach.
    [[nodiscard]] const Asset<Sprite>& WorkshopSprite() const { return _workshopSprite; }
    [[nodiscard]] const IReactiveProperty<bool>& IsCraftingStateVisible() const { return _isCraftingStateVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsCraftingCompleteStateVisible() const
    {
        return _isCraftingCompleteStateVisible;
    }
    [[nodiscard]] const IReactiveProperty<bool>& IsSkipTimeVisible() const { return _isSkipTimeVisible; }
    [[nodiscard]] const IReactiveProperty<std::string>& TimeLeft() const { return _timeLeft; }
    [[nodiscard]] const IReactiveProperty<Asset<Sprite>>& ItemIcon() const { return _itemIcon; }
    [[nodiscard]] const IReactiveProperty<std::string>& ItemsCountText() const { return _itemsCountText; }
    [[nodiscard]] const IReactiveProperty<float>& UpgradeProgress() const { return _upgradeProgress; }

    void HandleSkipTimeClick();
    void HandleShowWorkshopButtonClick();

private:
    // Called once, by the constructor. The batch is not looked up again, so a new batch needs a
    // new view model.
    void UpdateCraftingState();
    void UpdateProgress();

    // Held by reference, so the models must outlive this object.
    IModelsHolder& _models;
    WorkshopId _workshopId;
    // May be null, and is tested before each use.
    Ref<IWorkshop> _workshop;
    Ref<ICraftingItem> _craftingItem;
    Asset<Sprite> _workshopSprite;
    ReactiveProperty<bool> _isCraftingStateVisible;
    ReactiveProperty<bool> _isCraftingCompleteStateVisible;
    // Drives both the skip button and its description.
    ReactiveProperty<bool> _isSkipTimeVisible;
    // Written in the same call as _upgradeProgress, so the label and the bar agree.
    ReactiveProperty<std::string> _timeLeft;
    ReactiveProperty<Asset<Sprite>> _itemIcon;
    ReactiveProperty<std::string> _itemsCountText;
    ReactiveProperty<float> _upgradeProgress;
};

class CraftingItemView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<CraftingItemViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;

    Handle<UIButton> _skipButton;
    Handle<UIButton> _showWorkshopButton;
    // Roots of the two states, switched by two flags that UpdateCraftingState sets to opposite
    // values.
    Handle<SceneObject> _craftingState;
    Handle<SceneObject> _craftingCompleteState;
    Handle<Image> _craftingItemIcon;
    Handle<Text> _craftingItemsCountLabel;
    Handle<Text> _timeLeftLabel;
    Handle<Image> _timeLeftProgressImage;
    Handle<Image> _workShopImage;
    Handle<SceneObject> _skipTimeDescription;
    Ref<CraftingItemViewModel> _viewModel;
};

}
