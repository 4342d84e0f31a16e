/*
 * Tests the enemies of a small yard from their spawn points to their deaths: warnings and blows,
 * rewards, hatching, hiding, bad settings and strength. StartWithNest builds a yard with one spawn
 * point in front of the hero, and the tests then reach the enemies through the spawn model and
 * listen to or raise the events on each enemy's bridge. Settings, templates and tasks have to be
 * written before the yard starts. Loops that need several yards end each one before they start the
 * next.
 */
#include "engine/behaviour/BehaviourTree.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/world/Health.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "game/world/enemies/AoeIndicator.h"
#include "game/world/enemies/EnemiesSpawnModel.h"
#include "game/world/enemies/Enemy.h"
#include "game/world/enemies/EnemyPowerCalculator.h"
#include "game/world/enemies/Master.h"
#include "support/YardTest.h"

using namespace Engine;
using namespace Dustreach;
using namespace Dustreach::Gameplay;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The hero has no gun, so the enemies have it all their way.
class EnemiesTest : public YardTest {
protected:
    /// One spawn point with these fields, that far in front of the hero.
    void StartWithNest(std::string_view fields, float distance = 6.0f)
    {
        // The scene context names the spawn points, so it is set before the yard starts. Nest is
        // the only one and has index 0, which the tests use for its spawn count and for the task.
        _setUp = R"("GameplaySceneContext": {"enemiesSpawnPoints": ["Nest"]},)";
        // The fields are pasted into the JSON object of the spawn point, so they come as bare
        // pairs without outer braces. The doubled braces are plain braces to fmt.
        StartYard(fmt::format(R"({{"name": "Nest", "position": [0, 0, {}], "EnemySpawnPoint": {{{}}}}},
            {{"name": "Crate", "template": "templates/gather/crate", "position": [9, 0, 0], "DestructibleObject": {{"guid": "crate"}}}})",
            distance, fields));
        RunFrames(2);
    }

    [[nodiscard]] EnemiesSpawnModel& Spawner() const { return Get<EnemiesSpawnModel>(); }

    // Gives the spawned enemies of one type. A dead one leaves the list even if its body stays in
    // the yard, so a pointer taken earlier may belong to an enemy that is no longer found here.
    [[nodiscard]] std::vector<Enemy*> All(EnemyType type) const
    {
        std::vector<Enemy*> found;
        for (const Handle<Enemy>& enemy : Spawner().SpawnedEnemies()) {
            if (enemy->Type() == type) {
                found.push_back(enemy.Get());
            }
        }
        return found;
    }

    void Kill(Enemy& enemy)
    {
        // Damage equal to the full health kills whatever health is left, and the zero force gives
        // no push.
        enemy.ApplyDamage(enemy.GetHealth().Max(), 0.0f);
        // Waits until the enemy has left the spawn model's list, not just until its health is
        // gone. A failed assertion here ends only this helper, and the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return std::ranges::count(All(enemy.Type()), &enemy) == 0; }, 3.0f));
    }

    [[nodiscard]] int Coins() const { return Get<InventoryModel>().AmountOf(ItemId::Coins); }
};

class EnemyAttackTest : public EnemiesTest, public testing::WithParamInterface<EnemyType> {};

