/*
 * Merges ten identical pieces in one call and checks that the intermediate results are left out of
 * the outcome.
 */
#include "game/ui/items/merge/AutoMerge.h"
#include "support/ItemsTest.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::UI;

using AutoMergeTest = ItemsTest;

TEST_F(AutoMergeTest, KeepsOnlyTheFinalPieces)
{
    StartGame();
    for (int count = 0; count < 10; ++count) {
        GivePiece(ItemId::AdventureHat);
    }

    const AutoMergeOutcome outcome = AutoMerge(Inventory(), Settings());

    ASSERT_EQ(outcome.results.size(), 1U);
    EXPECT_EQ(outcome.results[0]->GetRarityGrade().rarity, Rarity::Rare);
    // The counts fit three-for-one merging: nine hats make three, those three make one, so 9 + 3 =
    // 12 pieces are used up and the tenth hat stays beside the Rare one.
    EXPECT_EQ(outcome.history.size(), 12U);
    EXPECT_EQ(Gear().GetAllEquipmentWithId(ItemId::AdventureHat).size(), 2U);
}

}
