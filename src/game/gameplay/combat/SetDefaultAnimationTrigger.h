#pragma once

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

namespace Dustreach::Gameplay {

/// Sets an animator's trigger whenever its object is switched on.
class SetDefaultAnimationTrigger final : public Component {
public:
    void Describe(Fields& fields) override
    {
        fields.Add("animator", _animator);
        fields.Add("trigger", _trigger);
    }

private:
    void OnEnable() override { _animator->SetTrigger(_trigger); }

    Handle<Animator> _animator;
    std::string _trigger;
};

}
