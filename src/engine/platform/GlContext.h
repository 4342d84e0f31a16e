#pragma once

#include "engine/Engine.h"

struct SDL_Window;

namespace Engine {

/// The run's one OpenGL ES 3 context, and the surface that it belongs to. Opening one throws a message for the player
/// when the machine has none to give.
class GlContext final : public Object {
public:
    enum class Kind { Window, Offscreen };

    GlContext(Kind kind, const std::string& title);
    ~GlContext() override;

    /// The open context; when there is none yet, a new one that needs no display.
    [[nodiscard]] static GlContext& Current();
    static GlContext& Open(Kind kind, const std::string& title);
    /// Whether the player has a window of ours in front of them.
    [[nodiscard]] static bool HasWindow();
    /// Whether anything has been drawn, or is about to be, in this run.
    [[nodiscard]] static bool IsOpen();

    [[nodiscard]] SDL_Window* NativeWindow() const { return _window; }
    /// Whether its driver draws on the processor, where some of what a GPU does for nothing costs a great deal.
    [[nodiscard]] bool IsSoftware() const { return _isSoftware; }

private:
    void CreateSurface(const std::string& title);
    [[noreturn]] void Fail(std::string_view problem);
    void Close();

    Kind _kind;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _isSoftware = false;
};

}
