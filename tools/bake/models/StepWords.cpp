/*
 * Holds the words of the recipe language that change a mesh or give the places of copies. Each
 * word is a function that reads its own values from the arguments, in the order they are written,
 * and then edits the mesh in place or returns matrices. Shape changes work on points through the
 * mesh's bounds, while painting relies on each face's painted flag to leave earlier colours alone.
 * Random words draw from the dice in the scope, so their results depend on the order in which
 * words run.
 */
#include "bake/models/Region.h"
#include "bake/models/Vocabulary.h"

#include <algorithm>
#include <glm/gtx/transform.hpp>
#include <utility>

namespace Bake {

namespace {

// The values index the components of a vec3, so their order must stay x, y, z.
enum Axis { X, Y, Z };

constexpr float NarrowestStripe = 0.005f;
constexpr float GoldenAngle = 137.508f;

mat4 Rotation(vec3 degrees)
{
    return mat4_cast(EulerRotation(degrees));
}

mat4 Yaw(float degrees)
{
    return Rotation({0.0f, degrees, 0.0f});
}

template <Axis axis>
vec3 Along(float amount)
{
    vec3 vector(0.0f);
    vector[axis] = amount;
    return vector;
}

template <Axis axis>
void Move(Mesh& mesh, Arguments& arguments)
{
    mesh.Transform(translate(Along<axis>(arguments.Number())));
}

template <Axis axis>
void Turn(Mesh& mesh, Arguments& arguments)
{
    mesh.Transform(Rotation(Along<axis>(arguments.Number())));
}

// Adds a reflected copy and keeps the original. The scale is -1 on the axis and 1 on the others.
// Only a mirror across x swaps the names of bones and nodes, as that is what turns one side's limb
// into the other's.
template <Axis axis>
void Mirror(Mesh& mesh, Arguments&)
{
    Mesh copy = mesh;
    MarkSolid(copy);
    copy.Transform(scale(vec3(1.0f) - Along<axis>(2.0f)));
    if (axis == X) {
        for (Face& face : copy.faces) {
            std::ranges::transform(face.bones, face.bones.begin(), MirroredName);
        }
        for (Node& node : copy.nodes) {
            node.name = MirroredName(node.name);
            node.parent = MirroredName(node.parent);
        }
    }
    mesh.Append(std::move(copy));
}

void Aim(Mesh& mesh, Arguments& arguments)
{
    // A zero vector has no direction to turn the y axis towards, so it is refused as an input
    // error.
    const vec3 direction = arguments.Point();
    if (direction == vec3(0.0f)) {
        arguments.GetLine().Mismatch("a direction", "0,0,0");
    }
    mesh.Transform(mat4_cast(RotationBetween({0, 1, 0}, direction)));
}

/// `deform` is given each point and its share of the height.
template <class Function>
void DeformByHeight(Mesh& mesh, Function deform)
{
    // Taken once, before any point moves, so that every share refers to the undeformed height.
    const Bounds bounds = mesh.GetBounds();
    mesh.MovePoints([&](vec3 point) { return deform(point, bounds.HeightShare(point)); });
}

// Narrows or widens towards the top, around the line x = z = 0 and not the mesh's centre. With a
// top of 0.5,1 a point halfway up has its x scaled by 0.75.
void Taper(Mesh& mesh, Arguments& arguments)
{
    const vec2 top = arguments.Pair();
    DeformByHeight(mesh, [&](vec3 point, float share) { return point * mix(vec3(1), vec3(top.x, 1, top.y), share); });
}

void Lean(Mesh& mesh, Arguments& arguments)
{
    const auto shift = arguments.Numbers(2, 2, "dx,dz");
    DeformByHeight(mesh, [&](vec3 point, float share) { return point + vec3(shift[0], 0.0f, shift[1]) * share; });
}

void Twist(Mesh& mesh, Arguments& arguments)
{
    const float angle = arguments.Number();
    DeformByHeight(mesh, [&](vec3 point, float share) { return EulerRotation(Along<Y>(angle * share)) * point; });
}

// Adds points between bottom and top, since a deformation can only move points that exist. A
// single layer or a flat mesh needs no cuts.
void SliceInLayers(Mesh& mesh, int layers)
{
    const Bounds bounds = mesh.GetBounds();
    if (layers > 1 && bounds.Size().y > 0.0f) {
        Slice(mesh, Y, bounds.min.y, bounds.Size().y / static_cast<float>(layers));
    }
}

void Bend(Mesh& mesh, Arguments& arguments)
{
    const float angle = arguments.Number();
    // Cuts come before the bend, or long sides would have no points along them to follow the
    // curve. They are made even when the angle is too small to bend.
    SliceInLayers(mesh, arguments.CountOr("cuts", 4, 1));
    if (std::abs(angle) < 0.1f) {
        return;
    }
    const Bounds bounds = mesh.GetBounds();
    // The radius is the height divided by the angle, so the line x = z = 0 keeps its length as an
    // arc: a height of 2 bent by 90 degrees gives 2 / 1.571, about 1.27. An angle near zero would
    // make the radius huge, hence the early return.
    const vec3 pivot(0.0f, bounds.min.y, bounds.Size().y / glm::radians(angle));
    DeformByHeight(mesh, [&](vec3 point, float share) {
        // The point is first dropped to the bottom plane, because its height is now expressed by
        // the angle alone.
        return pivot + EulerRotation(Along<X>(angle * share)) * (vec3(point.x, pivot.y, point.z) - pivot);
    });
}

// Lifts points by the square of their distance from the axis: with a first value of 0.1, a point
// at x = 2 rises by 0.4 and one at x = 0 stays.
void Curl(Mesh& mesh, Arguments& arguments)
{
    const vec2 lift = arguments.Pair();
    mesh.MovePoints(
        [&](vec3 point) { return point + Along<Y>(lift.x * point.x * point.x + lift.y * point.z * point.z); });
}

void Jitter(Mesh& mesh, Arguments& arguments)
{
    const vec3 reach = arguments.Size();
    const std::uint64_t seed = arguments.GetScope().dice->Next();
    mesh.MovePoints([&](vec3 point) {
        // The shake comes from the position, so that faces which share a corner stay joined.
        const glm::i64vec3 cell = floor(point * 997.0f + 0.437f);
        const auto hash = static_cast<std::uint64_t>(cell.x * 73856093 + cell.y * 19349663 + cell.z * 83492791);
        return point + Dice(seed ^ hash).SignedVector() * reach;
    });
}

std::vector<Region> ReadRegions(Arguments& arguments)
{
    constexpr std::string_view Axes = "xyz";
    constexpr std::string_view Kinds = "<>%";
    constexpr std::string_view Expected = "a region such as y>.5, x<0 or z%.1";
    std::vector<Region> regions;
    while (arguments.HasValue()) {
        const std::string word = arguments.Word(Expected);
        if (word.size() < 3 || Axes.find(word[0]) == Axes.npos || Kinds.find(word[1]) == Kinds.npos) {
            arguments.GetLine().Mismatch(Expected, word);
        }
        // The character's place in each string becomes the enum value, so "<>%" must keep the
        // order of Region::Kind. For "y>.5" the axis is 1, the kind is 1 and the rest is read as
        // the number.
        const Region region{static_cast<int>(Axes.find(word[0])), static_cast<Region::Kind>(Kinds.find(word[1])),
            arguments.GetScope().Number(word.substr(2), arguments.GetLine())};
        if (region.kind == Region::Kind::Stripes && region.value < NarrowestStripe) {
            arguments.GetLine().Mismatch("wider stripes", word);
        }
        regions.push_back(region);
    }
    return regions;
}

/// Paints the bare faces with a colour, or a gradient "bottom>top".
void PaintBare(Mesh& mesh, const std::string& word, const Arguments& arguments)
{
    const auto color = [&](const std::string& text) { return arguments.GetScope().Color(text, arguments.GetLine()); };
    // Without an arrow the whole word is the bottom colour, and the top takes the same one.
    const std::size_t arrow = word.find('>');
    const vec3 bottom = color(word.substr(0, arrow));
    const vec3 top = arrow == word.npos ? bottom : color(word.substr(arrow + 1));
    const Bounds bounds = mesh.GetBounds();
    for (Face& face : mesh.faces) {
        // Tests and sets the flag in one go, so painted faces keep their colours. The gradient
        // spans the height of the whole mesh, not just of its bare faces.
        if (!std::exchange(face.isPainted, true)) {
            for (Corner& corner : face.corners) {
                corner.color = mix(bottom, top, bounds.HeightShare(corner.position));
            }
        }
    }
}

// Clearing the flags first makes PaintBare cover every face.
void Repaint(Mesh& mesh, const std::string& word, const Arguments& arguments)
{
    for (Face& face : mesh.faces) {
        face.isPainted = false;
    }
    PaintBare(mesh, word, arguments);
}

void Paint(Mesh& mesh, Arguments& arguments)
{
    const std::string color = arguments.Word("a colour");
    // The chosen part is taken out, painted and put back, so a gradient runs over the height of
    // that part alone.
    Mesh painted = Extract(mesh, ReadRegions(arguments));
    Repaint(painted, color, arguments);
    mesh.Append(std::move(painted));
}

void Cut(Mesh& mesh, Arguments& arguments)
{
    const auto regions = ReadRegions(arguments);
    // The extracted part is dropped; what stays in the mesh is the result.
    Extract(mesh, regions);
    // Lids are made for one plane only; stripes or several regions leave the cut open.
    if (regions.size() == 1 && regions[0].kind != Region::Kind::Stripes) {
        Mesh lids = Lids(mesh, regions[0]);
        // The colour belongs to the lids only if the rest is painted already. With bare faces
        // left, the word stays unread here, and the lids are not repainted.
        if (arguments.HasColor() && std::ranges::all_of(mesh.faces, &Face::isPainted)) {
            Repaint(lids, arguments.Word("a colour"), arguments);
        }
        mesh.Append(std::move(lids));
    }
}

void PaintTop(Mesh& mesh, Arguments& arguments)
{
    const vec3 color = arguments.Color();
    // A limit on the upward part of the normal: for a unit normal, 0.6 takes in faces tilted up to
    // about 53 degrees from level.
    const float steepest = arguments.NumberOr(0.6f);
    for (Face& face : mesh.faces) {
        if (face.Normal().y > steepest) {
            face.Paint(color);
        }
    }
}

void Mottle(Mesh& mesh, Arguments& arguments)
{
    const float amount = arguments.NumberOr(0.06f);
    // Bare faces need their colour now, because the factor below multiplies what is there.
    PaintBareFaces(mesh, arguments);
    for (Face& face : mesh.faces) {
        // One draw per face keeps its corners in step. A draw of 0.5 with the default amount gives
        // a factor of 1.03; the result is capped at 1.
        const float factor = 1.0f + arguments.GetScope().dice->Signed() * amount;
        for (Corner& corner : face.corners) {
            corner.color = min(corner.color * factor, 1.0f);
        }
    }
}

template <Surface surface>
void SetSurface(Mesh& mesh, Arguments& arguments)
{
    // The opacity is read only for see-through surfaces; for others a following number is left
    // unread.
    const float opacity = IsSeeThrough(surface) ? arguments.NumberOr(0.5f) : 1.0f;
    for (Face& face : mesh.faces) {
        face.surface = surface;
        face.opacity = opacity;
    }
}

void Smooth(Mesh& mesh, Arguments&)
{
    for (Face& face : mesh.faces) {
        // Only a flag: Triangulate works out the rounded normals from it.
        face.isSmooth = true;
    }
}

void TieToBones(Mesh& mesh, Arguments& arguments)
{
    std::vector bones = {arguments.Word("a bone")};
    while (arguments.HasValue()) {
        bones.push_back(arguments.Word("a bone"));
    }
    // Faces already tied keep their bones, so a tie made earlier on a part wins over a later one
    // on the whole. Nodes without a parent hang on the last bone named.
    for (Face& face : mesh.faces) {
        if (face.bones.empty()) {
            face.bones = bones;
        }
    }
    for (Node& node : mesh.nodes) {
        if (node.parent.empty()) {
            node.parent = bones.back();
        }
    }
}

/// The places of `count` copies, each from its number.
template <class Function>
std::vector<mat4> Places(int count, Function place)
{
    std::vector<mat4> places;
    for (int i = 0; i < count; ++i) {
        places.push_back(place(static_cast<float>(i)));
    }
    return places;
}

template <bool isCentered>
std::vector<mat4> Row(Arguments& arguments)
{
    const int count = arguments.Count();
    const vec3 step = arguments.Point();
    // Centring four copies starts at -1.5, which puts them at -1.5, -0.5, 0.5 and 1.5 steps.
    const float first = isCentered ? static_cast<float>(1 - count) / 2.0f : 0.0f;
    return Places(count, [&](float i) { return translate(step * (first + i)); });
}

std::vector<mat4> Ring(Arguments& arguments)
{
    const int count = arguments.Count();
    const float arc = arguments.NumberOr(360.0f);
    // On a full circle the last copy must stop one step short of the first. A partial arc has
    // copies at both ends and is centred: three over 90 degrees stand at -45, 0 and 45. A single
    // copy counts as whole, which avoids dividing by zero.
    const bool isWhole = arc >= 360.0f || count == 1;
    const float step = arc / static_cast<float>(isWhole ? count : count - 1);
    return Places(count, [&](float i) { return Yaw(step * i - (isWhole ? 0.0f : arc / 2.0f)); });
}

std::vector<mat4> Scatter(Arguments& arguments)
{
    const int count = arguments.Count();
    const vec2 radii = arguments.Pair();
    Dice& dice = *arguments.GetScope().dice;
    const float start = dice.Signed() * 180.0f;
    // A sunflower's spiral, shaken a little: even, but with no rows.
    return Places(count, [&](float i) {
        const vec3 shake = dice.SignedVector();
        // The square root spreads copies evenly over the area instead of crowding the middle.
        // Unshaken, the first of four lies at 0.35 of the radius and the last at 0.94. The half
        // outweighs the 0.4, so a shake down to -1 keeps the root's argument positive.
        const float reach = std::sqrt((i + 0.5f + shake.x * 0.4f) / static_cast<float>(count));
        const vec3 offset = EulerRotation(Along<Y>(start + GoldenAngle * i + shake.y * 15.0f)) * Along<Z>(reach);
        return translate(offset * vec3(radii.x, 0.0f, radii.y)) * Yaw(shake.z * 180.0f);
    });
}

std::vector<mat4> Each(Arguments& arguments)
{
    std::vector<mat4> places;
    // The loop reads before it tests, so at least one place is required.
    do {
        const auto place = arguments.Numbers(3, 4, "x,y,z or x,y,z,yaw");
        places.push_back(translate(vec3(place[0], place[1], place[2])) * Yaw(place.size() == 4 ? place[3] : 0.0f));
    } while (arguments.HasValue());
    return places;
}

}

const Vocabulary<void(Mesh&, Arguments&)>& StepWords()
{
    // Built on first use and then shared. The table holds plain function pointers, so its lambdas
    // can't capture anything.
    static const Vocabulary<void(Mesh&, Arguments&)> words = {
        {"at", [](Mesh& mesh, Arguments& arguments) { mesh.Transform(translate(arguments.Point())); }},
        {"x", Move<X>},
        {"y", Move<Y>},
        {"z", Move<Z>},
        {"mid", [](Mesh& mesh, Arguments&) { mesh.Transform(translate(-mesh.GetBounds().Center())); }},
        {"rot", [](Mesh& mesh, Arguments& arguments) { mesh.Transform(Rotation(arguments.Point())); }},
        {"rx", Turn<X>},
        {"ry", Turn<Y>},
        {"rz", Turn<Z>},
        {"aim", Aim},
        {"size", [](Mesh& mesh, Arguments& arguments) { mesh.Transform(scale(arguments.Size())); }},
        {"taper", Taper},
        {"lean", Lean},
        {"twist", Twist},
        {"bend", Bend},
        {"curl", Curl},
        {"jitter", Jitter},
        {"slice", [](Mesh& mesh, Arguments& arguments) { SliceInLayers(mesh, arguments.Count()); }},
        {"mx", Mirror<X>},
        {"mz", Mirror<Z>},
        {"paint", Paint},
        {"top", PaintTop},
        {"mottle", Mottle},
        {"cut", Cut},
        {"emissive", SetSurface<Surface::Emissive>},
        {"glass", SetSurface<Surface::Transparent>},
        {"glow", SetSurface<Surface::Glow>},
        {"foliage", SetSurface<Surface::Foliage>},
        {"smooth", Smooth},
        {"on", TieToBones},
    };
    return words;
}

const Vocabulary<std::vector<mat4>(Arguments&)>& RepeatWords()
{
    static const Vocabulary<std::vector<mat4>(Arguments&)> words = {
        {"row", Row<true>}, {"rep", Row<false>}, {"ring", Ring}, {"scatter", Scatter}, {"each", Each}};
    return words;
}

void PaintBareFaces(Mesh& mesh, Arguments& arguments)
{
    // The first colour marks every face as painted, so it is the one that shows; more colours in a
    // row are read without effect.
    while (arguments.HasColor()) {
        PaintBare(mesh, arguments.Word("a colour"), arguments);
    }
}

}
