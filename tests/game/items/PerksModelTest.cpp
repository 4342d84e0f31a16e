/*
 * Checks that perks unlock in order within their tier, cost what they should and turn into stat
 * values, and that a saved level survives a smaller tree. The first test uses the game's own tree
 * and the second a cut-down one set before the game starts. Progress is stored per tier as the
 * last level unlocked, and both tests reach into that stored value.
 */
#include "game/items/perks/PerksModel.h"
#include "support/ItemsTest.h"

using namespace Dustreach;

namespace {

class PerksModelTest : public ItemsTest {
protected:
    [[nodiscard]] PerksModel& Perks() const { return Get<PerksModel>(); }
    // Levels count from 0, and a secondary perk sits at just some of them, so the pair has to
    // exist in the tree.
    [[nodiscard]] Ref<Perk> At(int level, PerkTierType tier = PerkTierType::Primary) const
    {
        return Perks().PerksByLevel().at(level).at(tier);
    }
};

TEST_F(PerksModelTest, UnlocksInOrderAndRemembersIt)
{
    StartGame();
    ASSERT_EQ(Perks().PerksByLevel().size(), 240u);
    const Ref<Perk> side = At(4, PerkTierType::Secondary);
    EXPECT_EQ(Perks().GetNextPerkOfSameTier(*side)->Price(), (ItemTypeAmountPair{ItemId::Coins, 5000}));
    // Level 239 is the last of the 240, so no perk follows it.
    EXPECT_FALSE(Perks().GetNextPerkOfSameTier(*At(239)));
    EXPECT_FALSE(Perks().TryUnlockPerk(At(0)));

    // Just enough for seven primary perks and the one side perk, so both currencies end at zero.
    Give(ItemId::Crystal, 2800);
    Give(ItemId::Coins, 2500);
    // There is money for it, but level 0 must be unlocked first.
    EXPECT_FALSE(Perks().TryUnlockPerk(At(1)));
    for (int level = 0; level < 7; ++level) {
        // Asked before this round's unlock: the side perk at level 4 opens once the primary perk
        // of that level is held, which is from round 5 on.
        EXPECT_EQ(Perks().CanPerkBeUnlocked(PerkTierType::Secondary), level > 4) << level;
        EXPECT_TRUE(Perks().TryUnlockPerk(At(level))) << level;
    }
    EXPECT_FALSE(Perks().TryUnlockPerk(At(0)));
    EXPECT_TRUE(Perks().TryUnlockPerk(side));
    // The frames give the changes time to be saved, since a crash follows in place of an orderly
    // end.
    RunFrames();
    RestartGame(Ending::Crash);

    EXPECT_EQ(Held(ItemId::Crystal) + Held(ItemId::Coins), 0);
    EXPECT_EQ(Store().GetString("PerkTierLevel_1"), "4");
    // A stat's first perk gives its default value, and later ones the increase times their count.
    EXPECT_FLOAT_EQ(Perks().GetStat(PerkStatType::AdditionalDamage).Value(), 0.025f + 0.005f);
    EXPECT_FLOAT_EQ(Perks().GetStat(PerkStatType::ExtraDropChance).Value(), 0.05f + 2 * 0.01f);
}

TEST_F(PerksModelTest, CopesWithATreeThatHasShrunkAndLostSettings)
{
    // Primary keeps 8 levels, Secondary has a periodicity of 0 and no maximum, and one stat alone
    // has settings.
    const std::string perks =
        R"({"stats": [{"statType": "AdditionalDamage", "defaultValue": 0.5, "valueIncreasePerLevel": 0.25}], "perkTiers": [
        {"perkTier": "Primary", "tierSettings": {"maxLevel": 8, "periodicity": 1}}, {"perkTier": "Secondary", "tierSettings": {"periodicity": 0}}]})";
    Configure(Json().Set("perks", perks).ToString());
    Store().SetString("PerkTierLevel_0", "100");
    StartGame();

    // Stored level 100 counts for no more than the 8 levels that are left. Two of their perks
    // raise damage: 0.5 + 0.25.
    EXPECT_FLOAT_EQ(Perks().GetStat(PerkStatType::AdditionalDamage).Value(), 0.75f);
    EXPECT_FALSE(Perks().CanPerkBeUnlocked(PerkTierType::Primary));
    // The stats that the shrunken tree lost are each reported, and count for nothing.
    EXPECT_THAT(
        TakeErrors(), testing::Each(testing::MatchesRegex("Settings for perk stat [A-Za-z]+ are not found[.]")));
}

}
