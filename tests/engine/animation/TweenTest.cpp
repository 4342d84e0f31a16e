/*
 * Runs tweens through frames of chosen length and compares the animated value and the callbacks
 * heard with hand-worked results. ValueTo animates `_value` linearly, and Note appends to
 * `_notes`, so one list shows both which callbacks ran and in which order. Step runs a single
 * frame, so a test decides exactly where in a tween that frame falls.
 */
#include "engine/animation/Tweens.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class TweenTest : public EngineTest {
protected:
    /// Moves `_value` evenly from wherever it is.
    Tween ValueTo(float end, float seconds)
    {
        // The getter is not read here but when the tween starts, so a change to `_value` during a
        // delay still counts.
        const TweenProperty value(
            nullptr, [this] { return _value; }, [this](float number) { _value = number; });
        return Tweens::To(&_owner, value, end, seconds).Eased(Ease::Linear);
    }

    Tween::Callback Note(std::string text)
    {
        return [this, text] { _notes.push_back(text); };
    }

    /// One frame of exactly that length.
    static void Step(float seconds) { Application::Current().RunFrame(seconds); }

    // Takes the tween by value because a coroutine can outlive the caller's variables; a reference
    // could dangle once it is suspended.
    Routine NoteAfter(Tween tween)
    {
        co_await tween;
        _notes.emplace_back("awaited");
    }

    float _value = 0.0f;
    std::vector<std::string> _notes;
};

TEST(EaseTest, FollowsTheStandardEquationsWithoutJumps)
{
    // Worked at 0.25: OutQuad gives 1 - 0.75 * 0.75 = 0.4375. InOutBack is negative because it
    // first backs away from the start.
    const struct {
        Ease ease;
        float atAQuarter;
    } cases[] = {{Ease::InSine, 0.0761f}, {Ease::OutQuad, 0.4375f}, {Ease::InOutCubic, 0.0625f},
        {Ease::OutCirc, 0.6614f}, {Ease::InExpo, 0.0055f}, {Ease::OutBack, 0.8174f}, {Ease::InOutBack, -0.0997f},
        {Ease::OutBounce, 0.4727f}, {Ease::OutElastic, 0.9116f}};
    for (const auto& [ease, atAQuarter] : cases) {
        EXPECT_NEAR(Evaluate(ease, 0.25f), atAQuarter, 0.0002f) << EnumName(ease);
    }
    for (const Ease ease : EnumValues<Ease>()) {
        // Neighbouring samples may differ by 0.05, which leaves room for steep curves yet catches
        // one whose pieces don't meet.
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Evaluate(ease, step / 1000.0f), Evaluate(ease, (step + 1) / 1000.0f), 0.05f) << EnumName(ease);
        }
    }
}

