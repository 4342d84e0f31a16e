#pragma once

#include "engine/widgets/Canvas.h"
#include "game/gameplay/world-ui/WorldSpaceUIEntity.h"

namespace Dustreach::Gameplay {

/// The canvas over one object, and the entities that are on it.
class WorldSpaceUIOwner final : public Object {
public:
    explicit WorldSpaceUIOwner(Canvas& canvas)
        : _canvas(canvas)
    {
    }

    [[nodiscard]] Canvas& GetCanvas() const { return *_canvas; }

    /// The oldest entity of exactly that kind; null when there is none.
    template <class T>
    [[nodiscard]] T* GetView() const
    {
        for (int index = 0; _canvas && index < _canvas->Host().ChildCount(); ++index) {
            if (T* view = _canvas->Host().Child(index).Find<T>(); view && typeid(*view) == typeid(T)) {
                return view;
            }
        }
        return nullptr;
    }

    template <class T>
    [[nodiscard]] bool HasView() const
    {
        return GetView<T>() != nullptr;
    }

private:
    Handle<Canvas> _canvas;
};

}
