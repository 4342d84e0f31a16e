#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {
class IModelsHolder;
}

namespace Dustreach::Gameplay {

class CharacterCombatModel;
class CharacterGatheringModel;
class CharacterVisual;

/// Keeps the character dressed in what is equipped, and decides whether it holds its tool, its gun or neither.
class CharacterVisualModel final : public ModelBase {
public:
    explicit CharacterVisualModel(IModelsHolder& models);

    void Dispose() override { EndSubscriptions(); }

private:
    void UpdateVisibility(bool force);

    CharacterGatheringModel& _gathering;
    CharacterCombatModel& _combat;
    Handle<CharacterVisual> _visual;
};

}
