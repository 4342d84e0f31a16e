/*
 * Stages fights between the hero and aliens and checks when the hero shoots, whom it aims at, what
 * blocks its sight, and how it heals and comes back. StartFight sets up the yard with an alien out
 * of reach, and the hero is then moved next to it, so a test decides when the fight begins and can
 * subscribe beforehand. The combat model's state and target, the list of spawned enemies and the
 * health values show the outcome. An enemy leaves that list when it dies, so an empty list means a
 * won fight.
 */
#include "engine/physics/Collider.h"
#include "game/gameplay/camera/GameplayCameras.h"
#include "game/gameplay/combat/CharacterCombatModel.h"
#include "game/gameplay/combat/GunView.h"
#include "game/meta/statistics/StatisticsModel.h"
#include "game/world/Health.h"
#include "game/world/enemies/EnemiesSpawnModel.h"
#include "game/world/enemies/Enemy.h"
#include "support/YardTest.h"

namespace {

using namespace Dustreach;
using namespace Dustreach::Gameplay;
using enum CharacterCombatState;

class CombatTest : public YardTest {
protected:
    /// One alien waits far up the yard, until `WalkUp` brings the hero within 6 m of it.
    void StartFight(std::string_view alien, std::string_view scenery = {})
    {
        _setUp = R"("GameplaySceneContext": {"enemiesSpawnPoints": ["Nest"]},)";
        // The scenery goes in front of the nest within one list, so a piece passed in has to end
        // with a comma.
        StartYard(
            fmt::format(R"({} {{"name": "Nest", "position": [0, 0, 24], "EnemySpawnPoint": {{"enemyType": "{}"}}}})",
                scenery, alien));
        // The alien appears shortly after the start. Without this wait, `Enemies().front()` could
        // be read from an empty list.
        RunSeconds(0.2f);
    }

