#pragma once

#include "engine/Engine.h"

union SDL_Event;
struct SDL_Window;

namespace Engine {

/// The window that the game is played in, and its main loop. Open it before the game boots, which reads the screen's
/// size and the graphics memory.
class GameWindow final : public Object {
public:
    /// Throws a message for the player when there is no display or no OpenGL ES 3.
    explicit GameWindow(const std::string& title);

    /// Runs and draws frames until the window is closed, SIGINT or SIGTERM arrives, or the game quits. Whatever else
    /// ends the loop quits the game first, which saves it, and then throws a message that says so.
    void Run();
    /// Called when the display has taken the window away; the loop then ends as above.
    static void NoteLoss(std::string problem);

private:
    void RunFrames();
    void Dispatch(const SDL_Event& event);
    void DispatchWindowEvent(int kind);
    void ReadSize();
    [[nodiscard]] Vec2 ToPixels(int x, int y) const;

    SDL_Window* _window;
    bool _isMinimized = false;
};

}
