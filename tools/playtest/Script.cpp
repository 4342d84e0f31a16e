/*
 * Runs a script line by line against the game. Play reads the lines, and Execute finds the command
 * by its first word, starts the game if need be and hands over the remaining words. The commands
 * act through the run, the hands and the player, look at the game through the probe, and print
 * what they are asked for as JSON on standard output. One that can't do its work throws, which
 * ends the script with a report on standard error.
 */
#include "playtest/Script.h"

#include "engine/platform/GlContext.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Sprite.h"
#include "playtest/Monkey.h"

#include <unistd.h>

#include <iostream>
#include <ranges>

namespace Playtest {

namespace {

// Both limits are in game time, not real time, since RunUntil counts in it.
constexpr float ReadySeconds = 120.0f;
constexpr float SeeSeconds = 30.0f;

/// "@NAME" asks for a visible widget of that name rather than a text.
bool IsTextVisible(std::string_view part)
{
    // A name goes to FindByName, while a text only has to occur somewhere in a visible one:
    // "Claim" also finds "Claim all".
    if (part.starts_with('@')) {
        return WidgetQuery::FindByName(part.substr(1)).has_value();
    }
    return std::ranges::any_of(
        WidgetQuery::VisibleTexts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

/// Scripts count from the top left, in fractions of the screen.
Vec2 ReadPoint(Words& words)
{
    // Each Number takes the next word, so x is read in its own statement to be sure that it comes
    // first. On a screen of 540 by 960, "0.5 0.25" becomes (270, 720), as the game's y counts from
    // the bottom.
    const auto x = static_cast<float>(words.Number());
    return Screen::Size() * Vec2(x, 1.0f - static_cast<float>(words.Number()));
}

/// As numbers when both are, and otherwise as texts.
bool Holds(const std::string& actual, std::string_view relation, std::string_view expected)
{
    if (relation == "contains" || relation == "lacks") {
        return (actual.find(expected) != actual.npos) == (relation == "contains");
    }
    const std::optional<double> left = ParseNumber(actual);
    const std::optional<double> right = ParseNumber(expected);
    // As numbers 10 is greater than 9, but as texts "10" comes before "9". One side that is no
    // number is enough to make it a comparison of texts.
    const std::partial_ordering order = left && right ? *left <=> *right : std::partial_ordering(actual <=> expected);
    const std::pair<std::string_view, bool> relations[] = {{"==", order == 0}, {"!=", order != 0}, {"<", order < 0},
        {"<=", order <= 0}, {">", order > 0}, {">=", order >= 0}};
    for (const auto& [name, holds] : relations) {
        if (name == relation) {
            return holds;
        }
    }
    throw Failure(fmt::format("expected ==, !=, <, <=, >, >=, contains or lacks, found \"{}\"", relation));
}

// PlayToEnd fills these folders, one for each task that it sees, and From starts a game from them.
std::filesystem::path StorySave(int task)
{
    return Application::ProgramFolder() / "story-saves" / std::to_string(task);
}

void PrintLine(const Json& json)
{
    // Flushed with each line, so that a program reading from a pipe gets the answer before the
    // next command runs.
    std::cout << json.ToString() << std::endl;
}

}

bool Script::Play(std::istream& lines)
{
    int lineNumber = 0;
    std::string line;
    try {
        // The flag is tested first, so that no further line is taken from the input after "quit"
        // or "crash".
        while (!_hasEnded && std::getline(lines, line)) {
            ++lineNumber;
            Execute(Words(line));
        }
        if (!_hasEnded) {
            // A script that just stops still ends the game properly. The line is replaced so that
            // a failure while quitting is reported as "quit", under the number of the last line
            // read.
            line = "quit";
            Execute(Words(line));
        }
        return true;
    } catch (const std::exception& failure) {
        Report(lineNumber, line, failure.what());
        return false;
    }
}

void Script::Execute(Words words)
{
    static const std::map<std::string_view, void (Script::*)(Words&)> commands = {{"ready", &Script::Ready},
        {"wait", &Script::Wait}, {"tap", &Script::Tap}, {"drag", &Script::Drag}, {"key", &Script::HoldKey},
        {"play", &Script::PlayStory}, {"goto", &Script::GoTo}, {"from", &Script::From}, {"monkey", &Script::Monkey},
        {"clock", &Script::Clock}, {"focus", &Script::Focus}, {"measure", &Script::Measure}, {"see", &Script::See},
        {"gone", &Script::Gone}, {"until", &Script::Until}, {"expect", &Script::Expect}, {"allow", &Script::Allow},
        {"texts", &Script::Texts}, {"state", &Script::State}, {"config", &Script::Config}, {"shot", &Script::Shot},
        {"restart", &Script::Restart}, {"quit", &Script::Quit}, {"crash", &Script::Crash}};
    if (words.IsEmpty()) {
        return;
    }
    const std::string_view name = words.Next();
    // Looked up before the game is started, so a misspelt first command fails without starting it.
    const auto command = commands.find(name);
    if (command == commands.end()) {
        throw Failure(fmt::format("there is no command \"{}\"", name));
    }
    // These two may come before the game starts, since they bear on how it does.
    if (!_run.IsRunning() && name != "allow" && name != "from") {
        _run.Start();
    }
    (this->*command->second)(words);
    // Only the command knows how many words it takes, so this is checked afterwards: "wait 1 2"
    // fails, but the second has already run.
    if (!words.IsEmpty()) {
        throw Failure(fmt::format("\"{}\" is one word too many", words.Next()));
    }
}

void Script::Report(int lineNumber, std::string_view line, std::string_view reason)
{
    fmt::print(stderr, "FAILED at line {}: {}\n{}\n", lineNumber, line, reason);
    if (!_run.IsRunning()) {
        return;
    }
    // The game may be in a bad way by now, so describing it can throw too. Play calls this from
    // its catch block, and an exception that left here would escape Play instead of making it
    // return false.
    try {
        fmt::print(stderr, "state: {}\n", _probe.State().ToString());
        // The process id keeps runs that go on side by side from writing over each other's
        // picture.
        const auto picture = std::filesystem::temp_directory_path() / fmt::format("dustreach-failure-{}.png", getpid());
        Graphics::Capture().SavePng(picture);
        fmt::print(stderr, "screenshot: {}\n", picture.string());
    } catch (const std::exception& error) {
        fmt::print(stderr, "no more can be said: {}\n", error.what());
    }
}

void Script::Ready(Words&)
{
    if (!_run.RunUntil([this] { return _probe.HasControl(); }, ReadySeconds)) {
        throw Failure("the player never got control");
    }
}

void Script::Wait(Words& words)
{
    _run.RunSeconds(static_cast<float>(words.Number()));
}

void Script::Tap(Words& words)
{
    _hands.Tap(words.Rest());
}

void Script::Drag(Words& words)
{
    const Vec2 from = ReadPoint(words);
    const Vec2 to = ReadPoint(words);
    _hands.Drag(from, to, static_cast<float>(words.Number()));
}

void Script::HoldKey(Words& words)
{
    // "Control+Q" holds both, pressed in that order.
    std::vector<Key> keys;
    // All names are read before a key is pressed, so a wrong one can't leave another held down.
    for (const auto part : std::views::split(words.Next(), '+')) {
        const std::string_view name(part.begin(), part.end());
        const std::optional<Key> key = ParseEnum<Key>(name);
        if (!key) {
            throw Failure(fmt::format("there is no key \"{}\"", name));
        }
        keys.push_back(*key);
    }
    _hands.Hold(keys, static_cast<float>(words.Number()));
}

void Script::PlayStory(Words& words)
{
    if (words.Take("task")) {
        PlayToTask(static_cast<int>(words.Number()));
    } else if (words.Take("scene")) {
        // The capture takes the words once, when the lambda is made. The condition runs many times
        // and must not take words itself.
        _player.PlayUntil([this, scene = words.Rest()] { return _probe.SceneName() == scene; });
    } else if (words.Take("end")) {
        PlayToEnd();
    } else if (words.Take("run")) {
        _player.PlayRun();
    } else if (words.Take("goals")) {
        _player.PlayGoals();
    } else if (words.Take("cinematic")) {
        _player.PlayToCinematic();
    } else {
        throw Failure("expected \"task N\", \"scene NAME\", \"end\", \"run\", \"goals\" or \"cinematic\"");
    }
}

void Script::PlayToTask(int task)
{
    // Not an equality, because the game can pass over a task between two looks, and a save may
    // already be further on.
    _player.PlayUntil([this, task] { return _probe.Task() >= task; });
}

void Script::PlayToEnd()
{
    _player.PlayUntil([] { return true; });
    // Only the plain run from a new game leaves saves, so that every walk starts from the same ones.
    const PlaytestOptions& options = _run.Options();
    // Decided once, before the loop moves the task on from 0. A run that starts in the middle of
    // the story leaves no saves.
    const bool leavesSaves = _probe.Task() == 0 && options.seed == PlaytestOptions().seed && options.configFile.empty()
        && options.framesPerSecond == PlaytestOptions().framesPerSecond && !options.appVersion;
    while (!_probe.HasEnded()) {
        const int task = _probe.Task();
        // A negative task means that there is none, and so nothing to name a folder after.
        if (leavesSaves && task >= 0) {
            _run.CopySaveTo(StorySave(task));
        }
        // Each round lasts for one task, so the next copy is made when the new task is first seen.
        // The ending is part of the condition because no other task follows the last one.
        _player.PlayUntil([this, task] { return _probe.Task() != task || _probe.HasEnded(); });
    }
}

void Script::GoTo(Words& words)
{
    _player.GoTo(words.Rest());
}

void Script::From(Words& words)
{
    // Tests for a running game rather than the line's position, so "allow" lines may come before
    // it.
    if (_run.IsRunning()) {
        throw Failure("\"from\" must be the first command");
    }
    const auto task = static_cast<int>(words.Number());
    if (std::filesystem::exists(StorySave(task))) {
        // Files of the same name are replaced and others in the data folder stay. This comes
        // before Start so that the game finds the save when it begins.
        std::filesystem::copy(StorySave(task), _run.Options().dataFolder,
            std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    }
    _run.Start();
    // Where the story run has left no save, this plays the way there.
    PlayToTask(task);
}

void Script::Monkey(Words& words)
{
    PlayLikeAMonkey(_run, _hands, static_cast<float>(words.Number()));
}

void Script::Clock(Words& words)
{
    _run.ShiftClock(words.Number());
}

void Script::Focus(Words& words)
{
    const bool hasFocus = words.Take("on");
    // "off" is tried only when "on" did not match, so that any other word is refused instead of
    // counting as "off".
    if (!hasFocus && !words.Take("off")) {
        throw Failure("expected \"on\" or \"off\"");
    }
    Application::Current().SetFocus(hasFocus);
    // Gives the game a frame with the new focus before the next command runs.
    _run.RunFrame();
}

void Script::See(Words& words)
{
    const std::string_view text = words.Rest();
    if (!_run.RunUntil([&] { return IsTextVisible(text); }, SeeSeconds)) {
        throw Failure(fmt::format("it never showed; the texts are {}", ToJsonText(WidgetQuery::VisibleTexts())));
    }
}

void Script::Gone(Words& words)
{
    const std::string_view text = words.Rest();
    // A text that was never there counts as gone at once, so a script that waits for one to come
    // and go needs a "see" first.
    if (!_run.RunUntil([&] { return !IsTextVisible(text); }, SeeSeconds)) {
        throw Failure("it is still there");
    }
}

void Script::Expect(Words& words)
{
    const Json value = _probe.Value(words.Next());
    // A string is taken bare, since its JSON form has quotes and would never equal the plain word
    // in a script. The failure below shows the JSON form, so that "5" and 5 can be told apart.
    const std::string actual = value.IsString() ? value.AsString() : value.ToString();
    const std::string_view relation = words.Next();
    if (!Holds(actual, relation, words.Rest())) {
        throw Failure(fmt::format("it is {}", value.ToString()));
    }
}

void Script::Until(Words& words)
{
    const std::string path(words.Next());
    const std::string relation(words.Next());
    const std::string expected(words.Rest());
    // Reads the value afresh for each check, and once more for the message, which so shows what it
    // was when time ran out.
    const auto text = [&] {
        const Json value = _probe.Value(path);
        return value.IsString() ? value.AsString() : value.ToString();
    };
    if (!_run.RunUntil([&] { return Holds(text(), relation, expected); }, SeeSeconds)) {
        throw Failure(fmt::format("it never did; it is {}", text()));
    }
}

void Script::Allow(Words& words)
{
    _run.Allow(std::string(words.Rest()));
}

void Script::Texts(Words&)
{
    PrintLine(ToJson(WidgetQuery::VisibleTexts()));
}

void Script::Measure(Words& words)
{
    // "drawn" and "on" both begin a measurement; only the first also prepares characters and
    // sprites. That is done before the meter starts, so its cost stays out of the measured frames.
    if (const bool isDrawing = words.Take("drawn"); isDrawing || words.Take("on")) {
        _measuredFrom = _run.Elapsed();
        if (isDrawing) {
            // As the game does behind its loading screen, where it has a window from the start.
            static_cast<void>(GlContext::Current());
            Font::StartCommonCharacters();
            Sprite::SendAtlasesToGpu();
            Font::PrepareCommonCharacters();
        }
        _run.Meter().Start(isDrawing);
    } else if (words.Take("off")) {
        if (!_run.Meter().IsMeasuring()) {
            throw Failure("\"measure off\" needs a \"measure on\" before it");
        }
        // Elapsed goes on across restarts, so a measurement may span one.
        PrintLine(_run.Meter().Stop(_run.Elapsed() - _measuredFrom));
    } else {
        throw Failure("expected \"on\", \"drawn\" or \"off\"");
    }
}

void Script::State(Words&)
{
    PrintLine(_probe.State());
}

void Script::Config(Words&)
{
    PrintLine(_probe.RemoteConfig());
}

void Script::Shot(Words& words)
{
    // Takes the rest of the line, so the path may have spaces in it. A relative one counts from
    // the working folder.
    Graphics::Capture().SavePng(words.Rest());
}

void Script::Restart(Words& words)
{
    // A plain "restart" quits as a player would. The same GameRun starts again, so game time and
    // the error counts go on, and the script continues with its next line.
    if (words.Take("crash")) {
        _run.Crash();
    } else {
        _run.Quit();
    }
    _run.Start();
}

void Script::Quit(Words&)
{
    // Stops Play from reading on, and from adding a "quit" of its own for a game that has already
    // ended.
    _hasEnded = true;
    _run.Quit();
}

void Script::Crash(Words&)
{
    // Set here too, or Play would go on to "quit", for which Execute would start the game again.
    _hasEnded = true;
    _run.Crash();
}

}