    void WalkUp() { Hero().Host().SetPosition({0.0f, 0.0f, 18.0f}); }
    [[nodiscard]] CharacterCombatModel& Combat() const { return Get<CharacterCombatModel>(); }
    [[nodiscard]] const std::vector<Handle<Enemy>>& Enemies() const
    {
        return Get<EnemiesSpawnModel>().SpawnedEnemies();
    }
    [[nodiscard]] float HeroHealth() const { return Hero().GetHealth().Current(); }
};

TEST_F(CombatTest, ShootsAnAlienDeadAtTheGunsPaceAndHolsters)
{
    StartFight("Scout");
    GivePiece(ItemId::Revolver);
    std::vector<CharacterCombatState> states;
    std::vector<float> shots;
    // Subscribed before the hero walks up, so the very first change of state is recorded.
    Combat().StateChanged.Subscribe(&_owner, [&](CharacterCombatState state) { states.push_back(state); });
    Combat().ShootingCooldownStarted.Subscribe(&_owner, [&] { shots.push_back(Time::Now()); });

    WalkUp();
    RunSeconds(0.3f);
    EXPECT_TRUE(Hero().Visual().GetGunView()->Host().IsActive());
    // The camera draws back from 26 to 28.5 for the fight and returns after it.
    EXPECT_EQ(Context().Cameras()->MainVirtual().Distance(), 28.5f);
    ASSERT_TRUE(RunUntil([this] { return Enemies().empty(); }, 6.0f));
    RunSeconds(1.0f);

    // Exactly two changes: the state must not flicker between shots.
    EXPECT_THAT(states, testing::ElementsAre(Shooting, NotInCombat));
    // The pace is worked out from the first two shots, so the test stops here if there are fewer.
    ASSERT_GE(shots.size(), 2u);
    EXPECT_NEAR(shots[1] - shots[0], 0.65f, 0.06f);
    EXPECT_FALSE(Hero().Visual().GetGunView()->Host().IsActive());
    EXPECT_EQ(Context().Cameras()->MainVirtual().Distance(), 26.0f) << "as the scene has it";
    EXPECT_EQ(Get<StatisticsModel>().GetDailyStatistics().KillsCount(), 1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(CombatTest, HoldsItsFireWhileThePlayerSteers)
{
    StartFight("Tanker");
    GivePiece(ItemId::Revolver);
    // Pressed before the hero comes near, so there is no moment at which it stands still in reach
    // of the alien.
    Input::SendKey(Engine::Key::W, true);
    RunSeconds(0.1f);
    WalkUp();
    RunSeconds(1.0f);
    // The alien is noticed, which makes this InCombat, but the shooting waits.
    EXPECT_EQ(Combat().State(), InCombat);
    const Health& health = Enemies().front()->GetHealth();
    EXPECT_EQ(health.Current(), health.Max());

    Input::SendKey(Engine::Key::W, false);
    // Shorter than the 0.65 s between two shots of this gun, so a single hit is measured.
    RunSeconds(0.3f);
    const int attack = Gear().GetCombatStatValue(CombatStat::Attack);
    // One hit takes 10 plus a tenth of the attack value: an attack of 50 would take 15.
    EXPECT_NEAR(health.Max() - health.Current(), 10.0f + 0.1f * static_cast<float>(attack), 0.5f);
}

TEST_F(CombatTest, SeesThroughATriggerButNotThroughAWall)
{
    // A wall 2 m high at z = 19, between the hero at 18 and the alien at 24.
    StartFight("Tanker", R"({"name": "Screen", "position": [0, 1, 19], "BoxCollider": [8, 2, 0.2]},)");
    GivePiece(ItemId::Revolver);
    WalkUp();
    RunSeconds(0.2f);
    EXPECT_EQ(Combat().State(), NotInCombat);
    Named("Screen").Get<Collider>().SetTrigger(true);
    RunSeconds(0.1f);
    EXPECT_EQ(Combat().State(), Shooting);
}

// The bank of a river keeps the hero out of the water, and an alien that floats out over it stays in plain sight.
TEST_F(CombatTest, SeesOverTheInvisibleWallAlongABank)
{
    // Stands where the wall of the test above stood and is just as solid, but 1 m high and on a
    // layer of its own.
    StartFight("Tanker",
        R"({"name": "Bank", "position": [0, 0.5, 19], "layer": "NotClimbable", "BoxCollider": [8, 1, 0.2]},)");
    GivePiece(ItemId::Revolver);
    WalkUp();
    RunSeconds(0.2f);
    EXPECT_EQ(Combat().State(), Shooting);
}

TEST_F(CombatTest, AimsAtTheNearerOfTwoAliensInLineWhateverItWasAimingAt)
{
    _setUp = R"("GameplaySceneContext": {"enemiesSpawnPoints": ["Far", "Near"]},)";
    StartYard(R"({"name": "Far", "position": [0, 0, 25], "EnemySpawnPoint": {"enemyType": "Tanker"}},
        {"name": "Near", "position": [0, 0, 22], "EnemySpawnPoint": {"enemyType": "Tanker"}})");
    RunSeconds(0.2f);
    GivePiece(ItemId::Revolver);
    ASSERT_EQ(Enemies().size(), 2u);
    Enemy& far = *Enemies().front();
    Enemy& near = *Enemies().back();
    // Makes sure that the list follows the order of the spawn points, on which the two names above
    // rely.
    ASSERT_GT(far.Host().Position().z, near.Host().Position().z);
    WalkUp();
    // Sets the farther alien, 7 m away, as the target. One frame later the nearer one, 4 m away,
    // must have replaced it.
    Combat().SetCurrentTarget(&far);
    RunFrames();
    EXPECT_EQ(Combat().CurrentTarget(), &near);
}

TEST_F(CombatTest, HealsFromFiveSecondsAfterAWoundAndNeverPastFull)
{
    StartFight("Tanker");
    WalkUp();
    ASSERT_TRUE(RunUntil([this] { return HeroHealth() < 100.0f; }));
    // Far out of the alien's reach, so no second wound restarts the wait for healing.
    Hero().Host().SetPosition({0.0f, 0.0f, -20.0f});
    // The first hit takes as much health as the alien's `Dps` value.
    const float wounded = 100.0f - Enemies().front()->Dps();

    // Just under five seconds brings nothing. By 5.2 s exactly one step of 10 has been added.
    RunSeconds(4.8f);
    EXPECT_EQ(HeroHealth(), wounded);
    RunSeconds(0.4f);
    EXPECT_EQ(HeroHealth(), wounded + 10.0f);
    // Long enough for further steps, so the exact 100 shows that healing stops at the maximum.
    RunSeconds(6.0f);
    EXPECT_EQ(HeroHealth(), 100.0f);
}

TEST_F(CombatTest, FallsInMidFightAndFightsAgainFromTheSpawnPoint)
{
    StartFight("Tanker");
    GivePiece(ItemId::Revolver);
    // Leaves 1 of 100, so the alien's first hit makes the hero fall.
    Hero().ApplyDamage(99.0f);
    Hero().Host().SetPosition({0.0f, 0.0f, 22.0f});
    // The hero was put at z = 22, so a position below 1 means that it has come back at the spawn
    // point.
    ASSERT_TRUE(RunUntil([this] { return Hero().Host().Position().z < 1.0f; }, 5.0f));
    RunSeconds(1.0f);
    EXPECT_EQ(HeroHealth(), 100.0f);
    EXPECT_EQ(Combat().State(), NotInCombat);

    // The same alien is still there, and the new life must be able to fight it with the same gun.
    WalkUp();
    EXPECT_TRUE(RunUntil([this] { return Enemies().empty(); }, 10.0f));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}
