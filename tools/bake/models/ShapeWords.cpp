/*
 * Reads the arguments of each shape word in a recipe and builds its mesh. ShapeWords ties the
 * words to functions that take positional values and named options from Arguments, fill in
 * defaults, and leave most of the geometry to Shapes. Round solids become a profile for
 * Shapes::Lathe, and tubes and beams a section swept along a path. Boulders are hulls of random
 * points, which use up rolls of the scope's dice. Bones and sockets yield a mesh with a single
 * node and no faces.
 */
#include "bake/models/Lettering.h"
#include "bake/models/Shapes.h"
#include "bake/models/Vocabulary.h"

#include <algorithm>
#include <glm/gtx/component_wise.hpp>
#include <glm/gtx/transform.hpp>

namespace Bake {

namespace {

using Shapes::PathPoint;
using Shapes::ProfilePoint;

constexpr int DefaultSides = 8;
constexpr float LargestDefaultBevel = 0.035f;
/// A box thinner than this has no bevel unless it is given one, but in a model that is seen from near by.
constexpr float ThinnestBevelled = 0.2f;
constexpr float GoldenAngle = 2.39996323f;

Shapes::LatheOptions ReadLatheOptions(Arguments& arguments, int sides = DefaultSides)
{
    return {arguments.CountOr("n", sides, 1), arguments.OptionOr("arc", 360.0f), arguments.OptionOr("sq", 0.0f)};
}

/// Reads a list of points. A colour between two of them goes to those before it; one at the end is left to be read.
template <class ReadPoint>
auto ReadColoredPoints(Arguments& arguments, ReadPoint readPoint)
{
    std::vector points = {readPoint()};
    while (!arguments.Peek().empty()) {
        if (!arguments.HasColor()) {
            points.push_back(readPoint());
            continue;
        }
        // A colour at the very end is not consumed, so the caller's caller still finds it among
        // the arguments.
        if (arguments.IsLast()) {
            break;
        }
        const vec3 color = arguments.Color();
        for (auto& point : points) {
            // Points that already have a colour keep it, so each colour reaches back only as far
            // as the one before.
            point.color = point.color.value_or(color);
        }
    }
    if (points.size() < 2) {
        arguments.GetLine().Mismatch("at least two points", "");
    }
    return points;
}

Mesh Box(Arguments& arguments)
{
    const vec3 size = arguments.Size();
    const float thickness = glm::compMin(size);
    // A thin box's own bevel spans a pixel or two in the world's view, and costs 32 of its 44 triangles.
    const bool isSharp = thickness < ThinnestBevelled && !arguments.GetScope().isSeenUpClose;
    // The cap takes over from a thickness of about 0.194, so every default bevel outside close-up
    // models is 0.035. Close up, a box 0.1 thick gets 0.018.
    const float bevel = arguments.OptionOr("b", isSharp ? 0.0f : std::min(thickness * 0.18f, LargestDefaultBevel));
    // Keeps the bevels of opposite sides from meeting: a thickness of 0.1 allows 0.048 at most,
    // which leaves a flat strip of 0.004.
    return Shapes::Box(size, std::min(bevel, thickness * 0.48f));
}

Mesh Slab(Arguments& arguments)
{
    return Shapes::Box(arguments.Size(), 0.0f);
}

Mesh Tile(Arguments& arguments)
{
    const vec2 half = arguments.Pair() / 2.0f;
    Mesh mesh;
    // One face without a back, centred on the origin and wound to look along positive z.
    mesh.AddFace({{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}});
    return mesh;
}

Mesh Cylinder(Arguments& arguments)
{
    const auto size = arguments.Numbers(2, 3, "r,h or r,h,top r");
    const vec2 bottom(size[0]);
    // A third number is the radius at the top; without it the sides are straight.
    const vec2 top(size.size() == 3 ? size[2] : size[0]);
    const float bevel = arguments.OptionOr("b", 0.0f);
    // The outer two rings are drawn in by the bevel. Without one, they coincide with their
    // neighbours.
    return Shapes::Lathe({{bottom - bevel, 0.0f}, {bottom, bevel}, {top, size[1] - bevel}, {top - bevel, size[1]}},
        ReadLatheOptions(arguments));
}

Mesh Cone(Arguments& arguments)
{
    const auto size = arguments.Numbers(2, 2, "r,h");
    // The upper ring has no radius, so all its points meet in the tip.
    return Shapes::Lathe({{vec2(size[0]), 0.0f}, {vec2(0.0f), size[1]}}, ReadLatheOptions(arguments));
}

/// The part of an ellipsoid above a latitude.
Mesh Sphere(Arguments& arguments, float lowest)
{
    const vec3 radii = arguments.Size();
    const auto options = ReadLatheOptions(arguments);
    const float span = 90.0f - lowest;
    // Makes bands about as tall as the sides are wide. Eight sides give a ball 9 * 180 / 360 =
    // 4.5, so 5 bands, and a dome 2.25, so 3.
    const float bands = std::ceil(static_cast<float>(options.sides + 1) * span / 360.0f);
    std::vector<ProfilePoint> profile;
    for (float band = 0.0f; band <= bands; ++band) {
        const float latitude = glm::radians(lowest + span * band / bands);
        profile.push_back({vec2(radii.x, radii.z) * std::cos(latitude), radii.y * std::sin(latitude)});
    }
    return Shapes::Lathe(profile, options);
}

Mesh Torus(Arguments& arguments)
{
    const auto radii = arguments.Numbers(2, 2, "R,r");
    std::vector<ProfilePoint> profile;
    for (const vec2& point : Shapes::Circle(arguments.CountOr("m", 4, 3))) {
        profile.push_back({vec2(radii[0] + point.x * radii[1]), point.y * radii[1]});
    }
    // Repeating the first point closes the loop. Otherwise Shapes::Lathe would take it for an open
    // profile and add lids, or run it to the axis.
    profile.push_back(profile.front());
    return Shapes::Lathe(profile, ReadLatheOptions(arguments, 12));
}

Mesh Lathe(Arguments& arguments)
{
    const auto profile = ReadColoredPoints(arguments, [&] {
        const auto point = arguments.Numbers(2, 4, "r,y or rx,y,rz[,dz]");
        // "1,2" is a round ring of radius 1 at height 2; "1,2,3" is an oval one, 1 wide and 3 deep
        // from its middle. A fourth number shifts the ring along z.
        return ProfilePoint{{point[0], point[point.size() > 2 ? 2 : 0]}, point[1], point.size() > 3 ? point[3] : 0.0f};
    });
    return Shapes::Lathe(profile, ReadLatheOptions(arguments));
}

Mesh Prism(Arguments& arguments)
{
    const float depth = arguments.Number();
    std::vector<vec2> outline;
    // Goes on asking until there are three points, the fewest that enclose an area.
    while (arguments.HasValue() || outline.size() < 3) {
        const auto point = arguments.Numbers(2, 2, "x,y");
        outline.emplace_back(point[0], point[1]);
    }
    return Shapes::Prism(outline, depth, arguments.OptionOr("b", 0.0f));
}

/// The section is scaled by `size`, except at points that have their own.
Mesh Sweep(Arguments& arguments, const std::vector<vec2>& section, float size)
{
    const auto path = ReadColoredPoints(arguments, [&] {
        const auto point = arguments.Numbers(3, 4, "x,y,z or x,y,z,r");
        return PathPoint{{point[0], point[1], point[2]}, point.size() == 4 ? point[3] : size};
    });
    // Shapes::Sweep normalizes the step between neighbours, and a step of no length has no
    // direction. Points further apart in the list may coincide.
    if (std::ranges::adjacent_find(path, {}, &PathPoint::position) != path.end()) {
        arguments.GetLine().Fail("two points in a row are the same");
    }
    // A curve of 1 keeps the path's corners as they are.
    return Shapes::Sweep(section, Shapes::Rounded(path, arguments.CountOr("curve", 1, 1)));
}

Mesh Tube(Arguments& arguments)
{
    const float radius = arguments.Number();
    // The section has a radius of 1, so the scale along the path is the tube's radius.
    return Sweep(arguments, Shapes::Circle(arguments.CountOr("n", 6, 3)), radius);
}

Mesh Beam(Arguments& arguments)
{
    const vec2 size = arguments.Pair();
    // Scaled to a width of 1, since Sweep multiplies by the width again: 0.2 by 0.1 gives halves
    // of 0.5 and 0.25, which come out as 0.1 and 0.05. A point's own fourth number is therefore
    // the width there, and the height keeps its proportion.
    const vec2 half = size / size.x / 2.0f;
    return Sweep(arguments, {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, size.x);
}

Mesh Hull(Arguments& arguments)
{
    std::vector<vec3> points;
    while (arguments.HasValue() || points.size() < 3) {
        points.push_back(arguments.Point());
    }
    return Shapes::Hull(points);
}

/// A random solid that fills a box about the origin, flattened below `floor` (its radius counts as 1).
Mesh Boulder(Arguments& arguments, vec3 size, float floor)
{
    const int count = arguments.CountOr("n", 14, 5);
    const float roughness = arguments.OptionOr("rough", 0.2f);
    Dice& dice = *arguments.GetScope().dice;
    // Takes one roll here and three for each point, so another count also changes what later
    // random words get.
    const float start = dice.Signed() * glm::pi<float>();
    std::vector<vec3> points;
    for (int i = 0; i < count; ++i) {
        // Spaces the points evenly in height, from 0.929 down to -0.929 for 14 of them, while the
        // golden angle spreads them around the axis.
        const float y = 1.0f - (2.0f * static_cast<float>(i) + 1.0f) / static_cast<float>(count);
        const float angle = start + GoldenAngle * static_cast<float>(i);
        const float radius = std::sqrt(1.0f - y * y);
        const vec3 point =
            vec3(std::sin(angle) * radius, y, std::cos(angle) * radius) + dice.SignedVector() * roughness;
        // Points below the floor are lifted onto it and form a flat underside. The -2 that "lump"
        // passes is out of reach at the default roughness.
        points.emplace_back(point.x, std::max(point.y, floor), point.z);
    }
    Mesh mesh = Shapes::Hull(points);
    const Bounds bounds = mesh.GetBounds();
    // The matrix on the right works first: centre the hull, then stretch it to fill the box
    // exactly, whatever the roughness did.
    mesh.Transform(scale(size / bounds.Size()) * translate(-bounds.Center()));
    return mesh;
}

Mesh Rock(Arguments& arguments)
{
    const vec3 size = arguments.Size();
    Mesh mesh = Boulder(arguments, size, -0.1f);
    // Boulder centres its solid on the origin; this sets it on the ground, where "lump" stays
    // centred.
    mesh.Transform(translate(vec3(0.0f, size.y / 2.0f, 0.0f)));
    return mesh;
}

Mesh Text(Arguments& arguments)
{
    std::string text = arguments.Word("a text");
    // A word that names a text variable stands for its contents; any other is lettered as it is.
    if (const auto* variable = arguments.GetScope().Find<std::string>(text)) {
        text = *variable;
    }
    const float height = arguments.OptionOr("h", 0.3f);
    // The depth is divided by the height because the scaling below multiplies it again: 0.06 at a
    // height of 0.3 goes in as 0.2.
    auto mesh = Lettering(text, arguments.OptionOr("d", 0.0f) / height);
    if (!mesh) {
        arguments.GetLine().Mismatch("capitals, digits and _.-+!?'$", text);
    }
    const float width = mesh->GetBounds().Size().x;
    // The option "w" is a limit: wider text is squeezed in x alone, and narrower text is never
    // stretched. Letters 4 wide at a height of 0.3 take 1.2, so a limit of 0.6 halves the x scale
    // to 0.15.
    mesh->Transform(scale(vec3(std::min(height, arguments.OptionOr("w", height * width) / width), height, height)));
    return *mesh;
}

Mesh MakeNode(Arguments& arguments, bool isBone)
{
    const std::string name = arguments.Word("a name");
    // The second name is optional, and an empty one stands for no bone given.
    return {{}, {{name, arguments.HasValue() ? arguments.Word("a bone") : "", isBone}}};
}

}

const Vocabulary<Mesh(Arguments&)>& ShapeWords()
{
    static const Vocabulary<Mesh(Arguments&)> words = {
        {"box", Box},
        {"slab", Slab},
        {"tile", Tile},
        {"cyl", Cylinder},
        {"cone", Cone},
        {"ball", [](Arguments& arguments) { return Sphere(arguments, -90.0f); }},
        {"dome", [](Arguments& arguments) { return Sphere(arguments, 0.0f); }},
        {"torus", Torus},
        {"lathe", Lathe},
        {"prism", Prism},
        {"tube", Tube},
        {"beam", Beam},
        {"hull", Hull},
        {"rock", Rock},
        {"lump", [](Arguments& arguments) { return Boulder(arguments, arguments.Size(), -2.0f); }},
        {"text", Text},
        {"bone", [](Arguments& arguments) { return MakeNode(arguments, true); }},
        {"socket", [](Arguments& arguments) { return MakeNode(arguments, false); }},
    };
    return words;
}

}
