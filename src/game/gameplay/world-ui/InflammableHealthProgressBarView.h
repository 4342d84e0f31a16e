/*
 * Pairs a view model that knows the fuel with the health bar that displays it. The view model is
 * built from the inventory, the health and the fuel's id, then handed to the view's Init, which
 * also sets up the inherited bar.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "game/gameplay/world-ui/HealthProgressBarView.h"
#include "game/items/ItemId.h"

namespace Engine {
class Image;
class Text;
}

namespace Dustreach {
class InventoryModel;
}

namespace Dustreach::Gameplay {

class InflammableHealthProgressBarViewModel final : public HealthProgressBarViewModel {
public:
    /// A tool that burns nothing has `Undefined` as its fuel.
    InflammableHealthProgressBarViewModel(InventoryModel& inventory, IHealth& health, ItemId fuelItemId);

    // Chosen once in the constructor, so it is a plain value, while the text and its colour can
    // change and are observable.
    [[nodiscard]] const Asset<Sprite>& ItemSprite() const { return _itemSprite; }
    [[nodiscard]] const IReactiveProperty<std::string>& CountText() const { return _countText; }
    [[nodiscard]] const IReactiveProperty<Color>& CountTextColor() const { return _countTextColor; }

private:
    Asset<Sprite> _itemSprite;
    ReactiveProperty<std::string> _countText;
    ReactiveProperty<Color> _countTextColor;
};

/// The health of what is burning, with the fuel that is left.
class InflammableHealthProgressBarView final : public HealthProgressBarView {
public:
    void Describe(Fields& fields) override;
    // Hides the base Init instead of overriding it. A call through a `HealthProgressBarView`
    // reference would bind the health alone and leave the fuel widgets unset.
    void Init(const Ref<InflammableHealthProgressBarViewModel>& viewModel);

private:
    Handle<Text> _countText;
    Handle<Image> _itemImage;
};

}
