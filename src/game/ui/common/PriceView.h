/*
 * Splits a price button into a view model, which holds the text, icon and purchase callback, and
 * the component that shows them. Nothing here is reactive: a changed price needs a new view model
 * and another `Init`.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "game/Prelude.h"
#include "game/items/ItemId.h"

namespace Engine {
class Image;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach {
class SettingsModel;
}

namespace Dustreach::UI {

class PriceViewModel final : public Object {
public:
    PriceViewModel(const SettingsModel& settings, int price, ItemId priceItem, std::function<void()> tryBuy);

    [[nodiscard]] const std::string& PriceText() const { return _priceText; }
    [[nodiscard]] const Asset<Sprite>& PriceIcon() const { return _priceIcon; }
    // Does not check the price against what is held; that is left to the callback.
    void HandleClick() const;

private:
    std::string _priceText;
    Asset<Sprite> _priceIcon;
    std::function<void()> _tryBuy;
};

/// ui/items/price: a button that shows what it costs.
class PriceView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PriceViewModel> viewModel);
    // Lets the owner style the label; the field must be bound by then.
    [[nodiscard]] Text& PriceLabel() const { return *_priceLabel; }

private:
    void OnCreate() override;

    Handle<Text> _priceLabel;
    Handle<Image> _priceIcon;
    Handle<UIButton> _button;
    Ref<PriceViewModel> _viewModel;
};

}
