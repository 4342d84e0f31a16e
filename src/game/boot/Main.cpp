/*
 * Reads the command line, runs the game in a window and turns the outcome into the exit code. The
 * options are settled first and then moved into Play, which sets up the application, the window,
 * the speakers and the booted game in that order. A watch listens for failures meanwhile and ends
 * the run when loading breaks off.
 */
#include "engine/platform/DataFolder.h"
#include "engine/platform/GameWindow.h"
#include "engine/sound/SoundSystem.h"
#include "game/boot/Boot.h"
#include "game/flow/Game.h"

#include <CLI/CLI.hpp>

#include <set>

namespace {

using namespace Dustreach;

void Report(std::string_view message)
{
    fmt::print(stderr, "dustreach: {}\n", message);
}

/// The game goes on after an exception, which is reported once. A load that has broken off would leave the player
/// before a loading screen for ever, so that ends the game.
class FailureWatch final : public Object {
public:
    explicit FailureWatch(Game& game)
    {
        Application::Current().ExceptionCaught.Subscribe(this, &FailureWatch::ReportOnce);
        Scenes::LoadFailed().Subscribe(this, &FailureWatch::GiveUp);
        game.LoadingFailed.Subscribe(this, &FailureWatch::GiveUp);
    }

    [[nodiscard]] bool HasGivenUp() const { return _hasGivenUp; }

private:
    void ReportOnce(const std::string& message)
    {
        // The insertion fails for a text already in the set, so an exception thrown in each frame
        // gives one line, while two different texts give two.
        if (_reported.insert(message).second) {
            Report(message);
        }
    }

    void GiveUp()
    {
        _hasGivenUp = true;
        Application::Current().Quit();
    }

    std::set<std::string> _reported;
    bool _hasGivenUp = false;
};

int Play(RunOptions options)
{
    // The application comes first because the watch reaches it through Application::Current().
    // Locals are destroyed in reverse order, so the watch goes before the window and the
    // application.
    Application application(std::move(options));
    GameWindow window("Dustreach");
    SoundSystem::Instance().OpenSpeakers();
    const FailureWatch failures(Boot());
    window.Run();
    return failures.HasGivenUp() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}

int main(int argumentCount, char** arguments)
{
    RunOptions options;
    bool isVerbose = false;
    // Only a game without --data-dir needs a home.
    std::string homeless;
    try {
        options.dataFolder = DataFolder::DefaultFolder("dustreach");
    } catch (const std::exception& error) {
        homeless = error.what();
    }

    CLI::App commandLine("Dustreach: gather, craft and fight your way across a frontier where something has landed.\n"
                         "The mouse is your finger. Drag to walk, or use WASD or the arrows.");
    commandLine.add_option("--data-dir", options.dataFolder, "The folder that holds the saved game")
        ->type_name("DIR")
        ->default_str(homeless.empty() ? options.dataFolder.string() : "none: there is no home folder");
    commandLine.add_flag("--verbose", isVerbose, "Write the game's log to standard error");
    commandLine.set_version_flag("--version", options.version);
    // On --help, --version or a bad argument this macro returns from main, and nothing below it
    // runs.
    CLI11_PARSE(commandLine, argumentCount, arguments);

    if (isVerbose) {
        options.logSink = Log::WriteToStandardError;
    }
    // The folder is still empty if the default one couldn't be found and no --data-dir was given,
    // and the text kept from the failed lookup then says why.
    if (options.dataFolder.empty()) {
        Report(homeless);
        return EXIT_FAILURE;
    }
    try {
        return Play(std::move(options));
    } catch (const std::exception& error) {
        Report(error.what());
        return EXIT_FAILURE;
    }
}
