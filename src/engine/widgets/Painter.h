#pragma once

#include "engine/render/Shader.h"
#include "engine/widgets/WidgetWalk.h"

namespace Engine {

class Graphic;
class Texture;

/// Draws canvases. It gathers what their graphics add, sends it to the GPU at once, and makes a draw call only where
/// the texture or the mask changes.
class Painter {
public:
    void Paint(const Canvas& canvas, const CanvasView& view);

    // For graphics: choose what to paint with, then add shapes in the rectangle's own units.

    void UseColor(Color color);
    void UseSprite(Texture& atlas, Color tint, bool isGrey);
    /// `swell` fattens the letters, by a share of their distance field's reach.
    void UseGlyphs(Texture& field, Color color, float swell);
    void AddQuad(const Rect& shape, const Rect& source);
    void AddTriangle(const std::array<Vec2, 3>& corners, const std::array<Vec2, 3>& source);

private:
    enum class Brush { Color, Sprite, Glyph };

    struct Vertex {
        Vec3 position;
        Vec2 source;
        Vec4 color;
        /// Greyness or swell.
        float setting;
    };

    /// What the shapes of one draw call have in common.
    struct Batch {
        Brush brush = Brush::Color;
        Texture* texture = nullptr;
        Clip clip;

        bool operator==(const Batch&) const = default;
    };

    /// The vertices of one draw call, in order.
    struct Run {
        Batch batch;
        std::size_t firstVertex = 0;
    };

    void PaintWidget(const RectTransform& rect, const WidgetState& state);
    void Use(Brush brush, Texture* texture, Color color, float setting);
    void BeginDrawing(const CanvasView& view);
    [[nodiscard]] Shader& ShaderFor(const Batch& batch);
    void Flush();

    /// By brush, and then unclipped or clipped.
    std::map<std::pair<Brush, bool>, Shader> _shaders;
    GlName _vertexArray{GlName::Kind::VertexArray};
    GlName _vertexBuffer{GlName::Kind::Buffer};
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
    std::vector<Graphic*> _graphics;
    Mat4 _viewProjection;
    Clip _clip;
    Mat4 _toWorld;
    float _opacity = 1.0f;
    Vec4 _color;
    float _setting = 0.0f;
};

}
