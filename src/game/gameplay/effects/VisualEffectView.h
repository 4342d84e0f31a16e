#pragma once

#include "game/Prelude.h"

namespace Dustreach::Gameplay {

/// Marks the top of an effect's template. Its particles play whenever the pool hands it out.
class VisualEffectView : public Component {};

/// Shows one of its states, drawn anew for each use.
class RandomizedVisualEffect final : public VisualEffectView {
public:
    void Describe(Fields& fields) override { fields.Add("states", _states); }

private:
    void OnEnable() override
    {
        const int chosen = Random::Cosmetic().Range(0, static_cast<int>(_states.size()));
        for (int index = 0; index < std::ssize(_states); ++index) {
            _states[index]->SetActive(index == chosen);
        }
    }

    std::vector<Handle<SceneObject>> _states;
};

/// Draws the `LineRenderer` beside it from the effect's position to its secondary one.
class ProjectileVisualEffect final : public VisualEffectView {};

}