TEST_P(EnemyAttackTest, WarnsBeforeItStrikesAndMissesWhoeverHasRunOff)
{
    for (const bool runsOff : {false, true}) {
        // A bug warns only once, so it must not get there while the loading screen is still up.
        StartWithNest(fmt::format(R"("enemyType": "{}")", GetParam()), GetParam() == EnemyType::Bug ? 11.0f : 6.0f);
        EnemyEventsBridge& events = All(GetParam()).at(0)->Events();
        bool hasWarned = false;
        bool hasStruck = false;
        bool hasHit = false;
        events.AttackTriggered.Subscribe(&_owner, [&] { hasWarned = true; });
        ASSERT_TRUE(RunUntil([&] { return hasWarned; }, 10.0f));

        // These two are listened to only after the warning, so what they record belongs to the
        // time since then.
        events.AttackAttemptPerformed.Subscribe(&_owner, [&] { hasStruck = true; });
        events.DamageCharacter.Subscribe(&_owner, [&] { hasHit = true; });
        // The warning must come at least 0.2 s before the blow, or the player could not react.
        RunSeconds(0.2f);
        EXPECT_FALSE(hasStruck);
        // The nest lies ahead of the hero, so running backwards at 4 units a second leads away
        // from it. Without flight the vector is zero and the hero keeps his place.
        const Vec3 flight = Axis::Forward * (runsOff ? -4.0f : 0.0f);
        // The condition also does the moving: each time it is asked, the hero takes a step of one
        // frame's length until the blow is tried.
        const auto fleeUntilStruck = [&] {
            Hero().Host().SetPosition(Hero().Host().Position() + flight * FrameSeconds);
            return hasStruck;
        };
        ASSERT_TRUE(RunUntil(fleeUntilStruck, 3.0f));
        // A blow is tried in both runs, but it hits only the hero who stood still.
        EXPECT_EQ(hasHit, !runsOff);
        EndGame(Ending::Crash);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryAttacker, EnemyAttackTest,
    testing::Values(EnemyType::Scout, EnemyType::Minion, EnemyType::Tanker, EnemyType::Master, EnemyType::Bug,
        EnemyType::MinesScout, EnemyType::MinesTanker),
    [](const auto& test) { return std::string(EnumName(test.param)); });

TEST_F(EnemiesTest, AKillPaysOnceAndOnlyTheSurvivorsReturn)
{
    constexpr auto threeScouts = R"("enemyType": "Scout", "spawnsCount": 3)";
    StartWithNest(threeScouts, 12.0f);
    const int coinsBefore = Coins();
    Enemy& scout = *All(EnemyType::Scout).at(0);
    Kill(scout);
    const int coinsAfter = Coins();
    EXPECT_GT(coinsAfter, coinsBefore);

    // A second report of the same death must not pay again.
    scout.Events().Died.Raise(scout);
    RunFrames(2);
    EXPECT_EQ(Coins(), coinsAfter);

    // One that dies as the player leaves is released by the leaving, and not again a frame later.
    Enemy& lastToDie = *All(EnemyType::Scout).at(0);
    int releases = 0;
    // The comparison adds 1 only when the released enemy is this very one, so the release of the
    // other scout is not counted.
    Spawner().EnemyReleased.Subscribe(&_owner, [&](Enemy& released) { releases += &released == &lastToDie; });
    lastToDie.Events().Died.Raise(lastToDie);
    // The leaving follows at once, with no frame after the report of the death. The frames below
    // would reveal a second release.
    Spawner().Dispose();
    RunFrames(2);
    EXPECT_EQ(releases, 1);
    // Three scouts less the one killed leaves two. The death that the leaving cut short is not
    // taken off.
    EXPECT_EQ(Spawner().GetSpawnsCountLeft(0), 2) << "leaving must not kill the living";
    EndGame();
    StartWithNest(threeScouts, 12.0f);
    // The count is kept from one game to the next, so the new yard has two scouts and not three.
    EXPECT_EQ(All(EnemyType::Scout).size(), 2u);
}

TEST_F(EnemiesTest, APointWaitsForItsObjectAndForCinematicsAndClearingItEndsTheTask)
{
    // The task refers to spawn point 0, the nest, and must be known before the yard starts.
    _tasks =
        R"({"type": "KillEnemies", "name": "Clear", "description": "Clear", "spawnPointIndices": [0], "disableCameraFocusing": true},)";
    StartWithNest(R"("enemyType": "Egg", "spawnType": "OnObjectDestroyed", "destructibleObject": "Crate")", 12.0f);
    EXPECT_TRUE(Spawner().SpawnedEnemies().empty());

    Spawner().SetEnabled(false);
    auto& crate = Named("Crate").Get<DestructibleObject>();
    // The crate goes while the spawner is disabled. The event comes only once, so it has to be
    // remembered for the egg to appear after the spawner is enabled again.
    crate.Destroyed.Raise(crate);
    RunFrames(5);
    EXPECT_TRUE(Spawner().SpawnedEnemies().empty());

    Spawner().SetEnabled(true);
    RunFrames(2);
    const auto& session = Get<GameplaySessionModel>();
    EXPECT_EQ(session.CurrentTask()->Type(), TaskType::KillEnemies);
    Kill(*All(EnemyType::Egg).at(0));
    // The egg was the only enemy of the point, so its death finishes the task and the session
    // moves on to another.
    EXPECT_TRUE(RunUntil([&] { return session.CurrentTask()->Type() != TaskType::KillEnemies; }, 5.0f));
}

TEST_F(EnemiesTest, WhileDisabledTheLivingAndTheBodiesThatStayAreHidden)
{
    StartWithNest(R"("enemyType": "Master", "spawnsCount": 2)", 12.0f);
    // Handles are taken before the kill because the fallen master leaves the list that All
    // searches, while his body still has to be checked.
    const Handle<Enemy> fallen = All(EnemyType::Master).at(0);
    const Handle<Enemy> living = All(EnemyType::Master).at(1);
    Kill(*fallen);
    ASSERT_TRUE(fallen && fallen->Host().IsActive()) << "a master's body stays where it fell";

    // Both are hidden first and shown again afterwards. The body must follow the switch like the
    // living master, although it is no longer among the spawned enemies.
    for (const bool isEnabled : {false, true}) {
        Spawner().SetEnabled(isEnabled);
        EXPECT_EQ(fallen->Host().IsActive(), isEnabled);
        EXPECT_EQ(living->Host().IsActive(), isEnabled);
    }
}

TEST_F(EnemiesTest, EveryEggHatchesBugsThatAreReusedAndCountForNothing)
{
    StartWithNest(R"("enemyType": "Egg", "spawnsCount": 2)", 8.5f);
    const int coinsBefore = Coins();
    // Two eggs give two bugs, one each. The check is used again once both are dead, when it waits
    // for the second brood.
    const auto haveHatched = [this] { return All(EnemyType::Bug).size() == 2; };
    ASSERT_TRUE(RunUntil(haveHatched, 3.0f));
    const std::vector<Enemy*> firstBrood = All(EnemyType::Bug);
    Kill(*firstBrood[0]);
    Kill(*firstBrood[1]);
    EXPECT_EQ(Coins(), coinsBefore);
    // The count is that of the two eggs. Dead bugs neither lower it nor pay coins.
    EXPECT_EQ(Spawner().GetSpawnsCountLeft(0), 2);

    ASSERT_TRUE(RunUntil(haveHatched, 7.0f));
    // The second brood is made of the same objects as the first, in whatever order.
    EXPECT_THAT(All(EnemyType::Bug), testing::UnorderedElementsAreArray(firstBrood));
    bool hasAttacked = false;
    // A bug that has died once must be able to attack again after its reuse.
    firstBrood[0]->Events().DamageCharacter.Subscribe(&_owner, [&] { hasAttacked = true; });
    EXPECT_TRUE(RunUntil([&] { return hasAttacked; }, 6.0f));
}

TEST_F(EnemiesTest, APointOfATypeWithoutSettingsOrTemplateIsLoggedAndSkipped)
{
    const struct {
        const char* file;
        const char* text;
        const char* error;
    } cases[] = {
        // Each case keeps what the one before it wrote.
        {"templates/enemies/pool.json", R"({"EnemiesPool": {"templates": ["templates/enemies/tanker"]}})",
            "no template for enemy type Scout"},
        {"settings/enemies.json", R"({"enemies": [{"enemyType": "Tanker", "icon": "icons/tanker", "baseHp": 50}]})",
            "Settings for enemy type Scout are not found."},
    };
    for (const auto& [file, text, error] : cases) {
        // The content is written before the yard starts, and so is the scene context that names
        // both points.
        WriteContent(file, text);
        _setUp = R"("GameplaySceneContext": {"enemiesSpawnPoints": ["Scouts", "Tankers"]},)";
        StartYard(R"({"name": "Scouts", "position": [0, 0, 12], "EnemySpawnPoint": {"enemyType": "Scout"}},
            {"name": "Tankers", "position": [4, 0, 12], "EnemySpawnPoint": {"enemyType": "Tanker"}})");
        RunFrames(2);
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(error)));
        EXPECT_TRUE(All(EnemyType::Scout).empty()) << file;
        // The faulty point must not stop the one after it: its tanker appears all the same.
        EXPECT_EQ(All(EnemyType::Tanker).size(), 1u) << file;
        EndGame(Ending::Crash);
    }
}

