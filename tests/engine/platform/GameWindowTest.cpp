/*
 * Runs the window's real loop into two faults, a noted loss of the window and an exception while
 * drawing. In both, Run must first let the game quit, which is when it saves, and then throw an
 * error that names the fault and says that the game was saved.
 */
#include "engine/platform/GameWindow.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

#include <cstdlib>

using namespace Engine;
using testing::HasSubstr;

namespace {

/// Breaks the drawing of the frame, outside any one canvas's own drawing, as soon as there are two to sort.
class BrokenCanvas final : public ICanvasDrawer {
public:
    // Graphics refers to this very object until the destructor removes it, so it can't be copied.
    BrokenCanvas() { Graphics::AddCanvas(*this); }
    ~BrokenCanvas() { Graphics::RemoveCanvas(*this); }
    BrokenCanvas(const BrokenCanvas&) = delete;

    [[nodiscard]] bool IsInWorld() const override { return false; }
    [[nodiscard]] Layer GetLayer() const override { return {}; }
    [[nodiscard]] int SortingOrder() const override { return 0; }
    // Two of these tie on layer and sorting order, so sorting them comes down to this call.
    [[nodiscard]] std::vector<int> PlaceInTree() const override { throw std::runtime_error("The canvas has no place"); }
    void Draw(const CanvasView& /*view*/) override {}
};

/// The real window's loop, on a display that shows nothing.
class GameWindowTest : public EngineTest {
protected:
    // The 0 keeps a driver that the environment already names.
    GameWindowTest() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }
};

TEST_F(GameWindowTest, QuitsAndSoSavesBeforeALostWindowOrAFailedFrameEndsTheGame)
{
    const struct {
        std::string_view fault;
        int brokenCanvases;
        std::string_view said;
    } cases[] = {
        {"lost window", 0, "Another program closed the game's window"},
        {"failed drawing", 2, "The canvas has no place"},
    };
    for (const auto& [fault, brokenCanvases, said] : cases) {
        SCOPED_TRACE(fault);
        // Each case needs a fresh engine, because the one before has quit.
        RestartEngine();
        GameWindow window("Dustreach");
        bool hasQuit = false;
        Application::Current().Quitting.Subscribe(&_owner, [&] { hasQuit = true; });
        std::vector<std::unique_ptr<BrokenCanvas>> broken(brokenCanvases);
        std::ranges::generate(broken, [] { return std::make_unique<BrokenCanvas>(); });
        // Without broken canvases the loss is the fault. It is noted before the loop starts, and
        // Run must still report it.
        if (brokenCanvases == 0) {
            GameWindow::NoteLoss(std::string(said));
        }
        EXPECT_THAT([&] { window.Run(); },
            testing::ThrowsMessage<std::runtime_error>(
                testing::AllOf(HasSubstr(said), HasSubstr("The game was saved before it closed"))));
        EXPECT_TRUE(hasQuit) << "Quitting is where the game saves";
    }
}

}
