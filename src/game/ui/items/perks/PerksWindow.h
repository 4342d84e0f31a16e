#pragma once

#include "game/ui/items/perks/PerksRowView.h"
#include "game/ui/items/perks/PerksWindowViewModel.h"
#include "ui-core/windows/UIEntity.h"

namespace Engine {
class VirtualList;
}

namespace Dustreach::UI {

class ResourcesPanelView;

/// The popup that stays over a perk's icon, until it is dismissed or that row scrolls out of sight.
class PerkInfoView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PerkInfoViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;
    void LateUpdate() override { FollowIcon(); }
    void FollowIcon();
    /// Below the icon the body is the mirror image of its place above, tail and all.
    void PlaceBody(bool isBelowIcon);
    void Close() { Host().SetActive(false); }

    Handle<Text> _nameLabel;
    Handle<Text> _descriptionLabel;
    Handle<Text> _valueLabel;
    Handle<SceneObject> _content;
    Handle<SceneObject> _glow;
    Handle<PriceView> _priceView;
    Handle<UIButton> _closeButton;
    /// The popup's body goes below its icon where above it would leave the bounds.
    Handle<RectTransform> _body;
    Handle<RectTransform> _tail;
    Handle<RectTransform> _bounds;
    Vec2 _bodyPivot{};
    Vec2 _bodyPosition{};
    Vec2 _tailAnchor{};
    Vec2 _tailPosition{};
    Handle<PerksRowView> _row;
    Ref<PerkInfoViewModel> _viewModel;
};

/// The perk tree, as a well that fills from the bottom up.
class PerksWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PerksWindowViewModel> viewModel);

private:
    void OnCreate() override;
    void OnShowingCompleted() override;

    Handle<UIButton> _backButton;
    Handle<ResourcesPanelView> _resourcesPanel;
    Handle<VirtualList> _list;
    Handle<PerkInfoView> _perkInfoView;
    Asset<Template> _rowPrototype;
    Ref<PerksWindowViewModel> _viewModel;
};

}
