/*
 * Loads the game's settings and walks through items, recipes, equipment balance and pictures,
 * checking each entry against what lookups elsewhere take for granted. Game types are registered
 * before the settings are built, and the fixture builds them anew for each test. The loops put the
 * offending id, level or rarity in the failure text, so a mistake in the data can be found from
 * the test's output alone. One test feeds in broken JSON of its own to see it refused.
 */
#include "game/boot/GameTypes.h"
#include "game/items/ItemIdHelper.h"
#include "game/items/catalogue/CombatStatsSettings.h"
#include "game/items/catalogue/IconsCollection.h"
#include "game/items/catalogue/ItemBackgroundSettings.h"
#include "game/items/catalogue/ItemsWithAmount.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/items/crafting/MailmanSettings.h"
#include "game/items/equipment/EquipmentBalanceSettings.h"
#include "game/items/perks/PerksSettings.h"
#include "game/models/settings/ScriptableSettingsCollection.h"
#include "support/EngineTest.h"

using namespace Dustreach;

namespace {

/// Holds the shipped content to the rules that the code relies on.
class CatalogueTest : public EngineTest {
protected:
    // Static because it runs while the members are still being initialised.
    static ScriptableSettingsCollection LoadSettings()
    {
        // Comes first, since the collection is built in the very next step and needs the types by
        // then.
        RegisterGameTypes();
        return ScriptableSettingsCollection();
    }

