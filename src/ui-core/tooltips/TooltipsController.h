#pragma once

#include "ui-core/tooltips/TooltipParams.h"
#include "ui-core/windows/FlatLayerController.h"

namespace Orvo::UICore {

class Tooltip;

/// Shows tooltips beside their targets, on the first side where they fit, and closes them with their owner.
/// A null owner stands for the tooltips that have none.
class TooltipsController final : public Engine::Object {
public:
    TooltipsController(
        const FlatLayerController& controller, UIEntitiesHolder& holder, const Engine::Canvas& mainCanvas);

    Tooltip* Show(const TooltipParams& params, TypeFilter type, const OnCreated<UIEntity>& onCreated);
    void Hide(UIEntity& tooltip, ITooltipsOwner* owner);
    void HideAllOfType(TypeFilter type, ITooltipsOwner* owner);
    [[nodiscard]] bool HasTooltip(TypeFilter type, ITooltipsOwner* owner) const;
    void ReleaseAll();
    void UpdateAdBannerStatus(bool isActive) { _isAdBannerActive = isActive; }
    void Update();

private:
    struct OwnedLayer {
        Engine::Handle<ITooltipsOwner> owner;
        Engine::Ref<FlatLayer> layer;
    };

    struct Orientation {
        Direction direction;
        /// From the target's centre to the tooltip's, in canvas units.
        Engine::Vec2 offset;
    };

    [[nodiscard]] FlatLayer* FindLayer(ITooltipsOwner* owner) const;
    FlatLayer& LayerOf(ITooltipsOwner* owner);
    void UpdateTooltip(Tooltip& tooltip, FlatLayer& layer, bool isTouched);
    void SetupTooltip(Tooltip& tooltip, Engine::Vec2 targetCenter);
    [[nodiscard]] Orientation CalculateOrientation(const Tooltip& tooltip, Engine::Vec2 targetCenter);
    [[nodiscard]] bool Fits(const Tooltip& tooltip, Engine::Vec2 center) const;

    const FlatLayerController& _controller;
    UIEntitiesHolder& _holder;
    const Engine::Canvas& _mainCanvas;
    std::vector<OwnedLayer> _layers;
    /// The order in which sides are tried. A tooltip's preference changes it for good.
    std::array<Direction, 4> _directions{Direction::Up, Direction::Down, Direction::Right, Direction::Left};
    bool _isAdBannerActive = false;
};

}
