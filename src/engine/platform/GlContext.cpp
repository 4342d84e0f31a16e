/*
 * Starts SDL's video, creates one window, shown or hidden, with an OpenGL ES 3 context on it, and
 * keeps both in a slot of the run. Open fills that slot and replaces what it held, while Current
 * falls back on a hidden window. A visible window must therefore be opened before anything asks
 * for Current, or earlier GL objects go with the old context. HasWindow and IsOpen only look and
 * never open one.
 */
#include "engine/platform/GlContext.h"

#include "engine/platform/Screen.h"
#include "engine/render/Gl.h"

#include <SDL.h>

namespace Engine {

namespace {

struct OpenContext {
    std::optional<GlContext> context;
};

/// SDL falls back on drivers that show nothing, which is only what was wanted when the environment asks for one.
bool IsDriverBlind()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// A phone held upright, as large as the default size where the desktop has room for it.
glm::ivec2 FirstWindowSize()
{
    constexpr float ShareOfDesktop = 0.92f;
    SDL_Rect desktop{.h = Screen::DefaultHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = std::min(Screen::DefaultHeight, RoundToInt(static_cast<float>(desktop.h) * ShareOfDesktop));
    // Multiplied before it is divided, since the integer ratio of width to height alone would be
    // cut to 0 for an upright shape.
    return {height * Screen::DefaultWidth / Screen::DefaultHeight, height};
}

}

GlContext::GlContext(Kind kind, const std::string& title)
    : _kind(kind)
{
    // With a window, SDL turns SIGINT and SIGTERM into quit events. Without one, nobody would read them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Window ? "0" : "1");
    // The driver's name is asked for only after SDL_VideoInit has succeeded; before that SDL has
    // none and returns null.
    if (SDL_VideoInit(kind == Kind::Window ? nullptr : "offscreen") != 0 || (kind == Kind::Window && IsDriverBlind())) {
        Fail("There is no display to open a window on");
    }
    CreateSurface(title);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        // The message is put together before Fail runs, so SDL's error is read before Close can
        // change it.
        Fail(
            fmt::format("The game needs OpenGL ES 3, which this machine's graphics driver lacks ({})", SDL_GetError()));
    }
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Without a renderer name the driver counts as a GPU's.
    const std::string_view name = renderer ? renderer : "";
    _isSoftware = name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

GlContext::~GlContext()
{
    Close();
}

GlContext& GlContext::Current()
{
    std::optional<GlContext>& context = PerRun<OpenContext>::Get().context;
    return context ? *context : Open(Kind::Offscreen, {});
}

GlContext& GlContext::Open(Kind kind, const std::string& title)
{
    // The old context is destroyed before the new one is built. If that throws, the slot stays
    // empty.
    return PerRun<OpenContext>::Get().context.emplace(kind, title);
}

bool GlContext::HasWindow()
{
    const OpenContext* open = PerRun<OpenContext>::Find();
    return open && open->context && open->context->_kind == Kind::Window;
}

bool GlContext::IsOpen()
{
    const OpenContext* open = PerRun<OpenContext>::Find();
    return open && open->context;
}

void GlContext::CreateSurface(const std::string& title)
{
    // SDL picks the window's pixel format when it creates the window, so these must be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const bool isShown = _kind == Kind::Window;
    const glm::ivec2 size = isShown ? FirstWindowSize() : glm::ivec2(1);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | (isShown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN));
}

void GlContext::Fail(std::string_view problem)
{
    // A constructor that throws never reaches its destructor, so what was opened so far is
    // released here.
    Close();
    throw std::runtime_error(std::string(problem));
}

void GlContext::Close()
{
    // The context goes before the window it draws to. The null tests let this run after a failure
    // at any step of the constructor.
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_VideoQuit();
}

}
