/*
 * Checks how worn equipment turns into combat stats, how pieces are saved and loaded, and how
 * merges, refunds and downgrades trade them for other items. Many tests swap in a small balance
 * table with round numbers, so that expected values can be worked out by hand; those about mines
 * and old saves use the game's own. Pieces come from GivePiece, and the first one given for a free
 * slot is also worn, which several expected stats rely on. Mergers are made per attempt through
 * MergerOf, since a merger holds its selected piece and ingredients.
 */
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/items/equipment/EquipmentMerger.h"
#include "game/items/equipment/EquipmentRefund.h"
#include "game/items/equipment/Gun.h"
#include "game/models/saving/GameDataUpdateVisitor.h"
#include "support/ItemsTest.h"

using namespace Dustreach;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class EquipmentTest : public ItemsTest {
protected:
    /// With round numbers that don't follow the game's balance.
    void StartWithPlainBalance()
    {
        // A stat is the row's base plus its per-level value for each level above the first, so a
        // Common hat at level 3 has 10 + 2 * 2 = 14 attack. Reaching levels 2, 3 and 4 costs 100,
        // 200 and 300 coins and one draft each. Tests rely on the gaps: there is no row for
        // Mythical and no recipe that starts from Uncommon.
        WriteContent("settings/equipment-balance.json", R"({"rarityBalance": [
            {"rarityGrade": "Common", "atk": 10, "atkPerLevel": 2, "hp": 50, "hpPerLevel": 10, "maxLevel": 4},
            {"rarityGrade": "Uncommon", "atk": 20, "atkPerLevel": 2, "hp": 60, "hpPerLevel": 10, "maxLevel": 4, "perks": {"FireRateIncrease": 10}},
            {"rarityGrade": "Rare", "atk": 30, "atkPerLevel": 2, "hp": 70, "hpPerLevel": 10, "maxLevel": 4, "perks": {"DamageIncrease": 20, "FireRateIncrease": 50}},
            {"rarityGrade": "Epic", "atk": 40, "atkPerLevel": 2, "hp": 80, "hpPerLevel": 10, "maxLevel": 4},
            {"rarityGrade": "Epic III", "atk": 50, "atkPerLevel": 2, "hp": 90, "hpPerLevel": 10, "maxLevel": 4},
            {"rarityGrade": "Legendary", "atk": 60, "atkPerLevel": 2, "hp": 100, "hpPerLevel": 10, "maxLevel": 4}],
            "upgrades": {"levels": {"count": 3, "coins": {"first": 100, "step": 100}, "drafts": 1}, "recipes": [
                {"initial": "Common", "ingredientRarity": "Common", "count": 2, "result": "Uncommon"},
                {"initial": "Rare", "ingredientRarity": "Rare", "count": 1, "sameItem": true, "result": "Epic"},
                {"initial": "Epic", "ingredientRarity": "Epic", "count": 3, "result": "Epic II"},
                {"initial": "Epic II", "ingredientRarity": "Epic", "count": 2, "result": "Epic III"},
                {"initial": "Legendary", "ingredientRarity": "Legendary", "count": 1, "result": "Legendary II"}]}})");
        StartGame();
    }

    [[nodiscard]] int Stat(CombatStat stat) const { return Gear().GetCombatStatValue(stat); }
    // With null no piece is selected, and the merger's availability checks then look through what
    // the inventory holds.
    [[nodiscard]] Ref<EquipmentMerger> MergerOf(const Ref<IEquipment>& piece) const
    {
        auto merger = Make<EquipmentMerger>(Inventory(), Settings());
        merger->SetSelectedItem(piece);
        return merger;
    }
};

