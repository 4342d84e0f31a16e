#pragma once

#include "engine/core/Frame.h"
#include "engine/scene/Component.h"

namespace Engine {

/// An engine component that works in a phase of its own, rather than in `Update`, while it is enabled.
template <Phase StepPhase>
class PhasedComponent : public Component {
protected:
    void OnEnable() override
    {
        _stepping = Frame::On(StepPhase).Subscribe(this, [this] {
            // Another component's step may have switched this one off since the phase began.
            if (IsActiveAndEnabled()) {
                Guarded([this] { Step(); });
            }
        });
    }

    void OnDisable() override { Frame::On(StepPhase).Unsubscribe(_stepping); }

private:
    virtual void Step() = 0;

    Subscription _stepping = Subscription::None;
};

}
