/*
 * Builds a flat or raised mesh from a line of text. Each character's digits are read as pen
 * points, and each pair of joined points becomes the convex hull of a rectangular nib at both
 * ends. The letters are set side by side in grid units, and at the end the whole is centred,
 * mirrored for reading and scaled to the height of a letter.
 */
#include "bake/models/Lettering.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "bake/models/Shapes.h"

namespace Bake {

namespace {

/// Pen strokes, as pairs of digits on a grid that is 4 wide and 8 tall; a space lifts the pen.
const std::map<char, std::string_view> Glyphs = {{'A', "000718384740 0343"}, {'B', "000838474534 0434434130 0030"},
    {'C', "4647381807011030 304142"}, {'D', "00083847413000"}, {'E', "48080040 0434"}, {'F', "480800 0434"},
    {'G', "473818070110404424"}, {'H', "0008 4048 0444"}, {'I', "0008"}, {'J', "484130100102"},
    {'K', "0008 481440 0414"}, {'L', "080040"}, {'M', "0008336860"}, {'N', "00084048"}, {'O', "100107183847413010"},
    {'P', "00083847443303"}, {'Q', "100107183847413010 2250"}, {'R', "00083847453404 344340"},
    {'S', "473818070514344341301001"}, {'T', "0848 2028"}, {'U', "080110304148"}, {'V', "082048"}, {'W', "0800356068"},
    {'X', "0048 0840"}, {'Y', "082448 2420"}, {'Z', "08480040"}, {'0', "100107183847413010"}, {'1', "072820"},
    {'2', "0718384745020040"}, {'3', "0718384745344341301001 2434"}, {'4', "38030242 3830"},
    {'5', "480805354441301001"}, {'6', "38180701103041443505"}, {'7', "084810"},
    {'8', "14050718384745341403011030414334"}, {'9', "10304147381807041343"}, {'.', "0000"}, {'-', "0434"},
    {'!', "0803 0000"}, {'?', "07183847462423 2020"}, {'\'', "0806"}, {'+', "0444 2226"},
    {'$', "47170605143443423101 2028"}, {'_', ""}};

/// Wide and flat, which gives the heavy stems and light bars of a sign painter's letters.
constexpr vec2 Nib(0.95f, 0.7f);
constexpr float GridHeight = 8.0f;
// Measured between pen paths. The nib reaches 0.95 to either side, so about 1 unit stays clear
// between letters.
constexpr float LetterGap = 2.9f;

// Equal ends give a single block the size of the nib, which is how "0000" draws a full stop.
void AddStroke(Mesh& mesh, vec2 from, vec2 to, float depth)
{
    std::vector<vec3> points;
    for (const vec2& end : {from, to}) {
        for (const vec2& corner : {vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, 1)}) {
            points.emplace_back(end + corner * Nib, 0.0f);
            if (depth > 0.0f) {
                points.emplace_back(end + corner * Nib, depth);
            }
        }
    }
    Mesh stroke = Shapes::Hull(points);
    // Drops the back, which looks towards -Z. Side walls have a normal near 0 in Z and stay.
    std::erase_if(stroke.faces, [](const Face& face) { return face.Normal().z < -0.5f; });
    mesh.Append(std::move(stroke));
}

/// Returns the glyph's width.
float AddGlyph(Mesh& mesh, std::string_view strokes, float left, float depth)
{
    float width = 0.0f;
    std::optional<vec2> pen;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (strokes[i] == ' ') {
            pen.reset();
            continue;
        }
        // One digit across and one up, so strokes must hold whole pairs. For 'L', "080040" gives
        // (0, 8), (0, 0) and (4, 0): two strokes and a width of 4.
        const vec2 point(strokes[i] - '0', strokes[i + 1] - '0');
        ++i;
        if (pen) {
            AddStroke(mesh, *pen + vec2(left, 0.0f), point + vec2(left, 0.0f), depth);
        }
        pen = point;
        width = std::max(width, point.x);
    }
    return width;
}

}

std::optional<Mesh> Lettering(std::string_view text, float depth)
{
    constexpr float Height = GridHeight + 2.0f * Nib.y;
    Mesh mesh;
    float left = 0.0f;
    for (const char letter : text) {
        const auto glyph = Glyphs.find(letter);
        // One unknown character gives up the whole text, and that includes small letters and the
        // space. A gap is written as '_', which has no strokes but still moves on by `LetterGap`.
        if (glyph == Glyphs.end()) {
            return std::nullopt;
        }
        // Depth is given in parts of the letter's height, 9.4 units with the nib: 0.1 becomes 0.94
        // here and 0.1 again after the final scaling.
        left += AddGlyph(mesh, glyph->second, left, depth * Height) + LetterGap;
    }
    // Someone who faces the front has -X to the right.
    const vec3 center(vec2(mesh.GetBounds().Center()), 0.0f);
    // The centre is taken away first, then the result is scaled and mirrored. Its Z is zero, so
    // the back stays at Z = 0.
    mesh.Transform(translate(scale(mat4(1.0f), vec3(-1, 1, 1) / Height), -center));
    return mesh;
}

}
