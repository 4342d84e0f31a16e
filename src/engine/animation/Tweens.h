#pragma once

#include "engine/animation/Tween.h"

namespace Engine {

/// Lets a caller name an object by whatever it holds: a reference, a pointer or a handle.
template <typename T>
class ObjectArgument {
public:
    ObjectArgument(T& object)
        : _object(&object)
    {
    }
    ObjectArgument(T* object)
        : _object(object)
    {
    }
    template <std::derived_from<T> U>
    ObjectArgument(const Handle<U>& object)
        : _object(object.Get())
    {
    }

    [[nodiscard]] T* Get() const { return _object; }
    T* operator->() const
    {
        if (!_object) {
            ThrowDeadHandle();
        }
        return _object;
    }

private:
    T* _object;
};

using TweenObject = ObjectArgument<SceneObject>;
using TweenTarget = ObjectArgument<Object>;

/// Something that can be read and written, and so moved by `Tweens::To`, `Punch`, `Shake` and `Jump`.
struct TweenProperty {
    /// A tween ends with its target, so `get` and `set` may hold it by plain pointer. Without a target they are
    /// called only while the tween's owner lives.
    template <typename Get, typename Set>
    TweenProperty(Object* targetObject, Get getter, Set setter)
        : target(targetObject)
        , get([getter] { return TweenValue(getter()); })
        , set([setter](TweenValue value) { setter(value.As<std::decay_t<std::invoke_result_t<Get>>>()); })
    {
    }

    /// One axis of this property, as a single number; the others stay free to change.
    [[nodiscard]] TweenProperty X() const { return Only(0); }
    [[nodiscard]] TweenProperty Y() const { return Only(1); }
    [[nodiscard]] TweenProperty Z() const { return Only(2); }

    Object* target;
    std::function<TweenValue()> get;
    std::function<void(TweenValue)> set;

private:
    [[nodiscard]] TweenProperty Only(int index) const;
};

struct ShakeOptions {
    /// Changes of direction a second.
    int vibrato = 10;
    /// How far, in degrees, each swing may stray from going straight back.
    float randomness = 90.0f;
    bool fadesOut = true;
};

/// Starts tweens. The first argument is always the owner (usually `this`), with which the tween ends.
namespace Tweens {

TweenProperty PositionOf(TweenObject object);
TweenProperty LocalPositionOf(TweenObject object);
TweenProperty ScaleOf(TweenObject object);
/// The local rotation as three angles in degrees, which a tween may take past 360.
TweenProperty AnglesOf(TweenObject object);

Tween To(ActivityOwner owner, TweenProperty property, TweenValue end, float seconds);

/// Hands `set` a float, `Vec2`, `Vec3` or `Color` on its way from `start` to `end`.
template <typename T, typename Set>
Tween Value(ActivityOwner owner, T start, std::type_identity_t<T> end, float seconds, Set set)
{
    return To(owner,
        TweenProperty(
            nullptr, [start] { return start; }, std::move(set)),
        end, seconds);
}

/// Springs out by `strength` and swings back to rest. `elasticity`, from 0 to 1, is how far it swings past rest.
Tween Punch(ActivityOwner owner, TweenProperty property, TweenValue strength, float seconds, int vibrato = 10,
    float elasticity = 1.0f);
/// Rattles by up to `strength` on each axis, and ends where it began.
Tween Shake(ActivityOwner owner, TweenProperty property, TweenValue strength, float seconds, ShakeOptions options = {});
/// Goes to `end` in hops that rise `height` above the straight line.
Tween Jump(ActivityOwner owner, TweenProperty property, TweenValue end, float height, float seconds, int hops = 1);

// Short forms for scene objects.

Tween Move(ActivityOwner owner, TweenObject object, Vec3 position, float seconds);
Tween MoveLocal(ActivityOwner owner, TweenObject object, Vec3 localPosition, float seconds);
Tween Scale(ActivityOwner owner, TweenObject object, TweenValue scale, float seconds);
/// Turns the shortest way to these local angles.
Tween Rotate(ActivityOwner owner, TweenObject object, Vec3 degrees, float seconds);
/// Turns by these angles, however many full turns that is.
Tween RotateBy(ActivityOwner owner, TweenObject object, Vec3 degrees, float seconds);

/// An empty sequence: tweens and callbacks laid out in time and played as one tween.
///
///     _show = Tweens::Sequence(this)
///                 .Append(Tweens::Scale(this, card, 1.0f, 0.3f).From(0.0f))
///                 .AppendInterval(-0.1f)
///                 .AppendCallback([this] { _sparks->Play(); })
///                 .Unscaled();
Tween Sequence(ActivityOwner owner);

/// Ends every tween of a target. A component stands for its scene object.
void Kill(TweenTarget target);
void CompleteAndKill(TweenTarget target);
/// Ends every tween that was `Named` so.
void Kill(std::string_view id);
[[nodiscard]] bool IsPlaying(std::string_view id);
[[nodiscard]] bool IsPlaying(TweenTarget target);

}

}
