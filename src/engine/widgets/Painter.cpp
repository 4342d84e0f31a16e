/*
 * Paints a canvas in two passes, with few draw calls. The walk over the widgets brings each
 * graphic's kept shapes up to date and assigns every run of them to a draw call; then Gather
 * copies the vertices out in draw order, and Flush uploads and draws them. The lists of vertices
 * and runs serve both passes: a graphic paints into them first, and Gather fills them for the
 * whole canvas later, so they must be empty in between. The clip, matrix and opacity of the
 * current widget are members that the painting methods read.
 */
#include "engine/widgets/Painter.h"

#include "engine/render/Gl.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Graphic.h"

namespace Engine {

namespace {

/// Where a run of a graphic's vertices ends.
std::size_t EndOf(const Painter::Shapes& shapes, std::size_t run)
{
    return run + 1 < shapes.runs.size() ? shapes.runs[run + 1].firstVertex : shapes.vertices.size();
}

constexpr std::array Uniforms{"viewProjection", "clipArea", "clipRadius"};

// Multiplies the color by its alpha, as the blend function set in BeginDrawing expects. The point
// handed on is the position before projection, so clipping is measured in the same units as the
// clip area.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 source;
layout(location = 2) in vec4 color;
layout(location = 3) in float setting;
uniform mat4 viewProjection;
out vec2 vPoint;
out vec2 vSource;
flat out vec4 vColor;
flat out float vSetting;

void main()
{
    vPoint = position.xy;
    vSource = source;
    vColor = vec4(color.rgb * color.a, color.a);
    vSetting = setting;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// ClipCoverage takes the signed distance to the rounded rectangle, negative inside, and fades over
// one unit: a point on the edge gets 0.5, one that lies 0.25 inside gets 0.75. For glyphs, a swell
// of 0 puts the outline where the field is 0.5, and a swell of 0.2 where it is 0.4. Dividing by
// the change per pixel keeps that edge about a pixel wide at any scale.
constexpr const char* FragmentSource = R"(
uniform sampler2D picture;
uniform vec4 clipArea;
uniform float clipRadius;
in vec2 vPoint;
in vec2 vSource;
flat in vec4 vColor;
flat in float vSetting;
out vec4 fragment;

// Leans towards the larger mipmap, which keeps outlines sharp.
const float SharpeningBias = -0.6;

float ClipCoverage()
{
    vec2 beyond = max(clipArea.xy - vPoint, vPoint - clipArea.zw) + clipRadius;
    float distance = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - clipRadius;
    return clamp(0.5 - distance, 0.0, 1.0);
}

void main()
{
    fragment = vColor;
#if defined(SPRITE)
    vec4 paint = texture(picture, vSource, SharpeningBias);
    fragment *= vec4(mix(paint.rgb, vec3(dot(paint.rgb, vec3(0.3, 0.59, 0.11))), vSetting), paint.a);
#elif defined(GLYPH)
    float inside = texture(picture, vSource).a - 0.5 * (1.0 - vSetting);
    float perPixel = length(vec2(dFdx(inside), dFdy(inside)));
    fragment *= clamp(0.5 + inside / max(perPixel, 0.001), 0.0, 1.0);
#endif
#ifdef CLIPPED
    fragment *= ClipCoverage();
#endif
}
)";

}

void Painter::Paint(const Canvas& canvas, const CanvasView& view)
{
    BeginDrawing(view);
    // Set before the walk, because Place reads it for each run.
    _isFlat = !canvas.IsInWorld();
    WalkWidgets(canvas, [this](RectTransform& rect, const WidgetState& state) { PaintWidget(rect, state); });
    Gather();
    Flush(canvas);
    glBindVertexArray(0);
}

void Painter::Forget(const Canvas& canvas)
{
    // The key is the canvas's address, so an entry left behind would be found by a later canvas at
    // the same address.
    _buffers.erase(&canvas);
}

void Painter::BeginDrawing(const CanvasView& view)
{
    // Every kind of batch at the first canvas, masked or not, so that a window does not wait for their programs when
    // it first opens.
    if (_shaders.empty()) {
        for (const Brush brush : {Brush::Color, Brush::Sprite, Brush::Glyph}) {
            // The radius only makes the second clip differ from the default one, which is all that
            // ShaderFor asks of it.
            for (const Clip& clip : {Clip{}, Clip{.cornerRadius = 1.0f}}) {
                ShaderFor({.brush = brush, .clip = clip}).Use();
            }
        }
    }
    _vertices.clear();
    _runs.clear();
    _pieces.clear();
    _draws.clear();
    _placedBoxes.clear();
    _viewProjection = view.viewProjection;
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Painter::PaintWidget(const RectTransform& rect, const WidgetState& state)
{
    const bool isMaskedOut = state.clip != Clip{} && state.clip.area.Intersection(rect.WorldBounds()).IsEmpty();
    if (state.opacity <= 0.0f || isMaskedOut) {
        return;
    }
    _graphics.clear();
    for (const Ref<Component>& component : rect.Host().Components()) {
        if (Graphic* graphic = AsGraphic(*component)) {
            _graphics.push_back(graphic);
        }
    }
    for (const Graphic* graphic : _graphics) {
        if (graphic->IsEnabled() && graphic->GetColor().a > 0.0f) {
            // These must be set before AddShapes, which compares them with what the kept shapes
            // were painted with. Use and AddTriangle then read them while the graphic paints.
            _clip = state.clip;
            _toWorld = rect.Host().WorldMatrix();
            _opacity = state.opacity;
            AddShapes(*graphic, rect.LocalRect());
        }
    }
}

// The dynamic cast runs once for each type. Later components of that type take the static cast,
// which is valid because the remembered answer holds for the exact dynamic type.
Graphic* Painter::AsGraphic(Component& component)
{
    const auto [kind, isNew] = _isGraphicByType.try_emplace(&typeid(component));
    if (isNew) {
        kind->second = dynamic_cast<Graphic*>(&component) != nullptr;
    }
    return kind->second ? static_cast<Graphic*>(&component) : nullptr;
}

void Painter::AddShapes(const Graphic& graphic, const Rect& rect)
{
    // Shared by all painters and raised before use, so no two paintings have the same number and 0
    // means never painted.
    static std::uint64_t paintings = 0;
    Shapes& shapes = graphic._shapes;
    // Only opacities above zero come this far, so the initial -1 in Shapes makes the first call
    // paint.
    if (graphic._haveShapesChanged || !graphic.KeepsShapes() || shapes.toWorld != _toWorld || shapes.rect != rect
        || shapes.clip != _clip || shapes.opacity != _opacity) {
        // The graphic paints into its own lists, which then stand for it until something changes.
        shapes.vertices.clear();
        shapes.runs.clear();
        // The painter's own lists are empty here, so the graphic's runs count their vertices from
        // zero. The second swap hands over the result and leaves the painter with empty lists
        // again.
        std::swap(shapes.vertices, _vertices);
        std::swap(shapes.runs, _runs);
        graphic.Paint(*this, rect);
        std::swap(shapes.vertices, _vertices);
        std::swap(shapes.runs, _runs);
        shapes.toWorld = _toWorld;
        shapes.rect = rect;
        shapes.clip = _clip;
        shapes.opacity = _opacity;
        shapes.paintingNumber = ++paintings;
        // Starts inside out, so that the first vertex sets both corners.
        shapes.bounds = {Vec2(Clip::Far), Vec2(-Clip::Far)};
        for (const Vertex& vertex : shapes.vertices) {
            shapes.bounds.min = glm::min(shapes.bounds.min, Vec2(vertex.position));
            shapes.bounds.max = glm::max(shapes.bounds.max, Vec2(vertex.position));
        }
        graphic._haveShapesChanged = false;
    }
    for (std::size_t run = 0; run < shapes.runs.size(); ++run) {
        // Choosing a brush without adding anything can leave an empty run, which gets no draw
        // call.
        if (EndOf(shapes, run) > shapes.runs[run].firstVertex) {
            Place(shapes, run);
        }
    }
}

// Looks back from the newest draw call for one with the same batch, and stops at the first that
// the shapes touch, since joining anything before it would paint them underneath. With icons, then
// text, a further icon clear of the text joins the first call. The box is that of the whole
// graphic, not of this run, which keeps a graphic's own runs in order. In the world only the
// newest call is tried, so nothing is reordered.
void Painter::Place(const Shapes& shapes, std::size_t run)
{
    // Far enough for a row of counters, each a frame, an icon and a number.
    constexpr std::size_t LookBack = 16;
    const Batch& batch = shapes.runs[run].batch;
    // A pixel more all round: shapes that only meet may still share the pixels along their edge.
    const Rect reach{shapes.bounds.min - 1.0f, shapes.bounds.max + 1.0f};
    std::size_t draw = _draws.size();
    for (std::size_t back = 1; back <= std::min(_isFlat ? LookBack : 1, _draws.size()); ++back) {
        const Draw& earlier = _draws[_draws.size() - back];
        // Compared before touching: shapes that join a call are drawn after those already in it,
        // so they may overlap them.
        if (earlier.batch == batch) {
            draw = _draws.size() - back;
            break;
        }
        if (Touches(earlier, reach)) {
            break;
        }
    }
    if (draw == _draws.size()) {
        // The last box is the index that the next line fills, so these two lines must keep their
        // order.
        _draws.push_back({batch, shapes.bounds, _placedBoxes.size()});
        _placedBoxes.push_back({shapes.bounds, std::nullopt});
    } else {
        Draw& joined = _draws[draw];
        joined.bounds = {
            glm::min(joined.bounds.min, shapes.bounds.min), glm::max(joined.bounds.max, shapes.bounds.max)};
        // Boxes of different draw calls mix in one list, so each one links back to the box before
        // it in its own call.
        _placedBoxes.push_back({shapes.bounds, joined.lastBox});
        joined.lastBox = _placedBoxes.size() - 1;
    }
    _pieces.push_back({&shapes, run, draw});
}

// The box around a draw call's shapes may take in much that none of them covers: icons at both ends of a row.
bool Painter::Touches(const Draw& draw, const Rect& area) const
{
    if (area.Intersection(draw.bounds).IsEmpty()) {
        return false;
    }
    for (std::optional<std::size_t> box = draw.lastBox; box; box = _placedBoxes[*box].previous) {
        if (!area.Intersection(_placedBoxes[*box].bounds).IsEmpty()) {
            return true;
        }
    }
    return false;
}

void Painter::Gather()
{
    // The sort must be stable: within a draw call, shapes that overlap keep the order in which
    // they were added.
    std::ranges::stable_sort(_pieces, {}, &Piece::draw);
    _pieceNames.clear();
    for (const auto& [shapes, run, draw] : _pieces) {
        // Place never leaves two neighboring draw calls with the same batch, so each becomes one
        // run.
        if (_runs.empty() || _runs.back().batch != _draws[draw].batch) {
            _runs.push_back({_draws[draw].batch, _vertices.size()});
        }
        _vertices.insert(_vertices.end(), shapes->vertices.begin() + std::ptrdiff_t(shapes->runs[run].firstVertex),
            shapes->vertices.begin() + std::ptrdiff_t(EndOf(*shapes, run)));
        // Together the names identify the contents of the vertex list, because a repainted graphic
        // has a new number. Send compares them instead of the vertices.
        _pieceNames.emplace_back(shapes->paintingNumber, run);
    }
}

void Painter::StartRun(const Batch& batch)
{
    if (_runs.empty() || batch != _runs.back().batch) {
        // A run that has no vertices yet is given the new batch, so changing brushes twice in a
        // row leaves no empty run between.
        if (!_runs.empty() && _runs.back().firstVertex == _vertices.size()) {
            _runs.back().batch = batch;
        } else {
            _runs.push_back({batch, _vertices.size()});
        }
    }
}

void Painter::Use(Brush brush, Texture* texture, Color color, float setting)
{
    StartRun({brush, texture, _clip});
    // An alpha of 0.8 under an opacity of 0.5 becomes 0.4. The vertex shader multiplies the color
    // by it.
    _color = color.WithAlpha(Clamp01(color.a) * _opacity).Rgba();
    _setting = setting;
}

void Painter::UseColor(Color color)
{
    Use(Brush::Color, nullptr, color, 0.0f);
}

void Painter::UseSprite(Texture& atlas, Color tint, bool isGrey)
{
    Use(Brush::Sprite, &atlas, tint, isGrey ? 1.0f : 0.0f);
}

void Painter::UseGlyphs(Texture& field, Color color, float swell)
{
    Use(Brush::Glyph, &field, color, swell);
}

void Painter::AddQuad(const Rect& shape, const Rect& source)
{
    if (!shape.IsEmpty()) {
        // Both triangles share the diagonal from min to max, and the two corners complete them.
        // They wind in opposite directions, so drawing both relies on face culling being off.
        for (const Vec2& corner : {Vec2(0.0f, 1.0f), Vec2(1.0f, 0.0f)}) {
            AddTriangle({shape.min, glm::mix(shape.min, shape.max, corner), shape.max},
                {source.min, source.At(corner), source.max});
        }
    }
}

void Painter::AddTriangle(const std::array<Vec2, 3>& corners, const std::array<Vec2, 3>& source)
{
    for (std::size_t index = 0; index < corners.size(); ++index) {
        // Vertices are stored in world units, so shapes of differently placed widgets can share a
        // draw call under one matrix.
        _vertices.push_back({_toWorld * Vec4(corners[index], 0.0f, 1.0f), source[index], _color, _setting});
    }
}

// A software renderer pays for every branch at every pixel, so each kind of batch has a program of its own.
Shader& Painter::ShaderFor(const Batch& batch)
{
    const std::pair key(batch.brush, batch.clip != Clip{});
    if (const auto known = _shaders.find(key); known != _shaders.end()) {
        return known->second;
    }
    // Indexed by brush, so the order must follow the enum.
    constexpr std::array BrushDefines{"", "#define SPRITE\n", "#define GLYPH\n"};
    const std::string defines =
        fmt::format("{}{}", BrushDefines[static_cast<std::size_t>(batch.brush)], key.second ? "#define CLIPPED\n" : "");
    return _shaders.try_emplace(key, VertexSource, FragmentSource, defines, Uniforms).first->second;
}

void Painter::Send(CanvasBuffer& buffer)
{
    const bool isNew = !buffer.vertexArray.Exists();
    glBindVertexArray(buffer.vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.vertexBuffer.Get());
    if (isNew) {
        const auto declare = [](GLuint location, GLint size, std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
        };
        // Locations and sizes must match the inputs of VertexSource. The vertex array remembers
        // them along with the buffer bound above, so they are declared once.
        declare(0, 3, offsetof(Vertex, position));
        declare(1, 2, offsetof(Vertex, source));
        declare(2, 4, offsetof(Vertex, color));
        declare(3, 1, offsetof(Vertex, setting));
    } else if (buffer.pieces == _pieceNames) {
        return;
    }
    // Sent whole: some drivers handle a part of a buffer badly.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(_vertices) * sizeof(Vertex), _vertices.data(), GL_DYNAMIC_DRAW);
    buffer.pieces = _pieceNames;
}

void Painter::Flush(const Canvas& canvas)
{
    if (_vertices.empty()) {
        // The canvas's buffer and its names stay as they were, still matching each other, so the
        // same shapes can return without an upload.
        return;
    }
    std::unique_ptr<CanvasBuffer>& buffer = _buffers[&canvas];
    if (!buffer) {
        buffer = std::make_unique<CanvasBuffer>();
    }
    Send(*buffer);
    // Only what differs from the batch before is set again.
    const Texture* boundTexture = nullptr;
    const Shader* current = nullptr;
    std::optional<Clip> currentClip;
    for (std::size_t index = 0; index < _runs.size(); ++index) {
        const auto& [batch, first] = _runs[index];
        const std::size_t end = index + 1 < _runs.size() ? _runs[index + 1].firstVertex : _vertices.size();
        if (end == first) {
            continue;
        }
        // A batch without a texture leaves the bound one alone, so a picture, a plain color and
        // the same picture again bind it once.
        if (batch.texture && batch.texture != std::exchange(boundTexture, batch.texture)) {
            batch.texture->Bind();
        }
        Shader& shader = ShaderFor(batch);
        if (&shader != std::exchange(current, &shader)) {
            shader.Use();
            shader.Set(UniformIn(Uniforms, "viewProjection"), _viewProjection);
            // Uniform values belong to a program, so after a switch the clip must be set again
            // even if it is the same.
            currentClip.reset();
        }
        if (batch.clip != std::exchange(currentClip, batch.clip)) {
            const auto& [area, cornerRadius] = batch.clip;
            shader.Set(UniformIn(Uniforms, "clipArea"), Vec4(area.min, area.max));
            // Rounding cannot exceed half the shorter side: an area of 100 by 40 with radius 50
            // uses 20.
            shader.Set(
                UniformIn(Uniforms, "clipRadius"), std::min({cornerRadius, area.Width() * 0.5f, area.Height() * 0.5f}));
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(end - first));
    }
    _vertices.clear();
    _runs.clear();
}

}
