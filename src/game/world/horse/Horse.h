#pragma once

#include "game/Prelude.h"

namespace Dustreach::Gameplay {

class Health;

/// Shows the story's horse as `HorseModel` has it. Its `Health` and `Animator` are the components beside it.
class Horse final : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Health& GetHealth() const;
    [[nodiscard]] bool IsSick() const;

    /// Fills its health.
    void Init(float maxHealth, bool hasBags);
    void ActivateBags(bool hasBags) const;
    /// A negative damage heals.
    void ApplyDamage(float damage);

private:
    Handle<SceneObject> _bags;
    Handle<SceneObject> _sickState;
};

}