    ScriptableSettingsCollection _settings = LoadSettings();
    // Refers into _settings and so must stay declared after it: members are initialised in the
    // order they are declared.
    const ItemsSettings& _items = _settings.Items();
};

TEST_F(CatalogueTest, DefinesEveryItemOnce)
{
    for (const ItemId id : EnumValues<ItemId>()) {
        const ItemSettings* item = _items.Find(id);
        // Covers both directions: every real id has an entry, and Undefined has none.
        ASSERT_EQ(item != nullptr, id != ItemId::Undefined) << EnumName(id);
        // The null check lets Undefined through, the one id whose pointer is null once the line
        // above has passed.
        EXPECT_TRUE(!item || (!item->nameSingular.empty() && !item->namePlural.empty() && !item->icon.Name().empty()))
            << EnumName(id);
    }
    // Levels run on through the tiers, four to each: T2L1 is 4 + 1 = 5 and T8L4 is 7 * 4 + 4 = 32.
    EXPECT_EQ(_items.Find<GatheringToolItemSettings>(ItemId::GatheringToolT2L1)->level, 5);
    EXPECT_EQ(_items.Find<GatheringToolItemSettings>(ItemId::GatheringToolT8L4)->level, 32);
}

TEST_F(CatalogueTest, RefusesAnIdThatTwoEntriesShare)
{
    // Lookups would quietly take the first of the two.
    ItemsSettings items;
    // The path given here is what the error message begins with, so the text expected below
    // depends on it.
    Reader reader("settings/items.json");
    const std::string_view wood = R"({"id": "Wood", "nameSingular": "Wood", "icon": "icons/wood"})";
    // The same entry is put under two groups, which shows that an id must be unique across all of
    // them and not just within one.
    const Json json = Json::Parse(fmt::format(R"({{"resources": [{0}], "currencies": [{0}]}})", wood)).value();
    EXPECT_THAT([&] { Codec<ItemsSettings>::Read(items, json, reader); },
        testing::ThrowsMessage<ContentError>(
            testing::HasSubstr("settings/items.json: expected each item once, and Wood")));
}

TEST_F(CatalogueTest, EveryToolUpgradeHasARecipeAndHitsHarder)
{
    const auto& tools = _items.GatheringTools();
    // Starts at 1 because each tool is compared with the one before it. The place in the list
    // stands for the level, so the list has to be in rising order.
    for (std::size_t level = 1; level < tools.size(); ++level) {
        EXPECT_TRUE(_settings.Craft().Get(tools[level].id)) << level;
        EXPECT_GT(
            tools[level].GetDamage(GatheringDamage::Regular), tools[level - 1].GetDamage(GatheringDamage::Regular))
            << level;
    }
}

TEST_F(CatalogueTest, ResourcesFitTheCraftingWindows)
{
    for (const ResourceSettings& resource : _items.Resources()) {
        EXPECT_GT(_settings.ItemsGivenForAd().GetAmount(resource.id), 0) << EnumName(resource.id);
        // A resource may lack a recipe. One that has it must ask for exactly one kind of item and
        // take some time.
        if (const ItemCraftSettings* recipe = _settings.Craft().Get(resource.id, true)) {
            EXPECT_EQ(recipe->requirements.AllItems().size(), 1u) << EnumName(resource.id);
            EXPECT_GT(recipe->duration, 0.0f) << EnumName(resource.id);
        }
    }
}

TEST_F(CatalogueTest, EveryPieceCanBeUpgradedAndMergedToTheTop)
{
    const EquipmentBalanceSettings& balance = _settings.EquipmentBalance();
    for (const RarityBalance& row : balance.Rows()) {
        SCOPED_TRACE(row.rarityGrade.ToString());
        // Looks up maxLevel - 2, so a row that ends at level 10 asks for entry 8, which has to
        // exist and cost coins.
        EXPECT_GT(balance.Upgrades().GetRequirementForUpgrade(row.maxLevel - 2).coins, 0);
        // Mythical is the top, with nothing to merge into, so no recipe is asked of it.
        if (row.rarityGrade.rarity != Rarity::Mythical) {
            const MergeRecipe* recipe = balance.Upgrades().GetRecipeForRarity(row.rarityGrade);
            // Stops the test here, as the recipe is read through the pointer right after.
            ASSERT_TRUE(recipe);
            EXPECT_EQ(recipe->result, balance.GetNextRarity(row.rarityGrade));
            // The badge and auto-merge look for ingredients only within a rarity.
            EXPECT_EQ(recipe->ingredientRarity.rarity, row.rarityGrade.rarity);
        }
    }
    const std::vector<Rarity>& perkRarities = _settings.CombatStats().PerkRarities();
    for (const EquipmentSettings* piece : _items.Equipment()) {
        // Perks and rarities are matched by place, so the sizes must agree before the loop indexes
        // both with one counter.
        ASSERT_EQ(piece->perks.size(), perkRarities.size()) << EnumName(piece->id);
        for (std::size_t place = 0; place < perkRarities.size(); ++place) {
            // Each perk is looked up in the balance of its own place's rarity, where a bonus of
            // zero would make it worthless.
            EXPECT_GT(balance.GetBalance({perkRarities[place]})->GetPerkBonus(piece->perks[place]), 0)
                << EnumName(piece->id);
        }
        // Every slot that a piece uses needs a draft.
        EXPECT_NE(ItemIdHelper::GetDraftIdForSlot(piece->equipmentSlot, _items.Drafts()), ItemId::Undefined);
    }
    // Lookups that miss may log instead of failing, so an empty log is part of the result.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(CatalogueTest, CellsAndPerksHaveTheirPictures)
{
    const ItemBackgroundSettings& pictures = _settings.ItemBackground();
    for (const ItemSettings* item : _items.All()) {
        // Common is enough here, since the pictures for each rarity are checked on their own
        // below.
        EXPECT_TRUE(pictures.GetBackgroundForCategory(item->id, item->category, Rarity::Common)) << EnumName(item->id);
    }
    for (const RarityBalance& row : _settings.EquipmentBalance().Rows()) {
        const Rarity rarity = row.rarityGrade.rarity;
        // Four separate pictures per rarity, and one missing fails the row. Rows that differ only
        // in grade check the same rarity again, which does no harm.
        EXPECT_TRUE(pictures.GetRarityBackground(rarity) && pictures.GetSlotRarityBgSprite(rarity)
            && pictures.GetGradeRarityBgSprite(rarity) && pictures.GetRarityHeaderSprite(rarity))
            << EnumName(rarity);
    }
    for (const PerkTierType tier : EnumValues<PerkTierType>()) {
        for (const PerkSettings& perk : _settings.Perks().GetPerksOfTier(tier)) {
            // Both states need a picture, and the perk's stat must be known to the settings too.
            EXPECT_TRUE(perk.unlockedSprite.Get() && perk.lockedSprite.Get() && _settings.Perks().GetStat(perk.stat))
                << EnumName(perk.stat);
        }
    }
}

}
