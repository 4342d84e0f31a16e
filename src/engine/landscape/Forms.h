#pragma once

#include "engine/landscape/Area.h"
#include "engine/render/Mesh.h"

// The few flat-shaded forms that the landscape rules build with.
namespace Engine {

/// A colour made lighter or darker, as opaque as it was.
[[nodiscard]] Color Shaded(Color color, float factor);
/// The same by a chance amount of up to `spread` either way.
[[nodiscard]] Color Varied(Color color, RandomStream& random, float spread = 0.06f);

/// The corners of a level slice through a solid, clockwise from above.
using Slice = std::vector<Vec3>;

/// How far the corners of a rough slice reach from its centre, at most, as a share of its radius.
constexpr float RoughSliceReach = 1.08f;
/// An uneven polygon on the ground.
[[nodiscard]] Slice RoughSlice(Vec2 center, float radius, int corners, RandomStream& random);
/// The slice grown or shrunk about its middle, at another height.
[[nodiscard]] Slice Resized(Slice slice, float scale, float height);
/// The sides between two slices, with a colour for the foot and one for the top.
void AddSides(Mesh& mesh, const Slice& lower, const Slice& upper, Color lowerColor, Color upperColor);
void AddTop(Mesh& mesh, const Slice& slice, Color color);

/// A squared timber from one point to another; `section` is its width and its height.
void AddBeam(Mesh& mesh, Vec3 from, Vec3 to, Vec2 section, Color color);
void AddPebble(Mesh& mesh, Vec2 place, float radius, Color color, RandomStream& random);
/// A few blades of grass that sway.
void AddTuft(Mesh& mesh, Vec2 place, float height, Color color, RandomStream& random);

}