TEST_F(EquipmentTest, StatsFollowWhatIsWorn)
{
    StartWithPlainBalance();
    std::vector<int> powers;
    Gear().StatsChanged.Subscribe(&_owner, [&] {
        // The event may come without a change in power, so repeats are dropped. The callback reads
        // the last entry, so the list must get its starting value before the first piece is given.
        if (const int power = Stat(CombatStat::CombatPower); power != powers.back()) {
            powers.push_back(power);
        }
    });
    powers.push_back(Stat(CombatStat::CombatPower));

    const auto top = GivePiece(ItemId::AdventureTop, {}, 3);
    GivePiece(ItemId::GamblerTop, {Rarity::Rare});
    // Base health is 100. The Common top at level 3 adds 50 + 2 * 10 = 70, and the Rare one at
    // level 1 would add 70 too, so this number alone doesn't tell which is worn.
    EXPECT_EQ(Stat(CombatStat::Hp), 170);
    Gear().UnEquipItem(*top);
    // Power here is twice the health: 200 bare, 300 with the top at level 1, then 320 and 340 as
    // it reaches level 3. The fall to 200 shows that the first top was the worn one and that the
    // second neither replaced it nor stepped in afterwards.
    EXPECT_THAT(powers, ElementsAre(200, 300, 320, 340, 200));

    // The revolver's perks are fire rate, damage and fire rate: the first two are on, each at its own rarity's value.
    GivePiece(ItemId::Revolver, {Rarity::Rare}, 9);
    // Level 9 counts as the row's maximum of 4: 30 + 3 * 2 = 36.
    EXPECT_EQ(Stat(CombatStat::Attack), 36);
    // The bonus is a factor. Fire rate takes Uncommon's 10 percent off, giving 0.9 and not the 0.5
    // of Rare's row, while damage adds Rare's 20 percent for 1.2.
    EXPECT_FLOAT_EQ(Gear().GetPerkBonusValue(EquipmentPerk::FireRateIncrease), 0.9f);
    EXPECT_FLOAT_EQ(Gear().GetPerkBonusValue(EquipmentPerk::DamageIncrease), 1.2f);
    EXPECT_TRUE(Gear().GetEquipped<Gun>(EquipmentSlot::Gun));
}

TEST_F(EquipmentTest, CommonGearOpensTheFirstMineWithFourPiecesAndTheSecondAtLevelTwo)
{
    StartGame();
    const AlienMinesModel& mines = Get<AlienMinesModel>();
    // Read afresh on each call, because the pieces given and upgraded below change it.
    const auto power = [this] { return static_cast<float>(Stat(CombatStat::CombatPower)); };
    std::vector<Ref<IEquipment>> pieces;
    for (const ItemId id : {ItemId::AdventureHat, ItemId::Revolver, ItemId::AdventureBottom, ItemId::AdventureBoots}) {
        pieces.push_back(GivePiece(id));
    }
    EXPECT_GE(power(), mines.CalculateRequiredCombatPower(0));

    pieces.push_back(GivePiece(ItemId::AdventureTop));
    // Five pieces at level 1 must still fall short. Without this check the upgrades below would
    // prove nothing.
    EXPECT_LT(power(), mines.CalculateRequiredCombatPower(1));
    for (const Ref<IEquipment>& piece : pieces) {
        Gear().UpgradeItem(*piece);
    }
    EXPECT_GE(power(), mines.CalculateRequiredCombatPower(1));
}

TEST_F(EquipmentTest, PiecesAreSavedInTheirExactForm)
{
    StartWithPlainBalance();
    // The GUIDs are copied as strings, to be compared after the game that made the pieces has
    // ended.
    const std::string first = GivePiece(ItemId::AdventureHat, {}, 3)->Guid();
    const auto second = GivePiece(ItemId::AdventureHat, {Rarity::Epic, Grade::GradeIII});
    const std::string worn = second->Guid();
    Gear().SetSeen(*second);
    Gear().EquipItem(*second);
    RestartGame();

    // The fields are item id, GUID, level, rarity, grade and whether the piece is new. Epic is 3
    // and GradeIII is 2, counted from 0, and the space before the grade is part of the format. The
    // second hat ends in 0 because it was marked as seen.
    EXPECT_EQ(Store().GetString("EquipmentPrefix__500"), fmt::format("500,{},3,0, 0,1;500,{},1,3, 2,0", first, worn));
    EXPECT_EQ(Store().GetString("EquippedItems"), worn);
    EXPECT_EQ(Gear().GetAllEquipment().size(), 2u);
    // Attack is 50, the Epic III row at level 1. The unworn Common hat adds nothing.
    EXPECT_EQ(Stat(CombatStat::Attack), 50);
}

