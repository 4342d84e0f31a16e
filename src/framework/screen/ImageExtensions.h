#pragma once

#include "engine/widgets/Image.h"

namespace Orvo {

/// Puts a cap, a sibling of the image, on the moving end of its clockwise fill.
inline void AttachCurvedEdge(const Engine::Image& fillingImage, Engine::RectTransform& curvedEdge)
{
    using namespace Engine;
    const float radius = (fillingImage.Transform().Height() - curvedEdge.Height()) / 2.0f;
    const Vec3 offset = AngleAxis(-360.0f * fillingImage.FillAmount(), Axis::Forward) * (Axis::Up * radius);
    curvedEdge.Host().SetLocalPosition(fillingImage.Host().LocalPosition() + offset);
    curvedEdge.Host().SetLocalRotation(
        LookRotation(-Axis::Forward, AngleAxis(-90.0f, Axis::Forward) * Normalized(offset)));
}

}
