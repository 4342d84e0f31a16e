#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Routine.h"
#include "engine/widgets/Placement.h"
#include "game/ui/common/BoundWindow.h"
#include "game/ui/common/ViewList.h"
#include "game/ui/common/flying/IResourcesFlightDestination.h"
#include "game/ui/shop/ShopWindowViewModel.h"

namespace Engine {
class LayoutGroup;
class ScrollView;
class Text;
}

namespace Dustreach::UI {

class CPBoostersView;
class DynamicResourcesFlightDestinationComponent;
class ResourcesPanelView;
class ShopChestView;
class ShopItemView;
class ShopSpecialOfferView;

/// The shop: a column of sections under the player's currencies, each filled with its cards.
class ShopWindow final : public BoundWindow<ShopWindowViewModel>, public IResourcesFlightDestinationProvider {
public:
    void Describe(Fields& fields) override;
    /// Scrolls to that section once the window has shown; `None` stays at the top.
    void Init(Ref<ShopWindowViewModel> viewModel, ShopCategory category);

    [[nodiscard]] IResourcesFlightDestination* GetResourcesFlightDestination(ItemId id) override;
    [[nodiscard]] RectTransform* GetFlyingResourcesHolder(bool underUI) override;

private:
    void OnCreate() override;
    void OnBound() override;
    void OnDisable() override;
    void OnShowingCompleted() override;
    void OnHidingCompleted() override;
    void FillSection(ViewList<ShopItemView>& views, const ShopWindowViewModel::Cards& cards, SceneObject& container);
    void ScrollToCategory();
    [[nodiscard]] SceneObject* ContainerOf(ShopCategory category) const;
    /// The content's groups and fits, which stay off while nothing changes so that scrolling lays nothing out.
    void FindLayouts();
    /// Lays the content out again over a few frames, and then switches its groups and fits off.
    void StartLayoutPass();
    Routine RestartLayouts();

    Handle<UIButton> _backButton;
    Handle<RectTransform> _windowRect;
    Handle<ScrollView> _scrollView;
    Handle<SceneObject> _firstTimeBonusRect;
    Handle<SceneObject> _noGemsTextRect;
    Handle<SceneObject> _noTicketsTextRect;
    Handle<Text> _dailyDealsRemainingTimeText;
    Handle<Text> _cpBoostersRemainingTimeText;
    Handle<ResourcesPanelView> _resourcePanelView;
    Handle<DynamicResourcesFlightDestinationComponent> _dynamicResourceFlightDestination;
    Asset<Template> _shopItemTemplate;
    Asset<Template> _shopChestTemplate;
    Asset<Template> _shopSpecialOfferTemplate;
    Handle<SceneObject> _gemContainer;
    Handle<SceneObject> _coinContainer;
    Handle<SceneObject> _chestContainer;
    Handle<SceneObject> _specialOfferContainer;
    Handle<SceneObject> _dailyDealsContainer;
    Handle<SceneObject> _ticketsContainer;
    Handle<SceneObject> _cpBoostersContainer;
    Handle<CPBoostersView> _cpBoostersView;

    ViewList<ShopItemView> _gemViewInstances;
    ViewList<ShopItemView> _coinViewInstances;
    ViewList<ShopItemView> _ticketViewInstances;
    ViewList<ShopItemView> _dailyDealViewInstances;
    ViewList<ShopChestView> _chestViewInstances;
    ViewList<ShopSpecialOfferView> _specialOfferViewInstances;
    ShopCategory _scrollToCategory = ShopCategory::None;
    Tween _scrollTween;

    /// A rectangle that sizes itself to what it holds, and how.
    struct SizeFitter {
        Handle<RectTransform> rect;
        std::array<Fit, 2> fit{};

        void SetEnabled(bool isEnabled) const;
    };
    Handle<LayoutGroup> _parentLayout;
    SizeFitter _parentSizeFitter;
    std::vector<Handle<LayoutGroup>> _layouts;
    std::vector<SizeFitter> _sizeFitters;
    RoutineHandle _restartLayoutsRoutine;
    bool _layoutsDisabled = false;
};

}
