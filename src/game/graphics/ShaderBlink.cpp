/*
 * Blends all the object's materials toward white and back, in step, within one sequence from the
 * base class.
 */
#include "game/graphics/ShaderBlink.h"

#include "engine/render/Material.h"

namespace Dustreach {

namespace {

constexpr float PeakShare = 0.8f;
constexpr float CycleSeconds = 0.3f;

}

void ShaderBlink::Blink(int cyclesCount)
{
    const Tween sequence = BeginSequence(Color::White());
    for (const Handle<Material>& material : CachedMaterials()) {
        // Blink(4) goes up, down, up and down at 0.3 seconds each, so 1.2 seconds for however many
        // materials.
        sequence.Join(Tweens::To(this, BlendShareOf(*material), PeakShare, CycleSeconds)
                          .Eased(Ease::OutQuad)
                          .Loops(cyclesCount, LoopKind::Yoyo)
                          .OnComplete([this] { BlinkEnded.Raise(); }));
    }
}

}
