/*
 * Keeps one playtest session together: a single GameRun made from the options, on which the hands,
 * the probe and the story player are all built. Play takes the script as a stream, and the command
 * methods get the Words of a line by reference, so what they take from it is gone for whoever
 * reads it next.
 */
#pragma once

#include "playtest/GameProbe.h"
#include "playtest/Hands.h"
#include "playtest/Words.h"
#include "playtest/story/StoryPlayer.h"

#include <istream>

namespace Playtest {

/// Plays a script, line by line. docs/playtest.md has the commands.
class Script {
public:
    explicit Script(PlaytestOptions options)
        : _run(std::move(options))
    {
    }

    /// False when a command failed; the line, the state and a screenshot's path have then been printed.
    [[nodiscard]] bool Play(std::istream& lines);

private:
    void Execute(Words words);
    void Report(int lineNumber, std::string_view line, std::string_view reason);

    void PlayToTask(int task);
    void PlayToEnd();

    void Ready(Words& words);
    void Wait(Words& words);
    void Tap(Words& words);
    void Drag(Words& words);
    void HoldKey(Words& words);
    void PlayStory(Words& words);
    void GoTo(Words& words);
    void From(Words& words);
    void Monkey(Words& words);
    void Clock(Words& words);
    void Focus(Words& words);
    void Measure(Words& words);
    void See(Words& words);
    void Gone(Words& words);
    void Until(Words& words);
    void Expect(Words& words);
    void Allow(Words& words);
    void Texts(Words& words);
    void State(Words& words);
    void Config(Words& words);
    void Shot(Words& words);
    void Restart(Words& words);
    void Quit(Words& words);
    void Crash(Words& words);

    // Members are initialised in this order, so _run must stay first and _player after _hands and
    // _probe, which its constructor is given.
    GameRun _run;
    Hands _hands{_run};
    GameProbe _probe{_run};
    StoryPlayer _player{_run, _hands, _probe};
    float _measuredFrom = 0.0f;
    bool _hasEnded = false;
};

}
