/*
 * Runs the input hint from `TryShowInputTutorial` until `Update` finds that its time is up.
 */
#include "game/ui/hud/TutorialModel.h"

#include "game/gameplay/SessionClock.h"
#include "game/gameplay/character/InputModel.h"

namespace Dustreach {

void TutorialModel::TryShowInputTutorial()
{
    // Marked at the start, so a second call is refused even while the hint runs.
    if (std::exchange(_data.wasInputTutorialShown, true)) {
        return;
    }
    _currentTutorial = TutorialType::Input;
    TutorialStarted.Raise(_currentTutorial);
}

void TutorialModel::Update()
{
    if (_currentTutorial != TutorialType::Input) {
        return;
    }
    // Input first seen at 10.0 ends the hint on the first update from 13.0 on.
    if (!_endTime && _input.InputExists()) {
        _endTime = SessionClock::Now() + InputTutorialDuration;
    }
    if (_endTime && SessionClock::Now() >= *_endTime) {
        _currentTutorial = TutorialType::None;
        TutorialCompleted.Raise(_currentTutorial);
    }
}

}
