/*
 * Checks at which task the mailman's button appears on the farm, and that a press on it opens the
 * mailman's window. One run without an unlock setting yields the farm's task number, and three
 * further runs place the unlock just after, at and just before it.
 */
#include "game/gameplay/GameplaySessionModel.h"
#include "game/models/UIModel.h"
#include "game/ui/hud/buttons/MailmanViewModel.h"
#include "game/ui/mailman/MailmanWindow.h"
#include "support/ItemsTest.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::UI;

class MailmanButtonTest : public ItemsTest {
protected:
    /// The absolute number of the farm's current task, where the mailman unlocks at that offset from it.
    int StartInTheFarm(std::optional<int> unlockOffset, int farmTask = 0)
    {
        // The setting goes in before the game starts. With farmTask 40 and an offset of -1 it
        // reads 39, a task already passed; without an offset the default stays.
        if (unlockOffset) {
            Configure(fmt::format(R"({{"taskToUnlockMailman": {}}})", farmTask + *unlockOffset));
        }
        StartGame();
        SwitchScene(Scene::FarmScene, GameStateType::GameplayFarm);
        RunSeconds(1.0f);
        return Get<Gameplay::GameplaySessionModel>().CurrentAbsoluteTaskNumber();
    }
};

TEST_F(MailmanButtonTest, ShowsFromItsTaskOnAndOpensTheMap)
{
    const int farmTask = StartInTheFarm(std::nullopt);
    // From task 138 on the button would show by default, and the next check would mean nothing.
    ASSERT_LT(farmTask, 138);
    EXPECT_FALSE(Make<MailmanViewModel>(GetGame().GetState())->IsVisible().Value()) << "the default is task 138";
    EndGame();

    const struct {
        int unlockOffset;
        bool isVisible;
    } cases[] = {{1, false}, {0, true}, {-1, true}};
    for (const auto& [unlockOffset, isVisible] : cases) {
        StartInTheFarm(unlockOffset, farmTask);
        const auto button = Make<MailmanViewModel>(GetGame().GetState());
        EXPECT_EQ(button->IsVisible().Value(), isVisible) << "unlocked at the task " << unlockOffset << " from now";
        if (isVisible) {
            button->HandleShowMapButton();
            RunSeconds(1.0f);
            EXPECT_NE(Get<UIModel>().GetWindow<MailmanWindow>(), nullptr);
        }
        button->Dispose();
        EndGame();
    }
}

}
