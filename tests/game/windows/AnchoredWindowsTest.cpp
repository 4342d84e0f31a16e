/*
 * Checks where the interface puts the windows tied to an object of the world and the tooltips that
 * point at a target. The window tests open one window on a barrel, move the barrel, a figure or a
 * panel, let the interface settle and compare the drawn bounds with points on the screen. The
 * tooltip tests read the arrow that was chosen, or see which of several tooltips outlives an
 * event. World positions are turned into pixels through the camera, and canvas units through the
 * canvas scale, before they are compared.
 */
#include "WindowsFixture.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "ui-core/windows/UIOwner.h"

namespace Dustreach {
namespace {

class WorldWindowsTest : public WindowsFixture {
protected:
    Handle<TestWorldWindow> Show()
    {
        // The request is queued and the callback fills _window when the show runs. The handle
        // returned here can still be empty, so the tests settle first and then read _window.
        _ui->ShowWorldObjectWindow<TestWorldWindow>(
            &_owner, *_barrel, [this](TestWorldWindow& shown) { _window = shown; });
        return _window;
    }

    // The handle is tested first because it is empty until a window has been shown.
    [[nodiscard]] bool IsOpen() const { return _window && _window->Host().IsActive(); }

    Handle<UIOwner> _barrel =
        Spawn(R"({"LineRenderer": {"isInWorldSpace": false, "points": [[0, 0, 0], [0, 1, 0]]}, "UIOwner": ["."]})")
            .Get<UIOwner>();
    Handle<TestWorldWindow> _window;
};

TEST_F(WorldWindowsTest, AWindowFollowsItsObjectAndHidesOffScreen)
{
    Show();
    _barrel->Host().SetPosition({1, 2, 0});
    Settle();
    // The window stands 40 canvas units above the object's point on the screen. The scale turns
    // them into pixels: at a scale of 0.5 they would be 20.
    const Vec2 expected =
        Vec2(Camera::Main()->WorldToScreen({1, 2, 0})) + Vec2(0, 40) * _ui->MainCanvas().ScaleFactor();
    EXPECT_THAT(Vec2(_window->Host().Position()), IsNear(expected, 0.01f));

    _barrel->Host().SetPosition({100, 0, 0});
    // An object out of view only switches the window's canvas off. The window itself ends with its
    // object, below.
    RunFrames();
    EXPECT_FALSE(_window->GetCanvas().IsEnabled());
    _barrel->Host().Destroy();
    Settle();
    EXPECT_FALSE(IsOpen());
}

TEST_F(WorldWindowsTest, AWindowStandsClearOfThePlayersFigureAndOnTheScreen)
{
    constexpr float FigureHeight = 2.0f;
    SceneObject& figure = Spawn("{}");
    _ui->KeepWorldObjectsUIClearOf(&figure, FigureHeight);
    Show();
    Settle();
    // The window gets an image of a known size, whose bounds are then measured as the window's
    // drawn part.
    const RectTransform& face =
        Spawn(R"({"Rect": "center 300x200", "Image": {"color": "#FFFFFF"}})", &_window->Host()).Get<RectTransform>();
    const Camera& camera = *Camera::Main();
    // Under the window, beside the barrel, and with its head just under the window's foot.
    for (const Vec3& feet : {Vec3(0, 0, 0), Vec3(0.5f, 0, 0), Vec3(0, -1, 0)}) {
        SCOPED_TRACE(ToJsonText(feet));
        figure.SetPosition(feet);
        Settle();
        const Rect drawn = face.WorldBounds();
        // The feet, the middle and the head of the figure are tried, at 0, 1 and 2 m, and none may
        // lie behind the window.
        for (const float height : {0.0f, FigureHeight * 0.5f, FigureHeight}) {
            EXPECT_FALSE(drawn.Contains(camera.WorldToScreen(feet + Vec3(0, height, 0)))) << height << " m up";
        }
        EXPECT_TRUE(drawn.min.y >= 0.0f && drawn.max.y <= static_cast<float>(Screen::Height()));
    }
}

TEST_F(WorldWindowsTest, AWindowStandsBelowAPanelOfTheHudWhileItShowsAtItsFullSize)
{
    SceneObject& panel =
        Spawn(R"({"Rect": "top 700x300 0,-20", "Image": {"color": "#FFFFFF"}})", &_ui->MainCanvas().Host());
    _ui->KeepWorldObjectsUIClearOfPanels({&panel.Get<RectTransform>()});
    Show();
    Settle();
    const RectTransform& face =
        Spawn(R"({"Rect": "center 300x200", "Image": {"color": "#FFFFFF"}})", &_window->Host()).Get<RectTransform>();
    const Camera& camera = *Camera::Main();
    // A point on the screen needs a depth to become a point in the world. Taking the depth of the
    // world's origin keeps the barrel at that distance from the camera wherever it is put on the
    // screen.
    const float depth = camera.WorldToScreen({}).z;
    // Measured once, while the panel has its full size. The loop shrinks the panel to nothing, and
    // the window has to be compared with the full card.
    const Rect card = panel.Get<RectTransform>().WorldBounds();
    // The barrel under the panel's middle, under its foot, and just below it.
    for (const float y : {card.Center().y, card.min.y, card.min.y - 50.0f}) {
        SCOPED_TRACE(fmt::format("the barrel {} px up", y));
        _barrel->Host().SetPosition(camera.ScreenToWorld({Screen::Width() * 0.5f, y, depth}));
        Settle();
        // The window's top may touch the panel's foot but not pass it, with half a pixel allowed
        // for rounding.
        EXPECT_LE(face.WorldBounds().max.y, card.min.y + 0.5f);

        const Rect before = face.WorldBounds();
        panel.SetLocalScale(0.0f);
        RunFrames();
        EXPECT_EQ(face.WorldBounds(), before) << "a panel that shrinks as it goes still counts at its full size";
        // The scale is put back so that the next position starts with the panel at its full size.
        panel.SetLocalScale(1.0f);
    }

    // A part that goes while the window is open, as a button that a press hides, leaves the rest under the finger.
    SceneObject& tab = Spawn(R"({"Rect": "center 100x60 0,140", "Image": {"color": "#FFFFFF"}})", &_window->Host());
    // The tab spans 110 to 170 units above the middle while the face ends at 100, so the tab is
    // the window's highest part. Once it is hidden the window could stand higher, yet its position
    // must not change.
    Settle();
    const Vec3 held = _window->Host().Position();
    tab.SetActive(false);
    RunFrames();
    EXPECT_EQ(_window->Host().Position(), held);

    // An inactive panel no longer counts, unlike one that is merely scaled to zero.
    panel.SetActive(false);
    Settle();
    EXPECT_GT(face.WorldBounds().max.y, card.min.y) << "a hidden panel leaves the window where it would be";
}

TEST_F(WorldWindowsTest, AWindowKeepsOffTheColumnsAtTheScreensSidesOrStandsInTheMiddle)
{
    // Where the screen's own buttons and counters stand, in canvas units.
    constexpr float SideMargin = 240.0f;
    Show();
    Settle();
    // The margins are in canvas units and the bounds in pixels, so the margin is scaled before the
    // free band between left and right is worked out.
    const float left = SideMargin * _ui->MainCanvas().ScaleFactor();
    const float right = static_cast<float>(Screen::Width()) - left;
    // The barrel at the screen's left edge, in its middle and at its right edge.
    const struct {
        float width;
        float barrelX;
    } cases[] = {{300, -1.9f}, {300, 0.0f}, {300, 1.9f}, {700, -1.9f}, {700, 1.9f}};
    for (const auto& [width, barrelX] : cases) {
        SCOPED_TRACE(fmt::format("{} wide, the barrel at {}", width, barrelX));
        SceneObject& face = Spawn(
            fmt::format(R"({{"Rect": "center {}x200", "Image": {{"color": "#FFFFFF"}}}})", width), &_window->Host());
        _barrel->Host().SetPosition({barrelX, 0, 0});
        Settle();
        const Rect drawn = face.Get<RectTransform>().WorldBounds();
        // The measured width decides which rule holds. A window that fits between the columns must
        // stay inside them, and a wider one must have its centre at the middle of the screen,
        // wherever the barrel is.
        if (drawn.Width() <= right - left) {
            EXPECT_GE(drawn.min.x, left - 0.5f);
            EXPECT_LE(drawn.max.x, right + 0.5f);
        } else {
            EXPECT_NEAR(drawn.Center().x, static_cast<float>(Screen::Width()) * 0.5f, 0.5f);
        }
        // The face of this case must not add to the width of the next one.
        face.Destroy();
    }
}

TEST_F(WorldWindowsTest, AWindowWhoseShowWasQueuedCanStillBeClosed)
{
    Show();
    // A hide sent right after the show, before the show has run, does not cancel it: once all is
    // settled the barrel has its window.
    _ui->HideWorldObjectWindow<TestWorldWindow>(*_barrel);
    Settle();
    EXPECT_TRUE(_ui->WorldObjectHasWindow<WorldObjectWindow>(*_barrel));

    Show();
    // Releasing all the windows at the same early moment does take effect, and nothing is open
    // afterwards.
    _ui->ReleaseAllWorldObjectsWindows();
    Settle();
    EXPECT_FALSE(IsOpen());
}

class TooltipsTest : public WindowsFixture {
protected:
    // Shows a tooltip and names its active arrow, or gives an empty string when no arrow is
    // active. No frame runs in between, so the direction must be settled by the time ShowTooltip
    // returns.
    std::string ArrowOf(const TooltipParams& params)
    {
        const TestTooltip& tooltip = *_ui->ShowTooltip<TestTooltip>(params);
        for (const Direction direction : {Direction::Up, Direction::Down, Direction::Right, Direction::Left}) {
            if (tooltip.GetArrow(direction)->Host().IsActive()) {
                return EnumName(direction);
            }
        }
        return {};
    }
};

TEST_F(TooltipsTest, TheFirstDirectionThatFitsIsTakenAndAPreferenceStays)
{
    const Vec2 middle = Screen::Size() / 2.0f;
    EXPECT_EQ(ArrowOf(TooltipParams(middle)), "Up");
    // At 20 pixels from the y = 0 edge, Up no longer fits and Down is taken. Forcing Up at the
    // same point, further below, skips that choice.
    EXPECT_EQ(ArrowOf(TooltipParams({middle.x, 20})), "Down");
    // The tooltip stands off its target by units of the interface, here two to a pixel.
    EXPECT_EQ(ArrowOf(TooltipParams({middle.x, 160})), "Up");
    EXPECT_EQ(ArrowOf(TooltipParams({Screen::Width() - 5, middle.y})), "Right");
    EXPECT_EQ(ArrowOf(TooltipParams({middle.x, 20}).ForceDirection(Direction::Up)), "Up");
    _ui->UpdateAdBannerStatus(true);
    // With the banner on, a target at 400 gets Down, although one at 160 had room for Up without
    // it. The banner stays on for the rest of the test.
    EXPECT_EQ(ArrowOf(TooltipParams({middle.x, 400})), "Down");
    EXPECT_EQ(ArrowOf(TooltipParams({100, 700}).PreferDirection(Direction::Left)), "Left");
    // The same point without a stated preference must still give Left, so this call has to come
    // after the one above.
    EXPECT_EQ(ArrowOf(TooltipParams({100, 700})), "Left");
}

TEST_F(TooltipsTest, ATooltipClosesAtATouchWithItsOwnerOrWithItsTarget)
{
    _ui->ShowWindow<WindowA>(&_owner);
    Settle();
    WindowA& window = *_ui->GetWindow<WindowA>();
    RectTransform& target = Spawn(R"({"Rect": "center 50x50"})", &window.Host()).Get<RectTransform>();
    // Each tooltip has its own reason to close: a touch, the window that owns it, or the target it
    // points at. The last one has no owner, so hiding the window must leave it open even though
    // its target lies inside that window.
    const SceneObject& touched =
        _ui->ShowTooltip<TestTooltip>(TooltipParams(target, &window).CloseOnAnyInput())->Host();
    const SceneObject& owned = _ui->ShowTooltip<TestTooltip>(TooltipParams(window.ContentHolder(), &window))->Host();
    const SceneObject& pointing = _ui->ShowTooltip<TestTooltip>(TooltipParams(target, nullptr).MakeDynamic())->Host();
    // Settles before the action so that the tooltips are fully shown, and afterwards so that any
    // closing is over. The results build on each other: a tooltip closed by one action stays
    // closed in the next array.
    const auto shownAfter = [&](const std::function<void()>& action) {
        Settle();
        action();
        Settle();
        return std::array{touched.IsActive(), owned.IsActive(), pointing.IsActive()};
    };
    EXPECT_EQ(shownAfter([&] { Tap({1, 1}); }), (std::array{false, true, true}));
    EXPECT_EQ(shownAfter([&] { _ui->HideWindow<WindowA>(); }), (std::array{false, false, true}));
    EXPECT_EQ(shownAfter([&] { target.Host().Destroy(); }), (std::array{false, false, false}));
}

}
}
