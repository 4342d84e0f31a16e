/*
 * Breaks one object of each gathering template, hit by hit, and checks that it changes its look
 * and pays at every stage.
 */
#include "engine/render/Model.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "support/YardTest.h"

using namespace Dustreach;
using namespace Dustreach::Gameplay;

namespace {

using GatherableTemplatesTest = YardTest;

TEST_F(GatherableTemplatesTest, EachShowsAndPaysEveryStageOfItsBreaking)
{
    StartYard();
    for (const char* name : {"tree", "pine", "stump", "logs", "crate", "barrel", "tin-ore", "iron-ore", "coal-ore",
             "gold-ore", "iron-scrap", "steel-scrap", "cans", "bottles", "cloth", "pelts", "drums", "herb", "yucca",
             "pods", "shard", "wreck", "crystal", "barricade", "rubble", "roots"}) {
        SCOPED_TRACE(name);
        SceneObject& object = Spawn(fmt::format(
            R"({{"template": "templates/gather/{0}", "position": [9, 0, 9], "DestructibleObject": "{0}"}})", name));
        auto& destructible = object.Get<DestructibleObject>();
        const Model& model = object.FindChild("Visual")->Get<Model>();
        destructible.Init(100.0f, 100.0f);

        // The look is noted before each hit, so the stages seen are those at 100, 65 and 30
        // health; the third hit of 35 kills. Every hit must pass a stage and so return a drop, and
        // a set keeps a repeated model from counting twice.
        std::set<std::string> looks;
        while (destructible.IsAlive()) {
            looks.emplace(model.GetAsset().Name());
            EXPECT_FALSE(destructible.ApplyDamage(35.0f, false, false).empty());
        }
        EXPECT_EQ(looks.size(), 3u);
    }
}

}
