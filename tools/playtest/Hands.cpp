/*
 * Turns gestures into pointer and key events and runs the game's frames between them, so that it
 * can react to each in turn. A target given as text is first looked up among the visible widgets,
 * and its point is then tapped like any other. A gesture returns only after its frames have run,
 * so a widget found before one may be gone after it.
 */
#include "playtest/Hands.h"

#include <set>

#include "engine/widgets/Text.h"

namespace Playtest {

namespace {
// A quick finger: long enough for the press to be seen, and for what it asks for to begin.
constexpr float PressSeconds = 0.05f;
}

void Hands::Tap(Vec2 point)
{
    // Press and release each get a frame of their own and then 0.05 seconds, which is about three
    // more at 60 frames a second.
    for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
        Input::SendPointer(phase, point);
        _run.RunFrame();
        _run.RunSeconds(PressSeconds);
    }
}

void Hands::Tap(std::string_view target)
{
    const std::optional<VisibleWidget> widget = Find(target);
    if (!widget) {
        throw Failure(fmt::format("there is no visible \"{}\"", target));
    }
    // The widget exists here, so a refusal means that coveredBy is set, and the message can read
    // it.
    if (!TryTap(widget)) {
        throw Failure(fmt::format("\"{}\" is covered by {}", target, widget->coveredBy->Path()));
    }
}

bool Hands::TryTap(std::string_view target)
{
    return TryTap(Find(target));
}

bool Hands::TryTap(const std::optional<VisibleWidget>& widget)
{
    if (!widget || widget->coveredBy) {
        return false;
    }
    Tap(widget->point);
    return true;
}

void Hands::TapEvery(std::string_view name)
{
    const auto isNamed = [name](const SceneObject& object) { return object.Name() == name; };
    // Looked for again after each tap, which may have changed the window.
    for (std::size_t index = 0; index < FindAll(isNamed).size(); ++index) {
        Tap(FindAll(isNamed)[index]);
    }
}

std::vector<Vec2> Hands::FindAll(const std::function<bool(const SceneObject&)>& matches)
{
    std::vector<Vec2> points;
    std::set<const SceneObject*> seen;
    const auto isAnother = [&](const SceneObject& object) { return matches(object) && !seen.contains(&object); };
    // The query gives one match at a time, so each goes into the set and is left out of the next
    // search. Covered ones must go in too, or they would be found again without end.
    while (const std::optional<VisibleWidget> widget = WidgetQuery::Find(isAnother)) {
        seen.insert(widget->object);
        if (!widget->coveredBy) {
            points.push_back(widget->point);
        }
    }
    return points;
}

void Hands::Drag(Vec2 from, Vec2 to, float seconds)
{
    Input::SendPointer(PointerPhase::Down, from);
    _run.RunFrame();
    // Half a second at 60 frames a second makes 30 moves, the last one exactly at the end point.
    // Zero seconds still makes one move.
    const int frames = std::max(1, RoundToInt(seconds * static_cast<float>(_run.Options().framesPerSecond)));
    for (int frame = 1; frame <= frames; ++frame) {
        Input::SendPointer(PointerPhase::Move, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        _run.RunFrame();
    }
    Input::SendPointer(PointerPhase::Up, to);
    _run.RunFrame();
}

void Hands::Hold(Key key, float seconds)
{
    Hold(std::span(&key, 1), seconds);
}

// Needs at least one key: with none, the size less one would wrap round.
void Hands::Hold(std::span<const Key> keys, float seconds)
{
    // A chord's keys go down a frame apart, in order; the last one is held for exactly the time asked.
    for (const Key key : keys.first(keys.size() - 1)) {
        Input::SendKey(key, true);
        _run.RunFrame();
    }
    Input::SendKey(keys.back(), true);
    _run.RunSeconds(seconds);
    for (const Key key : keys) {
        Input::SendKey(key, false);
    }
    _run.RunFrame();
}

std::optional<VisibleWidget> Hands::Find(std::string_view target)
{
    constexpr std::string_view beside = " beside ";
    // "A beside B beside C" splits at the first " beside ": the B nearest C is found first, and
    // then the A nearest that B.
    if (const std::size_t split = target.find(beside); split != std::string_view::npos) {
        const std::optional<VisibleWidget> landmark = Find(target.substr(split + beside.size()));
        return landmark ? Nearest(target.substr(0, split), landmark->point) : std::nullopt;
    }
    return target.starts_with('@') ? WidgetQuery::FindByName(target.substr(1)) : WidgetQuery::FindByText(target);
}

std::optional<VisibleWidget> Hands::Nearest(std::string_view target, Vec2 point)
{
    std::optional<VisibleWidget> nearest;
    std::set<const SceneObject*> seen;
    const auto isAnother = [&](const SceneObject& object) {
        if (seen.contains(&object)) {
            return false;
        }
        if (target.starts_with('@')) {
            return object.Name() == target.substr(1);
        }
        const Text* label = object.Find<Text>();
        return label && label->PlainText() == target;
    };
    while (const std::optional<VisibleWidget> widget = WidgetQuery::Find(isAnother)) {
        seen.insert(widget->object);
        // On a tie the first one found stays. Covered widgets count as well, and it is for the
        // caller to refuse them.
        if (!nearest || glm::distance(widget->point, point) < glm::distance(nearest->point, point)) {
            nearest = widget;
        }
    }
    return nearest;
}

}
