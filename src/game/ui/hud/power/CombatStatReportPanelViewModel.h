#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"

namespace Dustreach::UI {

/// A change of the player's combat power.
class CombatStatReportPanelViewModel final : public ViewModel {
public:
    explicit CombatStatReportPanelViewModel(int previousValue)
        : _value(previousValue)
    {
    }

    /// With the value to count from, and the one to count to.
    Event<int, int> ValueChanged;
    Event<> Completed;

    void UpdateValue(int value)
    {
        if (value != _value) {
            ValueChanged.Raise(std::exchange(_value, value), value);
        }
    }
    void HandleAnimationCompleted() { Completed.Raise(); }

private:
    int _value;
};

}
