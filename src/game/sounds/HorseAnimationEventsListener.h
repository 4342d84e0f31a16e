#pragma once

#include "audio/AudioComponents.h"
#include "game/Prelude.h"

namespace Dustreach {

/// Gives the horse beside it a voice: the clip event "HorseIdleSound" is a snort, or a groan while it is sick.
class HorseAnimationEventsListener final : public AnimationSound {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void HorseIdleSound() const;

    Asset<SoundEffect> _horseIdleSick;
    Asset<SoundEffect> _horseIdleHealthy;
};

}
