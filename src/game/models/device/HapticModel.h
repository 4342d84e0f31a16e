#pragma once

#include "engine/platform/Haptics.h"
#include "game/models/ModelBase.h"

namespace Dustreach {

struct HapticData final : ModelDataBase {
    HapticData()
        : ModelDataBase(DataGroup::HapticModel)
    {
        Keep("IsHapticEnabled", isHapticEnabled);
    }

    bool isHapticEnabled = true;
};

/// Vibration, and the player's switch for it.
class HapticModel final : public ModelBase {
public:
    static constexpr HapticPreset DefaultPreset = HapticPreset::Selection;

    [[nodiscard]] bool IsHapticEnabled() const { return _data.isHapticEnabled; }
    void ToggleHaptic();

    void Play(HapticPreset preset = DefaultPreset);
    /// For what repeats quickly, such as a dragged slider: most calls are skipped.
    void PlayWithCooldown(HapticPreset preset = DefaultPreset);

    [[nodiscard]] ModelDataBase& SaveableData() override { return _data; }

private:
    void OnDataLoaded() override { UpdateHaptics(); }
    void UpdateHaptics() const;

    HapticData _data;
    float _nextAvailableSliderHapticTime = 0.0f;
};

}
