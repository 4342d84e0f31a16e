#pragma once

#include "ui-core/transitions/UITransitionBase.h"

namespace Orvo::UICore {

/// Finishes inside `Play`. An entity without a transition gets this one.
class UITransitionNone final : public UITransitionBase {
public:
    [[nodiscard]] bool CanPlay(TransitionKind) const override { return true; }

    void Play(FinishCallback finishCallback) override
    {
        if (finishCallback) {
            finishCallback();
        }
    }
};

}
