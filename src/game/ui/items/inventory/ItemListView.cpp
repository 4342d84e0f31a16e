/*
 * Draws the inventory's items as one section per category, each with a title and a grid of cells.
 * Init subscribes to two signals: a new set of categories hides the existing sections and redraws
 * those wanted, and a single category update redraws just that section. Sections are created on
 * first use and kept for later. The list also lends its observer and scroll view to the cells,
 * through InitCell.
 */
#include "game/ui/items/inventory/ItemListView.h"

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace Dustreach::UI {

namespace {

/// The categories that a list draws; any other, `Undefined` included, draws nothing.
constexpr std::array DrawnCategories{ItemCategory::Resource, ItemCategory::UniqueResource, ItemCategory::Equipment,
    ItemCategory::Draft, ItemCategory::Material, ItemCategory::StoryItem};

}

// Usable only after Bind, which stores the observer dereferenced here.
void InventoryListView::InitCell(InventoryItemViewComponent& cell, Ref<IInventoryItemViewModel> viewModel) const
{
    cell.Init(std::move(viewModel), *_observer, true, _scrollView.Get());
}

void InventoryListView::Bind(IReactivePropertyObserver& observer, ScrollView& scrollView)
{
    _observer = &observer;
    _scrollView = scrollView;
}

void ItemSectionView::Describe(Fields& fields)
{
    fields.Add("header", _header);
    fields.Add("grid", _grid);
}

void ItemSectionView::Show(
    std::string_view title, const ItemCellList& items, const Template& cell, const InventoryListView& list)
{
    Host().SetActive(true);
    _header->UpdateText(title);
    // An empty section keeps its grid and loses only its title.
    _header->Host().SetActive(!title.empty() && !items.empty());
    _cells.Show(items, cell, *_grid, [&list](auto& view, const auto& item) { list.InitCell(view, item); });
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
    // Bind comes before the subscriptions, because they call back at once and the cells drawn then
    // already need the observer.
    Bind(observer, scrollView);
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->ActiveCategories(), this, &ItemListView::ShowCategories);
    observer.Subscribe(_viewModel->CategoryUpdate(), this, &ItemListView::Redraw);
}

void ItemListView::ShowCategories(const ItemListViewModel::Categories& categories)
{
    // Cleared first, because only a redraw of Equipment sets it again; otherwise the empty notice
    // would linger on a tab without equipment.
    _emptyList->SetActive(false);
    for (const auto& [category, section] : _sections) {
        section->Host().SetActive(false);
    }
    for (const ItemCategory category : categories) {
        Redraw(category);
    }
    Scroll().ScrollToTop();
}

void ItemListView::Redraw(ItemCategory category)
{
    if (std::ranges::count(DrawnCategories, category) == 0) {
        return;
    }
    const ItemCellList& items = _viewModel->ItemsOf(category);
    const bool isEquipment = category == ItemCategory::Equipment;
    if (isEquipment) {
        _emptyList->SetActive(items.empty());
    }
    // The lookup inserts an empty handle for a new category, which the next step fills.
    Handle<ItemSectionView>& section = _sections[category];
    if (!section) {
        section = _sectionPrototype->Instantiate<ItemSectionView>(_content.Get());
    }
    const auto& names = _viewModel->CategoryNames();
    // A category without a name still shows its items; its empty title just hides the header.
    const auto name = names.find(category);
    section->Show(name != names.end() ? std::string_view(name->second) : std::string_view(), items,
        isEquipment ? *_equipmentPrototype : *_itemPrototype, *this);
}

}
