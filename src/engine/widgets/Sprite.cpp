#include "engine/widgets/Sprite.h"

#include "engine/core/Frame.h"
#include "engine/core/PerRun.h"
#include "engine/platform/GlContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Theme.h"

namespace Engine {

class Atlas;

namespace {

/// The atlases that were hidden during this frame.
class HiddenAtlases final : public Object {
public:
    static HiddenAtlases& Get() { return PerRun<HiddenAtlases>::Get(); }
    HiddenAtlases() { Frame::On(Phase::EndOfFrame).Subscribe(this, &HiddenAtlases::LetGo); }

    void Add(std::shared_ptr<Atlas> atlas) { _atlases.push_back(std::move(atlas)); }

private:
    void LetGo();

    std::vector<std::shared_ptr<Atlas>> _atlases;
};

}

/// A baked sheet of sprites. Its picture is decoded only when something is drawn from it. A sheet that the theme
/// says is shown now and then lets go of its GPU copy at the end of a frame in which no enabled image shows any of its
/// sprites, and once shown again is decoded on a thread of its own until it is drawn.
class Atlas : public std::enable_shared_from_this<Atlas> {
public:
    static std::shared_ptr<Atlas> Load(const std::string& name) { return std::make_shared<Atlas>(name); }

    explicit Atlas(const std::string& name)
        : _name(fmt::format("atlases/{}", name))
        , _index(Content::ReadJson(_name + ".json"))
        , _isShownNowAndThen(std::ranges::find(Theme::Current().sheetsShownNowAndThen, name)
              != Theme::Current().sheetsShownNowAndThen.end())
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

    [[nodiscard]] bool IsShown() const { return _shownBy > 0; }
    [[nodiscard]] bool IsOnGpu() const { return _texture && _texture->IsOnGpu(); }
    void Show()
    {
        // A run that draws nothing would only keep the decoded pixels waiting.
        if (_shownBy++ == 0 && _texture && Graphics::DrewLastFrame()) {
            _texture->Prepare();
        }
    }
    void Hide()
    {
        if (--_shownBy == 0 && _texture && _isShownNowAndThen) {
            HiddenAtlases::Get().Add(shared_from_this());
        }
    }
    /// At the end of a frame that hid it, unless something shows it again by then.
    void LetGoIfUnshown()
    {
        if (!IsShown() && _texture) {
            _texture->LetGo();
        }
    }

private:
    std::string _name;
    Json _index;
    Ref<Texture> _texture;
    bool _isShownNowAndThen;
    /// The enabled images that show one of its sprites.
    int _shownBy = 0;
};

namespace {

void HiddenAtlases::LetGo()
{
    for (const std::shared_ptr<Atlas>& atlas : std::exchange(_atlases, {})) {
        atlas->LetGoIfUnshown();
    }
}

struct SpritePath {
    std::string atlas;
    std::string_view sprite;
};

SpritePath PathOf(std::string_view name)
{
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) {
        return {"ui", name};
    }
    return {std::string(name.substr(0, slash)), name.substr(slash + 1)};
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
    return Content::Find(fmt::format("atlases/{}.json", path.atlas))
        && Asset<Atlas>::Load(path.atlas)->Find(path.sprite);
}

void Sprite::SendAtlasesToGpu()
{
    if (!GlContext::IsOpen()) {
        return;
    }
    std::vector<std::shared_ptr<Atlas>> atlases = Asset<Atlas>::AllLoaded();
    // Those that nothing shows would only be let go again at the end of the frame.
    std::erase_if(atlases, [](const std::shared_ptr<Atlas>& atlas) { return !atlas->IsShown(); });
    // Each picture starts decoding on a thread of its own when it is first asked for, so all are decoded at once.
    for (const std::shared_ptr<Atlas>& atlas : atlases) {
        static_cast<void>(atlas->GetTexture());
    }
    for (const std::shared_ptr<Atlas>& atlas : atlases) {
        atlas->GetTexture().Bind();
    }
}

void Sprite::Show() const
{
    _atlas->Show();
}

void Sprite::Hide() const
{
    _atlas->Hide();
}

bool Sprite::IsOnGpu() const
{
    return _atlas->IsOnGpu();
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
