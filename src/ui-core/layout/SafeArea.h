#pragma once

#include "engine/platform/Screen.h"
#include "engine/widgets/RectTransform.h"

namespace Orvo::UICore {

/// When enabled, stretches over its parent and insets its left side by the width that a notch takes from the screen.
class SafeArea final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Optional("canvasRectTransform", _canvasRectTransform); }

    /// In canvas units.
    [[nodiscard]] int Offset() const { return _offset; }
    [[nodiscard]] static Engine::ScreenArea GetSafeArea() { return Engine::Screen::SafeArea(); }

private:
    void OnEnable() override;
    [[nodiscard]] float CanvasWidth() const;

    /// The root canvas above it when left out, since a pooled window cannot name that.
    Engine::Handle<Engine::RectTransform> _canvasRectTransform;
    int _offset = 0;
};

}
