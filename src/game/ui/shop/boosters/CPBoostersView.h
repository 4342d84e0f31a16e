/*
 * Declares the section of power packs and its single page. The section receives its view model and
 * helpers in Init and keeps them, because pages are filled later, when the paginator shows them.
 * Each page gets its own pack from the section.
 */
#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/common/ViewList.h"
#include "game/ui/shop/boosters/CPBoostersViewModel.h"
#include "ui-core/paging/Paginator.h"

namespace Engine {
class Image;
class ScrollView;
class Text;
}

namespace Dustreach::UI {

class InventoryItemView;

/// One page of the power packs: its name, picture, price and items, or the mark that it was bought this period.
class CPBoosterView final : public PaginatorPageBase {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<CPBoosterViewModel> viewModel, IReactivePropertyObserver& observer, ScrollView* scrollView,
        Handle<IDynamicResourcesFlightDestination> slidingDestination);

private:
    void OnCreate() override;

    // Shrinks the item cells to 65% in width and height; Describe registers it as optional, with
    // this as the starting value.
    Vec3 _defaultItemScale{0.65f, 0.65f, 1.0f};
    Handle<Text> _titleLabel;
    Handle<Text> _priceLabel;
    Handle<Image> _backgroundImage;
    Handle<Image> _headerBackgroundImage;
    Handle<Image> _mainImage;
    Handle<UIButton> _buyButton;
    Handle<SceneObject> _boughtPanel;
    Handle<SceneObject> _itemsHolder;
    Asset<Template> _itemPrototype;

    // Null until the first Init, which the click handler checks for.
    Ref<CPBoosterViewModel> _viewModel;
    Handle<IDynamicResourcesFlightDestination> _slidingDestination;
    ViewList<InventoryItemView> _instantiatedItems;
};

/// The section of power packs: a pager over them.
class CPBoostersView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<CPBoostersViewModel> viewModel, IReactivePropertyObserver& observer, ScrollView* scrollView,
        Handle<IDynamicResourcesFlightDestination> slidingDestination);

private:
    void OnDisable() override;

    Handle<Paginator> _paginator;
    // Prototype for the paginator's pages, kept inactive.
    Handle<CPBoosterView> _cpBoosterView;

    Ref<CPBoostersViewModel> _viewModel;
    // Not owned. The page handler uses it after Init has returned, so the observer must live as
    // long as that handler is attached.
    IReactivePropertyObserver* _observer = nullptr;
    Handle<ScrollView> _scrollView;
    Handle<IDynamicResourcesFlightDestination> _slidingDestination;
};

}
