/*
 * Captures the calculator's log lines while a yard is built from JSON templates, then compares the
 * report with the drops expected per area and in total.
 */
#include "support/YardTest.h"

namespace Dustreach {
namespace {

using testing::ElementsAre;

class ResourcesCalculatorTest : public YardTest {
protected:
    ResourcesCalculatorTest()
    {
        // The earlier sink is copied into the lambda before being replaced, so messages still
        // reach it.
        _options.logSink = [this, log = _options.logSink](LogLevel level, std::string_view message) {
            log(level, message);
            if (message.find("RESOURCES") != std::string_view::npos || message.starts_with("-")) {
                _lines.emplace_back(message);
            }
        };
        RestartEngine();
    }

    /// A tree that drops five wood at each of its two states.
    static std::string Tree(std::string_view name, int level, bool isActive = true)
    {
        return fmt::format(R"({{"template": "templates/gather/tree", "name": "{}", "active": {}, "Health": 90,
            "DestructibleObject": {{"guid": "{}", "level": {}}}, "DestructibleDrop": [{{"Wood": 5}}, {{"Wood": 5}}]}})",
            name, isActive, name, level);
    }

    std::vector<std::string> _lines;
};

TEST_F(ResourcesCalculatorTest, CountsWhatTheActiveObjectsUpToTheLevelDropInEachArea)
{
    StartYard(fmt::format(R"({{"name": "Grove", "children": [{}, {}, {}]}}, {{"name": "Meadow", "children": [{}]}},
        {{"ResourcesCalculator": {{"areas": ["Grove", "Meadow"], "resourcesList": ["Wood", "Iron"], "levelMax": 2}}}})",
        Tree("Low", 1), Tree("High", 3), Tree("Hidden", 1, false), Tree("Lone", 2)));

    // Low yields 5 + 5 = 10, High exceeds levelMax and Hidden is inactive, so Grove has 10. Lone
    // sits exactly at the limit and counts, giving 20 overall.
    EXPECT_THAT(_lines,
        ElementsAre("RESOURCES v1.1 CALCULATOR: START", "-", "-------------: Grove:  Wood: 10 Iron: 0",
            "-------------: Meadow:  Wood: 10 Iron: 0", "------------: ALL:  Wood: 20 Iron: 0", "-",
            "RESOURCES CALCULATOR: END"));
}

}
}
