/*
 * Plays scripted runs of show and hide requests against the window stack and compares what is left
 * with a short text such as "(A5) B10". A step is a closure that sends a request. Play runs the
 * first one itself, and each later one is started by a tap on the top window, whose button moves
 * the shared scenario on. The scenario's step number also sets how much a window shrinks, so the
 * top window's width tells when it was filled. Other tests check the order of notifications and
 * how the queue bears random requests, a throwing callback and a vanished caller.
 */
#include "WindowsFixture.h"

#include "engine/platform/Screen.h"
#include "engine/widgets/RectTransform.h"
#include "framework/reactive/ViewModel.h"
#include "ui-core/transitions/UITransitionNone.h"

namespace Dustreach {
namespace {

using Shown = ShowInHierarchyStrategy;
using Hidden = HideInHierarchyStrategy;
using Step = std::function<void()>;
using testing::ElementsAre;

class WindowStackTest : public WindowsFixture {
protected:
    template <class T>
    Step Show(Shown strategy)
    {
        // Init runs when the queued show is carried out, not when it is requested, so the window
        // shrinks by the step the scenario has reached by then.
        return
            [this, strategy] { _ui->ShowWindow<T>(&_owner, strategy, [this](T& window) { window.Init(_scenario); }); };
    }

    template <class T>
    Step Hide(Hidden strategy = Hidden::DefaultCut)
    {
        return [this, strategy] { _ui->HideWindow<T>(strategy); };
    }

    static Step Both(Step first, Step second)
    {
        // Both requests go out in the same frame, the second before the first has had a frame to
        // run. The steps are captured by copy because the closure outlives this call.
        return [=] {
            first();
            second();
        };
    }

    /// The second comes while the first one's transition is still playing.
    Step Interrupted(Step first, Step second)
    {
        return Both(first, [this, second] {
            // Unscaled time is needed because the fixture stops the game's clock. Raising the step
            // makes a window shown by the second request narrower than one from the first. It also
            // moves the scenario past an entry, so this may only be the last step of a scenario.
            CallAfterUnscaled(&_owner, 8 * FrameSeconds, [this, second] {
                ++_scenario.step;
                second();
            });
        });
    }

    void Play(std::vector<Step> steps)
    {
        // A fresh scenario starts at step 0. The windows keep a pointer to this member, so it is
        // assigned in place and must outlive them.
        _scenario = {std::move(steps)};
        _scenario.Progress();
        Settle();
        // The first step has already run, so one tap follows for each of the others.
        for (std::size_t click = 1; click < _scenario.steps.size(); ++click) {
            Tap(Screen::Size() / 2.0f);
            Settle();
        }
    }

    void RecordNotifications()
    {
        UICallbacksBridge& events = _ui->Events();
        const std::pair<Event<UIEntity&>*, const char*> named[] = {{&events.UIEntityShowingStarted, "showing"},
            {&events.UIEntityShowingCompleted, "shown"}, {&events.UIEntityHidingStarted, "hiding"},
            {&events.UIEntityHidingCompleted, "hidden"}, {&events.UIEntityReleased, "released"}};
        for (const auto& [event, name] : named) {
            event->Subscribe(&_owner, [this, what = name](UIEntity& entity) {
                // The last letter of the class name stands for the window, which gives entries
                // such as "A showing".
                _log.push_back(fmt::format("{} {}", TypeName(typeid(entity)).back(), what));
            });
        }
    }

