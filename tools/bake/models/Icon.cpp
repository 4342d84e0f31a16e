/*
 * Draws a small picture of a model in software. The model is turned to the eye and fitted into a
 * unit square, and its triangles are filled into a canvas finer than the picture, opaque ones
 * first because see-through ones are tested against depth but leave none. Crevices are darkened
 * from the finished depths, then the outline is laid around the shape, so that it is not darkened
 * itself. Finally each block of samples is averaged into a pixel.
 */
#include "bake/models/Icon.h"

#include "bake/models/Triangles.h"

#include <algorithm>
#include <glm/gtx/component_wise.hpp>
#include <glm/gtx/transform.hpp>

namespace Bake {

namespace {

// Each pixel averages 3 by 3 samples, which smooths the edges.
constexpr int SamplesPerSide = 3;
// Given in samples, 10.8 of them, so that the outline is 3.6 pixels wide at any picture size.
constexpr float OutlineSamples = 3.6f * SamplesPerSide;
// The depth of an empty sample, so far back that whatever is drawn first passes the depth test.
constexpr float Nothing = -1e9f;

// Lengths are parts of the picture's side.
constexpr float Border = 0.04f;
// On a picture of 160 pixels, 480 samples wide, this reaches about 10 samples.
constexpr float CreviceReach = 0.022f;
// The rise towards the eye at which one look counts as fully enclosed. It can share the picture's
// units because framing scales depth like width.
constexpr float CreviceDepth = 0.05f;

constexpr vec3 OutlineColor(0.2f, 0.12f, 0.08f);
constexpr vec3 CreviceShade(0.42f, 0.36f, 0.4f);

/// Lights a normal given as on paper: X to the right, Y up and Z towards the eye.
vec3 Lit(vec3 color, vec3 normal)
{
    const vec3 toSun = normalize(vec3(0.3f, 0.7f, 0.65f));
    // Soft light from around, blended from the lower colour for a normal straight down to the
    // upper one for a normal straight up.
    const vec3 sky = mix(vec3(0.6f, 0.54f, 0.56f), vec3(0.7f, 0.7f, 0.77f), normal.y * 0.5f + 0.5f);
    const vec3 sun = vec3(0.5f, 0.47f, 0.38f) * std::max(dot(normal, toSun), 0.0f);
    // A faint light from the left and slightly behind. The cube keeps it to surfaces that turn
    // well towards it, near the shape's edge.
    const float rim = std::pow(std::max(dot(normal, normalize(vec3(-0.9f, 0.4f, -0.1f))), 0.0f), 3.0f) * 0.16f;
    // A highlight where the normal lies halfway between the sun and the eye. The eye's direction
    // is the same everywhere, as the picture has no perspective.
    const float gleam = std::pow(std::max(dot(normal, normalize(toSun + vec3(0, 0, 1))), 0.0f), 24.0f) * 0.1f;
    // The gleam is added after the paint is multiplied in, so it stays white on any colour, and
    // the small constant lifts pure black a little.
    return min(color * (sky + sun + rim) + gleam + 0.015f, 1.0f);
}

// Twice the signed area between two vectors, positive when `b` lies counterclockwise from `a`.
// Points passed in lose their depth, so areas are measured on the picture.
float Cross(vec2 a, vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// Samples in rows from the bottom. Colours are multiplied by their alpha, and a greater depth is nearer.
class Canvas {
public:
    explicit Canvas(int pixels)
        : _side(pixels * SamplesPerSide)
        , _samples(static_cast<std::size_t>(_side * _side))
    {
    }

    /// Corners are in parts of the side, from the bottom left.
    void Fill(const Triangle& triangle)
    {
        const auto& [a, b, c] = triangle.corners;
        const float area = Cross(b.position - a.position, c.position - a.position);
        // Leaves out triangles that face away or are seen edge-on, and keeps the division by
        // `area` below from meeting zero.
        if (area <= 0.0f) {
            return;
        }
        const float side = static_cast<float>(_side);
        // The box is cut to the canvas, because a view with a focus can push parts of the model
        // past its edges.
        const glm::ivec2 first = max(vec2(min(a.position, min(b.position, c.position))) * side, 0.0f);
        const glm::ivec2 last = min(vec2(max(a.position, max(b.position, c.position))) * side, side - 1.0f);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const vec3 point((vec2(x, y) + 0.5f) / side, 0.0f);
                // Each share is twice the area of the triangle opposite one corner, and together
                // they make up `area`. At corner `a` they are (area, 0, 0), so after the division
                // `a` has the whole weight.
                const vec3 shares(Cross(b.position - point, c.position - point),
                    Cross(c.position - point, a.position - point), Cross(a.position - point, b.position - point));
                // Zero counts as inside, so neighbours leave no gap along a shared edge.
                if (glm::compMin(shares) >= 0.0f) {
                    Shade(At(x, y), triangle, shares / area);
                }
            }
        }
    }

