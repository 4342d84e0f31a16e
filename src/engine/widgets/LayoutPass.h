#pragma once

#include "engine/widgets/RectTransform.h"

namespace Engine {

/// Lays out, late in each frame, the subtrees in which something has changed: first all widths, then all heights.
class LayoutPass final : public Object {
public:
    LayoutPass();
    [[nodiscard]] static LayoutPass& Get() { return PerRun<LayoutPass>::Get(); }

    void Request(RectTransform& changed);
    void Rebuild(RectTransform& root);
    /// Does now whatever has been requested.
    void Flush();

private:
    void Arrange(RectTransform& rect, LayoutAxis axis);

    std::vector<Handle<RectTransform>> _requests;
    bool _isRebuilding = false;
};

}
