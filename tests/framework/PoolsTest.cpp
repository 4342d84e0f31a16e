/*
 * Takes copies of a small prefab from three kinds of pool and gives them back, checking which copy
 * returns, in what state, and which misuses are reported. The pools must be initialized before
 * they hand anything out. Failed requests give null and leave an error, which each test collects
 * at its end.
 */
#include "framework/FrameworkTypes.h"
#include "framework/pools/NamedObjectsPool.h"
#include "framework/pools/SimplePool.h"
#include "framework/pools/TypesPool.h"
#include "support/EngineTest.h"

namespace Orvo {
namespace {

using namespace Engine;
using namespace testing;

// Remembers the last mark a pool gave it, so a test can read whether the pool counts it as in use.
struct Spark final : Component, IPoolable {
    void MarkAlive(bool isAlive) override { isMarkedAlive = isAlive; }

    bool isMarkedAlive = false;
};

// Is not on the prefab, so asking a pool for it must fail.
struct Smoke final : Component, IPoolable {
    void MarkAlive(bool) override {}
};

class PoolsTest : public EngineTest {
protected:
    PoolsTest()
    {
        RegisterFrameworkTypes();
        Engine::Types::Register<Spark>();
        WriteContent("spark.json", R"({"name": "Spark", "Spark": {}})");
    }
};

TEST_F(PoolsTest, CopiesComeBackCleanAndInTheOrderOfTheirRelease)
{
    auto& pool = Spawn(R"({"SimplePool": "spark"})").Get<SimplePool>();
    EXPECT_FALSE(pool.TryGet<Spark>());
    pool.Init(1);
    EXPECT_FALSE(pool.TryGet<Smoke>());
    Spark* first = pool.TryGet<Spark>();
    // Init made one copy, and both requests succeed without a release between them, so the pool
    // grows on demand.
    Spark* second = pool.TryGet<Spark>();
    second->Host().SetLocalScale(3.0f);
    // Releasing the copy has to cancel this call, or it would fire during the copy's next use.
    CallAfter(second, 0.1f, [] { ADD_FAILURE() << "A delayed call reached the next use."; });

    pool.Release(*second);
    pool.Release(*first);
    // The second release is reported and must not queue the copy twice, or the third request below
    // would hand out first while it is in use.
    pool.Release(*first);
    EXPECT_FALSE(first->Host().IsActive());
    EXPECT_EQ(pool.TryGet<Spark>(), second);
    // The scale of 3 set before the release is gone.
    EXPECT_EQ(second->Host().LocalScale(), Vec3(1.0f));
    EXPECT_EQ(pool.TryGet<Spark>(), first);
    EXPECT_NE(pool.TryGet<Spark>(), first);
    RunSeconds(0.2f);

    pool.Host().Destroy();
    // Releasing into a destroyed pool adds no error: the three below all come from earlier.
    pool.Release(*first);
    EXPECT_THAT(TakeErrors(),
        ElementsAre(HasSubstr("before initialization"), HasSubstr("Casting"), HasSubstr("already released")));
}

TEST_F(PoolsTest, ANamedPoolReusesByNameAndRefusesAnUnknownOne)
{
    auto& pool = Spawn(R"({"position": [5, 0, 0], "NamedObjectsPool": ["spark"]})").Get<NamedObjectsPool>();
    pool.Init({{"Spark", 1}});
    Spark* spark = pool.TryGet<Spark>("Spark");
    pool.Release(*spark);

    // The pool stands at x = 5, but the copy is still at the world's origin.
    EXPECT_EQ(spark->Host().Position(), Vec3(0.0f));
    EXPECT_EQ(pool.TryGet<Spark>("Spark"), spark);
    EXPECT_FALSE(pool.TryGet<Spark>("Smoke"));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(PoolsTest, ATypesPoolMarksItsEntitiesAndDestroysStrangers)
{
    auto& pool = Spawn(R"({"TypesPool": ["spark"]})").Get<TypesPool>();
    pool.Init(1);
    const Handle<Spark> spark = pool.Get<Spark>();
    EXPECT_TRUE(spark->isMarkedAlive);
    // Marked as alive but handed out inactive; switching it on is left to the caller.
    EXPECT_FALSE(spark->Host().IsActive());
    EXPECT_FALSE(pool.Get<Smoke>());

    // Watched through a handle, which turns false once the pool destroys the stranger.
    const Handle<Spark> stranger = Spawn(R"({"Spark": {}})").Get<Spark>();
    pool.Release(*spark);
    pool.Release(*spark);
    pool.Release(*stranger);
    EXPECT_FALSE(spark->isMarkedAlive);
    EXPECT_FALSE(stranger);
    // One each for the unknown type, the second release and the stranger.
    EXPECT_THAT(TakeErrors(), SizeIs(3));
}

}
}
