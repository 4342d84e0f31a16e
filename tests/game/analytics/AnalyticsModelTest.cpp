/*
 * Changes the inventory of a started game and reads from the log which analytics events leave,
 * when they leave and how like ones are merged. Each test goes through Start, which hands back the
 * inventory with an empty log.
 */
#include "game/analytics/AnalyticsModel.h"

#include "game/items/InventoryModel.h"
#include "support/AnalyticsLog.h"
#include "support/GameTest.h"

namespace {

using namespace Dustreach;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class AnalyticsModelTest : public GameTest {
protected:
    InventoryModel& Start()
    {
        StartGame();
        // The pause comes before the clear, so whatever it makes the model send is wiped along
        // with the events of starting.
        Get<AnalyticsModel>().OnApplicationPause(true);
        AnalyticsLog::Clear();
        return Get<InventoryModel>();
    }

    static std::vector<std::string> Movements() { return AnalyticsLog::Contexts("resource_movement"); }
};

TEST_F(AnalyticsModelTest, LikeEventsAddUpAndLeaveOnceNoMoreHaveComeForAWhile)
{
    InventoryModel& inventory = Start();
    inventory.Add(ItemId::Coins, 10, "Chest");
    inventory.Add(ItemId::Coins, 5, "Drop");
    RunSeconds(8.0f);
    inventory.Add(ItemId::Coins, 3, "Drop");
    inventory.Remove(ItemId::Coins, 2, "Drop");
    RunSeconds(9.0f);
    EXPECT_THAT(Movements(), IsEmpty());

    // The wait starts anew with each event: the chest's coins are still held 17 seconds after they
    // came, as the last change is only 9 seconds old.
    RunSeconds(1.5f);
    EXPECT_THAT(AnalyticsLog::Contexts("soft_income"), SizeIs(2));
    EXPECT_THAT(AnalyticsLog::Contexts("soft_outcome"), SizeIs(1));
    // TotalAmount is the balance before the merged change: the drops of 5 and 3 leave as 8 on top
    // of the chest's 10, and the outcome of 2 starts from 18.
    EXPECT_THAT(Movements(),
        ElementsAre(HasSubstr(R"("Source":"Chest","Amount":10,"TotalAmount":0)"),
            HasSubstr(R"("Source":"Drop","Amount":8,"TotalAmount":10)"),
            AllOf(HasSubstr("Outcome"), HasSubstr(R"("Amount":2,"TotalAmount":18)"))));
}

TEST_F(AnalyticsModelTest, QuittingSendsWhatWaits)
{
    Start().Add(ItemId::Gems, 4, "Gift");
    EndGame();
    EXPECT_THAT(AnalyticsLog::Contexts("hard_income"), SizeIs(1));
}

TEST_F(AnalyticsModelTest, UnbatchedToolsGoByTheirLevelAndWearingIsNoMovement)
{
    Configure(R"({"analyticsBatchEnabled": 0})");
    InventoryModel& inventory = Start();
    inventory.Add(ItemId::GatheringToolT1L1, 1, "Gift");
    EXPECT_THAT(Movements(),
        ElementsAre(R"({"ZoneName":"PrisonScene","ResourceMovementType":"Income","MovementResourceData":)"
                    R"({"Type":"Resource","Key":"Tool_1","UpgradeLevel":1,"Quality":0,"Grade":0},)"
                    R"("Source":"Gift","Amount":1,"TotalAmount":0,"GameMode":"Story"})"));

    EquipmentManager& equipment = inventory.GetEquipmentManager();
    const auto gun = equipment.CreateNewEquipment("Gift", ItemId::Revolver, Rarity::Rare, Grade::GradeI, true);
    // Creating the gun is income too, so it is cleared away. Of the three calls below only the
    // upgrade then leaves a movement, with the new level.
    AnalyticsLog::Clear();
    equipment.UnEquipItem(*gun);
    equipment.EquipItem(*gun);
    equipment.UpgradeItem(*gun);
    EXPECT_THAT(Movements(),
        ElementsAre(AllOf(HasSubstr("Income"), HasSubstr(R"("Key":"Revolver","UpgradeLevel":2,"Quality":2)"))));
}

}
