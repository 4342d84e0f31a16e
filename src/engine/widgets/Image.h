#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/Sprite.h"

namespace Engine {

/// How a sprite without a border meets its rectangle. `Fit` keeps its proportions.
ENGINE_ENUM(ImageMode, Fit, Stretch, Tile);
/// Which way the shown part grows with the fill amount. The round ones start at the top.
ENGINE_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise);

/// A tinted sprite, or a plain rectangle of its colour when it has none. A sprite with a border is nine-sliced.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite);
    /// From 0 to 1.
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    /// How fast a tiled image drifts, in tiles a second.
    void SetTileSpeed(Vec2 speed);

    [[nodiscard]] LayoutSize Measure(LayoutAxis axis) const override;
    void Paint(Painter& painter, const Rect& rect) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] bool KeepsShapes() const override;
    /// The part that a straight fill shows, in shares of the whole.
    [[nodiscard]] Rect FilledPart() const;
    void PaintSliced(Painter& painter, const Rect& rect) const;
    void PaintTiled(Painter& painter, const Rect& rect) const;
    void PaintSector(Painter& painter, const Rect& rect, const Rect& source) const;

    Asset<Sprite> _sprite;
    ImageMode _mode = ImageMode::Fit;
    FillDirection _fillDirection = FillDirection::Right;
    float _fillAmount = 1.0f;
    /// Of borders and tiles.
    float _detailScale = 1.0f;
    Vec2 _tileSpeed{0.0f};
    bool _isGrey = false;
};

}
