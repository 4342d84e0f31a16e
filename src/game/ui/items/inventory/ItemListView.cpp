#include "game/ui/items/inventory/ItemListView.h"

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace Dustreach::UI {

void ItemSectionView::Describe(Fields& fields)
{
    fields.Add("header", _header);
    fields.Add("grid", _grid);
}

void ItemSectionView::Show(std::string_view title, const ItemCellList& items, const Template& cell,
    IReactivePropertyObserver& observer, ScrollView& scrollView)
{
    Host().SetActive(!items.empty());
    _header->SetText(title);
    _header->Host().SetActive(!title.empty());
    _cells.Show(
        items, cell, *_grid, [&](auto& view, const auto& item) { view.Init(item, observer, true, &scrollView); });
}

void ItemListView::Describe(Fields& fields)
{
    fields.Add("content", _content);
    fields.Add("emptyList", _emptyList);
    fields.Add("sectionPrototype", _sectionPrototype);
    fields.Add("itemPrototype", _itemPrototype);
    fields.Add("equipmentPrototype", _equipmentPrototype);
}

void ItemListView::Init(Ref<ItemListViewModel> viewModel, IReactivePropertyObserver& observer, ScrollView& scrollView)
{
    _observer = &observer;
    _scrollView = scrollView;
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->ActiveCategories(), this, &ItemListView::ShowCategories);
    _viewModel->CategoryUpdated.Subscribe(this, &ItemListView::Redraw);
}

void ItemListView::ShowCategories(const ItemListViewModel::Categories& categories)
{
    _emptyList->SetActive(false);
    for (const auto& [category, section] : _sections) {
        section->Host().SetActive(false);
    }
    for (const ItemCategory category : categories) {
        Redraw(category);
    }
    _scrollView->ScrollToTop();
}

void ItemListView::Redraw(ItemCategory category)
{
    const ItemCellList& items = _viewModel->ItemsOf(category);
    const bool isEquipment = category == ItemCategory::Equipment;
    if (isEquipment) {
        _emptyList->SetActive(items.empty());
    }
    Handle<ItemSectionView>& section = _sections[category];
    if (!section) {
        section = _sectionPrototype->Instantiate<ItemSectionView>(_content.Get());
    }
    section->Show(ItemListViewModel::CategoryName(category), items,
        isEquipment ? *_equipmentPrototype : *_itemPrototype, *_observer, *_scrollView);
}

}
