/*
 * Starts every material near the full flash colour and fades them together back to their own.
 */
#include "game/graphics/ShaderFlash.h"

#include "engine/render/Material.h"

namespace Dustreach {

namespace {

constexpr float PeakShare = 0.9f;
constexpr float FadeSeconds = 0.2f;

}

void ShaderFlash::Flash(Color color)
{
    const Tween sequence = BeginSequence(color);
    for (const Handle<Material>& material : CachedMaterials()) {
        // Begins at 0.9 at once, without a fade in.
        sequence.Join(Tweens::To(this, BlendShareOf(*material), 0.0f, FadeSeconds).From(PeakShare).Eased(Ease::InSine));
    }
}

}
