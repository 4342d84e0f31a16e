#pragma once

#include "engine/widgets/Sprite.h"
#include "game/gameplay/world-ui/WorldSpaceUIEntity.h"

namespace Engine {
class Image;
class Text;
}

namespace Dustreach::Gameplay {

/// A number that rises from what was hit.
class ReceivedDamageView : public WorldSpaceUIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(float damage, bool isCrit) { ShowNumber({}, damage, isCrit); }

protected:
    void ShowNumber(std::string_view prefix, float damage, bool isCrit);

private:
    Tween PlayShowAnimation() override;
    Tween PlayHideAnimation() override;
    [[nodiscard]] Tween RiseDuring(const Tween& fade, float height);

    Handle<Text> _damageLabel;
};

/// The fuel that a flamethrower's hit has burnt.
class InflammableDamageView final : public ReceivedDamageView {
public:
    void Describe(Fields& fields) override;
    void Init(float damage, bool isCrit, const Asset<Sprite>& itemIcon);

private:
    Handle<Image> _itemImage;
};

/// Says which level of tool an object takes.
class LowLevelView final : public WorldSpaceUIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(int level);

private:
    Handle<Text> _levelRequirementLabel;
};

class GunRequiredView final : public WorldSpaceUIEntity {};

}
