#pragma once

#include "engine/widgets/Sprite.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
class Text;
}

namespace Dustreach::UI {

/// ui/items/amount: an icon with a number, and optionally something else, such as a tick, in the place of a 0.
class ItemAmountComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(int amount, Asset<Sprite> icon, bool showZeroObject);
    void Redraw(int amount, Asset<Sprite> icon);

private:
    Handle<Text> _amountLabel;
    Handle<Image> _icon;
    Handle<SceneObject> _zeroObject;
    bool _showZeroObject = false;
};

}
