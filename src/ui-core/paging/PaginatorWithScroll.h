#pragma once

#include "ui-core/paging/Paginator.h"
#include "ui-core/scrolling/ScrollRectExcludeParent.h"

namespace Orvo::UI {

/// A paginator that can also be swiped. Nothing is recycled, so it holds at most `PhysicalPagesCount` pages.
class PaginatorWithScroll final : public Paginator {
public:
    void ShowPage(int pageIndex, bool instantly) override;
    void ScrollToPage(int pageIndex, bool instantly);
    /// Slides to the page nearest the middle of the viewport.
    void SnapMostVisible();
    /// The scroll position that centres a page; 0 when there is no such page.
    [[nodiscard]] float GetNormalizedPosition(int index) const;
    void ResetTween() { _scrollTween.Kill(); }
    void UpdateVisuals();

private:
    void OnEnable() override;
    void OnDisable() override;
    void InitializeAllPages();

    Engine::Handle<Dustreach::UI::ScrollRectExcludeParent> _scrollRectEx;
    bool _isAllPagesInitialized = false;
    Engine::Tween _scrollTween;
};

}
