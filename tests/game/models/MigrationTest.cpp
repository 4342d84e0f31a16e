/*
 * Runs the game on handwritten saves under chosen version numbers and checks what becomes of the
 * stored data. The fixture writes the old keys between the engine's restart and the game's start,
 * so the models meet them on loading. The tests then read the result from the running models and,
 * after the game has ended, from the store.
 */
#include "game/items/InventoryModel.h"
#include "support/GameTest.h"

namespace Dustreach {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

class MigrationTest : public GameTest {
protected:
    /// Starts that version of the game on a save of version 1.0.1 that holds two hats.
    void StartOldSaveAs(std::string version)
    {
        _options.version = std::move(version);
        RestartEngine();
        Store().SetString("DataVersion_InventoryModel", "1.0.1");
        Store().SetInt("Resource_300", 2);
        StartGame();
    }

    std::vector<ItemId> Equipped() const
    {
        std::vector<ItemId> ids;
        auto& data = static_cast<InventoryModelData&>(Get<InventoryModel>().SaveableData());
        for (const auto& piece : data.GetEquipmentHolder().GetAllEquippedItems()) {
            ids.push_back(piece->Id());
        }
        return ids;
    }
};

TEST_F(MigrationTest, AnOldSaveIsMigratedOnceEvenAcrossACrash)
{
    StartOldSaveAs("1.0.2");
    EXPECT_EQ(Get<InventoryModel>().AmountOf(ItemId::Hat), 0);
    EndGame(Ending::Crash);
    EXPECT_EQ(Store().GetString("DataVersion_InventoryModel"), "1.0.2");

    // The first start took both hats away and stamped the save. A hat put back under the same key
    // now stays, which shows that the stamp keeps the migration from running again.
    Store().SetInt("Resource_300", 1);
    StartGame();
    EXPECT_EQ(Get<InventoryModel>().AmountOf(ItemId::Hat), 1);
    EXPECT_THAT(Equipped(), UnorderedElementsAre(ItemId::AdventureHat, ItemId::Revolver));
}

TEST_F(MigrationTest, UnderTheEquipmentVersionEvenANewPlayerGetsTheRevolver)
{
    _options.version = "1.0.2";
    RestartEngine();
    StartGame();
    EXPECT_THAT(Equipped(), UnorderedElementsAre(ItemId::Revolver));
}

TEST_F(MigrationTest, UnderTheEquipmentVersionALateTaskMovesPastTheThreeNewOnes)
{
    _options.version = "1.0.2";
    RestartEngine();
    // A stored index of 9 moves on by three to 12, while 8 lies before the inserted tasks and
    // stays.
    for (const auto& [stored, migrated] : {std::pair{"8", "8"}, std::pair{"9", "12"}}) {
        Store().DeleteAll();
        Store().SetString("DataVersion_GameplaySessionModel", "1.0.1");
        // In the town, whose chain is long enough for the index moved on.
        Store().SetString("CurrentSceneIndex", "1");
        Store().SetString("MinersTownScene_CurrentTaskIndex", stored);
        StartGame();
        EndGame(Ending::Crash);
        EXPECT_EQ(Store().GetString("MinersTownScene_CurrentTaskIndex"), migrated) << stored;
    }
}

TEST_F(MigrationTest, ALaterVersionOnlyStampsTheSave)
{
    // The save is just as old as in the first test, yet both hats stay and nothing gets equipped:
    // passing over 1.0.2 does not bring its migration along.
    StartOldSaveAs("1.0.3");
    EXPECT_EQ(Get<InventoryModel>().AmountOf(ItemId::Hat), 2);
    EXPECT_THAT(Equipped(), IsEmpty());
    EndGame();
    EXPECT_EQ(Store().GetString("DataVersion_InventoryModel"), "1.0.3");
}

}
}
