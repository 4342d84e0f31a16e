#pragma once

#include "game/ui/common/flying/IResourcesFlightDestination.h"
#include "game/ui/hud/resources/ResourcesPanelItemView.h"
#include "game/ui/hud/resources/ResourcesPanelViewModel.h"

namespace Engine {
class LayoutElement;
class ScrollView;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// ui/hud/resources: a column of counters, on which flying icons land.
class ResourcesPanelView final : public Component, public IResourcesFlightDestination {
public:
    /// Where the template says nothing: the counters and the open list together.
    static constexpr float MaxPanelHeight = 1230.0f;
    static constexpr int MinItemsCountToEnableScroll = 11;

    void Describe(Fields& fields) override;
    void Init(Ref<ResourcesPanelViewModel> viewModel, IReactivePropertyObserver& observer);
    void OnJoystickInput()
    {
        if (_viewModel) {
            _viewModel->HandleJoystickInput();
        }
    }
    RectTransform* GetDestination(ItemId id) override;

private:
    /// The cells of one list. They are kept for reuse; the first `used` of them are bound.
    struct CellGroup {
        Handle<RectTransform> holder;
        std::vector<Handle<ResourcesPanelItemView>> cells;
        int used = 0;

        [[nodiscard]] RectTransform* IconOf(ItemId id) const;
    };

    void OnCreate() override;
    void Redraw(CellGroup& group, const ResourcesPanelViewModel::Counters& counters, const Template& cell,
        IReactivePropertyObserver& observer);
    void ShowExtended(bool isExtended);
    void FitList();

    Asset<Template> _itemTemplate;
    Asset<Template> _staticItemTemplate;
    CellGroup _static;
    CellGroup _recent;
    CellGroup _items;
    Handle<ScrollView> _scrollView;
    Handle<LayoutElement> _listSize;
    Handle<UIButton> _arrowButton;
    Handle<SceneObject> _arrow;
    /// A window whose other buttons lie below the panel keeps the open list clear of them.
    float _maxPanelHeight = MaxPanelHeight;
    Ref<ResourcesPanelViewModel> _viewModel;
};

}
