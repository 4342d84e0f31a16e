/*
 * Drives paginators by buttons and by swipes and checks which page stands in the middle, which dot
 * is lit and which pages were filled. Each page's text is its own index, written by the handler
 * that also logs the index, so a page can be found on screen by its number. Open has to come first
 * in a test, since it sets the handles and starts the log.
 */
#include "ControlsTest.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetQuery.h"
#include "ui-core/paging/PaginatorWithScroll.h"

using namespace Engine;
using namespace Orvo::UI;
using testing::ElementsAre;

namespace {

// Has no behaviour of its own; the PageShown handler in Open writes what it shows.
class NumberPage final : public PaginatorPageBase {};

class PaginatorTest : public ControlsTest {
protected:
    // The JSON in Open names this type, so it must be registered before Open runs.
    PaginatorTest() { Types::Register<NumberPage>(); }

    void Open(std::string_view json, int page, int count)
    {
        _paginator = Show(json).FindInChildren<Paginator>();
        // Subscribing before Init lets the log catch the pages that are filled on opening.
        _paginator->PageShown.Subscribe(&_owner, [this](int index, PaginatorPageBase& view) {
            view.Host().Get<Text>().SetText(std::to_string(index));
            _filled.push_back(index);
        });
        // The model page is inactive and its text is empty, so a search for a page number cannot
        // match it.
        _page = Show(R"({"active": false, "Rect": "860x464", "NumberPage": {}, "Text": ""})").Get<NumberPage>();
        _paginator->Init(page, count, *_page);
        RunFrames(2);
    }

    /// The text in the middle of the viewport, and the dot that is lit.
    void ExpectAt(int page)
    {
        const auto shown = WidgetQuery::FindByText(std::to_string(page));
        ASSERT_TRUE(shown) << page;
        EXPECT_THAT(Vec2(shown->object->Position()), IsNear(CenterOf("Paginator/Viewport"), 0.1f)) << page;
        for (const SceneObject* dot : Named("Dots").Children()) {
            EXPECT_EQ(dot->FindChild("On")->IsActive(), dot->SiblingIndex() == page) << page;
        }
    }

    void Swipe(Vec2 distance)
    {
        Press(CenterOf("Paginator/Viewport"));
        Slide(distance);
        Release();
        RunSeconds(0.6f);
    }

    Handle<Paginator> _paginator;
    Handle<NumberPage> _page;
    std::vector<int> _filled;
};

TEST_F(PaginatorTest, QuickPressesWalkPageByPageWithThreePageObjects)
{
    Open(R"({"template": "ui/parts/paginator", "name": "Paginator"})", 0, 4);
    ExpectAt(0);
    EXPECT_FALSE(Named("Previous").IsActive());

    // No time is run between the presses, and there are more of them than the three turns that
    // four pages allow. The log below must pass through every index without a gap and stop at 3.
    for (int press = 0; press < 5; ++press) {
        Tap("Next");
    }
    RunSeconds(1.0f);
    ExpectAt(3);
    EXPECT_THAT(_filled, ElementsAre(0, 1, 1, 2, 2, 3, 3));
    EXPECT_FALSE(Named("Next").IsActive());

    Tap("Previous");
    RunSeconds(0.3f);
    ExpectAt(2);

    // This handle shows whether a second Init keeps the page objects: it must still be valid
    // afterwards, with three pages as before, while the dots grow to seven.
    const Handle<SceneObject> firstPage = Named("Pages").Child(0);
    _paginator->Init(5, 7, *_page);
    RunFrames(2);
    ExpectAt(5);
    EXPECT_TRUE(firstPage);
    EXPECT_EQ(std::pair(Named("Pages").ChildCount(), Named("Dots").ChildCount()), std::pair(3, 7));
}

TEST_F(PaginatorTest, AVerticalOneBringsTheNextPageFromBelow)
{
    Open(R"({"template": "ui/parts/paginator", "name": "Paginator", "Paginator": {"direction": "Vertical"},
        "overrides": {"Pages": {"Row": null}}})",
        0, 4);
    Tap("Next");
    // Stops in mid-turn, when page 1 must still be below the centre; the next 0.2 seconds finish
    // the turn.
    RunSeconds(0.18f);
    EXPECT_LT(WidgetQuery::FindByText("1").value().point.y, CenterOf("Viewport").y);
    RunSeconds(0.2f);
    ExpectAt(1);
}

TEST_F(PaginatorTest, SwipesTurnPagesAndLeaveUpAndDownToTheList)
{
    // The nulls take out the template's own Paginator and ScrollView in favour of the variants
    // under test. The child that is 2000 tall gives the outer list something to scroll.
    Open(R"({"template": "ui/parts/scroll-list", "overrides": {"Items": {"Column": {"padding": 0}, "children": [
        {"template": "ui/parts/paginator", "Paginator": null,
         "PaginatorWithScroll": {"scrollRect": "Viewport", "nextButton": "Next", "previousButton": "Previous",
                                 "dotTemplate": "ui/parts/dot", "dotsHolder": "Dots"},
         "overrides": {"Viewport": {"ScrollView": null, "ScrollRectExcludeParent": {"content": "Pages", "inertia": false}}}},
        {"Rect": "*x2000"}]}}})",
        0, 3);
    EXPECT_THAT(_filled, ElementsAre(0, 1, 2));

    Swipe({-150.0f, 0.0f});
    ExpectAt(1);
    // 45 is too short to turn the page, so it stays at 1, whereas 150 in either direction turns
    // it.
    Swipe({-45.0f, 0.0f});
    ExpectAt(1);
    Swipe({150.0f, 0.0f});
    ExpectAt(0);

    Press(CenterOf("Paginator/Viewport"));
    // The slide is longer vertically than horizontally, so the list takes all 150 of it and the
    // pages do not move sideways at all.
    Slide({-100.0f, 150.0f});
    EXPECT_NEAR(Named<RectTransform>("Items").AnchoredPosition().y, 150.0f, 0.01f);
    EXPECT_EQ(Named<RectTransform>("Pages").AnchoredPosition().x, 0.0f);
}

}
