#pragma once

#include "engine/animation/Tween.h"
#include "engine/widgets/ScrollView.h"
#include "ui-core/buttons/UIButton.h"

namespace Orvo::UI {

ENGINE_ENUM(PagingDirection, Horizontal, Vertical);

/// The base of a paginator's page views.
class PaginatorPageBase : public Engine::Widget {
public:
    [[nodiscard]] Engine::RectTransform& GetRectTransform() const { return Transform(); }
};

class PaginatorDot final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Toggle(bool isToggled);

private:
    Engine::Handle<Engine::SceneObject> _toggledState;
    Engine::Handle<Engine::SceneObject> _untoggledState;
};

/// Shows any number of pages with three page objects: the previous, the current and the next. After each slide the one
/// that left goes round to the other end.
class Paginator : public Engine::Component {
public:
    using Direction = PagingDirection;
    static constexpr int PhysicalPagesCount = 3;
    static constexpr float SwitchAnimationDuration = 0.25f;

    void Describe(Engine::Fields& fields) override;

    /// Asks the owner to fill that page object with the content of that index.
    Engine::Event<int, PaginatorPageBase&> PageShown;

    /// The initial page shows one frame later. There is at least one page.
    void Init(int initialPageIndex, int virtualPagesCount, const PaginatorPageBase& pageTemplate);
    /// A request during a slide is walked to afterwards, page by page.
    virtual void ShowPage(int pageIndex, bool instantly);
    void ShopPageNextFrame(int pageIndex, bool instantly);
    void ShowNextPage() { ShowPage(_desiredVirtualPageIndex + 1, false); }
    void ShowPreviousPage() { ShowPage(_desiredVirtualPageIndex - 1, false); }
    [[nodiscard]] bool HasNextPage() const { return _currentVirtualPageIndex < _virtualPagesCount - 1; }
    [[nodiscard]] bool HasPreviousPage() const { return _currentVirtualPageIndex > 0; }
    /// The list around the paginator, which drags that start on its buttons scroll.
    void SetParentScrollRect(const Engine::Handle<Engine::ScrollView>& scrollRect);

protected:
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] Engine::LayoutAxis PagingAxis() const;
    /// From 0 at the left or top of the content to 1 at its other end.
    [[nodiscard]] float ScrollPosition() const;
    void SetScrollPosition(float position);
    [[nodiscard]] Engine::Tween Slide(float from, float to);
    [[nodiscard]] int ClampToPages(int pageIndex) const;
    void UpdateDots();
    void UpdateButtons();

    Engine::Handle<Engine::ScrollView> _scrollRect;
    std::vector<Engine::Handle<PaginatorPageBase>> _physicalPages;
    int _virtualPagesCount = 0;
    /// Changes when a slide starts.
    int _currentVirtualPageIndex = 0;
    int _desiredVirtualPageIndex = 0;

private:
    void OnCreate() override { ConfigurateContentLayout(); }
    void ConfigurateContentLayout();
    void RecreatePhysicalPages(const PaginatorPageBase& pageTemplate);
    void RecreateDots(int count);
    void TryPlayPageSwitchAnimation();
    void CompleteSwitch(bool isForward);
    void ShowCurrentInMiddle();

    Engine::Handle<UIButton> _nextButton;
    Engine::Handle<UIButton> _previousButton;
    Engine::Asset<Engine::Template> _dotTemplate;
    Engine::Handle<Engine::SceneObject> _dotsHolder;
    Direction _direction = Direction::Horizontal;
    Engine::Ease _ease = Engine::Ease::InQuint;
    std::vector<Engine::Handle<PaginatorDot>> _dots;
    Engine::Tween _switchAnimation;
};

}
