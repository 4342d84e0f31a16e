#pragma once

#include "engine/platform/Input.h"
#include "engine/widgets/WidgetQuery.h"
#include "playtest/GameRun.h"

namespace Playtest {

/// All that the tool can do to the game: what a finger and a keyboard can. Points are screen pixels.
class Hands {
public:
    explicit Hands(GameRun& run)
        : _run(run)
    {
    }

    void Tap(Vec2 point);
    /// The topmost widget with that text, or with that name after an "@"; "Claim beside Ride into town" is the widget
    /// with the first text (or name) that is nearest the one that the rest finds. Throws when it is absent or covered.
    void Tap(std::string_view target);
    /// False, and nothing happens, when it is absent or covered.
    bool TryTap(std::string_view target);
    bool TryTap(const std::optional<VisibleWidget>& widget);
    /// Every widget of that name that is in sight and not covered.
    void TapEvery(std::string_view name);
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Hold(Key key, float seconds);
    /// Presses them one frame apart, and lets them all go together.
    void Hold(std::span<const Key> keys, float seconds);

    [[nodiscard]] static std::optional<VisibleWidget> Find(std::string_view target);
    /// The screen points of the uncovered widgets that pass the test.
    [[nodiscard]] static std::vector<Vec2> FindAll(const std::function<bool(const SceneObject&)>& matches);

private:
    /// Of the widgets with that text, or that name after an "@", the one nearest the point.
    [[nodiscard]] static std::optional<VisibleWidget> Nearest(std::string_view target, Vec2 point);

    GameRun& _run;
};

}
