/*
 * Tests merging from the view models up to the window's own button. Pieces and materials are given
 * to the player, clicks on grid cells fill the recipe's slots, and the merge button then hands
 * over to an animation view model, which applies the merge later. Auto merge skips the picking and
 * goes straight to its own animation. Expected levels and stats are read from the balance
 * settings, so most checks hold when the balance is retuned.
 */
#include "game/ui/items/merge/MergeWindow.h"
#include "engine/widgets/Image.h"
#include "game/items/catalogue/CombatStatsSettings.h"
#include "game/items/catalogue/ItemBackgroundSettings.h"
#include "game/items/equipment/EquipmentBalanceSettings.h"
#include "game/models/UIModel.h"
#include "game/ui/items/merge/MergeWindowViewModel.h"
#include "support/ItemsTest.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::UI;

class MergeWindowTest : public ItemsTest {
protected:
    [[nodiscard]] IModelsHolder& Models() const { return GetGame().GetState(); }
    [[nodiscard]] const EquipmentBalanceSettings& Balance() const { return Settings().Local().EquipmentBalance(); }

    /// The grid's cell of that piece or material.
    static Ref<MergeGridItemViewModel> CellOf(const MergeWindowViewModel& window, const Ref<IEquipmentMaterial>& item)
    {
        return window.ItemList().Find([&](const auto& cell) { return cell->Item() == item; });
    }

    // The assertion returns from this helper alone, so after a missing cell the test still runs on
    // with its next line.
    static void Click(const MergeWindowViewModel& window, const Ref<IEquipmentMaterial>& item)
    {
        const Ref<MergeGridItemViewModel> cell = CellOf(window, item);
        ASSERT_TRUE(cell) << "no cell of " << fmt::format("{}", item->Id());
        cell->ItemViewModel()->HandleClick();
    }

    [[nodiscard]] std::string MaxLevelAt(RarityGrade rarityGrade) const
    {
        return fmt::to_string(Balance().GetBalance(rarityGrade)->maxLevel);
    }
};

TEST_F(MergeWindowTest, ASlotHoldsAsManyOfAMaterialAsThePlayerHasLeftAndTheRecipeTakes)
{
    StartGame();
    const RarityGrade epicII{Rarity::Epic, Grade::GradeII};
    const auto hat = GivePiece(ItemId::AdventureHat, epicII);
    GivePiece(ItemId::GamblerHat, {Rarity::Mythical});
    Give(ItemId::MaterialEpicHat, 3);
    const auto window = Make<MergeWindowViewModel>(Models());
    // One cell stands for the epic hat. The material is not listed yet either: its cell is looked
    // up further down, once the hat has been picked.
    ASSERT_EQ(window->ItemList().Count(), 1) << "a mythical piece is never listed";
    ASSERT_EQ(window->Ingredients().Count(), 2);
    EXPECT_FALSE(window->Ingredients()[0]->ActiveSlot().Value());
    EXPECT_FALSE(window->Ingredients()[0]->PreviewModel().Value()) << "a placeholder asks for nothing";
    EXPECT_EQ(window->MergeLevelIncreaseViewModel()->ValueName().Value(), "");

    Click(*window, hat);
    const Ref<IEquipmentMaterial> felt = Inventory().Get<IEquipmentMaterial>(ItemId::MaterialEpicHat);
    // Read after the pick, since the slots checked above were placeholders that asked for nothing.
    const auto slots = window->Ingredients().Values();
    // Looks the cell up anew at each call, so the count comes from the grid as it is after the
    // latest click.
    const auto feltLeft = [&] { return CellOf(*window, felt)->ItemViewModel()->Amount().Value(); };
    ASSERT_EQ(slots.size(), 2U);
    EXPECT_TRUE(slots[0]->ActiveSlot().Value() && slots[0]->PreviewModel().Value());
    EXPECT_FALSE(slots[0]->IngredientModel().Value());
    EXPECT_EQ(window->MergeLevelIncreaseViewModel()->AfterStr().Value(), MaxLevelAt(Balance().GetNextRarity(epicII)));
    EXPECT_EQ(feltLeft(), "3");

    Click(*window, felt);
    const Ref<IInventoryItemViewModel> first = slots[0]->IngredientModel().Value();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first.As<IEquipmentItemViewModel>()) << "a material shows as a plain item";
    EXPECT_EQ(feltLeft(), "2");
    // Two slots take one felt each, so the amount goes 3, 2, 1. The third click finds no free slot
    // and must leave the last felt in the grid.
    Click(*window, felt);
    Click(*window, felt);
    EXPECT_EQ(feltLeft(), "1") << "the recipe is full";
    EXPECT_TRUE(window->CanMerge().Value());

    // A tap on a filled slot takes one out again.
    slots[1]->IngredientModel().Value()->HandleClick();
    // The felt taken out returns to the grid, 1 + 1 = 2, and with one slot empty the recipe is
    // incomplete again.
    EXPECT_EQ(feltLeft(), "2");
    EXPECT_FALSE(window->CanMerge().Value());

    // The second call checks that disposing twice does no harm.
    window->Dispose();
    window->Dispose();
}

