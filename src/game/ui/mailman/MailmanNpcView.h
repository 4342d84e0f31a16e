/*
 * Declares two nested pairs of model and view: a crafter's model owns the models of its products,
 * and a crafter's view owns the rows that draw them. The models are filled in their constructors,
 * and the views get a model through Init, which can be called again with another one. The
 * checkmark's visibility is the one reactive value here; sprites are read once, when a view is
 * bound.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/ui/PartBinder.h"

namespace Dustreach {
class CraftModel;
class ICrafterNPC;
class IModelsHolder;
class IWorkshopInfo;
class SettingsModel;
class UIFacadeModel;
}

namespace Engine {
class Image;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// One product of a crafter on the map, ticked while it waits to be claimed.
class MailmanCraftingItemViewModel final : public ViewModel {
public:
    MailmanCraftingItemViewModel(const SettingsModel& settings, CraftModel& craft, const IWorkshopInfo& workshop);

    [[nodiscard]] const Asset<Sprite>& ItemSprite() const { return _sprite; }
    [[nodiscard]] const IReactiveProperty<bool>& IsCheckmarkVisible() const { return _isCheckmarkVisible; }

private:
    Asset<Sprite> _sprite;
    ReactiveProperty<bool> _isCheckmarkVisible;
};

class MailmanCraftingItemView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<MailmanCraftingItemViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    Handle<Image> _itemImage;
    Handle<SceneObject> _checkmark;
    Ref<MailmanCraftingItemViewModel> _viewModel;
};

class MailmanNpcViewModel final : public ViewModel {
public:
    MailmanNpcViewModel(IModelsHolder& models, const ICrafterNPC& crafter);

    // Read from the crafter's settings at every call and returned by value, unlike ItemSprite,
    // which gives out the sprite stored at construction.
    [[nodiscard]] Asset<Sprite> NpcSprite() const;
    [[nodiscard]] const std::vector<Ref<MailmanCraftingItemViewModel>>& CraftingItemsViewModels() const
    {
        return _items;
    }

    void HandleShowCrafterWindowButtonClick();

private:
    UIFacadeModel& _uiFacade;
    // Used again for the sprite and on a click, so the crafter must outlive this model.
    const ICrafterNPC& _crafter;
    // One entry per workshop, in the order of WorkshopsInfo, filled in the constructor and not
    // changed after it.
    std::vector<Ref<MailmanCraftingItemViewModel>> _items;
};

class MailmanNpcView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<MailmanNpcViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;

    Handle<Image> _npcImage;
    Handle<UIButton> _showCrafterWindowButton;
    ViewRows<MailmanCraftingItemView> _items;
    Ref<MailmanNpcViewModel> _viewModel;
};

}
