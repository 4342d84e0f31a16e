/*
 * Adds fuel to the health bar: an icon, a text with the amount held against the health left, and a
 * colour that tells whether there is fuel at all. The view model prepares these values and renews
 * the text on health changes and the colour on inventory changes. The view binds them to its
 * widgets after the inherited setup.
 */
#include "game/gameplay/world-ui/InflammableHealthProgressBarView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/items/InventoryModel.h"
#include "game/world/Health.h"
#include "ui-core/animations/TwoFillersSlider.h"

namespace Dustreach::Gameplay {

namespace {
constexpr Color NotEnoughColor{1.0f, 0.302f, 0.172f, 1.0f};
constexpr Color EnoughColor = Color::White();
}

InflammableHealthProgressBarViewModel::InflammableHealthProgressBarViewModel(
    InventoryModel& inventory, IHealth& health, ItemId fuelItemId)
    : HealthProgressBarViewModel(health)
{
    // An undefined fuel is not looked up at all. The sprite then stays unset, and the view hides
    // its image.
    if (const Ref<IItem> fuel = fuelItemId == ItemId::Undefined ? nullptr : inventory.Get(fuelItemId)) {
        _itemSprite = fuel->Icon();
    }
    // The inventory and the health are captured by reference, so both must live as long as these
    // subscriptions can fire.
    const auto showCount = [this, &inventory, &health, fuelItemId] {
        // With 3 of the fuel and a health of 12.5 this reads "3/12.5"; a health of 12 shows no
        // decimals.
        _countText.SetValue(fmt::format("{}/{:g}", inventory.AmountOf(fuelItemId), health.Current()));
    };
    const auto showColor = [this, &inventory, fuelItemId] {
        _countTextColor.SetValue(inventory.Has(fuelItemId) ? EnoughColor : NotEnoughColor);
    };
    showCount();
    showColor();
    health.HealthChanged.Subscribe(this, showCount);
    inventory.ItemChanged.Subscribe(this, showColor);
}

void InflammableHealthProgressBarView::Describe(Fields& fields)
{
    HealthProgressBarView::Describe(fields);
    fields.Add("countText", _countText);
    fields.Add("itemImage", _itemImage);
}

void InflammableHealthProgressBarView::Init(const Ref<InflammableHealthProgressBarViewModel>& viewModel)
{
    // So that it starts without a trail.
    _slider->SetValue(viewModel->HealthProgress().Value());
    // UpdateHealth copies the main fill into the trail before it moves the main fill. With the
    // value already set, both get the same figure, not what a pooled bar showed last.
    HealthProgressBarView::Init(viewModel);
    Subscribe(viewModel->CountText(), this, [this](const std::string& text) { _countText->SetText(text); });
    Subscribe(viewModel->CountTextColor(), this, [this](Color color) { _countText->SetColor(color); });
    _itemImage->SetSprite(viewModel->ItemSprite());
    // Set both ways, as a reused bar may have had its image switched off.
    _itemImage->SetEnabled(static_cast<bool>(viewModel->ItemSprite()));
}

}