TEST_F(MergeWindowTest, ARowComparesThePieceWithItsNextOrPreviousRarityGrade)
{
    StartGame();
    const CombatStatsSettings& stats = Settings().Local().CombatStats();
    const RarityGrade common{Rarity::Common};
    const RarityGrade mythical{Rarity::Mythical};
    const RarityGrade uncommon = Balance().GetNextRarity(common);
    // Each case names the grades whose balance the two sides must show. With showNext the row runs
    // from the piece's grade to the next one; without it, from the previous grade to the piece's
    // own. A mythical piece has no next grade, so both sides show the same number.
    const struct {
        ItemId id;
        RarityGrade rarityGrade;
        bool showNext;
        ValueIncreaseKind kind;
        std::string name;
        // A pointer to a member picks the balance field to compare, so one loop covers the maximum
        // level, attack and health.
        int RarityBalance::*value;
        RarityGrade before;
        RarityGrade after;
    } cases[] = {
        {ItemId::AdventureHat, common, true, ValueIncreaseKind::Level, "Max level", &RarityBalance::maxLevel, common,
            uncommon},
        {ItemId::AdventureHat, mythical, true, ValueIncreaseKind::Level, "Max level", &RarityBalance::maxLevel,
            mythical, mythical},
        {ItemId::AdventureHat, uncommon, false, ValueIncreaseKind::Stat, stats.GetCombatStat(CombatStat::Attack)->label,
            &RarityBalance::atk, common, uncommon},
        {ItemId::AdventureBoots, common, true, ValueIncreaseKind::Stat, stats.GetCombatStat(CombatStat::Hp)->label,
            &RarityBalance::hp, common, uncommon},
    };
    // The expected label differs by piece as well: the stat row of a hat is about attack, that of
    // boots about health.
    for (const auto& [id, rarityGrade, showNext, kind, name, value, before, after] : cases) {
        const auto piece = GivePiece(id, rarityGrade);
        const auto row = Make<ValueIncreaseViewModel>(Settings(), piece.Get(), showNext, kind);
        const std::string label = fmt::format("{} {} next {}", id, rarityGrade.ToString(), showNext);
        EXPECT_EQ(row->ValueName().Value(), name) << label;
        EXPECT_EQ(row->BeforeStr().Value(), fmt::to_string(Balance().GetBalance(before)->*value)) << label;
        EXPECT_EQ(row->AfterStr().Value(), fmt::to_string(Balance().GetBalance(after)->*value)) << label;
    }
}

