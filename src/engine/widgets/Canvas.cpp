/*
 * Keeps the enabled canvases in a list for the run, sizes the outermost screen canvases to the
 * screen, and settles which canvas is drawn when. Enabling enters a canvas in the list and with
 * Graphics; disabling takes it out of both. A canvas without an order of its own is left to the
 * one around it, so drawing and sorting both ask IsSortedOnItsOwn first.
 */
#include "engine/widgets/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/LayoutPass.h"
#include "engine/widgets/Painter.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/Theme.h"

namespace Engine {

/// The enabled canvases. It keeps them covering the screen, and brings them input.
class CanvasList final : public Object {
public:
    CanvasList() { Frame::On(Phase::Deliver).Subscribe(this, &CanvasList::FollowScreen); }

    std::vector<Canvas*> canvases;

private:
    void FollowScreen()
    {
        // Stores the new size while comparing the old one, so the canvases are laid out again just
        // when it changes.
        if (std::exchange(_screenSize, Screen::Size()) != Screen::Size()) {
            std::ranges::for_each(canvases, &Canvas::CoverScreen);
        }
    }

    PointerRouter _router;
    Vec2 _screenSize = Screen::Size();
};

void Canvas::Describe(Fields& fields)
{
    fields.Optional("order", _sortingOrder);
    fields.Optional("space", _space);
    fields.Optional("takesInput", _takesInput);
}

const Canvas* Canvas::Enclosing() const
{
    // The search starts at the parent, so that a canvas does not find itself and Root comes to an
    // end.
    const SceneObject* parent = Host().Parent();
    return parent ? parent->FindInParents<Canvas>() : nullptr;
}

const Canvas& Canvas::Root() const
{
    const Canvas* enclosing = Enclosing();
    return enclosing ? enclosing->Root() : *this;
}

int Canvas::SortingOrder() const
{
    // Enclosing is not null here: a canvas with none around it is sorted on its own.
    return IsSortedOnItsOwn() ? _sortingOrder.value_or(0) : Enclosing()->SortingOrder();
}

std::vector<int> Canvas::PlaceInTree() const
{
    std::vector<int> indices;
    // Built from the object up but kept root first: index 2 under a root with index 0 gives {0,
    // 2}.
    for (const SceneObject* object = &Host(); object; object = object->Parent()) {
        indices.insert(indices.begin(), object->SiblingIndex());
    }
    return indices;
}

std::vector<Canvas*> Canvas::InDrawingOrder()
{
    std::vector<Canvas*> sorted;
    std::ranges::copy_if(PerRun<CanvasList>::Get().canvases, std::back_inserter(sorted), &Canvas::IsSortedOnItsOwn);
    std::ranges::stable_sort(sorted, [](const Canvas* one, const Canvas* other) {
        // World canvases come first, so screen canvases are drawn over them whatever their orders.
        return one->IsInWorld() != other->IsInWorld() ? one->IsInWorld() : one->IsBehind(*other);
    });
    return sorted;
}

void Canvas::OnEnable()
{
    PerRun<CanvasList>::Get().canvases.push_back(this);
    Graphics::AddCanvas(*this);
    CoverScreen();
}

void Canvas::OnDisable()
{
    std::erase(PerRun<CanvasList>::Get().canvases, this);
    Graphics::RemoveCanvas(*this);
    // Find, unlike Get, may give null, so there may be no painter to tell.
    if (Painter* painter = PerRun<Painter>::Find()) {
        painter->Forget(*this);
    }
}

void Canvas::Draw(const CanvasView& view)
{
    if (IsSortedOnItsOwn()) {
        // What was shown after the frame's layout must not be seen out of place.
        LayoutPass::Get().Flush();
        PerRun<Painter>::Get().Paint(*this, view);
    }
}

void Canvas::CoverScreen()
{
    if (_space != CanvasSpace::Screen || Enclosing()) {
        return;
    }
    const Vec2 scales = Screen::Size() / Theme::Current().referenceSize;
    // The smaller scale lets the whole reference size fit. With a reference of 1000 by 500 on a
    // screen of 3000 by 1000, the scales are 3 and 2; 2 is taken, and the canvas becomes 1500 by
    // 500 units.
    const float scale = std::min(scales.x, scales.y);
    Host().SetLocalScale(scale);
    Transform().SetSizeDelta(Screen::Size() / scale);
    // In pixels, not canvas units: a pivot of (0.5, 0.5) lands in the middle of the screen.
    Transform().SetAnchoredPosition(Screen::Size() * Transform().Pivot());
}

}