TEST_F(TweenTest, StartsFromWhatItFindsAfterItsDelayAndReportsInOrder)
{
    const Tween tween =
        ValueTo(10.0f, 0.25f).Delayed(0.25f).OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill"));
    StartRoutine(&_owner, NoteAfter(tween));
    Step(0.125f);
    // Still inside the delay, so the tween sets out from 2. The next frame ends 0.125 s into its
    // 0.25 s, half way from 2 to 10, which is 6.
    _value = 2.0f;
    Step(0.25f);
    EXPECT_FLOAT_EQ(_value, 6.0f);
    Step(0.25f);
    EXPECT_EQ(_value, 10.0f);
    EXPECT_THAT(_notes, ElementsAre("start", "complete", "kill", "awaited"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsInEachOfItsWays)
{
    // Relative to From(2), the end is 2 + 4 = 6. A quarter into the second loop, Restart has gone
    // from 2 to 3, Yoyo back from 6 to 5, and Incremental on from 6 to 7.
    const struct {
        LoopKind kind;
        float earlyInSecondLoop;
        float end;
    } cases[] = {{LoopKind::Restart, 3.0f, 6.0f}, {LoopKind::Yoyo, 5.0f, 2.0f}, {LoopKind::Incremental, 7.0f, 10.0f}};
    for (const auto& [kind, earlyInSecondLoop, end] : cases) {
        ValueTo(4.0f, 0.25f).From(2.0f).Relative().Loops(2, kind);
        EXPECT_EQ(_value, 2.0f);
        Step(0.25f);
        Step(0.0625f);
        EXPECT_FLOAT_EQ(_value, earlyInSecondLoop);
        Step(0.25f);
        EXPECT_FLOAT_EQ(_value, end);
    }
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTheGameIsPaused)
{
    Time::SetScale(0.0f);
    ValueTo(1.0f, 0.1f).OnComplete(Note("scaled"));
    const Tween paused = ValueTo(1.0f, 0.1f).Unscaled().OnComplete(Note("paused")).Pause();
    // The appended tween is not itself unscaled; it runs on the clock of its sequence.
    Tweens::Sequence(&_owner).Append(ValueTo(1.0f, 0.1f)).Unscaled().OnComplete(Note("unscaled"));
    RunSeconds(0.5f);
    paused.Play();
    RunSeconds(0.5f);
    EXPECT_THAT(_notes, ElementsAre("unscaled", "paused"));
}

TEST_F(TweenTest, SequencesLayOutTheirItemsAndSkipNoneInALongFrame)
{
    // In the outer sequence the first tween takes 0 to 0.07, the joined one starts with it and
    // ends at 0.1, the negative interval draws the end back to 0.08, and `inner` fills 0.08 to
    // 0.12. In one long frame the notes follow the items' starts, so "joined" comes before
    // "inserted" at 0.075 although it ends later.
    const Tween inner = Tweens::Sequence(&_owner).Append(ValueTo(3.0f, 0.04f)).AppendCallback(Note("inner"));
    const Tween sequence = Tweens::Sequence(&_owner)
                               .AppendCallback(Note("first"))
                               .Append(ValueTo(1.0f, 0.07f).OnComplete(Note("appended")))
                               .Join(Tweens::Sequence(&_owner).AppendInterval(0.1f).OnComplete(Note("joined")))
                               .AppendInterval(-0.02f)
                               .Append(inner)
                               .InsertCallback(0.075f, Note("inserted"));
    EXPECT_NEAR(sequence.Duration(), 0.12f, 1e-6f);
    Step(0.25f);
    EXPECT_THAT(_notes, ElementsAre("first", "appended", "joined", "inserted", "inner"));
    EXPECT_EQ(_value, 3.0f);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, LoopingSequencesReplayOrRetraceTheirItems)
{
    for (const LoopKind kind : {LoopKind::Restart, LoopKind::Yoyo}) {
        _value = 0.0f;
        _notes.clear();
        Tweens::Sequence(&_owner)
            .Append(ValueTo(2.0f, 0.125f))
            .AppendCallback(Note("middle"))
            .Append(ValueTo(10.0f, 0.125f))
            .Loops(2, kind);
        const bool isYoyo = kind == LoopKind::Yoyo;
        Step(0.25f);
        Step(0.0625f);
        // A quarter into the second loop, Restart is half way through 0 to 2 again, from the start
        // it first found, and Yoyo is half way back from 10 to 2.
        EXPECT_FLOAT_EQ(_value, isYoyo ? 6.0f : 1.0f);
        Step(0.25f);
        EXPECT_EQ(_value, isYoyo ? 0.0f : 10.0f);
        // A Yoyo does not call the callback again on its way back.
        EXPECT_EQ(_notes.size(), isYoyo ? 1u : 2u);
    }
}

TEST_F(TweenTest, ASequenceMayBeEasedAsAWholeOrHoldAnEndlessTween)
{
    const Tween eased = Tweens::Sequence(&_owner).Append(ValueTo(1.0f, 0.25f)).Eased(Ease::InQuad);
    Step(0.125f);
    // At half the time InQuad gives 0.5 * 0.5 = 0.25 of the sequence, in which the tween itself is
    // linear.
    EXPECT_FLOAT_EQ(_value, 0.25f);
    eased.Kill();

    Tweens::Sequence(&_owner).Join(ValueTo(1.0f, 0.25f).From(0.0f).Loops(Tween::Forever, LoopKind::Yoyo));
    Step(0.25f);
    Step(0.0625f);
    EXPECT_FLOAT_EQ(_value, 0.75f);
}

TEST_F(TweenTest, KillsByHandleTargetOrNameWithOrWithoutCompleting)
{
    SceneObject& object = SceneObject::Create("Crate");
    Tweens::Move(&_owner, object, {4.0f, 0.0f, 0.0f}, 1.0f).OnComplete(Note("moved"));
    ValueTo(1.0f, 1.0f).Named("Fade").OnComplete(Note("faded"));
    Step(0.25f);
    EXPECT_TRUE(Tweens::IsPlaying("Fade"));
    Tweens::Kill("Fade");
    // Completing jumps to x = 4 and reports it, while the plain kill above leaves `_value` at 0.25
    // without a note.
    Tweens::CompleteAndKill(object);
    RunSeconds(1.0f);
    EXPECT_EQ(_value, 0.25f);
    EXPECT_EQ(object.Position().x, 4.0f);
    EXPECT_THAT(_notes, ElementsAre("moved"));
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTween)
{
    Tween tween = Tweens::Sequence(&_owner);
    tween.AppendCallback([&] { tween.Kill(); }).AppendCallback(Note("too late")).OnComplete(Note("too late"));
    RunFrames(2);
    EXPECT_TRUE(_notes.empty());
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrItsOwnersActivities)
{
    SceneObject& object = SceneObject::Create("Crate");
    Tweens::Sequence(&_owner).Append(Tweens::Scale(&_owner, object, 2.0f, 0.2f).OnComplete(Note("scaled")));
    RunFrames(2);
    object.Destroy();
    RunSeconds(0.5f);

    ValueTo(1.0f, 0.1f).OnKill(Note("killed"));
    _owner.EndActivities();
    RunSeconds(0.5f);
    // Ending the owner's activities drops the tween before its first frame, and without calling
    // OnKill.
    EXPECT_EQ(_value, 0.0f);
    EXPECT_TRUE(_notes.empty());
}

TEST_F(TweenTest, AFailingTweenIsReportedOnceAndStopsNoOther)
{
    Tweens::Value(&_owner, 0.0f, 1.0f, 1.0f, [](float) { throw std::runtime_error("broken"); });
    ValueTo(1.0f, 0.1f);
    RunSeconds(0.5f);
    // One exception over many frames shows that the tween ends at its first failure.
    EXPECT_EQ(TakeExceptions().size(), 1u);
    EXPECT_EQ(_value, 1.0f);
}

TEST_F(TweenTest, PunchesShakesAndJumpsLeaveTheirLineAndEndOnIt)
{
    SceneObject& object = SceneObject::Create("Bug");
    Tweens::Punch(&_owner, Tweens::ScaleOf(object), 0.5f, 0.5f);
    Tweens::Shake(&_owner, Tweens::AnglesOf(object), Vec3(0.0f, 0.0f, 20.0f), 0.5f);
    Tweens::Jump(&_owner, Tweens::LocalPositionOf(object), Vec3(2.0f, 0.0f, 0.0f), 1.0f, 0.5f);
    Step(0.1f);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(1.5f), 0.001f));
    EXPECT_NEAR(AngleBetween(object.Up(), Axis::Up), 20.0f, 0.1f);
    EXPECT_THAT(object.Forward(), IsNear(Axis::Forward, 0.001f));
    Step(0.15f);
    EXPECT_THAT(object.Position(), IsNear(Vec3(1.0f, 1.0f, 0.0f), 0.001f));
    RunSeconds(0.5f);
    EXPECT_EQ(object.LocalScale(), Vec3(1.0f));
    EXPECT_THAT(object.Up(), IsNear(Axis::Up, 1e-6f));
    EXPECT_EQ(object.Position(), Vec3(2.0f, 0.0f, 0.0f));
}

TEST_F(TweenTest, TurnsTheShortWayOrAllTheWayRound)
{
    SceneObject& shortWay = SceneObject::Create("Door");
    SceneObject& allTheWay = SceneObject::Create("Wheel");
    Tweens::Rotate(&_owner, shortWay, {0.0f, 270.0f, 0.0f}, 0.5f).Eased(Ease::Linear);
    // A full turn ends in the rotation it began with, so a blend between the two ends would not
    // move at all. The door goes from 0 back to 270, hence 315 half way.
    Tweens::RotateBy(&_owner, allTheWay, {0.0f, 360.0f, 0.0f}, 0.5f).Eased(Ease::Linear);
    Step(0.25f);
    EXPECT_NEAR(ToEuler(shortWay.Rotation()).y, 315.0f, 0.01f);
    EXPECT_NEAR(ToEuler(allTheWay.Rotation()).y, 180.0f, 0.01f);
}

}
