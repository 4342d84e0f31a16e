#pragma once

#include "engine/widgets/Sprite.h"
#include "game/world/drops/ItemDropConfig.h"

namespace Engine {
class Image;
}

namespace Dustreach::Gameplay {

/// A pickup: the picture of a share of a drop, which bounces in the world until it flies to the HUD.
class Item3d final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The item, and the share of the amount that its icons will carry.
    [[nodiscard]] const ItemDropConfig& Share() const { return _share; }
    /// On the session clock.
    [[nodiscard]] float DespawnTime() const { return _despawnTime; }

    void Launch(Vec3 initialPosition, float despawnTime, ItemDropConfig share, Asset<Sprite> sprite, Vec3 maxScale);
    void Stop();

private:
    Handle<Image> _icon;
    ItemDropConfig _share;
    float _despawnTime = 0.0f;
};

}
