/*
 * Lays out resource counters in three groups, static, recent and full list, and tells flying
 * resources where to land. Init fills the groups from the view model and then follows its extended
 * state, which swaps the recent group for the full list. Cells are pooled per group: Redraw adds
 * what is lacking and switches off the surplus. FitList sizes the full list and turns scrolling on
 * or off whenever the list opens or its visible count changes.
 */
#include "game/ui/hud/resources/ResourcesPanelView.h"

#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/ScrollView.h"
#include "framework/screen/ScrollRectExtensions.h"
#include "game/ui/PartBinder.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void ResourcesPanelView::Describe(Fields& fields)
{
    fields.Add("itemTemplate", _itemTemplate);
    fields.Add("staticItemTemplate", _staticItemTemplate);
    fields.Add("staticHolder", _static.holder);
    fields.Add("recentHolder", _recent.holder);
    fields.Add("itemHolder", _items.holder);
    fields.Add("scrollView", _scrollView);
    fields.Add("listSize", _listSize);
    fields.Add("arrowButton", _arrowButton);
    fields.Add("arrow", _arrow);
    fields.Optional("maxPanelHeight", _maxPanelHeight).AtLeast(0.0f);
}

void ResourcesPanelView::OnCreate()
{
    _arrowButton->OnClick.Subscribe(this, [this] { _viewModel->HandleArrowButtonClick(); });
}

void ResourcesPanelView::Init(Ref<ResourcesPanelViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Active(_viewModel->CanShowStatic(), _static.holder->Host());
    Redraw(_static, _viewModel->StaticItemViewModels(), *_staticItemTemplate, observer);
    Redraw(_items, _viewModel->ItemsViewModels(), *_itemTemplate, observer);
    // The observer is captured by reference and used at every redraw, so it has to live as long as
    // this subscription.
    observer.Subscribe(_viewModel->RecentItems(), this,
        [this, &observer](const auto& recent) { Redraw(_recent, recent.Values(), *_itemTemplate, observer); });
    bind.Active(_viewModel->IsExtendArrowVisible(), _arrowButton->Host());
    observer.Subscribe(_viewModel->IsExtended(), this, &ResourcesPanelView::ShowExtended);
    observer.Subscribe(_viewModel->VisibleItemsCount(), this, [this](int) { FitList(); });
}

RectTransform* ResourcesPanelView::GetDestination(ItemId id)
{
    // Null tells the caller that there is nowhere to land, as the panel is off or not yet
    // initialised.
    if (!Host().IsActive() || !_viewModel) {
        return nullptr;
    }
    RectTransform* row = _items.IconOf(id);
    // Items outside the full list can only have a static counter; if there is none either, the
    // result is null.
    if (!row) {
        return _static.IconOf(id);
    }
    if (_viewModel->IsExtended().Value()) {
        // The row may be scrolled out of sight, so it is brought into view before a flight is sent
        // to it.
        if (_scrollView->IsActiveAndEnabled()) {
            FocusOnItem(*_scrollView, *row);
        }
        return row;
    }
    if (RectTransform* recent = _recent.IconOf(id)) {
        return recent;
    }
    // The item has no recent cell yet, so its flight goes to the last cell in use, or to the empty
    // holder if there is none.
    return _recent.used > 0 ? &_recent.cells[_recent.used - 1]->IconRect() : _recent.holder.Get();
}

RectTransform* ResourcesPanelView::CellGroup::IconOf(ItemId id) const
{
    // Stops at used, because the cells beyond it are switched off but still hold the view model,
    // and so the id, of an earlier item.
    for (int index = 0; index < used; ++index) {
        if (cells[index]->Id() == id) {
            return &cells[index]->IconRect();
        }
    }
    return nullptr;
}

void ResourcesPanelView::Redraw(CellGroup& group, const ResourcesPanelViewModel::Counters& counters,
    const Template& cell, IReactivePropertyObserver& observer)
{
    // The pool only grows: going from five counters to three keeps five cells and switches two off
    // below. Each new cell is put first among its siblings, so later counters stand before earlier
    // ones.
    while (group.cells.size() < counters.size()) {
        group.cells.emplace_back(cell.Instantiate<ResourcesPanelItemView>(&group.holder->Host()));
        group.cells.back()->Host().SetAsFirstSibling();
    }
    group.used = static_cast<int>(counters.size());
    for (int index = 0; index < std::ssize(group.cells); ++index) {
        if (index < group.used) {
            group.cells[index]->Init(counters[index], observer);
        } else {
            group.cells[index]->Host().SetActive(false);
        }
    }
    // An icon may be sent to a new cell in this very frame.
    Host().Get<RectTransform>().RebuildLayout();
}

// The full list and the recent group take turns. The list is activated before FitList, which does
// nothing while it is inactive.
void ResourcesPanelView::ShowExtended(bool isExtended)
{
    _arrow->SetLocalRotation(FromEuler({0.0f, 0.0f, isExtended ? 180.0f : 0.0f}));
    _recent.holder->Host().SetActive(!isExtended);
    _listSize->Host().SetActive(isExtended);
    FitList();
}

void ResourcesPanelView::FitList()
{
    if (!_listSize->Host().IsActive()) {
        return;
    }
    auto& panel = Host().Get<RectTransform>();
    // Brings the heights read below up to date with the cells now showing.
    panel.RebuildLayout();

    const bool scrolls = _viewModel->VisibleItemsCount().Value() >= MinItemsCountToEnableScroll;
    // The static group takes its share of the height only while it is shown. With a limit of 600
    // and a static group of 100, a scrolling list of 700 is cut to 500, while one of 300 keeps its
    // 300.
    const float room = _maxPanelHeight - (_static.holder->Host().IsActive() ? _static.holder->Height() : 0.0f);
    const float height = _items.holder->Height();
    _listSize->SetPreferredSize(AxisY, scrolls ? std::min(height, room) : height);
    _scrollView->SetEnabled(scrolls);
    // A second pass, since the first ran before the new preferred size was set.
    panel.RebuildLayout();
    // With scrolling off the player could not move the list back, so an offset left from before is
    // cleared.
    if (!scrolls) {
        _scrollView->ScrollToTop();
    }
}

}