    /// Darkens what lies just behind something else, which sets parts off from each other at a small size.
    void ShadeCrevices()
    {
        // Each direction is looked at both ways, which makes 16 points on two rough rings.
        constexpr std::array<vec2, 8> Looks = {vec2(1, 0), vec2(0, 1), vec2(0.7f, 0.7f), vec2(-0.7f, 0.7f),
            vec2(0.45f, 0.2f), vec2(-0.2f, 0.45f), vec2(0.2f, 0.45f), vec2(-0.45f, 0.2f)};
        ForEachSample([&](int x, int y) {
            Sample& sample = At(x, y);
            float enclosure = 0.0f;
            // A sample that takes no shade skips the looks, and its enclosure of zero leaves the
            // colour unchanged.
            for (std::size_t look = 0; look < Looks.size() && sample.takesShade; ++look) {
                const glm::ivec2 step = Looks[look] * CreviceReach * static_cast<float>(_side);
                // On a plane, however steep, the rise on one side cancels the fall on the other.
                const float rise = RiseTo(sample, x + step.x, y + step.y) + RiseTo(sample, x - step.x, y - step.y);
                // Each look adds at most an eighth: a rise of 0.025 is half of `CreviceDepth` and
                // adds 0.0625.
                enclosure += glm::clamp(rise / CreviceDepth, 0.0f, 1.0f) / Looks.size();
            }
            // Changes colour but not depth, so samples visited later still compare with untouched
            // depths. Full enclosure takes red down to 0.594 of its value.
            sample.color *= vec4(mix(vec3(1.0f), CreviceShade, enclosure * 0.7f), 1.0f);
        });
    }

    void Outline()
    {
        const auto distances = DistancesToModel();
        ForEachSample([&](int x, int y) {
            vec4& color = At(x, y).color;
            const float distance = distances[Index(x, y)];
            if (distance > 0.0f && distance < OutlineSamples) {
                // Lays the outline beneath what is there, filling just the share that alpha leaves
                // open. A glow with alpha 0.4 outside the shape lets 0.6 of the outline through.
                color += vec4(OutlineColor, 1.0f) * (1.0f - color.a);
            }
        });
    }

    [[nodiscard]] Picture ToPicture() const
    {
        Picture picture(_side / SamplesPerSide, _side / SamplesPerSide);
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const glm::u8vec4 bytes = round(clamp(PixelColor(x, y), 0.0f, 1.0f) * 255.0f);
                // The canvas counts rows from the bottom and the picture from the top, so the rows
                // are flipped.
                picture.At(x, picture.Height() - 1 - y) = {bytes.r, bytes.g, bytes.b, bytes.a};
            }
        }
        return picture;
    }

