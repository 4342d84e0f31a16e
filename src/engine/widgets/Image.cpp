/*
 * Turns a sprite, its mode and its fill amount into the quads and triangles that a painter takes.
 * `Paint` sorts each image into one route: a plain quad without a sprite, nine slices, tiles, a
 * fan of wedges for a round fill, or a single cropped quad. Setters that alter the picture mark
 * the shapes as changed. Enabling, disabling and swapping sprites keep the calls to `Show` and
 * `Hide` in pairs.
 */
#include "engine/widgets/Image.h"

#include "engine/widgets/Painter.h"

namespace Engine {

namespace {

// `FilledPart` also returns this for round fills, which is how `Paint` tells them from straight
// ones.
constexpr Rect Whole{Vec2(0.0f), Vec2(1.0f)};

// The smaller scale wins, so that neither side sticks out: a square sprite of 50 in a rectangle of
// 200 by 100 has scales of 4 and 2, and becomes 100 by 100 in the middle.
Rect FitInside(const Rect& rect, Vec2 proportions)
{
    const Vec2 scales = rect.Size() / proportions;
    const Vec2 half = proportions * std::min(scales.x, scales.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

/// The four lines of a nine-slice on both axes.
std::array<Vec2, 4> SliceLines(const Rect& rect, const Insets& border, Vec2 scale)
{
    return {rect.min, rect.min + Vec2(border.left, border.bottom) * scale,
        rect.max - Vec2(border.right, border.top) * scale, rect.max};
}

/// Where a ray from the middle of a unit square leaves it, so many turns clockwise from the top.
Vec2 PointOnEdge(float turns)
{
    // Dividing by the longer component pushes the ray out to the edge: an eighth of a turn has
    // equal components and lands on the corner (1, 1), a quarter lands on (1, 0.5).
    const Vec2 ray(std::sin(turns * 2.0f * Pi), std::cos(turns * 2.0f * Pi));
    return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

}

void Image::Describe(Fields& fields)
{
    fields.Optional("sprite", _sprite);
    Graphic::Describe(fields);
    fields.Optional("mode", _mode);
    fields.Optional("fill", _fillDirection);
    fields.Optional("amount", _fillAmount).AtLeast(0.0).AtMost(1.0);
    fields.Optional("detail", _detailScale).AtLeast(0.1);
    fields.Optional("tileSpeed", _tileSpeed);
    fields.Optional("grey", _isGrey);
}

void Image::OnEnable()
{
    if (_sprite) {
        _sprite->Show();
    }
}

void Image::OnDisable()
{
    if (_sprite) {
        _sprite->Hide();
    }
}

void Image::SetSprite(Asset<Sprite> sprite)
{
    if (sprite != _sprite) {
        // An image that is off calls neither, as `OnEnable` shows whichever sprite is set by then.
        if (IsActiveAndEnabled() && sprite) {
            sprite->Show();
        }
        if (IsActiveAndEnabled() && _sprite) {
            _sprite->Hide();
        }
        _sprite = std::move(sprite);
        MarkShapesChanged();
        // `Measure` answers with the sprite's size, so a new sprite can move its neighbours.
        Transform().MarkLayoutDirty();
    }
}

void Image::SetFillAmount(float amount)
{
    if (Clamp01(amount) != _fillAmount) {
        _fillAmount = Clamp01(amount);
        MarkShapesChanged();
    }
}

void Image::SetTileSpeed(Vec2 speed)
{
    // Needed for a speed of zero too: `KeepsShapes` then turns true, and the tiles that are kept
    // must be the ones without drift.
    _tileSpeed = speed;
    MarkShapesChanged();
}

bool Image::KeepsShapes() const
{
    // A drifting tiled image moves with the time.
    return _mode != ImageMode::Tile || _tileSpeed == Vec2(0.0f);
}

LayoutSize Image::Measure(LayoutAxis axis) const
{
    const float size = _sprite ? _sprite->Size()[axis] : 0.0f;
    return {size, size};
}

Rect Image::FilledPart() const
{
    switch (_fillDirection) {
    case FillDirection::Right: return {Whole.min, {_fillAmount, 1.0f}};
    case FillDirection::Left: return {{1.0f - _fillAmount, 0.0f}, Whole.max};
    case FillDirection::Up: return {Whole.min, {1.0f, _fillAmount}};
    case FillDirection::Down: return {{0.0f, 1.0f - _fillAmount}, Whole.max};
    default: return Whole;
    }
}

void Image::Paint(Painter& painter, const Rect& rect) const
{
    // The negated comparison also stops a fill amount that is not a number.
    if (rect.IsEmpty() || !(_fillAmount > 0.0f)) {
        return;
    }
    const Rect part = FilledPart();
    if (!_sprite) {
        painter.UseColor(GetColor());
        painter.AddQuad(rect.Part(part), Whole);
        return;
    }

    painter.UseSprite(_sprite->GetTexture(), GetColor(), _isGrey);
    const Rect shape = _mode == ImageMode::Fit ? FitInside(rect, _sprite->Size()) : rect;
    // Tested before the mode, which therefore counts only for sprites without a border.
    if (_sprite->Border() != Insets{}) {
        // A bar is shortened rather than cut, so that it keeps its round end.
        PaintSliced(painter, rect.Part(part));
    } else if (_mode == ImageMode::Tile) {
        PaintTiled(painter, rect.Part(part));
    } else if (part == Whole && _fillAmount < 1.0f) {
        PaintSector(painter, shape, _sprite->TextureRect());
    } else {
        // The same share is cut from the shape and the texture, so a partial fill crops the
        // picture and does not squeeze it.
        painter.AddQuad(shape.Part(part), _sprite->TextureRect().Part(part));
    }
}

void Image::PaintSliced(Painter& painter, const Rect& rect) const
{
    const Insets& border = _sprite->Border();
    // How many times the borders fit into the rectangle: 40 of border in a width of 30 gives 0.75,
    // and the ends shrink until they just meet. The lower limit of 1 avoids a division by zero
    // where there is no border.
    const Vec2 room = rect.Size() / glm::max(border.Total(), Vec2(1.0f));
    // A strip that is sliced sideways only has ends that grow with its height.
    const Vec2 scale = border.Total().y == 0.0f ? glm::min(room, Vec2(rect.Height() / _sprite->Size().y))
                                                : Vec2(std::min({_detailScale, room.x, room.y}));
    const Rect source = _sprite->TextureRect();
    const std::array<Vec2, 4> to = SliceLines(rect, border, scale);
    // Borders are measured against the sprite's size, and this scale turns them into the units of
    // the texture rectangle.
    const std::array<Vec2, 4> from = SliceLines(source, border, source.Size() / _sprite->Size());
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            painter.AddQuad({{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}},
                {{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}});
        }
    }
}

void Image::PaintTiled(Painter& painter, const Rect& rect) const
{
    const Vec2 size = _sprite->Size() * _detailScale;
    // The start lies less than one tile before the corner, so no gap opens there. At 0.25 tiles a
    // second, after one second, the fraction of -0.25 is 0.75, and the pattern has moved a quarter
    // of a tile forwards.
    const Vec2 origin = rect.min - glm::fract(-_tileSpeed * Time::UnscaledNow()) * size;
    const Rect source = _sprite->TextureRect();
    for (Vec2 corner = origin; corner.y < rect.max.y; corner.y += size.y) {
        for (corner.x = origin.x; corner.x < rect.max.x; corner.x += size.x) {
            // Tiles at the rim are cut together with their source: one of width 40 that starts 30
            // too far left shows only its last quarter, from 0.75 to 1.
            const Rect tile = rect.Intersection({corner, corner + size});
            painter.AddQuad(tile, source.Part({(tile.min - corner) / size, (tile.max - corner) / size}));
        }
    }
}

void Image::PaintSector(Painter& painter, const Rect& rect, const Rect& source) const
{
    // A wedge of an eighth of a turn never goes round a corner.
    constexpr float Wedge = 0.125f;
    const float direction = _fillDirection == FillDirection::Clockwise ? 1.0f : -1.0f;
    for (float start = 0.0f; start < _fillAmount; start += Wedge) {
        const Vec2 first = PointOnEdge(direction * start);
        // The last wedge ends at the fill amount: 0.3 gives wedges that end at 0.125, 0.25 and
        // 0.3.
        const Vec2 last = PointOnEdge(direction * std::min(start + Wedge, _fillAmount));
        painter.AddTriangle(
            {rect.Center(), rect.At(first), rect.At(last)}, {source.Center(), source.At(first), source.At(last)});
    }
}

}
