/*
 * Declares the row view and its cover. The row holds the widgets of every state at once, idle,
 * running, done and locked, and switches them on and off by the view model's flags.
 */
#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/crafting/crafter/CrafterWindowItemViewModel.h"
#include "game/ui/crafting/parts/CompleteView.h"

namespace Dustreach::UI {
class CraftAmountView;
}

namespace Engine {
class Image;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// The cover over a row that the story has not opened yet: what opens it, and what the row will make.
class CrafterWindowItemLockedView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const CrafterWindowItemLockedViewModel& viewModel);

private:
    Handle<Text> _lockReasonLabel;
    Handle<Image> _itemImage;
};

/// ui/crafting/crafter-row.
class CrafterWindowItemView final : public Component {
public:
    void Describe(Fields& fields) override;

    // The observer carries the row's bindings; the crafter's window passes itself.
    void Init(Ref<CrafterWindowItemViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;

    Handle<Text> _productNameLabel;
    Handle<CraftAmountView> _amountView;
    // Toggled directly, whereas component handles are toggled through their Host.
    Handle<SceneObject> _notEnoughResourcesState;
    Handle<SceneObject> _progressBarRoot;
    Handle<Image> _progressImage;
    Handle<Text> _progressLabel;
    Handle<CompleteView> _completedPanel;
    Handle<UIButton> _craftButton;
    Handle<SceneObject> _craftUnavailableButton;
    Handle<UIButton> _skipButton;
    Handle<UIButton> _stopButton;
    Handle<UIButton> _claimButton;
    // Filled only while the row is locked.
    Handle<CrafterWindowItemLockedView> _lockedPanelView;
    // Shared with _amountView. The click handlers use it unchecked, so Init must run before any
    // click.
    Ref<CrafterWindowItemViewModel> _viewModel;
};

}
