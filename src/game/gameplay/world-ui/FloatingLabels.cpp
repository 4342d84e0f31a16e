/*
 * Fills and animates the labels that float over objects: damage numbers, the burnt-fuel number
 * with its icon, and the level notice. Both damage kinds write their text through one shared
 * method and add a rise to the fades of the base class. The level notice sets its text and keeps
 * the plain fades.
 */
#include "game/gameplay/world-ui/FloatingLabels.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"

namespace Dustreach::Gameplay {

namespace {
constexpr float DefaultFontSize = 50.0f;
constexpr float CritFontSize = 65.0f;
constexpr Color CritColor{1.0f, 0.73f, 0.0f, 1.0f};
constexpr float RiseWhileShowing = 120.0f;
constexpr float RiseWhileHiding = 140.0f;
}

void ReceivedDamageView::Describe(Fields& fields)
{
    fields.Add("damageLabel", _damageLabel);
}

void ReceivedDamageView::ShowNumber(std::string_view prefix, float damage, bool isCrit)
{
    // Only the text is rounded: 12.6 with the prefix "-" reads "-13".
    _damageLabel->SetText(fmt::format("{}{}", prefix, RoundToInt(damage)));
    // Size and colour are set for a plain hit too, since a pooled label may still look as its last
    // critical hit left it.
    _damageLabel->SetFontSize(isCrit ? CritFontSize : DefaultFontSize);
    _damageLabel->SetColor(isCrit ? CritColor : Color::White());
}

Tween ReceivedDamageView::PlayShowAnimation()
{
    return RiseDuring(WorldSpaceUIEntity::PlayShowAnimation(), RiseWhileShowing);
}

Tween ReceivedDamageView::PlayHideAnimation()
{
    return RiseDuring(WorldSpaceUIEntity::PlayHideAnimation(), RiseWhileHiding);
}

Tween ReceivedDamageView::RiseDuring(const Tween& fade, float height)
{
    // The height is added to where the label stands, so hiding goes on from where showing stopped:
    // 120 and then 140 make 260 in all. Taking the fade's duration makes both end together.
    const Tween rise = Tweens::To(this, Tweens::LocalPositionOf(Host()).Y(), height, fade.Duration())
                           .Relative()
                           .Eased(Ease::InOutCubic);
    return Tweens::Sequence(this).Append(fade).Join(rise);
}

void InflammableDamageView::Describe(Fields& fields)
{
    ReceivedDamageView::Describe(fields);
    fields.Add("itemImage", _itemImage);
}

void InflammableDamageView::Init(float damage, bool isCrit, const Asset<Sprite>& itemIcon)
{
    ShowNumber("-", damage, isCrit);
    _itemImage->SetSprite(itemIcon);
    // Without an icon the image is switched off, and an icon that comes later switches it on
    // again.
    _itemImage->SetEnabled(static_cast<bool>(itemIcon));
}

void LowLevelView::Describe(Fields& fields)
{
    fields.Add("levelRequirementLabel", _levelRequirementLabel);
}

void LowLevelView::Init(int level)
{
    _levelRequirementLabel->SetText(fmt::format("You need level {}", level));
}

}
