#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/PhasedComponent.h"

namespace Engine {

struct ModelAsset;

/// Plays clips on the first `Model` at or below its object: by name, or as a state machine decides.
/// Every call also works while it is inactive. Out of sight it stops posing looping clips, but time and events go on.
class Animator final : public PhasedComponent<Phase::Animation> {
public:
    static constexpr float DefaultFade = AnimatorController::DefaultFade;

    Animator();
    ~Animator() override;

    /// The current clip of a layer has passed the event of that name.
    Event<const std::string&> EventReached;

    // A parameter that the controller doesn't have is ignored, so one script can serve several controllers.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetFloat(std::string_view name, float value);
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    [[nodiscard]] bool GetBool(std::string_view name) { return GetFloat(name) != 0.0f; }
    [[nodiscard]] float GetFloat(std::string_view name);

    /// Goes to the state of that name, or else plays the clip of that name. A loop that is already playing goes on.
    void Play(const std::string& name, float fadeSeconds = 0.0f);
    /// Plays a clip even where a state has its name. The state machine rests until `Play` or `Resume` wakes it.
    void PlayClip(const std::string& name, float fadeSeconds = 0.0f);
    /// Hands back from a clip to the state machine's first state, or to the clip that content set to play.
    void Resume(float fadeSeconds = DefaultFade);
    /// Back to the first state and the first parameter values, as a pooled object needs. Overrides stay.
    void Restart();
    /// The base layer's state, or the clip played by name.
    [[nodiscard]] std::string_view Current();
    /// True once a clip that does not loop has reached its end.
    [[nodiscard]] bool HasFinished();

    /// Plays `replacement` wherever `clip` is asked for, from now on. An empty replacement takes that back.
    void OverrideClip(const std::string& clip, const std::string& replacement);
    void SetUnscaled(bool isUnscaled) { _isUnscaled = isUnscaled; }
    void SetSpeed(float speed) { _speed = std::max(speed, 0.0f); }

    void Describe(Fields& fields) override;

private:
    struct Layer;
    struct Playing;

    void OnEnable() override;
    void OnDisable() override;
    void Step() override;

    /// Both are made on first use, which may come before the component is created.
    Playing& Started();
    [[nodiscard]] std::vector<float>& Values();
    void Enter(Layer& layer, size_t state, float fadeSeconds);
    void StartClip(Layer& layer, const std::string& name, float fadeSeconds);
    void FollowTransitions(Layer& layer);
    [[nodiscard]] bool TryTake(const AnimatorController::Transition& transition, Layer& layer);
    [[nodiscard]] float SpeedOf(const Layer& layer);
    void ShowPose();

    Asset<AnimatorController> _controller;
    std::string _firstClip;
    std::vector<Asset<ModelAsset>> _libraries;
    std::map<std::string, std::string> _overrides;
    float _speed = 1.0f;
    bool _isUnscaled = false;
    bool _restartsWhenDisabled = false;

    std::vector<float> _values;
    std::unique_ptr<Playing> _playing;
};

}
