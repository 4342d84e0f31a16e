/*
 * Follows objects, routines, delayed calls and events to their end by way of `_log`, where Probe
 * and the routines write what happens to them. Starting a routine runs it up to its first wait;
 * after that, frames must be run for it to go on.
 */
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Logs its two ends apart: OnDestroy when it is destroyed, the destructor when it is freed. It
// keeps only a reference, so the log must outlive it.
class Probe final : public Object {
public:
    explicit Probe(std::vector<std::string>& log)
        : _log(log)
    {
    }
    ~Probe() override { _log.emplace_back("freed"); }

private:
    void OnDestroy() override { _log.emplace_back("destroyed"); }

    std::vector<std::string>& _log;
};

class LifetimeTest : public EngineTest {
protected:
    Routine Count(int times, float seconds)
    {
        for (int time = 0; time < times; ++time) {
            _log.push_back(std::to_string(time));
            co_await Seconds(seconds);
        }
    }

    Routine CountThenFail()
    {
        co_await Count(2, 1.0f);
        throw std::runtime_error("tripped");
    }

    Routine StopSelf()
    {
        // Waits first because `_routine` is assigned only after StartRoutine returns. Stop lets
        // the current step run on to its next wait, from which the routine does not return.
        co_await NextFrame();
        _routine.Stop();
        _log.emplace_back("finished its step");
        co_await NextFrame();
        _log.emplace_back("went on");
    }

    std::vector<std::string> _log;
    RoutineHandle _routine;
};

TEST_F(LifetimeTest, TheLastRefDestroysAtOnceAndFreesBetweenFrames)
{
    Ref<Probe> probe = Make<Probe>(_log);
    const Handle<Probe> handle = probe;
    probe.Reset();

    EXPECT_FALSE(handle);
    EXPECT_THROW((void)*handle, std::logic_error);
    EXPECT_THROW((void)*probe, std::logic_error);
    EXPECT_THAT(_log, ElementsAre("destroyed"));
    RunFrames();
    EXPECT_THAT(_log, ElementsAre("destroyed", "freed"));
}

TEST_F(LifetimeTest, AnEventNotifiesTheLivingSubscribersThatItHadWhenRaised)
{
    Event<int> event;
    Object leaving, dying, joining;
    // This changes the list in the middle of Raise(1), which still serves "leaving", there when it
    // was raised, skips the destroyed "dying", and leaves "joining" for Raise(2).
    event.Subscribe(&_owner, [&] {
        event.Unsubscribe(&leaving);
        event.Unsubscribe(&_owner);
        dying.Destroy();
        event.Subscribe(&joining, [&](int value) { _log.push_back(fmt::format("joining {}", value)); });
    });
    event.Subscribe(&leaving, [&](int value) { _log.push_back(fmt::format("leaving {}", value)); });
    event.Subscribe(&dying, [&] { _log.emplace_back("dying"); });

    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(_log, ElementsAre("leaving 1", "joining 2"));
}

TEST_F(LifetimeTest, RoutinesNestWaitOnTheScaledClockAndReportWhatTheyThrow)
{
    _routine = StartRoutine(&_owner, CountThenFail());
    EXPECT_THAT(_log, ElementsAre("0"));

    Time::SetScale(0.0f);
    CallAfterUnscaled(&_owner, 2.0f, [] { Time::SetScale(1.0f); });
    // At 60 frames a second the unscaled call comes after 120 frames, and the routine's scaled
    // second takes 60 more, so "1" is due in frame 180.
    RunFrames(179);
    EXPECT_THAT(_log, ElementsAre("0"));
    RunFrames();
    EXPECT_THAT(_log, ElementsAre("0", "1"));

    RunSeconds(1.0f);
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("tripped")));
    EXPECT_FALSE(_routine.IsRunning());
}

TEST_F(LifetimeTest, ActivitiesEndWithTheirOwnerOrWhenStopped)
{
    Object destroyed, pooled;
    CallAfter(&destroyed, 0.1f, [&] { _log.emplace_back("destroyed"); });
    CallAfter(&pooled, 0.1f, [&] { _log.emplace_back("last use"); });
    _routine = StartRoutine(&_owner, StopSelf());
    destroyed.Destroy();
    // Unlike a destroyed object, this one can take on new activities afterwards.
    pooled.EndActivities();
    CallAfter(&pooled, 0.1f, [&] { _log.emplace_back("next use"); });

    RunSeconds(1.0f);
    EXPECT_THAT(_log, ElementsAre("finished its step", "next use"));
}

TEST_F(LifetimeTest, ARunLeavesNothingBehind)
{
    const std::size_t before = Object::LiveCount();
    SceneObject& object = Spawn(R"({"children": [{}, {}]})");
    StartRoutine(&object, Count(100, 1.0f));
    // The pending call holds the Probe, so the restart must drop the call for the count to fall
    // back.
    CallAfter(&object, 5.0f, [probe = Make<Probe>(_log)] {});
    RunFrames(2);
    RestartEngine();
    EXPECT_EQ(Object::LiveCount(), before);
}

}
