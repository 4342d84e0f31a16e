/*
 * Fits a box collider to the bounds of its object's model once, on creation, with width and depth
 * scaled by the share.
 */
#include "engine/landscape/Solid.h"

#include "engine/physics/Collider.h"
#include "engine/render/Model.h"

namespace Engine {

namespace {

/// Even a low thing is walked around rather than stepped onto.
constexpr float LowestHeight = 1.0f;

}

void Solid::Describe(Fields& fields)
{
    fields.Optional("share", _share).AtLeast(0.01).AtMost(1.5);
}

void Solid::OnCreate()
{
    const Bounds& bounds = Host().Get<Model>().GetAsset()->bounds;
    const float height = std::max(bounds.max.y, LowestHeight);
    BoxCollider& box = Host().GetOrAdd<BoxCollider>();
    box.SetSize(Flat(bounds.Size()) * _share + Axis::Up * height);
    // Half the height puts the box's base at 0: a model 0.4 high gets a box 1 high, centred at
    // 0.5.
    box.SetCenter(Flat(bounds.Center()) + Axis::Up * height * 0.5f);
}

}
