#pragma once

#include "engine/Engine.h"
#include "engine/scene/Layer.h"

namespace Engine {

class Camera;

/// What a canvas needs to know to draw itself.
struct CanvasView {
    /// From world space to clip space. For a screen canvas, world units are pixels from the bottom left.
    Mat4 viewProjection;
    Vec2 pixelSize;
    /// The camera that sees a world canvas; none for a screen canvas.
    const Camera* camera = nullptr;
};

/// How the widgets get into the frame. World canvases are drawn over the world, then screen canvases over those, each
/// kind by sorting order. A renderer below a component that is a screen canvas is drawn between them, in their space.
class ICanvasDrawer {
public:
    [[nodiscard]] virtual bool IsInWorld() const = 0;
    /// A world canvas is drawn only by a camera that draws this layer.
    [[nodiscard]] virtual Layer GetLayer() const = 0;
    [[nodiscard]] virtual int SortingOrder() const = 0;
    /// The sibling indices from the top of its scene down, which settle ties of sorting order.
    [[nodiscard]] virtual std::vector<int> PlaceInTree() const = 0;
    [[nodiscard]] bool IsBehind(const ICanvasDrawer& other) const
    {
        const int difference = SortingOrder() - other.SortingOrder();
        return difference != 0 ? difference < 0 : PlaceInTree() < other.PlaceInTree();
    }
    /// Called with the target bound, and depth test, culling and scissor off. It sets its own blending and program.
    virtual void Draw(const CanvasView& view) = 0;

protected:
    ~ICanvasDrawer() = default;
};

}
