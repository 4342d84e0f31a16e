#include "engine/platform/GameWindow.h"
#include "support/EngineTest.h"

#include <cstdlib>

// Last, for their macros.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

using testing::HasSubstr;

/// The window on a real X display, which takes the window or itself away: run under `xvfb-run` with
/// SDL_VIDEODRIVER=x11, and skipped otherwise.
class XDisplayTest : public EngineTest {
protected:
    struct XWindow {
        Display* display;
        ::Window window;
    };
    /// Something that another program, or the display itself, does to the game's window.
    using Act = void (*)(const XWindow& game);

    void SetUp() override
    {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (!driver || std::string_view(driver) != "x11" || !std::getenv("DISPLAY")) {
            GTEST_SKIP() << "needs an X display and SDL_VIDEODRIVER=x11";
        }
    }

    /// Runs the window until it ends, with that done to it a few frames in. The game quits by itself after five
    /// seconds, so that a window that goes on regardless fails the test rather than hangs it.
    void RunWhile(Engine::GameWindow& window, Act act)
    {
        constexpr int ActAfterFrames = 10;
        constexpr int GiveUpAfterFrames = 300;
        auto frames = std::make_shared<int>(0);
        Engine::Frame::On(Engine::Phase::Update).Subscribe(&_owner, [frames, act] {
            if (++*frames == ActAfterFrames) {
                act(GameXWindow());
            } else if (*frames == GiveUpAfterFrames) {
                Engine::Application::Current().Quit();
            }
        });
        window.Run();
    }

private:
    static XWindow GameXWindow()
    {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        EXPECT_TRUE(SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) && info.subsystem == SDL_SYSWM_X11);
        return {info.info.x11.display, info.info.x11.window};
    }
};

TEST_F(XDisplayTest, AWindowThatTheDisplayNoLongerKnowsEndsTheGameSavedAndSaysSo)
{
    Engine::GameWindow window("Dustreach");
    bool hasQuit = false;
    Engine::Application::Current().Quitting.Subscribe(&_owner, [&] { hasQuit = true; });
    // A request about a window that another program has destroyed meets the error that the game's own requests
    // meet once its window is destroyed. Destroying the game's window itself can crash a software renderer that is
    // drawing into it, before the error arrives.
    const Act askAboutAWindowThatIsGone = [](const XWindow& game) {
        Display* other = XOpenDisplay(nullptr);
        const ::Window gone = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 1, 1, 0, 0, 0);
        XDestroyWindow(other, gone);
        XCloseDisplay(other);
        XMapWindow(game.display, gone);
        XSync(game.display, False);
    };
    EXPECT_THAT([&] { RunWhile(window, askAboutAWindowThatIsGone); },
        testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
            HasSubstr("Another program closed the game's window"), HasSubstr("The game was saved before it closed"))));
    EXPECT_TRUE(hasQuit) << "Quitting is where the game saves";
}

TEST_F(XDisplayTest, ALostDisplayEndsTheProcessOnlyOnceTheGameHasQuitAndSoSaved)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Another program has the display drop the game's connection, as when the X server goes away.
    const Act cutOff = [](const XWindow& game) {
        Display* other = XOpenDisplay(nullptr);
        XKillClient(other, game.window);
        XSync(other, False);
        XCloseDisplay(other);
    };
    const auto play = [&] {
        Engine::GameWindow window("Dustreach");
        Engine::Application::Current().Quitting.Subscribe(&_owner, [] { fmt::print(stderr, "Quitting\n"); });
        RunWhile(window, cutOff);
        std::exit(0);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(EXIT_FAILURE),
        "Quitting.*The connection to the display was lost. The game was saved before it closed.");
}

}
