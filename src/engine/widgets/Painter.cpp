#include "engine/widgets/Painter.h"

#include "engine/render/Gl.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Graphic.h"

namespace Engine {

namespace {

constexpr int AtlasUnit = 0;
constexpr int GlyphUnit = 1;

constexpr const char* VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 source;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 brush;
uniform mat4 viewProjection;
out vec2 vPoint;
out vec2 vSource;
flat out vec4 vColor;
flat out vec2 vBrush;

void main()
{
    vPoint = position.xy;
    vSource = source;
    vColor = vec4(color.rgb * color.a, color.a);
    vBrush = brush;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

constexpr const char* FragmentSource = R"(
uniform sampler2D atlas;
uniform sampler2D glyphs;
uniform vec4 clipArea;
uniform float clipRadius;
in vec2 vPoint;
in vec2 vSource;
flat in vec4 vColor;
flat in vec2 vBrush;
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
    vec4 paint = vec4(1.0);
    if (vBrush.x > 1.5) {
        float inside = texture(glyphs, vSource).a - 0.5 * (1.0 - vBrush.y);
        float perPixel = length(vec2(dFdx(inside), dFdy(inside)));
        paint = vec4(clamp(0.5 + inside / max(perPixel, 0.001), 0.0, 1.0));
    } else if (vBrush.x > 0.5) {
        paint = texture(atlas, vSource, SharpeningBias);
        paint.rgb = mix(paint.rgb, vec3(dot(paint.rgb, vec3(0.3, 0.59, 0.11))), vBrush.y);
    }
    fragment = paint * vColor * ClipCoverage();
}
)";

}

Painter::Painter()
    : _shader(VertexSource, FragmentSource)
{
}

void Painter::Paint(const Canvas& canvas, const CanvasView& view)
{
    BeginDrawing(view);
    WalkWidgets(canvas, [this](RectTransform& rect, const WidgetState& state) { PaintWidget(rect, state); });
    Flush();
    glBindVertexArray(0);
}

void Painter::BeginDrawing(const CanvasView& view)
{
    _vertices.clear();
    _atlas = nullptr;
    _glyphs = nullptr;

    _shader.Use();
    _shader.Set("viewProjection", view.viewProjection);
    _shader.Set("atlas", AtlasUnit);
    _shader.Set("glyphs", GlyphUnit);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glBindVertexArray(_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Get());
    const auto declare = [](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    declare(0, 3, offsetof(Vertex, position));
    declare(1, 2, offsetof(Vertex, source));
    declare(2, 4, offsetof(Vertex, color));
    declare(3, 2, offsetof(Vertex, brush));
}

template <class T>
void Painter::Switch(T& current, const T& next)
{
    if (current != next) {
        Flush();
        current = next;
    }
}

void Painter::PaintWidget(const RectTransform& rect, const WidgetState& state)
{
    const bool isMaskedOut = state.clip != Clip{} && state.clip.area.Intersection(rect.WorldBounds()).IsEmpty();
    if (state.opacity <= 0.0f || isMaskedOut) {
        return;
    }
    for (const Graphic* graphic : rect.Host().FindAll<Graphic>()) {
        if (graphic->IsEnabled() && graphic->GetColor().a > 0.0f) {
            Switch(_clip, state.clip);
            _toWorld = rect.Host().WorldMatrix();
            _opacity = state.opacity;
            graphic->Paint(*this, rect.LocalRect());
        }
    }
}

void Painter::Use(Brush brush, Color color, float setting)
{
    _color = color.WithAlpha(Clamp01(color.a) * _opacity).Rgba();
    _brush = {static_cast<float>(brush), setting};
}

void Painter::UseColor(Color color)
{
    Use(Brush::Color, color, 0.0f);
}

void Painter::UseSprite(Texture& atlas, Color tint, bool isGrey)
{
    Switch(_atlas, &atlas);
    Use(Brush::Sprite, tint, isGrey ? 1.0f : 0.0f);
}

void Painter::UseGlyphs(Texture& field, Color color, float swell)
{
    Switch(_glyphs, &field);
    Use(Brush::Glyph, color, swell);
}

void Painter::AddQuad(const Rect& shape, const Rect& source)
{
    if (!shape.IsEmpty()) {
        for (const Vec2& corner : {Vec2(0.0f, 1.0f), Vec2(1.0f, 0.0f)}) {
            AddTriangle({shape.min, glm::mix(shape.min, shape.max, corner), shape.max},
                {source.min, source.At(corner), source.max});
        }
    }
}

void Painter::AddTriangle(const std::array<Vec2, 3>& corners, const std::array<Vec2, 3>& source)
{
    for (std::size_t index = 0; index < corners.size(); ++index) {
        _vertices.push_back({_toWorld * Vec4(corners[index], 0.0f, 1.0f), source[index], _color, _brush});
    }
}

void Painter::Flush()
{
    if (_vertices.empty()) {
        return;
    }
    if (_glyphs) {
        _glyphs->Bind(GlyphUnit);
    }
    if (_atlas) {
        _atlas->Bind(AtlasUnit);
    }
    const Vec2 size = _clip.area.Size();
    _shader.Set("clipArea", Vec4(_clip.area.min, _clip.area.max));
    _shader.Set("clipRadius", std::min({_clip.cornerRadius, size.x * 0.5f, size.y * 0.5f}));
    glBufferData(GL_ARRAY_BUFFER, std::ssize(_vertices) * sizeof(Vertex), _vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    _vertices.clear();
}

}