TEST_F(EnemiesTest, APointThatLacksWhatItWaitsForIsLoggedAndIgnored)
{
    for (const char* spawnType : {"OnAreaUnlocked", "OnObjectDestroyed"}) {
        // The point says what it waits for but names no area or object. Exactly one error is
        // expected for it, and no egg even after a second.
        StartWithNest(fmt::format(R"("enemyType": "Egg", "spawnType": "{}")", spawnType), 8.0f);
        EXPECT_THAT(
            TakeErrors(), ElementsAre(HasSubstr(fmt::format("with spawn type {}. Spawn point ignored.", spawnType))));
        RunSeconds(1.0f);
        EXPECT_TRUE(Spawner().SpawnedEnemies().empty());
        EndGame(Ending::Crash);
    }
}

TEST_F(EnemiesTest, AMastersMarkerComesAfterItsDelayOutstaysItsBlowAndNeverFollowsItsDeath)
{
    // The delays are set here so that the checks below have known limits: the marker appears 0.5 s
    // after the warning and goes 1.5 s after the blow. The pool then holds only this master.
    WriteContent("templates/enemies/slow-master.json", R"({"template": "templates/enemies/master",
        "overrides": {"Marker": {"AoeMasterIndicator": {"startDelay": 0.5, "stopDelay": 1.5}}}})");
    WriteContent("templates/enemies/pool.json", R"({"EnemiesPool": {"templates": ["templates/enemies/slow-master"]}})");
    StartWithNest(R"("enemyType": "Master")", 25.0f);
    auto& master = static_cast<Master&>(*All(EnemyType::Master).at(0));
    const auto& marker = master.Host().FindDescendant("Marker")->Get<AoeMasterIndicator>();

    // The attack is raised by hand, which fixes the moment the delay counts from. At 0.4 s the
    // marker is still off, and at 0.6 s it is on.
    master.Events().AttackTriggered.Raise(master);
    RunSeconds(0.4f);
    EXPECT_FALSE(marker.IsActive());
    RunSeconds(0.2f);
    EXPECT_TRUE(marker.IsActive());

    // The marker outlasts the blow: it is on after 1.0 s and off after 1.6 s.
    master.Events().AttackAttemptPerformed.Raise(master);
    RunSeconds(1.0f);
    EXPECT_TRUE(marker.IsActive()) << "the blow has just fallen";
    RunSeconds(0.6f);
    EXPECT_FALSE(marker.IsActive());

    master.Events().AttackTriggered.Raise(master);
    // The death comes before the 0.5 s delay is over and must cancel the marker. The wait of a
    // whole second is long enough for it to have shown.
    master.Events().Died.Raise(master);
    RunSeconds(1.0f);
    EXPECT_FALSE(marker.IsActive()) << "a dead master warns of nothing";
}

