#include "game/ui/common/ItemAmountComponent.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace Dustreach::UI {

void ItemAmountComponent::Describe(Fields& fields)
{
    fields.Add("amountLabel", _amountLabel);
    fields.Add("icon", _icon);
    fields.Optional("zeroObject", _zeroObject);
    fields.Optional("suffix", _suffix);
}

void ItemAmountComponent::Init(int amount, Asset<Sprite> icon, bool showZeroObject, bool showSuffix)
{
    _showZeroObject = showZeroObject && _zeroObject;
    _showSuffix = showSuffix;
    Redraw(amount, std::move(icon));
}

void ItemAmountComponent::Redraw(int amount, Asset<Sprite> icon)
{
    const bool isZeroObjectShown = _showZeroObject && amount <= 0;
    _amountLabel->SetText(_showSuffix ? fmt::to_string(amount) + _suffix : fmt::to_string(amount));
    _amountLabel->Host().SetActive(!isZeroObjectShown);
    _icon->SetSprite(std::move(icon));
    if (_zeroObject) {
        _zeroObject->SetActive(isZeroObjectShown);
    }
}

}
