#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/common/TextView.h"
#include "game/ui/common/ViewList.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/items/inventory/ItemListViewModel.h"

namespace Dustreach::UI {

/// A list of the inventory window: its cells bind to the window and scroll the window's list when dragged.
class InventoryListView : public Component {
public:
    void Describe(Fields& fields) override = 0;

    /// Interactable, in the list's scroll view.
    void InitCell(InventoryItemViewComponent& cell, Ref<IInventoryItemViewModel> viewModel) const;

protected:
    void Bind(IReactivePropertyObserver& observer, ScrollView& scrollView);
    [[nodiscard]] IReactivePropertyObserver& Observer() const { return *_observer; }
    [[nodiscard]] ScrollView& Scroll() const { return *_scrollView; }

private:
    /// The window around this view.
    IReactivePropertyObserver* _observer = nullptr;
    Handle<ScrollView> _scrollView;
};

/// A title over a grid of cells.
class ItemSectionView final : public Component {
public:
    void Describe(Fields& fields) override;
    /// An empty title, or an empty list, hides the header; the grid stays.
    void Show(std::string_view title, const ItemCellList& items, const Template& cell, const InventoryListView& list);

private:
    Handle<TextView> _header;
    Handle<SceneObject> _grid;
    ViewList<InventoryItemViewComponent> _cells;
};

class ItemListView final : public InventoryListView {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<ItemListViewModel> viewModel, IReactivePropertyObserver& observer, ScrollView& scrollView);

private:
    void ShowCategories(const ItemListViewModel::Categories& categories);
    void Redraw(ItemCategory category);

    Handle<SceneObject> _content;
    Handle<SceneObject> _emptyList;
    Asset<Template> _sectionPrototype;
    Asset<Template> _itemPrototype;
    Asset<Template> _equipmentPrototype;

    std::map<ItemCategory, Handle<ItemSectionView>> _sections;
    Ref<ItemListViewModel> _viewModel;
};

}