private:
    struct Sample {
        vec4 color = vec4(0.0f);
        float depth = Nothing;
        // Set by anything but a glow, so that halos get no outline of their own.
        bool isOutlined = false;
        bool takesShade = false;
    };

    [[nodiscard]] bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _side && y < _side; }
    // Checks nothing, so a caller that steps away from a sample must ask `Contains` first.
    [[nodiscard]] std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * _side + x); }
    Sample& At(int x, int y) { return _samples[Index(x, y)]; }

    // Visits rows from the bottom and each row from the left. `DistancesToModel` depends on this
    // order.
    void ForEachSample(auto visit) const
    {
        for (int y = 0; y < _side; ++y) {
            for (int x = 0; x < _side; ++x) {
                visit(x, y);
            }
        }
    }

    static void Shade(Sample& sample, const Triangle& triangle, vec3 shares)
    {
        const auto blend = [&](auto member) {
            const auto& [a, b, c] = triangle.corners;
            return a.*member * shares.x + b.*member * shares.y + c.*member * shares.z;
        };
        const float depth = blend(&Corner::position).z;
        // At equal depth the later triangle wins, so a face laid flat on another shows if it comes
        // after it.
        if (depth < sample.depth) {
            return;
        }
        const Face& face = *triangle.face;
        const bool shines = face.surface == Surface::Emissive || face.surface == Surface::Glow;
        const vec3 paint = blend(&Corner::color);
        // A blend of unit normals is shorter than one, so it is normalized before lighting.
        const vec4 color(shines ? paint : Lit(paint, normalize(blend(&ShadedCorner::normal))), 1.0f);
        // As the new colour has alpha 1, this mix also keeps the sample multiplied by its alpha:
        // opacity 0.4 over an empty sample gives alpha 0.4.
        sample.color = mix(sample.color, color, face.opacity);
        sample.isOutlined |= face.surface != Surface::Glow;
        if (!IsSeeThrough(face.surface)) {
            sample.depth = depth;
            sample.takesShade = !shines;
        }
    }

    float RiseTo(const Sample& from, int x, int y)
    {
        // A fall counts for at most 0.2, or the empty background would outweigh any rise on the
        // other side. Beyond the canvas counts as level.
        return Contains(x, y) ? std::max(At(x, y).depth - from.depth, -4.0f * CreviceDepth) : 0.0f;
    }

    /// In samples; near enough to true distances for a round outline. One sweep up and one down carry them along.
    [[nodiscard]] std::vector<float> DistancesToModel() const
    {
        // These steps lead to samples that the sweep has already passed, in the same row or lower
        // ones; the sweep back uses them reversed. The longer slanted steps make the outline
        // rounder.
        constexpr std::array<glm::ivec2, 8> Behind = {glm::ivec2(-1, 0), glm::ivec2(-1, -1), glm::ivec2(0, -1),
            glm::ivec2(1, -1), glm::ivec2(-2, -1), glm::ivec2(2, -1), glm::ivec2(-1, -2), glm::ivec2(1, -2)};
        std::vector<float> distances;
        for (const Sample& sample : _samples) {
            // The canvas's side stands for "far away". If nothing was drawn, every distance keeps
            // it, and no outline appears on a canvas wider than the outline.
            distances.push_back(sample.isOutlined ? 0.0f : static_cast<float>(_side));
        }
        for (const int direction : {1, -1}) {
            ForEachSample([&](int column, int row) {
                const glm::ivec2 here = direction > 0 ? glm::ivec2(column, row) : _side - 1 - glm::ivec2(column, row);
                float& distance = distances[Index(here.x, here.y)];
                for (const glm::ivec2& step : Behind) {
                    if (const glm::ivec2 there = here + step * direction; Contains(there.x, there.y)) {
                        distance = std::min(distance, distances[Index(there.x, there.y)] + length(vec2(step)));
                    }
                }
            });
        }
        return distances;
    }

    /// With straight alpha. Clear pixels take the outline's colour, so that filtering leaves no fringe.
    [[nodiscard]] vec4 PixelColor(int x, int y) const
    {
        constexpr int Count = SamplesPerSide * SamplesPerSide;
        vec4 sum(0.0f);
        for (int i = 0; i < Count; ++i) {
            sum +=
                _samples[Index(x * SamplesPerSide + i % SamplesPerSide, y * SamplesPerSide + i / SamplesPerSide)].color;
        }
        // Dividing by the summed alpha gives back the pure colour. Three opaque red samples out of
        // nine sum to (3, 0, 0, 3) and give red with alpha 0.333.
        return sum.a > 0.0f ? vec4(vec3(sum) / sum.a, sum.a / Count) : vec4(OutlineColor, 0.0f);
    }

    int _side;
    std::vector<Sample> _samples;
};

/// Turns the model to the eye and fits it into the unit square.
Mesh Framed(const std::vector<Face>& faces, const IconView& view)
{
    const auto turn = [](float degrees, vec3 axis) { return rotate(glm::radians(degrees), axis); };
    // From the front, the model's right is on the left.
    const mat4 toEye = turn(-view.angles.z, {0, 0, 1}) * turn(view.angles.y, {1, 0, 0}) * turn(view.angles.x, {0, 1, 0})
        * scale(vec3(-1, 1, 1));
    Mesh mesh{faces, {}};
    mesh.Transform(toEye);

    const bool isFocused = view.focus.w > 0.0f;
    // Measured after turning, so the fit suits what the eye sees.
    const Bounds bounds = mesh.GetBounds();
    const vec3 center = isFocused ? vec3(toEye * vec4(vec3(view.focus), 1.0f)) : bounds.Center();
    // The larger of width and height fills 92% of the side, leaving the border: a size of 1.84
    // gives an extent of 2. A focus fills the side with its diameter, without a border.
    const float extent = isFocused ? 2.0f * view.focus.w : glm::compMax(vec2(bounds.Size())) / (1.0f - 2.0f * Border);
    mesh.Transform(translate(vec3(0.5f)) * scale(vec3(1.0f / extent)) * translate(-center));
    return mesh;
}

}

Picture DrawIcon(const std::vector<Face>& faces, const IconView& view)
{
    const Mesh mesh = Framed(faces, view);
    auto triangles = Triangulate(mesh.faces);
    // Triangles point to their faces, so `mesh` must live until the drawing is done. A stable
    // partition keeps the order among equals, which settles ties in depth.
    std::ranges::stable_partition(triangles, [](const Triangle& each) { return !IsSeeThrough(each.face->surface); });

    Canvas canvas(view.pixels);
    for (const Triangle& triangle : triangles) {
        canvas.Fill(triangle);
    }
    canvas.ShadeCrevices();
    canvas.Outline();
    return canvas.ToPicture();
}

}
