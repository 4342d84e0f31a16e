#pragma once

#include "engine/render/CanvasDrawer.h"
#include "engine/widgets/RectTransform.h"

namespace Engine {

/// A world canvas is a picture standing in the world; it takes no input and has no masks.
ENGINE_ENUM(CanvasSpace, Screen, World);

/// The top of a tree of widgets. The outermost screen canvas covers the screen, scaled so that the theme's reference
/// size fits. One inside another is drawn in its place among its siblings, unless it has a sorting order of its own.
/// Disabling a canvas hides its subtree, which otherwise lives on.
class Canvas final : public Widget, public ICanvasDrawer {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const Canvas& Root() const;
    /// Pixels for each canvas unit.
    [[nodiscard]] float ScaleFactor() const { return Root().Host().LocalScale().x; }
    [[nodiscard]] bool IsInWorld() const override { return Root()._space == CanvasSpace::World; }
    /// Its root's object's.
    [[nodiscard]] Layer GetLayer() const override { return Root().Host().GetLayer(); }

    /// Higher is in front; among equals, the one later in the tree.
    [[nodiscard]] int SortingOrder() const override;
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Goes back to being drawn as a part of the canvas around it.
    [[nodiscard]] bool IsSortedOnItsOwn() const { return _sortingOrder || !Enclosing(); }

    /// Without input, touches pass through the whole subtree.
    [[nodiscard]] bool TakesInput() const { return _takesInput; }

    /// The enabled canvases that are sorted on their own, from back to front.
    [[nodiscard]] static std::vector<Canvas*> InDrawingOrder();

private:
    friend class CanvasList;

    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] std::vector<int> PlaceInTree() const override;
    void Draw(const CanvasView& view) override;

    [[nodiscard]] const Canvas* Enclosing() const;
    void CoverScreen();

    std::optional<int> _sortingOrder;
    CanvasSpace _space = CanvasSpace::Screen;
    bool _takesInput = true;
};

}
