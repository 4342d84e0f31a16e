#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/items/ViewList.h"
#include "game/ui/items/inventory/ItemListViewModel.h"

namespace Dustreach::UI {

/// A title over a grid of cells.
class ItemSectionView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(std::string_view title, const ItemCellList& items, const Template& cell,
        IReactivePropertyObserver& observer, ScrollView& scrollView);

private:
    Handle<Text> _header;
    Handle<SceneObject> _grid;
    ViewList<InventoryItemViewComponent> _cells;
};

class ItemListView final : public Component {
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
    /// The window around this view.
    IReactivePropertyObserver* _observer = nullptr;
    Handle<ScrollView> _scrollView;
    Ref<ItemListViewModel> _viewModel;
};

}
