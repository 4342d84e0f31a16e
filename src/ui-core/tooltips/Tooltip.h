#pragma once

#include "ui-core/tooltips/TooltipParams.h"
#include "ui-core/windows/UIEntity.h"

namespace Engine {
class Image;
}

namespace Orvo::UICore {

/// A small panel with an arrow that points at a target. `TooltipsController` measures and places its body.
class Tooltip : public UIEntity {
public:
    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] Engine::RectTransform& Body() const { return *_rectTransform; }
    [[nodiscard]] const TooltipParams& Params() const { return _params; }
    /// Covers the target while the tooltip shows; may be null.
    [[nodiscard]] Engine::Image* TargetRectOverlay() const { return _targetRectOverlay.Get(); }
    /// Whether its size follows its content.
    [[nodiscard]] virtual bool HasDynamicLayout() const = 0;
    /// 0 keeps the width that it has.
    [[nodiscard]] virtual float CustomWidth() const { return 0.0f; }
    [[nodiscard]] virtual float MinWidth() const { return 100.0f; }

    void Initialize(const TooltipParams& params) { _params = params; }
    void ActivateArrow(Direction direction) const;
    /// The first arrow, and a logged error, when there is none for that direction.
    [[nodiscard]] Engine::RectTransform* GetArrow(Direction direction) const;
    /// In screen pixels; nothing once the target is destroyed.
    [[nodiscard]] std::optional<Engine::Vec2> CalculateTargetCenter() const;
    [[nodiscard]] Engine::Vec2 CachedTargetCenter() const { return _cachedTargetCenter; }
    void CacheTargetCenter(Engine::Vec2 center) { _cachedTargetCenter = center; }

protected:
    void OnShowingStarted() override;

private:
    Engine::Handle<Engine::RectTransform> _rectTransform;
    std::vector<std::pair<Direction, Engine::Handle<Engine::RectTransform>>> _arrows;
    Engine::Handle<Engine::Image> _targetRectOverlay;
    Engine::Vec2 _cachedTargetCenter;
    TooltipParams _params;
};

}
