#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/items/perks/PerkInfoViewModel.h"

namespace Engine {
class RectTransform;
class ScrollView;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// The popup that stays over a perk's icon, until it is dismissed or its icon scrolls out of sight.
class PerkInfoView final : public Component {
public:
    /// Where the popup's content stands from its icon, in the tree's own units.
    static constexpr Vec3 FixedContentOffset{0.0f, 80.0f, 0.0f};

    /// A tap or a drag on the tree, or a purchase: the window hides the popup.
    Event<> CloseInputReceived;

    void Describe(Fields& fields) override;
    void Init(
        Ref<PerkInfoViewModel> viewModel, IReactivePropertyObserver& observer, const Handle<ScrollView>& scrollRect);
    void TriggerClosing() { CloseInputReceived.Raise(); }
    /// The icon that the popup stands over, or null with no popup bound.
    [[nodiscard]] RectTransform* ParentPerk() const { return _viewModel ? _viewModel->ParentPerk().Get() : nullptr; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { PlaceContent(); }
    void PlaceContent();

    Handle<Text> _nameLabel;
    Handle<Text> _descriptionLabel;
    Handle<Text> _valueLabel;
    Handle<SceneObject> _content;
    Handle<PriceView> _priceView;
    Handle<SceneObject> _unlockState;
    Handle<SceneObject> _glow;
    Handle<UIButton> _closeButton;
    /// The popup's visible body, which is kept inside the window.
    Handle<RectTransform> _body;
    Ref<PerkInfoViewModel> _viewModel;
};

}
