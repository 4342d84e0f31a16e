/*
 * Draws an amount beside an icon and can swap the number for another object at zero. `Init`
 * settles whether to swap, and later calls to `Redraw` keep to that choice.
 */
#include "game/ui/common/ItemAmountComponent.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace Dustreach::UI {

void ItemAmountComponent::Describe(Fields& fields)
{
    fields.Add("amountLabel", _amountLabel);
    fields.Add("icon", _icon);
    fields.Optional("zeroObject", _zeroObject);
}

void ItemAmountComponent::Init(int amount, Asset<Sprite> icon, bool showZeroObject)
{
    _showZeroObject = showZeroObject && _zeroObject;
    Redraw(amount, std::move(icon));
}

void ItemAmountComponent::Redraw(int amount, Asset<Sprite> icon)
{
    // Negative amounts count as zero here, so -1 shows the object too.
    const bool isZeroObjectShown = _showZeroObject && amount <= 0;
    _amountLabel->SetText(fmt::to_string(amount));
    _amountLabel->Host().SetActive(!isZeroObjectShown);
    _icon->SetSprite(std::move(icon));
    if (_zeroObject) {
        _zeroObject->SetActive(isZeroObjectShown);
    }
}

}
