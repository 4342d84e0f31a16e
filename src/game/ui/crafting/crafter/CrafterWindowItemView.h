#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/crafting/crafter/CrafterWindowItemViewModel.h"
#include "game/ui/crafting/parts/CraftItemView.h"

namespace Dustreach::UI {
class CraftAmountView;
class ProgressView;
}

namespace Engine {
class Image;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// ui/crafting/crafter-row.
class CrafterWindowItemView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<CrafterWindowItemViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;

    Handle<Text> _productNameLabel;
    Handle<CraftAmountView> _amountView;
    Handle<ProgressView> _progressView;
    Handle<CompleteView> _completedPanel;
    Handle<UIButton> _craftButton;
    Handle<SceneObject> _craftUnavailableButton;
    Handle<UIButton> _skipButton;
    Handle<UIButton> _stopButton;
    Handle<UIButton> _claimButton;
    Handle<SceneObject> _lockedPanel;
    Handle<Text> _lockReasonLabel;
    Handle<Image> _lockedItemImage;
    Ref<CrafterWindowItemViewModel> _viewModel;
};

}