    WindowScenario _scenario;
    std::vector<std::string> _log;
};

TEST_F(WindowStackTest, EachScenarioLeavesItsStack)
{
    const Step a = Show<WindowA>(Shown::ReleaseAllCut);
    const Step b = Show<WindowB>(Shown::OnTop);
    const Step c = Show<WindowC>(Shown::OnTop);
    const auto twice = [&](Shown how) { return std::vector{a, b, Show<WindowC>(how), Show<WindowD>(how)}; };
    // A and B are hidden under C before C is hidden. The strategy then decides whether only B
    // returns, "(A5) B10", or both do, "A5 B10".
    const auto hide = [&](Hidden how) {
        return std::vector{a, b, Show<WindowC>(Shown::HideAllCut), Hide<WindowC>(how)};
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* stack;
        // A hundred for the step at which the top window was filled: D, shown by the fourth step,
        // loses 400. A released window that is used again keeps its earlier loss, so showing A at
        // steps 1 and 2 gives 100 + 200 = 300. Where HideAll keeps the old A, a second instance is
        // made and loses only 200.
        float topShrunkBy;
    } scenarios[] = {
        {"FirstShowAndHideAll", {Show<WindowA>(Shown::HideAll)}, "A5", 100},
        {"FirstShowAndHideAllCut", {Show<WindowA>(Shown::HideAllCut)}, "A5", 100},
        {"FirstShowAndReleaseAll", {Show<WindowA>(Shown::ReleaseAll)}, "A5", 100},
        {"FirstShowAndReleaseAllCut", {a}, "A5", 100},
        {"FirstShowOnTop", {Show<WindowA>(Shown::OnTop)}, "A5", 100},
        {"ShowAndHideAllTwice", twice(Shown::HideAll), "(A5) (B10) (C15) D20", 400},
        {"ShowAndHideAllCutTwice", twice(Shown::HideAllCut), "(A5) (B10) (C15) D20", 400},
        {"ShowAndReleaseAllTwice", twice(Shown::ReleaseAll), "D5", 400},
        {"ShowAndReleaseAllCutTwice", twice(Shown::ReleaseAllCut), "D5", 400},
        {"ShowOnTopTwice", twice(Shown::OnTop), "A5 B10 C15 D20", 400},
        {"ShowAndReleaseAllExceptRootTwice", twice(Shown::ReleaseAllExceptRootCut), "A5 D10", 400},
        {"HideDefault", hide(Hidden::Default), "(A5) B10", 200},
        {"HideDefaultCut", hide(Hidden::DefaultCut), "(A5) B10", 200},
        {"HideAndActivateAllPrevious", hide(Hidden::ActivateAllPrevious), "A5 B10", 200},
        {"HideAndActivateAllPreviousCut", hide(Hidden::ActivateAllPreviousCut), "A5 B10", 200},
        {"ShowAndHideAllSameWindow", {a, Show<WindowA>(Shown::HideAll)}, "(A5) A10", 200},
        {"ShowAndHideAllCutSameWindow", {a, Show<WindowA>(Shown::HideAllCut)}, "(A5) A10", 200},
        {"ShowAndReleaseAllSameWindow", {a, Show<WindowA>(Shown::ReleaseAll)}, "A5", 300},
        {"ShowAndReleaseAllCutSameWindow", {a, a}, "A5", 300},
        {"ShowInTheMiddleOfAnotherShow", {a, Interrupted(b, c)}, "A5 B10 C15", 300},
        {"ShowTwiceInARow", {a, Both(b, c)}, "A5 B10 C15", 200},
        {"ShowInTheMiddleOfHide", {a, b, Interrupted(Hide<WindowB>(), c)}, "A5 C10", 400},
        {"ShowRightAfterHide", {a, b, Both(Hide<WindowB>(), c)}, "A5 C10", 300},
        {"HideBeforeTheShowHasRun", {a, Both(b, Hide<WindowB>())}, "A5 B10", 200},
        {"DoubleCloseAroundAShow", {a, b, Both(Both(Hide<WindowB>(), c), Hide<WindowB>())}, "A5 C10", 300},
        {"DoubleCloseAroundTheSameInstance", {a, b, Both(Both(Hide<WindowB>(), b), Hide<WindowB>())}, "A5 B10", 500},
        {"HideWhileAnotherShowWaitsBehindIt", {a, Interrupted(Both(b, c), Hide<WindowB>())}, "A5 C10", 300},
        {"HideWhileAShowThatHidesAllWaitsBehindIt",
            {a, Interrupted(Both(b, Show<WindowC>(Shown::HideAllCut)), Hide<WindowB>())}, "(A5) C10", 300},
    };
    for (const auto& [name, steps, stack, topShrunkBy] : scenarios) {
        // Shrunken windows go back to the pool as they are, so each scenario needs a new interface
        // with contents 1000 wide.
        RestartEngine();
        LoadInterface();
        Play(steps);
        EXPECT_EQ(Stack(), stack) << name;
        EXPECT_EQ(_ui->GetWindow<TestWindowBase>()->ContentHolder().Width(), 1000 - topShrunkBy) << name;
    }
}

TEST_F(WindowStackTest, AHideReleasesBeforeItCompletesAndThenBringsBackTheWindowBelow)
{
    // This leaves "(A5) B10 C15", with B in the middle of the stack.
    Play({Show<WindowA>(Shown::OnTop), Show<WindowB>(Shown::HideAllCut), Show<WindowC>(Shown::OnTop)});
    RecordNotifications();
    // Hiding B first closes C, which stands above it. After two frames C is still on its way out
    // and B has not begun; A returns only when B is gone.
    _ui->HideWindow<WindowB>(Hidden::Default);
    RunFrames(2);
    EXPECT_THAT(_log, ElementsAre("C hiding"));
    Settle();
    EXPECT_THAT(_log,
        ElementsAre(
            "C hiding", "C released", "C hidden", "B hiding", "B released", "B hidden", "A showing", "A shown"));
}

TEST_F(WindowStackTest, AnotherTransitionPlaysOnceWhenAskedFor)
{
    _ui->ShowWindowWithCustomAppearance<WindowA, UITransitionNone>(&_owner, Shown::OnTop);
    RunFrames();
    EXPECT_TRUE(_ui->GetWindow<WindowA>()->IsFullyVisible());
    // The same window shown in the ordinary way is not fully visible at once, so the instant
    // transition was not kept.
    _ui->ShowWindow<WindowA>(&_owner);
    RunFrames();
    EXPECT_FALSE(_ui->GetWindow<WindowA>()->IsFullyVisible());
}

TEST_F(WindowStackTest, TheQueueSurvivesAStormOfRequestsAndACallbackThatThrows)
{
    const Step requests[] = {Show<WindowA>(Shown::OnTop), Show<WindowB>(Shown::HideAll),
        Show<WindowC>(Shown::ReleaseAll), Hide<WindowA>(Hidden::Default), Hide<WindowB>(),
        Hide<WindowC>(Hidden::ActivateAllPrevious)};
    for (int request = 0; request < 300; ++request) {
        // The upper bound is exclusive: it picks one of the six requests, and the line below lets
        // 0 to 11 frames pass.
        requests[Random::Range(0, std::ssize(requests))]();
        RunFrames(Random::Range(0, 12));
    }
    // The callback's exception must be recorded once and must not hold up the show of D behind it.
    _ui->ShowWindow<WindowA>(&_owner, [](WindowA&) { throw std::runtime_error("unbound"); });
    _ui->ShowWindow<WindowD>(&_owner);
    // The stack can only be judged once the queue is empty, so the test stops here if that never
    // happens.
    ASSERT_TRUE(RunUntil([&] { return _ui->AreAllWindowsCommandsExecuted(); }, 200.0f));
    EXPECT_EQ(Stack(), "D5");
    EXPECT_THAT(TakeExceptions(), ElementsAre("unbound"));
}

TEST_F(WindowStackTest, ARequestWhoseCallerIsGoneLeavesTheStackAlone)
{
    Play({Show<WindowA>(Shown::OnTop)});
    const Ref<Object> caller = Make<Object>();
    _ui->ShowWindow<WindowB>(caller.Get());
    // The caller goes while its request is still queued, and the show of B is dropped.
    caller->Destroy();
    Settle();
    EXPECT_EQ(Stack(), "A5");
}

TEST_F(WindowStackTest, APanelReleasedEarlyHearsNothingMoreOfItsShow)
{
    RecordNotifications();
    WindowA& panel = _ui->ShowOverlayingPanel<WindowA>();
    panel.OverrideHideTransition<UITransitionNone>();
    _ui->HideAllPanels();
    // The panel was already released by the line above, so this second hide adds nothing to the
    // log. Neither "A shown" nor "A hiding" may appear in it.
    _ui->HideOverlayingPanel(panel);
    Settle();
    EXPECT_THAT(_log, ElementsAre("A showing", "A released", "A hidden"));
    EXPECT_FALSE(_ui->HasOverlayingPanel<WindowA>());
}

}
}
