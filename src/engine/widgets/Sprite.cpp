#include "engine/widgets/Sprite.h"

#include "engine/platform/GlContext.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A baked sheet of sprites. Its picture is decoded only when something is drawn from it.
class Atlas {
public:
    static std::shared_ptr<Atlas> Load(const std::string& name) { return std::make_shared<Atlas>(name); }

    explicit Atlas(std::string name)
        : _name(std::move(name))
        , _index(Content::ReadJson(_name + ".json"))
    {
    }

    [[nodiscard]] const Json* Find(std::string_view sprite) const { return _index.Find(sprite); }

    [[nodiscard]] Texture& GetTexture()
    {
        if (!_texture) {
            _texture = Texture::Load(_name + ".png", TextureOptions{.hasMipmaps = true, .premultiplies = true});
        }
        return *_texture;
    }

private:
    std::string _name;
    Json _index;
    Ref<Texture> _texture;
};

namespace {

struct SpritePath {
    std::string atlas;
    std::string_view sprite;
};

SpritePath PathOf(std::string_view name)
{
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) {
        return {"atlases/ui", name};
    }
    return {fmt::format("atlases/{}", name.substr(0, slash)), name.substr(slash + 1)};
}

Vec4 FourNumbers(const Json& list)
{
    const auto at = [&list](std::size_t index) { return list[index].AsFloat(); };
    return {at(0), at(1), at(2), at(3)};
}

}

std::shared_ptr<Sprite> Sprite::Load(const std::string& name)
{
    const SpritePath path = PathOf(name);
    auto sprite = std::make_shared<Sprite>();
    sprite->_atlas = Asset<Atlas>::Load(path.atlas);
    const Json* entry = sprite->_atlas->Find(path.sprite);
    if (!entry) {
        throw ContentError(fmt::format("there is no sprite \"{}\" in {}", path.sprite, path.atlas));
    }
    sprite->_density = (*entry)["density"].AsFloat(1.0f);
    const Vec4 rect = FourNumbers((*entry)["rect"]);
    const Vec4 slice = FourNumbers((*entry)["slice"]) / sprite->_density;
    sprite->_pixels = {{rect.x, rect.y}, {rect.x + rect.z, rect.y + rect.w}};
    sprite->_border = {slice.x, slice.y, slice.z, slice.w};
    return sprite;
}

bool Sprite::Exists(std::string_view name)
{
    const SpritePath path = PathOf(name);
    return Content::Find(path.atlas + ".json") && Asset<Atlas>::Load(path.atlas)->Find(path.sprite);
}

void Sprite::SendAtlasesToGpu()
{
    if (!GlContext::IsOpen()) {
        return;
    }
    const std::vector<std::shared_ptr<Atlas>> atlases = Asset<Atlas>::AllLoaded();
    // Each picture starts decoding on a thread of its own when it is first asked for, so all are decoded at once.
    for (const std::shared_ptr<Atlas>& atlas : atlases) {
        static_cast<void>(atlas->GetTexture());
    }
    for (const std::shared_ptr<Atlas>& atlas : atlases) {
        atlas->GetTexture().Bind();
    }
}

Texture& Sprite::GetTexture() const
{
    return _atlas->GetTexture();
}

Rect Sprite::TextureRect() const
{
    const Vec2 size(GetTexture().Width(), GetTexture().Height());
    return {Vec2(_pixels.min.x, _pixels.max.y) / size, Vec2(_pixels.max.x, _pixels.min.y) / size};
}

}
