#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach::Gameplay {
class InputModel;
}

namespace Dustreach {

enum class TutorialType { None, Input };

struct TutorialModelData final : ModelDataBase {
    TutorialModelData()
        : ModelDataBase(DataGroup::TutorialModel)
    {
        Keep("WasInputTutorialShown", wasInputTutorialShown);
    }

    bool wasInputTutorialShown = false;
};

/// Teaches the joystick, once: the hint stays until a little after the player's first move.
class TutorialModel final : public ModelBase, public IUpdateListener {
public:
    static constexpr float InputTutorialDuration = 3.0f;

    explicit TutorialModel(Gameplay::InputModel& input)
        : _input(input)
    {
    }

    Event<TutorialType> TutorialStarted;
    /// With the tutorial that is current afterwards, which is `None`.
    Event<TutorialType> TutorialCompleted;

    [[nodiscard]] TutorialType CurrentTutorial() const { return _currentTutorial; }
    void TryShowInputTutorial();

    ModelDataBase& SaveableData() override { return _data; }
    void Update() override;

private:
    const Gameplay::InputModel& _input;
    TutorialModelData _data;
    TutorialType _currentTutorial = TutorialType::None;
    /// On the session clock; empty until the first input.
    std::optional<float> _endTime;
};

}
