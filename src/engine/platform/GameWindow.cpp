#include "engine/platform/GameWindow.h"

#include "engine/platform/Device.h"
#include "engine/platform/GlContext.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Gl.h"
#include "engine/render/Graphics.h"

#include <SDL.h>

#include <thread>

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xlib.h>
#endif

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

/// After a stall the game goes on from where it was, in place of leaping ahead.
constexpr float LongestFrame = 0.1f;
constexpr int FallbackFrameRate = 60;
constexpr int SmallestSide = 240;
/// A software renderer has no memory of its own; this much makes it a middling device.
constexpr int SoftwareRendererMegabytes = 1024;

std::optional<Key> KeyAt(SDL_Scancode place)
{
    switch (place) {
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN: return Key::Enter;
    // A phone's back gesture comes as its own key.
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_Q: return Key::Q;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return Key::Control;
    default: return std::nullopt;
    }
}

// OpenGL ES cannot be asked for its memory. A phone's GPU shares the system's, and a desktop's has at least as much.
void MeasureMemory()
{
    const int system = SDL_GetSystemRAM();
    Device::SetMemoryMegabytes(system, GlContext::Current().IsSoftware() ? SoftwareRendererMegabytes : system / 2);
}

void SleepOutFrame(Clock::time_point start)
{
    const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : FallbackFrameRate;
    std::this_thread::sleep_until(start + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate);
}

struct WindowLoss {
    std::optional<std::string> problem;
};

#ifdef SDL_VIDEO_DRIVER_X11
// Left to itself, Xlib ends the process at the first error, and nothing is saved.
int NoteDisplayError(Display* /*display*/, XErrorEvent* error)
{
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        GameWindow::NoteLoss("Another program closed the game's window");
    } else {
        Log::Error("The display refused a request (error {}, request {})", error->error_code, error->request_code);
    }
    return 0;
}

// Xlib ends the process once this returns, so the game is saved here.
int SaveOnLostDisplay(Display* /*display*/)
{
    if (Application::Exists()) {
        Application::Current().Quit();
    }
    fmt::print(stderr, "The connection to the display was lost. The game was saved before it closed.\n");
    std::_Exit(EXIT_FAILURE);
}

void WatchDisplay()
{
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        XSetErrorHandler(NoteDisplayError);
        XSetIOErrorHandler(SaveOnLostDisplay);
    }
}
#else
void WatchDisplay() {}
#endif

}

GameWindow::GameWindow(const std::string& title)
    : _window(GlContext::Open(GlContext::Kind::Window, title).NativeWindow())
{
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetWindowMinimumSize(_window, SmallestSide, SmallestSide);
    SDL_GL_SetSwapInterval(1);
    ReadSize();
    MeasureMemory();
    WatchDisplay();
}

void GameWindow::Run()
{
    try {
        RunFrames();
    } catch (const std::exception& error) {
        Application::Current().Quit();
        throw std::runtime_error(fmt::format("{}. The game was saved before it closed.", error.what()));
    }
}

void GameWindow::NoteLoss(std::string problem)
{
    PerRun<WindowLoss>::Get().problem = std::move(problem);
}

void GameWindow::RunFrames()
{
    Application& application = Application::Current();
    for (Clock::time_point previous = Clock::now(); !application.HasQuit();) {
        SDL_Event event;
        // A minimized game stands still, like one that a phone has put in the background.
        if (_isMinimized ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            Dispatch(event);
            continue;
        }
        const Clock::time_point start = Clock::now();
        const std::chrono::duration<float> elapsed = start - std::exchange(previous, start);
        application.RunFrame(std::min(elapsed.count(), LongestFrame));
        Graphics::Draw();
        SDL_GL_SwapWindow(_window);
        if (std::optional<std::string> problem = std::exchange(PerRun<WindowLoss>::Get().problem, std::nullopt)) {
            throw std::runtime_error(*problem);
        }
        SleepOutFrame(start);
    }
}

void GameWindow::Dispatch(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: Application::Current().Quit(); break;
    case SDL_WINDOWEVENT: DispatchWindowEvent(event.window.event); break;
    case SDL_MOUSEMOTION: Input::SendPointer(PointerPhase::Move, ToPixels(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: Input::SendWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const PointerPhase phase = event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up;
            Input::SendPointer(phase, ToPixels(event.button.x, event.button.y));
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const std::optional<Key> key = KeyAt(event.key.keysym.scancode)) {
            Input::SendKey(*key, event.key.state == SDL_PRESSED);
        }
        break;
    default: break;
    }
}

void GameWindow::DispatchWindowEvent(int kind)
{
    Application& application = Application::Current();
    switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: ReadSize(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: application.SetFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Input::SendReleaseAll();
        application.SetFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        _isMinimized = kind == SDL_WINDOWEVENT_MINIMIZED;
        application.SetPaused(_isMinimized);
        break;
    default: break;
    }
}

void GameWindow::ReadSize()
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    Screen::SetSize(width, height);
}

// On a high-DPI display the mouse is told in points, each of several pixels.
Vec2 GameWindow::ToPixels(int x, int y) const
{
    glm::ivec2 points;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    return Vec2(x, points.y - y) / Vec2(points) * Screen::Size();
}

}