TEST_F(MergeWindowTest, AMergeIsAppliedOnlyWhenItsAnimationRevealsTheResult)
{
    StartGame();
    const auto piece = GivePiece(ItemId::Revolver);
    const auto second = GivePiece(ItemId::Revolver);
    const auto third = GivePiece(ItemId::Revolver);
    const auto window = Make<MergeWindowViewModel>(Models());
    // The first click picks the piece to raise, the next two fill the ingredient slots. The order
    // matters, because the grade is checked on the first piece below.
    Click(*window, piece);
    Click(*window, second);
    Click(*window, third);
    ASSERT_TRUE(window->CanMerge().Value());

    window->HandleMergeButtonClick();
    const Ref<MergeAnimationViewModel> animation = window->GetMergeAnimationViewModel().Value();
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->Ingredients().size(), 2U);
    // All three revolvers are still owned: the click has only prepared the animation.
    EXPECT_EQ(Gear().GetAllEquipmentWithId(ItemId::Revolver).size(), 3U);

    // This call changes the equipment: the two ingredients go and the first piece rises a grade,
    // which leaves 3 - 2 = 1 revolver.
    animation->HandleFinalizeMerge();
    const RarityGrade common{Rarity::Common};
    EXPECT_EQ(Gear().GetAllEquipmentWithId(ItemId::Revolver).size(), 1U);
    EXPECT_EQ(piece->GetRarityGrade(), Balance().GetNextRarity(common));
    const Ref<MergeResultViewModel> result = animation->ResultViewModel();
    // The piece is uncommon by now, so a row that read its grade at this point would start from
    // the wrong level.
    EXPECT_EQ(result->MergeLevelIncreaseViewModel()->BeforeStr().Value(), MaxLevelAt(common))
        << "the rows keep the grade that the piece had";
    EXPECT_EQ(result->Result()->Background().Value(),
        Settings().Local().ItemBackground().GetRarityBackground(Rarity::Uncommon));
    EXPECT_FALSE(window->Item().Value()) << "the window is back to browsing";

    // Claiming clears the window's animation, whereas finalizing left it in place to show the
    // result.
    animation->HandleClaimButtonClick();
    EXPECT_FALSE(window->GetMergeAnimationViewModel().Value());
}

TEST_F(MergeWindowTest, AnAutoMergeShowsAtMostFiveOfThePiecesItTook)
{
    StartGame();
    const auto window = Make<MergeWindowViewModel>(Models());
    window->HandleAutoMergeButtonClick();
    EXPECT_FALSE(window->GetAutoMergeAnimationViewModel().Value()) << "nothing merged, nothing shown";

    // The history is longer than the limit in one round and shorter in the other: 12 pieces are
    // cut to 5, while 3 stay 3.
    for (const std::size_t taken : {12U, 3U}) {
        const std::vector<ItemPreviewPair> history(taken, {ItemId::AdventureHat, {}});
        const auto animation =
            Make<AutoMergeAnimationViewModel>(history, EquipmentList{}, Settings(), Inventory(), Get<UIModel>());
        EXPECT_EQ(animation->ItemsUsedInMerge().size(), std::min<std::size_t>(taken, 5)) << taken << " taken";
    }

    // Three equal hats are just enough for one merge. The window made before they were given must
    // pick them up.
    GivePiece(ItemId::AdventureHat);
    GivePiece(ItemId::AdventureHat);
    GivePiece(ItemId::AdventureHat);
    window->HandleAutoMergeButtonClick();
    ASSERT_TRUE(window->GetAutoMergeAnimationViewModel().Value());
    EXPECT_EQ(window->GetAutoMergeAnimationViewModel().Value()->ItemsUsedInMerge().size(), 3U)
        << "two ingredients and the piece they raised";
}

TEST_F(MergeWindowTest, AutoMergeLooksGreyWhileItWouldMergeNothing)
{
    StartGame();
    // The real window is needed here, as the sprite and the badge belong to scene objects and not
    // to the view model. The second that follows lets it finish showing.
    Get<UIModel>().ShowWindow<MergeWindow>(&_owner, ShowInHierarchyStrategy::HideAllCut,
        [this](MergeWindow& window) { window.Init(Make<MergeWindowViewModel>(Models())); });
    RunSeconds(1.0f);
    ASSERT_TRUE(Get<UIModel>().GetWindow<MergeWindow>());
    SceneObject& button = *Get<UIModel>().GetWindow<MergeWindow>()->Host().Resolve("Page/Controls/AutoMerge");
    // Reads the sprite's name afresh each time, so the same lambda serves before and after each
    // gift.
    const auto face = [&] { return std::string(button.Resolve("Face")->Get<Image>().GetSprite().Name()); };
    EXPECT_EQ(face(), "button-grey") << "no piece at all";
    EXPECT_FALSE(button.Resolve("AutoBadge")->IsActive());

    GivePiece(ItemId::AdventureHat);
    GivePiece(ItemId::AdventureHat);
    // Two hats make a piece and one ingredient, but the recipe takes two ingredients. The third
    // hat turns the button amber and brings up the badge.
    EXPECT_EQ(face(), "button-grey") << "a piece short of a merge";
    GivePiece(ItemId::AdventureHat);
    EXPECT_EQ(face(), "button-amber");
    EXPECT_TRUE(button.Resolve("AutoBadge")->IsActive());
}

}
