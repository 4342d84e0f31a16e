/*
 * Fills the companion card from the settings in one pass, without reactive bindings, so a later
 * change shows only after another Init.
 */
#include "game/ui/mailman/NpcCardView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/world/props/CompanionsSettings.h"

namespace Dustreach::UI {

using namespace Gameplay;

void NpcCardView::Describe(Fields& fields)
{
    fields.Add("icon", _icon);
    fields.Add("levelLabel", _levelLabel);
    fields.Add("titleLabel", _titleLabel);
    fields.Add("nameLabel", _nameLabel);
    fields.Add("informationLabel", _informationLabel);
    fields.Add("newTag", _newTag);
}

void NpcCardView::Init(const CompanionSetting& companion, bool isNew)
{
    _icon->SetSprite(companion.icon.Get());
    // Level 3 reads "Lv. 3".
    _levelLabel->SetText(fmt::format("Lv. {}", companion.level));
    _titleLabel->SetText("Companion");
    _nameLabel->SetText(companion.name);
    _informationLabel->SetText(companion.information);
    // Set for both values, so a card used again does not keep an old tag.
    _newTag->SetActive(isNew);
}

}
