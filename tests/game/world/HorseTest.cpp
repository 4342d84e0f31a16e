/*
 * Checks that the horse's sickness and its bags survive a crash, by changing the models,
 * restarting and reading the pose and the active objects again.
 */
#include "game/world/horse/Horse.h"

#include "engine/animation/Animator.h"
#include "game/world/horse/HorseModel.h"
#include "game/world/upgradables/UpgradableObjectsModel.h"
#include "support/YardTest.h"

using namespace Dustreach;
using namespace Dustreach::Gameplay;

namespace {

class HorseTest : public YardTest {
protected:
    static constexpr std::string_view TheHorse = R"({"template": "templates/world/horse", "position": [5, 0, 5]})";

    /// The clip that it has settled into.
    std::string Pose()
    {
        // A second lets the animator finish any change of clip before the current one is read.
        RunSeconds(1.0f);
        return std::string(Named("Horse").Get<Animator>().Current());
    }
};

TEST_F(HorseTest, StaysSickAcrossACrashUntilItIsHealed)
{
    StartYard(TheHorse);
    EXPECT_EQ(Pose(), "Idle");

    // Sick twice over, yet the single `Heal` below must end it: sickness is a state, not a count.
    Get<HorseModel>().MakeSick();
    Get<HorseModel>().MakeSick();
    RunFrames();
    RestartGame(Ending::Crash);
    EXPECT_EQ(Pose(), "Sick");
    EXPECT_TRUE(Named("Flies").IsActive());

    Get<HorseModel>().Heal();
    EXPECT_EQ(Pose(), "Idle");
    RestartGame(Ending::Crash);
    EXPECT_FALSE(Named("Horse").Get<Horse>().IsSick());
    EXPECT_FALSE(Named("Flies").IsActive());
}

TEST_F(HorseTest, KeepsItsBagsOnceTheirTaskIsDone)
{
    _tasks = R"({"type": "UpgradeObject", "name": "Bags", "description": "Bags", "objectId": "UpgradeHorseNatives"},)";
    StartYard(std::string(TheHorse) + R"(, {"template": "templates/world/upgradable", "position": [-9, 0, 0],
        "UpgradableObject": {"id": "HandCar", "taskId": "UpgradeHorseNatives"}})");
    RunFrames(2);
    EXPECT_FALSE(Named("Bags").IsActive());

    // The car's `taskId` is the task's `objectId`, so raising its level completes the task. The
    // bags must then stay, also after a restart.
    Get<UpgradableObjectsModel>().IncreaseObjectLevel(UpgradableObjectId::HandCar, false);
    RunFrames(2);
    EXPECT_TRUE(Named("Bags").IsActive());
    RestartGame(Ending::Crash);
    EXPECT_TRUE(Named("Bags").IsActive());
}

}
