#pragma once

#include "engine/widgets/Rect.h"

namespace Engine {

class Atlas;
class Texture;

/// A picture in an atlas, used as an `Asset<Sprite>`. "icons/Wood" is in the atlas "icons"; a name without a slash is
/// interface art.
class Sprite {
public:
    [[nodiscard]] static std::shared_ptr<Sprite> Load(const std::string& name);
    [[nodiscard]] static bool Exists(std::string_view name);
    /// Decodes the picture of every atlas that a shown sprite comes from, and sends it to the GPU, so that the first
    /// frame that draws one does not wait for it. Nothing happens in a run that draws nothing.
    static void SendAtlasesToGpu();

    /// An enabled image shows it, or no longer does. The atlas's GPU copy is kept while one of its sprites is shown.
    void Show() const;
    void Hide() const;
    /// Whether its atlas is on the GPU now.
    [[nodiscard]] bool IsOnGpu() const;

    /// Its natural size, in canvas units.
    [[nodiscard]] Vec2 Size() const { return _pixels.Size() / _density; }
    /// The edges that keep their size when it is stretched, in canvas units; all zero when it is not sliced.
    [[nodiscard]] const Insets& Border() const { return _border; }

    // The first use of either of these loads the atlas's picture.
    [[nodiscard]] Texture& GetTexture() const;
    /// The texture coordinates of its bottom left and top right corners.
    [[nodiscard]] Rect TextureRect() const;

private:
    Asset<Atlas> _atlas;
    /// From the top left of the atlas.
    Rect _pixels;
    Insets _border;
    float _density = 1.0f;
};

}
