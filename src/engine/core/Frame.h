#pragma once

#include "engine/core/Event.h"

namespace Engine {

/// The steps of a frame, in the order in which they run.
enum class Phase {
    Deliver, ///< Results from other threads, and scene loads.
    Input,   ///< Pointer and key events reach the widgets.
    Physics, ///< Rigid bodies and trigger contacts.
    Update,  ///< Components' `OnStart` and `Update`.
    Think,   ///< Behaviour trees.
    Tweens,
    Routines,   ///< Routines and delayed calls.
    Animation,  ///< Animators and timelines.
    Cameras,    ///< Virtual cameras place the real one, so that `LateUpdate` sees where it will draw from.
    LateUpdate, ///< Components' `LateUpdate`.
    Effects,    ///< Particles, trails and billboards.
    Layout,
    Visibility,
    Sound,
    EndOfFrame, ///< After this, what was destroyed is freed. Drawing happens between frames.
};

/// How an engine system takes part in the frame. It is a `PerRun` object that subscribes in its constructor:
///
///     Frame::On(Phase::Tweens).Subscribe(this, &TweenSystem::Step);
class Frame {
public:
    [[nodiscard]] static Event<>& On(Phase phase);
};

}
