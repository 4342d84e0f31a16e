#pragma once

#include "engine/widgets/RectTransform.h"

namespace Engine {

/// Fades a subtree, and switches its input.
class CanvasGroup final : public Widget {
public:
    void Describe(Fields& fields) override
    {
        fields.Optional("opacity", _opacity).AtLeast(0.0).AtMost(1.0);
        fields.Optional("interactable", _isInteractable);
        fields.Optional("blocksInput", _blocksInput);
    }

    [[nodiscard]] float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = Clamp01(opacity); }
    /// A subtree that is not interactable still stops touches, but does not answer them.
    [[nodiscard]] bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    /// A subtree that does not block input lets touches through to what is behind it.
    [[nodiscard]] bool BlocksInput() const { return _blocksInput; }
    void SetBlocksInput(bool blocksInput) { _blocksInput = blocksInput; }

private:
    float _opacity = 1.0f;
    bool _isInteractable = true;
    bool _blocksInput = true;
};

}