TEST_F(EnemiesTest, StrengthGrowsByTheDifficultysPercentOverTheRemoteCoefficients)
{
    EnemySettings enemy;
    enemy.baseHp = 100.0f;
    enemy.baseDps = 10.0f;
    const struct {
        const char* config;
        float increase;
        float hp;
        float dps;
        // The increase is added to the coefficient, not multiplied with it. With coefficients of
        // 0.5 and 2 and an increase of 20, health is 100 × (0.5 + 0.2) = 70 and damage is 10 × (2
        // + 0.2) = 22. Without remote values the coefficient acts as 1, so health is 100 × 1.2 =
        // 120. Combat power depends on the increase and the remote settings alone, as the enemy is
        // not passed to it.
        float combatPower;
    } cases[] = {
        {"{}", 0.0f, 100.0f, 10.0f, 240.0f},
        {"{}", 20.0f, 120.0f, 12.0f, 280.0f},
        {"{}", 33.0f, 133.0f, 13.3f, 310.0f},
        {R"({"enemyHpFormulaCoefficient": 0.5, "enemyDpsFormulaCoefficient": 2})", 20.0f, 70.0f, 22.0f, 220.0f},
    };
    for (const auto& [config, increase, hp, dps, combatPower] : cases) {
        // The remote values must be in place before the yard starts, since they are read from the
        // settings of the running game.
        Configure(config);
        StartYard();
        const RemoteSettingsProvider& remote = Get<SettingsModel>().Remote();
        EXPECT_FLOAT_EQ(EnemyPowerCalculator::CalculateHp(enemy, increase, remote.Combat()), hp) << config;
        EXPECT_FLOAT_EQ(EnemyPowerCalculator::CalculateDps(enemy, increase, remote.Combat()), dps) << config;
        EXPECT_EQ(
            EnemyPowerCalculator::CalculateCombatPower(increase, remote.Combat(), remote.Expeditions()), combatPower)
            << config << " at " << increase;
        EndGame(Ending::Crash);
    }
}

TEST_F(EnemiesTest, AShotFromAfarPushesItBackAndThenBringsItOver)
{
    StartWithNest(R"("enemyType": "Scout")", 10.0f);
    Enemy& scout = *All(EnemyType::Scout).at(0);
    RunSeconds(1.0f);
    // Left alone at this distance the scout does not move at all, so the later approach is an
    // answer to the shot.
    EXPECT_FLOAT_EQ(scout.Host().Position().z, 10.0f);

    scout.ApplyDamage(10.0f, 6.0f);
    // Its settings leave the knock-back as the gun's force makes it: 6 × 0.05 s.
    EXPECT_FLOAT_EQ(scout.Host().Get<BehaviourTree>().GetVariable<float>("KnockbackTime"), 0.3f);
    RunSeconds(0.3f);
    // The push carries it more than one unit away from the hero within those 0.3 s, before it
    // turns to come over.
    EXPECT_GT(scout.Host().Position().z, 11.0f);
    EXPECT_TRUE(RunUntil([&] { return scout.Host().Position().z < 3.0f; }, 6.0f));
}

}
