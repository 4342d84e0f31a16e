/*
 * Fills a cell once from the settings, given an item id, a piece of equipment, a bare slot or a
 * whole category. The equipment and slot constructors share ShowAsEquipment, which takes the
 * background from the rarity and then shows slot and grade. UpdateAmount can be called again
 * later, and keeps the stored count and its text in step.
 */
#include "game/ui/common/cells/ItemPreviewViewModel.h"

#include "framework/NumberFormats.h"
#include "game/items/catalogue/IconsCollection.h"
#include "game/items/catalogue/ItemBackgroundSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"

namespace Dustreach::UI {

ItemPreviewViewModel::ItemPreviewViewModel(
    ItemId id, int count, const SettingsModel& settings, Asset<Sprite> overrideIcon)
{
    const ItemsSettings& catalogue = settings.Local().Items();
    const auto* material = catalogue.Find<EquipmentMaterialSettings>(id);
    // An item without material settings is looked up as Common.
    const Rarity rarity = material ? material->rarity : Rarity::Common;
    _itemId = id;
    _itemCount = count;
    _icon.SetValue(overrideIcon ? overrideIcon : catalogue.IconOf(id));
    _background.SetValue(
        settings.Local().ItemBackground().GetBackgroundForCategory(id, catalogue.CategoryOf(id), rarity));
    // Zero still gets a text. A negative count stays in _itemCount, but no text is set for it.
    if (count >= 0) {
        UpdateAmount(count);
    }
}

ItemPreviewViewModel::ItemPreviewViewModel(
    ItemId id, RarityGrade rarityGrade, const SettingsModel& settings, bool showLevel)
{
    _itemId = id;
    _itemCount = 1;
    // For an id that is not equipment only the id and the count of 1 are set; icon, background,
    // slot and grade stay untouched.
    if (const auto* definition = settings.Local().Items().Find<EquipmentSettings>(id)) {
        _icon.SetValue(definition->icon.Get());
        if (showLevel) {
            ShowLevel(1);
        }
        ShowAsEquipment(settings.Local().ItemBackground(), definition->equipmentSlot, rarityGrade);
    }
}

ItemPreviewViewModel::ItemPreviewViewModel(
    ItemId id, RarityGrade rarityGrade, const SettingsModel& settings, int count, bool showLevel)
    : ItemPreviewViewModel(id, rarityGrade, settings, showLevel)
{
    // The delegated constructor has set the count to 1 and no text, so this must come after it:
    // for 5 pieces the count goes from 1 to 5 and the text appears.
    UpdateAmount(count);
}

ItemPreviewViewModel::ItemPreviewViewModel(EquipmentSlot slot, RarityGrade rarityGrade, const SettingsModel& settings)
{
    _itemCount = 1;
    _icon.SetValue(settings.Local().ItemBackground().GetSlotSprite(slot));
    ShowAsEquipment(settings.Local().ItemBackground(), slot, rarityGrade);
}

ItemPreviewViewModel::ItemPreviewViewModel(
    ItemCategory category, int count, const SettingsModel& settings, Rarity rarity)
{
    const ItemBackgroundSettings& pictures = settings.Local().ItemBackground();
    // Drafts take their background from the category, and the rarity argument is ignored for them.
    _background.SetValue(category == ItemCategory::Draft
            ? pictures.GetBackgroundForCategory(ItemId::Undefined, category, Rarity::Unset)
            : pictures.GetRarityBackground(rarity));
    _icon.SetValue(settings.Local().GetIconsCollection().GetGenericIcon(category));
    UpdateAmount(count);
}

void ItemPreviewViewModel::UpdateAmount(int newAmount)
{
    _itemCount = newAmount;
    _amount.SetValue(ToKiloString(newAmount));
}

void ItemPreviewViewModel::ShowAsEquipment(
    const ItemBackgroundSettings& pictures, EquipmentSlot slot, RarityGrade rarityGrade)
{
    _background.SetValue(pictures.GetRarityBackground(rarityGrade.rarity));
    ShowSlotAndGrade(pictures, slot, rarityGrade);
}

}