TEST_F(EquipmentTest, ADamagedSaveLosesOnlyWhatCannotBeRead)
{
    // The records are, in order: a piece with level 0, a second piece with the same GUID, wood in
    // place of equipment, an unknown id, an empty GUID and a record cut short. The closing
    // semicolon leaves an empty record, which is why the wrong-amount error comes twice.
    Store().SetString(
        "EquipmentPrefix__650", "650,a,0,0, 0,1;650,a,2,0, 0,0;10,b,1,0, 0,0;999,c,1,0, 0,0;650,,1,0, 0,0;650,d,1;");
    Store().SetString("EquipmentPrefix__500", "500,e,2,5, 3,0");
    Store().SetString("EquippedItems", "a,gone,e");
    StartWithPlainBalance();

    ASSERT_EQ(Gear().GetAllEquipment().size(), 2u);
    // Level 0 is raised to 1, and of the two pieces with GUID a the first is kept.
    EXPECT_EQ(Gear().GetItem("a").As<Equipment>()->ToString(), "Revolver Common GradeI 1 a True");
    // The hat's rarity has no balance row, so it adds nothing and can't be upgraded.
    EXPECT_EQ(Stat(CombatStat::Attack), 10);
    EXPECT_TRUE(Gear().IsMaxed(*Gear().GetItem("e")));
    EXPECT_THAT(TakeErrors(),
        ElementsAre("A piece with the GUID a is stored already.",
            "Failed to create new equipment with id Wood: settings where not casted to EquipmentSettings.",
            "Failed to create new equipment with id 999: settings where not casted to EquipmentSettings.",
            "missing guid for item", "split data string has wrong amount of saved parameters",
            "split data string has wrong amount of saved parameters", "Could not equip: gone",
            "Equipment balance config is null for item AdventureHat of rarity Mythical and grade GradeIV."));
}

TEST_F(EquipmentTest, AMergeRefundsItsIngredientsAndNeverLeavesAGhostWorn)
{
    StartWithPlainBalance();
    std::vector<std::string> wornChanges;
    Gear().EquippedItemsChanged.Subscribe(
        &_owner, [&](const auto&, auto, const std::string& source) { wornChanges.push_back(source); });

    for (const bool isReported : {false, true}) {
        const int coins = Held(ItemId::Coins);
        // The Gambler hat comes first and so is the one worn when it is used up. At level 4 it is
        // worth 100 + 200 + 300 = 600 coins and 3 drafts.
        const EquipmentList spares{
            GivePiece(ItemId::GamblerHat, {}, 4), GivePiece(ItemId::AdventureTop), GivePiece(ItemId::HustlerHat)};
        const auto hat = GivePiece(ItemId::AdventureHat);
        const auto merger = MergerOf(hat);
        // Giving pieces changes what is worn as well, so the record is cleared to leave just what
        // the merge causes.
        wornChanges.clear();
        // The recipe needs two Common ingredients for the hat's slot. The list also offers the hat
        // itself and a top, which don't fit, so the merger has to pass over them to become ready.
        ASSERT_TRUE(merger->AddItemsToMergeUntilReady({hat, spares[0], spares[1], spares[2]}));
        ASSERT_EQ(merger->FinalizeMerge(isReported), hat);

        EXPECT_EQ(hat->GetRarityGrade(), RarityGrade{Rarity::Uncommon});
        EXPECT_EQ(Held(ItemId::Coins) - coins, 600);
        EXPECT_THAT(Gear().GetAllEquipmentWithId(ItemId::GamblerHat), IsEmpty());
        // The flag decides what follows the loss of the worn ingredient: with true the merged hat
        // takes the slot, with false the slot stays empty and attack drops to 0.
        EXPECT_EQ(Gear().IsEquipped(*hat), isReported);
        EXPECT_EQ(Stat(CombatStat::Attack), isReported ? 20 : 0);
        EXPECT_THAT(wornChanges, ElementsAre(isReported ? "EquipmentEquipped" : "EquipmentUnequipped"));
    }
    // Three drafts from each of the two rounds.
    EXPECT_EQ(Held(ItemId::DraftHat), 6);
}

TEST_F(EquipmentTest, MaterialsAreUsedFirstAndComeBackWithADowngrade)
{
    StartWithPlainBalance();
    const auto hat = GivePiece(ItemId::AdventureHat, {Rarity::Epic}, 2);
    const auto spare = GivePiece(ItemId::GamblerHat, {Rarity::Epic});
    // An Epic hat needs three Epic ingredients and just one spare is held. The five materials
    // given next cover that merge and the following one, which needs two.
    EXPECT_FALSE(MergerOf(nullptr)->IsAnyMergeAvailable());
    Give(ItemId::MaterialEpicHat, 5);
    EXPECT_TRUE(MergerOf(nullptr)->IsAnyMergeAvailable());
    EXPECT_FALSE(MergerOf(nullptr)->IsAutoMergeAvailable());

    for (int merge = 0; merge < 2; ++merge) {
        const auto merger = MergerOf(hat);
        // The check also leaves the chosen ingredients in the merger, and FinalizeMerge spends
        // those. It is therefore not a mere question here, and leaving it out would make the merge
        // fail.
        ASSERT_TRUE(merger->IsMergePossible({spare}));
        ASSERT_TRUE(merger->FinalizeMerge(true));
    }
    EXPECT_EQ(hat->GetRarityGrade().ToString(), "Epic III");
    // Both hats are still there: the materials paid for the two merges, although the spare was
    // offered as well.
    EXPECT_EQ(Gear().GetAllEquipment().size(), 2u);

    WatchMovements();
    EquipmentRefund refund(hat, Settings(), Inventory());
    refund.Downgrade();
    refund.Downgrade();
    // Over both calls the 3 + 2 materials come back, together with the 100 coins and one draft
    // that level 2 is worth.
    EXPECT_THAT(_movements,
        ElementsAre(
            "MaterialEpicHat 5 EquipmentDowngrade", "Coins 100 EquipmentDowngrade", "DraftHat 1 EquipmentDowngrade"));
    // Back to plain Epic at level 1; at level 2 it would be 42.
    EXPECT_EQ(Stat(CombatStat::Attack), 40);
}

