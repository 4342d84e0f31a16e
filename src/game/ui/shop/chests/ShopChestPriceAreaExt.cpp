/*
 * Chooses between keys and gems as a chest's price, and colours rarity names for rich text; the
 * choice is made afresh from the inventory at each call, so the text and icon agree when read
 * together.
 */
#include "game/ui/shop/chests/ShopChestPriceAreaExt.h"

#include "framework/StringExtensions.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemBackgroundSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"

namespace Dustreach::UI {

ShopChestPriceAreaExt::ShopChestPriceAreaExt(
    const InventoryModel& inventory, const SettingsModel& settings, ShopChestContent content)
    : _inventory(inventory)
    , _settings(settings)
    , _chestContent(std::move(content))
{
}

bool ShopChestPriceAreaExt::HasEnoughKeys() const
{
    return _inventory.HasEnough(_chestContent.keyId, _chestContent.requiredKeyAmount);
}

std::string ShopChestPriceAreaExt::GetPriceText() const
{
    // With 3 keys held and 1 required this gives "3 / 1"; with none held and a gem price of 300 it
    // gives "300".
    if (HasEnoughKeys()) {
        return fmt::format("{} / {}", _inventory.AmountOf(_chestContent.keyId), _chestContent.requiredKeyAmount);
    }
    return std::to_string(_chestContent.shopChestPrice);
}

Asset<Sprite> ShopChestPriceAreaExt::GetPriceIcon(bool& isKeyIcon) const
{
    isKeyIcon = HasEnoughKeys();
    return _settings.Local().Items().IconOf(isKeyIcon ? _chestContent.keyId : ItemId::Gems);
}

std::string ColoredRarityName(const SettingsModel& settings, Rarity rarity)
{
    const auto& rarities = settings.Local().ItemBackground().RarityInfoDict();
    const auto found = rarities.find(rarity);
    // The hex string's first character is skipped because the format adds its own "#": "#E486DCFF"
    // becomes "E486DC".
    const Color color = found == rarities.end() ? Color::White() : found->second.color;
    // Six digits: the alpha is the text's own.
    return fmt::format("<color=#{}>{}</color>", ColorHexFromEngineColor(color).substr(1, 6), rarity);
}

}
