#pragma once

#include "engine/widgets/Sprite.h"
#include "game/shop/ShopRemoteSettings.h"

namespace Dustreach {
class InventoryModel;
class SettingsModel;
}

namespace Dustreach::UI {

/// What a chest costs now: the keys when the player holds enough, else its gems.
class ShopChestPriceAreaExt {
public:
    ShopChestPriceAreaExt(const InventoryModel& inventory, const SettingsModel& settings, ShopChestContent content);

    [[nodiscard]] std::string GetPriceText() const;
    [[nodiscard]] Asset<Sprite> GetPriceIcon(bool& isKeyIcon) const;
    [[nodiscard]] bool HasEnoughKeys() const;

private:
    const InventoryModel& _inventory;
    const SettingsModel& _settings;
    ShopChestContent _chestContent;
};

/// "<color=#E486DC>Epic</color>", in the rarity's colour of the item cells.
[[nodiscard]] std::string ColoredRarityName(const SettingsModel& settings, Rarity rarity);

}