TEST_F(EquipmentTest, AMergeByHandIsSoughtAmongTheRaritiesInTheOrderThatTheStoreHoldsThem)
{
    StartWithPlainBalance();
    // The Legendary hat is stored before the Epic one, which makes its rarity the first to be
    // tried. Its merge needs one other Legendary hat, the Epic one three materials, and both are
    // at hand.
    const auto legendary = GivePiece(ItemId::AdventureHat, {Rarity::Legendary});
    GivePiece(ItemId::RancherHat, {Rarity::Epic});
    GivePiece(ItemId::GamblerHat, {Rarity::Legendary});
    Give(ItemId::MaterialEpicHat, 3);
    // Both rarities could merge: the check stops at the first that can, and leaves its merger holding it.
    const auto merger = MergerOf(nullptr);
    ASSERT_TRUE(merger->IsAnyMergeAvailable());
    EXPECT_EQ(merger->SelectedItem(), legendary);
}

TEST_F(EquipmentTest, RefusesMergesThatAreNotPaidInFull)
{
    StartWithPlainBalance();
    const auto common = GivePiece(ItemId::AdventureHat);
    const auto spare = GivePiece(ItemId::GamblerHat);
    const auto otherRare = GivePiece(ItemId::HustlerHat, {Rarity::Rare});
    Give(ItemId::MaterialEpicHat, 2);
    const auto material = Inventory().Get<IEquipmentMaterial>(ItemId::MaterialEpicHat);
    constexpr const char* tooFew = "Ingredient count is wrong";
    constexpr const char* unfit = "Merge can't be completed with these items";
    // The three Rancher hats are created while this table is built, so six pieces exist before the
    // first attempt. Two ingredients satisfy the count for a Common piece, so a repeated piece or
    // the piece itself fails on fitness instead. For Rare the recipe asks for the same item, and
    // for Epic three materials are asked for while two are held.
    const struct {
        const char* why;
        Ref<IEquipment> piece;
        std::vector<Ref<IEquipmentMaterial>> ingredients;
        std::vector<std::string> errors;
    } cases[] = {
        {"too few", common, {spare}, {tooFew}},
        {"one piece twice", common, {spare, spare}, {unfit}},
        {"itself", common, {spare, common}, {unfit}},
        {"another item", GivePiece(ItemId::RancherHat, {Rarity::Rare}), {otherRare}, {unfit}},
        {"more material than is held", GivePiece(ItemId::RancherHat, {Rarity::Epic}), {material, material, material},
            {unfit}},
        {"no recipe", GivePiece(ItemId::RancherHat, {Rarity::Uncommon}), {spare},
            {"Missing recipe for Uncommon", tooFew}},
    };
    for (const auto& [why, piece, ingredients, errors] : cases) {
        const auto merger = MergerOf(piece);
        for (const auto& ingredient : ingredients) {
            merger->AddIngredient(ingredient);
        }
        EXPECT_FALSE(merger->FinalizeMerge(true)) << why;
        EXPECT_EQ(TakeErrors(), errors) << why;
    }
    // No refused merge used up a piece or a material.
    EXPECT_EQ(Gear().GetAllEquipment().size(), 6u);
    EXPECT_EQ(Held(ItemId::MaterialEpicHat), 2);
}

TEST_F(EquipmentTest, AnOldSaveTradesItsHatForEquipment)
{
    StartGame();
    Give(ItemId::Hat, 2);
    const GameDataUpdateVisitor visitor(DataVersion::Parse("1.0.2").value());
    // The second visit finds no hats left and adds nothing, so the update can be repeated on data
    // that already went through it.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_TRUE(visitor.Visit(Inventory().SaveableData()));
    }
    EXPECT_EQ(Held(ItemId::Hat), 0);
    EXPECT_EQ(Gear().GetAllEquipment().size(), 2u);
    EXPECT_EQ(Gear().GetAllEquippedItems().size(), 2u);
}

}
