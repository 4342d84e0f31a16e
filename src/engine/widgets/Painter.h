#pragma once

#include "engine/render/Shader.h"
#include "engine/widgets/WidgetWalk.h"

namespace Engine {

class Graphic;
class Texture;

/// Draws canvases. It gathers what their graphics add, sends it to the GPU at once, and makes a draw call only where
/// the texture or the mask changes. On a screen canvas, shapes join an earlier draw call with their texture and mask
/// when no shape drawn in between touches them, which leaves every pixel as it was.
///
/// A graphic's shapes are kept, in world units, until the graphic says that it changed or it moves, fades, or comes
/// under another mask; and each canvas keeps its vertices on the GPU, sending them again only when one of them changed.
class Painter {
public:
    struct Vertex {
        Vec3 position;
        Vec2 source;
        Vec4 color;
        /// Greyness or swell.
        float setting;
    };

    enum class Brush { Color, Sprite, Glyph };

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

    /// What one graphic added when it was last painted, and where that was.
    struct Shapes {
        Mat4 toWorld{0.0f};
        Rect rect;
        Clip clip;
        float opacity = -1.0f;
        std::vector<Vertex> vertices;
        /// From the first of its own vertices.
        std::vector<Run> runs;
        /// Around all of its vertices.
        Rect bounds;
        /// Different for every painting of every graphic, so that a canvas can tell which of its shapes are new.
        std::uint64_t paintingNumber = 0;
    };

    void Paint(const Canvas& canvas, const CanvasView& view);
    /// Lets go of what a canvas keeps on the GPU.
    void Forget(const Canvas& canvas);

    // For graphics: choose what to paint with, then add shapes in the rectangle's own units.

    void UseColor(Color color);
    void UseSprite(Texture& atlas, Color tint, bool isGrey);
    /// `swell` fattens the letters, by a share of their distance field's reach.
    void UseGlyphs(Texture& field, Color color, float swell);
    void AddQuad(const Rect& shape, const Rect& source);
    void AddTriangle(const std::array<Vec2, 3>& corners, const std::array<Vec2, 3>& source);

private:
    /// A painting and one of its runs.
    using PieceName = std::pair<std::uint64_t, std::size_t>;

    /// What a canvas has on the GPU: the pieces that its vertices came from, in order.
    struct CanvasBuffer {
        GlName vertexArray{GlName::Kind::VertexArray};
        GlName vertexBuffer{GlName::Kind::Buffer};
        std::vector<PieceName> pieces;
    };

    /// One run of a graphic's shapes, and the draw call that it joined.
    struct Piece {
        const Shapes* shapes;
        std::size_t run;
        std::size_t draw;
    };

    /// A draw call being gathered, the box around its shapes, and the last of their own boxes.
    struct Draw {
        Batch batch;
        Rect bounds;
        std::size_t lastBox;
    };

    /// The box around the shapes of one run that joined a draw call, and the one that joined it before.
    struct PlacedBox {
        Rect bounds;
        std::optional<std::size_t> previous;
    };

    void PaintWidget(const RectTransform& rect, const WidgetState& state);
    /// The component as a graphic, or null when it is none.
    [[nodiscard]] Graphic* AsGraphic(Component& component);
    /// Adds a graphic's shapes, painting them again only when something that shaped them changed.
    void AddShapes(const Graphic& graphic, const Rect& rect);
    /// Gives a run of a graphic's shapes a draw call.
    void Place(const Shapes& shapes, std::size_t run);
    /// Whether a shape in a draw call comes into the rectangle.
    [[nodiscard]] bool Touches(const Draw& draw, const Rect& area) const;
    /// Lays the canvas's vertices out by draw call.
    void Gather();
    void StartRun(const Batch& batch);
    void Use(Brush brush, Texture* texture, Color color, float setting);
    void BeginDrawing(const CanvasView& view);
    [[nodiscard]] Shader& ShaderFor(const Batch& batch);
    void Send(CanvasBuffer& buffer);
    void Flush(const Canvas& canvas);

    /// By brush, and then unclipped or clipped.
    std::map<std::pair<Brush, bool>, Shader> _shaders;
    std::unordered_map<const Canvas*, std::unique_ptr<CanvasBuffer>> _buffers;
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
    /// Of the canvas being painted, in the order that the graphics came.
    std::vector<Piece> _pieces;
    std::vector<Draw> _draws;
    /// Of every draw call being gathered, in the order that they came.
    std::vector<PlacedBox> _placedBoxes;
    /// In the order that they are drawn.
    std::vector<PieceName> _pieceNames;
    /// Whether its shapes lie flat on the screen, where they may be drawn out of order where they do not overlap.
    bool _isFlat = false;
    std::vector<Graphic*> _graphics;
    /// Whether a type of component is a graphic, by its type: a cast to find out costs hundreds of instructions, and
    /// each frame meets every component of every widget shown.
    std::unordered_map<const std::type_info*, bool> _isGraphicByType;
    Mat4 _viewProjection;
    Clip _clip;
    Mat4 _toWorld;
    float _opacity = 1.0f;
    Vec4 _color;
    float _setting = 0.0f;
};

}
