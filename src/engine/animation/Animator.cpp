/*
 * Plays a model's clips, either by name or as layers of state machines that a controller
 * describes. Started builds the skeleton and layers on first use, and again when the skeleton is
 * no longer current, so code reaches them through it. Each Step follows transitions, advances the
 * blenders, shows the pose if needed and only then raises events. Parameter values are kept apart
 * from that playing state, so they outlive a rebuilt skeleton and are reset by Restart alone.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ClipBlender.h"

namespace Engine {

using Test = AnimatorController::Test;
using Transition = AnimatorController::Transition;

// One layer's running state: its place in the state machine, and the blender that plays its clips
// on the bones of the mask.
struct Animator::Layer {
    /// Null without a controller.
    const AnimatorController::Layer* machine = nullptr;
    std::vector<bool> mask;
    /// None while a clip plays by name.
    std::optional<size_t> state;
    ClipBlender blender;
};

struct Animator::Playing {
    [[nodiscard]] Layer& Base() { return layers.front(); }

    // Overrides are followed one step only: with a to b and b to c, asking for a gives b. Null for
    // an empty name.
    [[nodiscard]] const Skeleton::BoundClip* FindClip(
        const std::string& name, const std::map<std::string, std::string>& overrides)
    {
        const auto replaced = overrides.find(name);
        return name.empty() ? nullptr : skeleton.FindClip(replaced != overrides.end() ? replaced->second : name);
    }

    Skeleton skeleton;
    std::vector<Layer> layers;
    /// Kept only for its memory.
    Skeleton::Pose pose;
};

// Defined here because destroying the playing state needs the full type of Playing.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields)
{
    fields.Optional("controller", _controller);
    fields.Optional("play", _firstClip);
    fields.Optional("clipsFrom", _libraries);
    fields.Optional("overrides", _overrides);
    fields.Optional("speed", _speed).AtLeast(0.0);
    fields.Optional("unscaled", _isUnscaled);
    fields.Optional("restarts", _restartsWhenDisabled);
}

// A name that the controller doesn't have is ignored, as is any name without a controller;
// GetFloat gives 0 for these.
void Animator::SetFloat(std::string_view name, float value)
{
    if (const auto parameter = _controller ? _controller->FindParameter(name) : std::nullopt) {
        Values()[*parameter] = value;
    }
}

float Animator::GetFloat(std::string_view name)
{
    const auto parameter = _controller ? _controller->FindParameter(name) : std::nullopt;
    return parameter ? Values()[*parameter] : 0.0f;
}

// Filled with the parameters' first values on first use, and again after Restart has cleared it.
// The controller must be set, so callers look the parameter up first.
std::vector<float>& Animator::Values()
{
    if (_values.empty()) {
        for (const AnimatorController::Parameter& parameter : _controller->parameters) {
            _values.push_back(parameter.firstValue);
        }
    }
    return _values;
}

Animator::Playing& Animator::Started()
{
    if (_playing && _playing->skeleton.IsCurrent()) {
        return *_playing;
    }
    auto* model = Host().FindInChildren<Model>(Inactive::Include);
    if (!model || !model->GetAsset()) {
        throw ContentError(fmt::format("{}: an Animator needs a Model at or below its object", Host().Path()));
    }
    // Assigned before any layer is added, because Enter and StartClip look their clips up through
    // _playing.
    _playing = std::make_unique<Playing>(Playing{Skeleton(*model, _libraries)});
    if (_controller) {
        for (const AnimatorController::Layer& machine : _controller->layers) {
            Enter(_playing->layers.emplace_back(Layer{&machine, _playing->skeleton.MaskOf(machine.bones)}), 0, 0.0f);
        }
    } else {
        StartClip(_playing->layers.emplace_back(Layer{nullptr, _playing->skeleton.MaskOf({})}), _firstClip, 0.0f);
    }
    return *_playing;
}

// Prefers a state of the base layer and falls back to a clip of that name. A looping state that is
// already current goes on undisturbed, so this may be called in every frame; one that plays once
// starts over.
void Animator::Play(const std::string& name, float fadeSeconds)
{
    Layer& base = Started().Base();
    const std::optional<size_t> state = base.machine ? base.machine->FindState(name) : std::nullopt;
    if (!state) {
        PlayClip(name, fadeSeconds);
    } else if (state != base.state || !base.blender.IsLooping()) {
        Enter(base, *state, fadeSeconds);
        ShowPose();
    }
}

void Animator::PlayClip(const std::string& name, float fadeSeconds)
{
    Layer& base = Started().Base();
    // Without a state the layer follows no transitions, so the clip stays until Play names a state
    // or Resume is called.
    base.state.reset();
    if (name != base.blender.CurrentName() || !base.blender.IsLooping()) {
        StartClip(base, name, fadeSeconds);
        ShowPose();
    }
}

// Returns from a clip played by name to the controller's first state, or to the first clip without
// a controller. Does nothing while a state is current.
void Animator::Resume(float fadeSeconds)
{
    Layer& base = Started().Base();
    if (!base.machine) {
        PlayClip(_firstClip, fadeSeconds);
    } else if (!base.state) {
        Enter(base, 0, fadeSeconds);
    }
}

void Animator::Restart()
{
    _values.clear();
    if (_playing) {
        // The next skeleton won't know which bones this one has moved.
        _playing->skeleton.Apply(_playing->skeleton.RestPose());
        _playing.reset();
    }
}

std::string_view Animator::Current()
{
    const Layer& base = Started().Base();
    return base.state ? base.machine->states[*base.state].first : base.blender.CurrentName();
}

bool Animator::HasFinished()
{
    const ClipBlender& blender = Started().Base().blender;
    return blender.HasEnded() && !blender.IsLooping();
}

void Animator::OverrideClip(const std::string& clip, const std::string& replacement)
{
    // An empty replacement maps the clip to itself, which undoes an earlier override.
    _overrides[clip] = replacement.empty() ? clip : replacement;
    if (_playing) {
        for (Layer& layer : Started().layers) {
            layer.blender.Rebind([this](const std::string& name) { return _playing->FindClip(name, _overrides); });
        }
    }
}

void Animator::OnEnable()
{
    PhasedComponent::OnEnable();
    // Now, because this frame's animation phase may be over, and the rest pose must never show.
    ShowPose();
}

void Animator::OnDisable()
{
    PhasedComponent::OnDisable();
    if (_restartsWhenDisabled) {
        Restart();
    }
}

void Animator::Enter(Layer& layer, size_t state, float fadeSeconds)
{
    layer.state = state;
    StartClip(layer, *layer.machine->states[state].second.clip, fadeSeconds);
}

// The blender is given the original name along with the clip found for it, so that Rebind can look
// it up again when the overrides change.
void Animator::StartClip(Layer& layer, const std::string& name, float fadeSeconds)
{
    layer.blender.Start(name, _playing->FindClip(name, _overrides), fadeSeconds);
}

void Animator::Step()
{
    // At zero speed or in a paused game nothing below runs, so triggers set meanwhile wait for the
    // next step that has time.
    const float seconds = (_isUnscaled ? Time::UnscaledDelta() : Time::Delta()) * _speed;
    if (seconds <= 0.0f) {
        return;
    }
    Playing& playing = Started();
    std::vector<std::string> events;
    bool isLooping = false;
    bool isChanging = false;
    for (Layer& layer : playing.layers) {
        // Comes before Advance, so a state entered now already plays for this step's time.
        FollowTransitions(layer);
        // A clip that plays once may carry the model into view, or leave it in a lasting pose, so it is always shown.
        (layer.blender.IsLooping() ? isLooping : isChanging) |= !layer.blender.IsSettled();
        layer.blender.Advance(seconds, SpeedOf(layer), events);
    }
    // A looping clip out of sight still advances and gives its events; only the work of posing the
    // bones is saved.
    if (isChanging || (isLooping && playing.skeleton.MayBeSeen())) {
        ShowPose();
    }
    // Last, so that listeners find the pose of the event, and may do to the animator whatever they like.
    for (const std::string& event : events) {
        // Asked again for each event, since a listener may have disabled the animator.
        if (IsActiveAndEnabled()) {
            EventReached.Raise(event);
        }
    }
}

// Takes at most one transition a step, trying those from any state before the current state's own,
// each in listed order.
void Animator::FollowTransitions(Layer& layer)
{
    if (!layer.state) {
        return;
    }
    for (const Transition& transition : layer.machine->fromAny) {
        // A bool that stays true would begin its state again in every frame.
        if (transition.state == layer.state
            && std::ranges::count(transition.tests, Test::Kind::Triggered, &Test::kind) == 0) {
            continue;
        }
        if (TryTake(transition, layer)) {
            return;
        }
    }
    for (const Transition& transition : layer.machine->states[*layer.state].second.transitions) {
        if (TryTake(transition, layer)) {
            return;
        }
    }
}

bool Animator::TryTake(const Transition& transition, Layer& layer)
{
    std::vector<float>& values = Values();
    const auto holds = [&](const Test& test) {
        switch (test.kind) {
        // A trigger is a float like the others and is compared with its threshold too; what sets
        // it apart is being cleared once used.
        case Test::Kind::Triggered:
        case Test::Kind::Above: return values[test.parameter] > test.threshold;
        case Test::Kind::Below: return values[test.parameter] < test.threshold;
        case Test::Kind::ClipEnded: break;
        }
        return layer.blender.HasEnded();
    };
    // Triggers are cleared only when all tests hold. If a trigger is set but a test for above 0.5
    // finds 0.3, the trigger stays set for a later step. The layers share the values, so a trigger
    // used by one layer is gone for those after it.
    if (!std::ranges::all_of(transition.tests, holds)) {
        return false;
    }
    for (const Test& test : transition.tests) {
        if (test.kind == Test::Kind::Triggered) {
            values[test.parameter] = 0.0f;
        }
    }
    // The fade belongs to the state being entered, not to the one left.
    Enter(layer, transition.state, layer.machine->states[transition.state].second.fade);
    return true;
}

// A state speed of 1.5 with its parameter at 2 gives 3; a negative parameter counts as 0, so the
// clip stands still and never runs backwards. Clips played by name have speed 1.
float Animator::SpeedOf(const Layer& layer)
{
    if (!layer.state) {
        return 1.0f;
    }
    const AnimatorController::State& state = layer.machine->states[*layer.state].second;
    return state.speedParameter.empty() ? state.speed : state.speed * std::max(GetFloat(state.speedParameter), 0.0f);
}

void Animator::ShowPose()
{
    Playing& playing = Started();
    // Starts from the rest pose each time, so nothing of the last pose remains; the layers then go
    // over it in order, later ones on top.
    playing.pose = playing.skeleton.RestPose();
    for (const Layer& layer : playing.layers) {
        layer.blender.LayOver(playing.pose, layer.mask, playing.skeleton);
    }
    playing.skeleton.Apply(playing.pose);
}

}
