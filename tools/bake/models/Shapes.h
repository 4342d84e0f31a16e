#pragma once

#include "bake/models/Mesh.h"

#include <optional>

namespace Bake::Shapes {

/// A colour for the stretch of a lathe or tube that ends at a point; without one it is painted later.
using StretchColor = std::optional<vec3>;

struct ProfilePoint {
    vec2 radii;
    float y;
    float forward = 0.0f;
    StretchColor color = {};
};

struct LatheOptions {
    int sides;
    float arc = 360.0f;
    /// From 0 for a circle towards 1 for a square.
    float squareness = 0.0f;
};

struct PathPoint {
    vec3 position;
    float radius;
    StretchColor color = {};
};

/// Stands on the origin.
Mesh Box(vec3 size, float bevel);
Mesh Hull(const std::vector<vec3>& points);
Mesh Lathe(std::vector<ProfilePoint> profile, const LatheOptions& options);
Mesh Prism(std::vector<vec2> outline, float depth, float bevel);
/// Draws a cross-section, scaled by each point's radius, along a path.
Mesh Sweep(const std::vector<vec2>& section, const std::vector<PathPoint>& path);

std::vector<vec2> Circle(int sides);
/// A curve through the same points, with each stretch in that many pieces.
std::vector<PathPoint> Rounded(const std::vector<PathPoint>& path, int pieces);

}
