/*
 * Declares a plain card that its owner fills through Init, which may be called again for another
 * companion; the card stores no reference to the companion.
 */
#pragma once

#include "game/Prelude.h"

namespace Dustreach {
struct CompanionSetting;
}

namespace Engine {
class Image;
class Text;
}

namespace Dustreach::UI {

/// ui/mailman/companion-card: a companion's picture, name and trade.
class NpcCardView final : public Component {
public:
    void Describe(Fields& fields) override;

    // isNew switches the tag and affects nothing else on the card.
    void Init(const CompanionSetting& companion, bool isNew);

private:
    Handle<Image> _icon;
    Handle<Text> _levelLabel;
    Handle<Text> _titleLabel;
    Handle<Text> _nameLabel;
    Handle<Text> _informationLabel;
    Handle<SceneObject> _newTag;
};

}
