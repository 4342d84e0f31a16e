/*
 * Turns pages by scrolling to one end of the content, reordering the page objects and putting the
 * scroll back in the middle. A request sets the desired index; TryPlayPageSwitchAnimation moves
 * the current index one step towards it, and CompleteSwitch starts the next step until the two
 * agree. The list of page objects must keep the order of their siblings in the content, because
 * the list decides which page is filled and the siblings decide which is seen. Init creates those
 * objects, so it comes before any request.
 */
#include "ui-core/paging/Paginator.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/LayoutGroup.h"

namespace Orvo::UI {

using namespace Engine;

namespace {

constexpr int MiddlePage = 1;
constexpr float MiddlePosition = 0.5f;

template <class T>
void DestroyAll(std::vector<Handle<T>>& components)
{
    // The list is emptied before the first object goes, so code that runs during a destroy finds
    // no dying entries in it.
    for (const Handle<T>& component : std::exchange(components, {})) {
        component->Host().Destroy();
    }
}

}

void PaginatorDot::Describe(Fields& fields)
{
    fields.Add("toggledState", _toggledState);
    fields.Add("untoggledState", _untoggledState);
}

void PaginatorDot::Toggle(bool isToggled)
{
    _toggledState->SetActive(isToggled);
    _untoggledState->SetActive(!isToggled);
}

void Paginator::Describe(Fields& fields)
{
    fields.Add("scrollRect", _scrollRect);
    fields.Add("nextButton", _nextButton);
    fields.Add("previousButton", _previousButton);
    fields.Optional("dotTemplate", _dotTemplate);
    fields.Optional("dotsHolder", _dotsHolder);
    fields.Optional("direction", _direction);
    fields.Optional("ease", _ease);
}

void Paginator::Init(int initialPageIndex, int virtualPagesCount, const PaginatorPageBase& pageTemplate)
{
    // Pages are kept while their dynamic type matches, so another template of the same type leaves
    // the existing objects in use.
    if (_physicalPages.empty() || typeid(*_physicalPages.front()) != typeid(pageTemplate)) {
        RecreatePhysicalPages(pageTemplate);
    }
    // The count is stored before the page is requested, since ShowPage clamps against it.
    if (std::exchange(_virtualPagesCount, virtualPagesCount) != virtualPagesCount) {
        RecreateDots(virtualPagesCount);
    }
    ShopPageNextFrame(initialPageIndex, true);
}

void Paginator::ShowPage(int pageIndex, bool instantly)
{
    _desiredVirtualPageIndex = ClampToPages(pageIndex);
    if (instantly) {
        // A slide left running would pull the scroll away from the middle again.
        _switchAnimation.Kill();
        _currentVirtualPageIndex = _desiredVirtualPageIndex;
        ShowCurrentInMiddle();
    } else {
        TryPlayPageSwitchAnimation();
    }
    UpdateButtons();
}

void Paginator::ShopPageNextFrame(int pageIndex, bool instantly)
{
    CallNextFrame(this, [this, pageIndex, instantly] { ShowPage(pageIndex, instantly); });
}

void Paginator::SetParentScrollRect(const Handle<ScrollView>& scrollRect)
{
    _nextButton->SetParentScrollRect(scrollRect);
    _previousButton->SetParentScrollRect(scrollRect);
}

void Paginator::OnEnable()
{
    _nextButton->OnClick.Subscribe(this, &Paginator::ShowNextPage);
    _previousButton->OnClick.Subscribe(this, &Paginator::ShowPreviousPage);
}

void Paginator::OnDisable()
{
    _nextButton->OnClick.Unsubscribe(this);
    _previousButton->OnClick.Unsubscribe(this);
}

LayoutAxis Paginator::PagingAxis() const
{
    return _direction == Direction::Horizontal ? AxisX : AxisY;
}

float Paginator::ScrollPosition() const
{
    const Vec2 position = _scrollRect->NormalizedPosition();
    // The vertical position of the scroll view is 1 at the top, so it is flipped to make both
    // directions run from the first page to the last.
    return PagingAxis() == AxisX ? position.x : 1.0f - position.y;
}

void Paginator::SetScrollPosition(float position)
{
    _scrollRect->SetNormalizedPosition(PagingAxis(), PagingAxis() == AxisX ? position : 1.0f - position);
}

Tween Paginator::Slide(float from, float to)
{
    // On real time: the windows that hold paginators may pause the game.
    return Tweens::Value(this, from, to, SwitchAnimationDuration, [this](float at) { SetScrollPosition(at); })
        .Eased(_ease)
        .Unscaled();
}

int Paginator::ClampToPages(int pageIndex) const
{
    // Taking the maximum last yields 0 for a count of 0, where the upper bound is -1.
    return std::max(std::min(pageIndex, _virtualPagesCount - 1), 0);
}

void Paginator::UpdateDots()
{
    for (int index = 0; index < std::ssize(_dots); ++index) {
        _dots[index]->Toggle(index == _currentVirtualPageIndex);
    }
}

void Paginator::UpdateButtons()
{
    _nextButton->Host().SetActive(HasNextPage());
    _previousButton->Host().SetActive(HasPreviousPage());
}

void Paginator::ConfigurateContentLayout()
{
    const bool isHorizontal = PagingAxis() == AxisX;
    _scrollRect->SetScrolls(AxisX, isHorizontal);
    _scrollRect->SetScrolls(AxisY, !isHorizontal);

    RectTransform& content = _scrollRect->GetContent();
    // Pins the content to its left or top edge and stretches it across the other axis, while the
    // fit below lets it grow along the paging axis.
    content.SetAnchors(isHorizontal ? Vec2(0.0f) : Vec2(0.0f, 1.0f), isHorizontal ? Vec2(0.0f, 1.0f) : Vec2(1.0f));
    content.SetPivot(isHorizontal ? Vec2(0.0f, 0.5f) : Vec2(0.5f, 1.0f));
    content.SetFit(AxisX, isHorizontal ? Fit::Preferred : Fit::Minimum);
    content.SetFit(AxisY, isHorizontal ? Fit::Minimum : Fit::Preferred);
    content.SetAnchoredPosition(Vec2(0.0f));

    // Padding along the axis would put the middle page off centre.
    if (isHorizontal) {
        auto& row = content.Host().GetOrAdd<RowLayout>();
        row.SetPadding({.top = row.Padding().top, .bottom = row.Padding().bottom});
    } else {
        auto& column = content.Host().GetOrAdd<ColumnLayout>();
        column.SetPadding({.left = column.Padding().left, .right = column.Padding().right});
    }
}

void Paginator::RecreatePhysicalPages(const PaginatorPageBase& pageTemplate)
{
    DestroyAll(_physicalPages);
    for (int index = 0; index < PhysicalPagesCount; ++index) {
        SceneObject& page = pageTemplate.Host().Clone(&_scrollRect->GetContent().Host());
        page.SetActive(true);
        _physicalPages.emplace_back(page.Get<PaginatorPageBase>());
    }
}

void Paginator::RecreateDots(int count)
{
    if (!_dotTemplate || !_dotsHolder) {
        return;
    }
    DestroyAll(_dots);
    for (int index = 0; index < count; ++index) {
        _dots.emplace_back(_dotTemplate->Instantiate<PaginatorDot>(_dotsHolder.Get()));
    }
}

void Paginator::TryPlayPageSwitchAnimation()
{
    // During a slide the new desired index just waits; CompleteSwitch calls here again and picks
    // it up.
    if (_switchAnimation.IsPlaying() || _desiredVirtualPageIndex == _currentVirtualPageIndex) {
        return;
    }
    const bool isForward = _desiredVirtualPageIndex > _currentVirtualPageIndex;
    _currentVirtualPageIndex += isForward ? 1 : -1;
    // The entering page is filled before it slides into view. Going from 2 to 4, the current index
    // becomes 3, the last page object receives 3 and the scroll runs from 0.5 to 1.
    PageShown.Raise(_currentVirtualPageIndex, isForward ? *_physicalPages.back() : *_physicalPages.front());
    _switchAnimation =
        Slide(MiddlePosition, isForward ? 1.0f : 0.0f).OnComplete([this, isForward] { CompleteSwitch(isForward); });
    UpdateButtons();
}

void Paginator::CompleteSwitch(bool isForward)
{
    // This runs inside the slide's own completion. Dropping the tween lets the call at the end
    // start another slide, whatever the finished one reports about itself.
    _switchAnimation = {};
    if (isForward) {
        // Forward, pages A, B, C become B, C, A, which leaves the page just reached in the middle;
        // backward they become C, A, B. The sibling order is changed to match.
        std::ranges::rotate(_physicalPages, _physicalPages.begin() + 1);
        _physicalPages.back()->Host().SetAsLastSibling();
    } else {
        std::ranges::rotate(_physicalPages, _physicalPages.end() - 1);
        _physicalPages.front()->Host().SetAsFirstSibling();
    }
    ShowCurrentInMiddle();
    TryPlayPageSwitchAnimation();
}

void Paginator::ShowCurrentInMiddle()
{
    SetScrollPosition(MiddlePosition);
    // After a slide this raises the event a second time for the same index and page object, so
    // filling a page must bear repetition.
    PageShown.Raise(_currentVirtualPageIndex, *_physicalPages.at(MiddlePage));
    UpdateDots();
}

}
