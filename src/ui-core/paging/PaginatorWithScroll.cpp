/*
 * Fills the page objects once, at the first ShowPage, and from then on only scrolls to the
 * position that centres the requested one. Buttons and swipes both lead to ShowPage. Unlike in the
 * base class, the current index changes on arrival, not when the slide starts.
 */
#include "ui-core/paging/PaginatorWithScroll.h"

namespace Orvo::UI {

using namespace Engine;

void PaginatorWithScroll::ShowPage(int pageIndex, bool instantly)
{
    if (!std::exchange(_isAllPagesInitialized, true)) {
        InitializeAllPages();
    }
    _desiredVirtualPageIndex = ClampToPages(pageIndex);
    ScrollToPage(_desiredVirtualPageIndex, instantly);
}

void PaginatorWithScroll::ScrollToPage(int pageIndex, bool instantly)
{
    const float end = GetNormalizedPosition(pageIndex);
    const auto arrive = [this, pageIndex] {
        _currentVirtualPageIndex = pageIndex;
        UpdateVisuals();
    };
    // Two slides at once would both set the scroll position, so the old one ends first.
    ResetTween();
    if (instantly) {
        SetScrollPosition(end);
        arrive();
    } else {
        _scrollTween = Slide(ScrollPosition(), end).OnComplete(arrive);
    }
}

void PaginatorWithScroll::SnapMostVisible()
{
    const Vec3 middle = _scrollRect->Viewport().WorldCenter();
    const auto nearest = std::ranges::min_element(_physicalPages, {}, [&](const Handle<PaginatorPageBase>& page) {
        return std::abs((page->GetRectTransform().WorldCenter() - middle)[PagingAxis()]);
    });
    // Also slides when the nearest page is already the current one, which brings it back to the
    // centre after a short drag.
    ShowPage(static_cast<int>(nearest - _physicalPages.begin()), false);
}

float PaginatorWithScroll::GetNormalizedPosition(int index) const
{
    if (index < 0 || index >= std::ssize(_physicalPages)) {
        return 0.0f;
    }
    RectTransform& content = _scrollRect->GetContent();
    // The positions and sizes read below come from the layout, which may not have run since the
    // pages were created.
    content.RebuildLayout();
    const LayoutAxis axis = PagingAxis();
    const float page = std::abs(_physicalPages[index]->GetRectTransform().AnchoredPosition()[axis]);
    const float viewport = _scrollRect->Viewport().Size()[axis];
    // With a content of 3000, a viewport of 1000 and a page at 1500, this is (1500 - 500) / 2000 =
    // 0.5.
    return InverseLerp(0.0f, content.Size()[axis] - viewport, page - viewport * 0.5f);
}

void PaginatorWithScroll::UpdateVisuals()
{
    UpdateDots();
    UpdateButtons();
}

void PaginatorWithScroll::OnEnable()
{
    Paginator::OnEnable();
    _scrollRectEx = _scrollRect.As<Dustreach::UI::ScrollRectExcludeParent>();
    // A scroll view of another type leaves the handle empty, and no swipes are heard.
    if (_scrollRectEx) {
        _scrollRectEx->SwipedLeft.Subscribe(this, &PaginatorWithScroll::ShowPreviousPage);
        _scrollRectEx->SwipedRight.Subscribe(this, &PaginatorWithScroll::ShowNextPage);
        _scrollRectEx->SwipeCanceled.Subscribe(this, &PaginatorWithScroll::SnapMostVisible);
    }
}

void PaginatorWithScroll::OnDisable()
{
    Paginator::OnDisable();
    if (_scrollRectEx) {
        _scrollRectEx->SwipedLeft.Unsubscribe(this);
        _scrollRectEx->SwipedRight.Unsubscribe(this);
        _scrollRectEx->SwipeCanceled.Unsubscribe(this);
    }
}

void PaginatorWithScroll::InitializeAllPages()
{
    for (int index = 0; index < _virtualPagesCount; ++index) {
        // Throws std::out_of_range if there are more pages than page objects.
        PageShown.Raise(index, *_physicalPages.at(index));
    }
}

}
