/*
 * Declares the crafter's window and its view model. The view model owns the row models and decides
 * when items fly; the window owns the widgets, passes each row model to a row view and reports
 * closing and showing back.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/ViewModel.h"
#include "game/items/ItemId.h"
#include "game/items/crafting/WorkshopId.h"
#include "game/ui/PartBinder.h"
#include "game/ui/crafting/crafter/CrafterWindowItemView.h"
#include "game/ui/crafting/crafter/CrafterWindowItemViewModel.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {
class FlyingResourcesFacadeModel;
class ICrafterNPC;
class IModelsHolder;
class UIModel;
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

class CrafterWindowViewModel final : public ViewModel {
public:
    CrafterWindowViewModel(IModelsHolder& models, const ICrafterNPC& crafter);

    [[nodiscard]] Asset<Sprite> CrafterSprite() const;
    [[nodiscard]] std::string Title() const;
    [[nodiscard]] const std::vector<Ref<CrafterWindowItemViewModel>>& ItemsViewModels() const { return _items; }

    void HandleBackButtonClick();
    /// Claimed and refunded items fly from the given place from now on; before, none fly.
    void HandleShowingStarted(RectTransform& resourcesFlightOrigin);

private:
    // Does nothing for another crafter's workshop, for a count of zero or less, or while there is
    // no origin.
    void Fly(WorkshopId workshop, ItemId item, int count) const;

    UIModel& _ui;
    FlyingResourcesFacadeModel& _flyingResources;
    const ICrafterNPC& _crafter;
    // Filled in the constructor and not changed after, in the order of the crafter's workshops.
    std::vector<Ref<CrafterWindowItemViewModel>> _items;
    // Empty until the window's showing starts.
    Handle<RectTransform> _flightOrigin;
};

/// A crafter's workshops, one to a row.
class CrafterWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<CrafterWindowViewModel> viewModel);

private:
    void OnCreate() override;
    void OnShowingStarted() override;
    // Shared by both back buttons; without a view model it does nothing.
    void Close();

    Handle<Image> _crafterImage;
    Handle<Text> _titleLabel;
    Handle<UIButton> _backButton;
    Handle<UIButton> _backgroundBackButton;
    ViewRows<CrafterWindowItemView> _items;
    // Empty until Init, so OnShowingStarted and Close test it first.
    Ref<CrafterWindowViewModel> _viewModel;
};

}
