#include "engine/widgets/WidgetQuery.h"
#include "game/models/UIModel.h"
#include "game/ui/expeditions/LowStatWindow.h"
#include "support/YardTest.h"
#include "ui-core/buttons/UIButton.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::UI;

class ExpeditionWindowsTest : public YardTest {
protected:
    static bool Shows(std::string_view text) { return std::ranges::count(WidgetQuery::VisibleTexts(), text) > 0; }

    void Tap(std::string_view name)
    {
        RunSeconds(0.6f);
        const auto widget = WidgetQuery::FindByName(name);
        ASSERT_TRUE(widget && !widget->coveredBy) << name;
        for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
            Input::SendPointer(phase, widget->point);
            RunFrames(2);
        }
    }

    void ShowLowStat(float required)
    {
        Get<UIModel>().ShowWindow<LowStatWindow>(
            &Get<UIModel>(), ShowInHierarchyStrategy::OnTop, [this, required](LowStatWindow& window) {
                window.Init(Make<LowCombatPowerStatWindowViewModel>(Inventory(), Settings(), Get<UIModel>(), required));
            });
        RunSeconds(0.6f);
    }
};

TEST_F(ExpeditionWindowsTest, TheLowStatWindowComparesPowerAndClosesFromEitherBackButton)
{
    StartYard();
    const std::string owned =
        fmt::to_string(Inventory().GetEquipmentManager().GetCombatStatValue(CombatStat::CombatPower));
    for (const bool onTheFrame : {true, false}) {
        ShowLowStat(987.5f);
        EXPECT_TRUE(Shows("CP IS TOO LOW!") && Shows("Your CP") && Shows(owned) && Shows("987")) << onTheFrame;
        if (onTheFrame) {
            Tap("Close");
        } else {
            // The middle of the dim lies under the frame.
            Get<UIModel>().GetWindow<LowStatWindow>()->Host().FindDescendant("Dim")->Get<UIButton>().OnClick.Raise();
        }
        RunSeconds(0.6f);
        EXPECT_FALSE(Get<UIModel>().GetWindow<LowStatWindow>()) << onTheFrame;
    }
}

}
