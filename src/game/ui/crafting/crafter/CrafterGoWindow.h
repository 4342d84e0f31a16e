/*
 * Declares a window for somebody who can be tapped, and the view model behind it. The window knows
 * only the abstract model, so each kind of character can bring its own picture, title and click
 * action while the bubble flag is shared in the base.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"
#include "ui-core/windows/WorldObjectWindow.h"

namespace Dustreach {
class CraftModel;
class ICrafterNPC;
class UIFacadeModel;
}

namespace Engine {
class Image;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// Somebody whose window opens at a tap: a crafter, or a companion.
class ICrafterGoWindowViewModel : public ViewModel {
public:
    [[nodiscard]] const IReactiveProperty<bool>& IsExclamationBubbleVisible() const
    {
        return _isExclamationBubbleVisible;
    }
    [[nodiscard]] virtual Asset<Sprite> CrafterImage() const = 0;
    [[nodiscard]] virtual std::string TitleText() const = 0;

    virtual void HandleInteractButtonClick() = 0;

protected:
    // Written by the derived class; the window sees it only through the const accessor.
    ReactiveProperty<bool> _isExclamationBubbleVisible;
};

class CrafterGoWindowViewModel final : public ICrafterGoWindowViewModel {
public:
    CrafterGoWindowViewModel(const ICrafterNPC& crafter, CraftModel& craft, UIFacadeModel& uiFacade);

    [[nodiscard]] Asset<Sprite> CrafterImage() const override;
    // Fixed text, whoever the crafter is.
    [[nodiscard]] std::string TitleText() const override { return "CraftER"; }

    void HandleInteractButtonClick() override;

private:
    void UpdateBubble();

    // Crafter and models are held by reference, so they must outlive this object.
    const ICrafterNPC& _crafter;
    const CraftModel& _craft;
    UIFacadeModel& _uiFacade;
};

class CrafterGoWindow final : public WorldObjectWindow {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<ICrafterGoWindowViewModel> viewModel);

private:
    void OnCreate() override;

    Handle<UIButton> _interactButton;
    Handle<Image> _crafterImage;
    Handle<SceneObject> _exclamationBubble;
    Handle<Text> _title;
    // Filled by Init. The click handler uses it unchecked, so Init has to come before the first
    // click.
    Ref<ICrafterGoWindowViewModel> _viewModel;
};

}
