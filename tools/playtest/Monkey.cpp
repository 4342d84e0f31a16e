/*
 * Sends random gestures through Hands, with a short pause after each, until the given game time is
 * up. The same seed, starting second and screens give the same gestures again.
 */
#include "playtest/Monkey.h"

#include "engine/platform/Screen.h"
#include "ui-core/buttons/UIButton.h"

namespace Playtest {

namespace {

Vec2 AnyPoint(RandomStream& dice)
{
    // Drawn in its own statement, because C++ leaves the order of arguments open and a seed must
    // keep giving the same point.
    const float x = dice.Value();
    return Screen::Size() * Vec2(x, dice.Value());
}

// Blind taps seldom get more than one window deep.
void TapAnyButton(Hands& hands, RandomStream& dice)
{
    const std::vector<Vec2> buttons = Hands::FindAll([](const SceneObject& object) { return object.Find<UIButton>(); });
    if (buttons.empty()) {
        return;
    }
    const Vec2 point = buttons[dice.Range(0, static_cast<int>(buttons.size()))];
    // A double tap is what finds most faults.
    for (int taps = dice.Range(0, 4) == 0 ? 2 : 1; taps > 0; --taps) {
        hands.Tap(point);
    }
}

}

void PlayLikeAMonkey(GameRun& run, Hands& hands, float seconds)
{
    constexpr Key Keys[] = {Key::W, Key::A, Key::S, Key::D};
    // Seed 1 at 12.7 seconds gives 7919 + 12 = 7931, so a later call in the same run plays
    // differently.
    RandomStream dice(run.Options().seed * 7919 + static_cast<std::uint64_t>(run.Elapsed()));
    // Time is checked only between rounds, so the last gesture and its pause may run past the end.
    for (const float end = run.Elapsed() + seconds; run.Elapsed() < end;) {
        const int roll = dice.Range(0, 10);
        const Vec2 point = AnyPoint(dice);
        const float duration = dice.Range(0.1f, 1.5f);
        if (roll < 4) {
            TapAnyButton(hands, dice);
        } else if (roll < 6) {
            hands.Tap(point);
        } else if (roll < 8) {
            hands.Drag(point, AnyPoint(dice), duration);
        } else {
            hands.Hold(Keys[dice.Range(0, 4)], duration);
        }
        run.RunSeconds(dice.Range(0.0f, 0.4f));
    }
}

}
