/*
 * Checks particle emitters by spawning them from JSON fields, running the engine for a time, and
 * reading back how many particles live, whether the emitter still plays and where the box around
 * its particles lies. Most checks need frames to run after a change; a few demand the right answer
 * before the next step. Emitters behind the camera are a case of their own, since they wait there
 * and must look right once they are seen. One test runs no frames and compares a mesh built for
 * several particles with meshes built for one each.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/EnabledList.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // Doubled braces are fmt's escapes, so the fields "burst": 5 become {"ParticleSystem":
    // {"burst": 5}}.
    static ParticleSystem& SpawnSystem(std::string_view fields)
    {
        return Spawn(fmt::format(R"({{"ParticleSystem": {{{}}}}})", fields)).Get<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsAsItsFieldsSay)
{
    // A burst with a life of 1 is whole at 0.5 s and gone at 1.1 s, which also ends the playing. A
    // delayed burst counts as playing while nothing is in the air yet. At 10 a second for 0.95 s
    // about 10 are emitted, and a life of 9 keeps them all at 3 s. A prewarmed stream has its full
    // 10 * 1.95 = 19.5 at once.
    const struct {
        const char* fields;
        float seconds;
        int count;
        bool isPlaying;
    } cases[] = {
        {R"("burst": 5, "life": 1)", 0.5f, 5, true},
        {R"("burst": 5, "life": 1)", 1.1f, 0, false},
        {R"("burst": 5, "delay": 1)", 0.5f, 0, true},
        {R"("rate": 10, "life": 9, "duration": 0.95)", 3.0f, 10, true},
        {R"("rate": 10, "life": 1.95, "isPrewarmed": true)", 0.02f, 20, true},
        {R"("burst": 5, "playsOnEnable": false)", 0.5f, 0, false},
    };
    for (const auto& [fields, seconds, count, isPlaying] : cases) {
        ParticleSystem& system = SpawnSystem(fields);
        RunSeconds(seconds);
        // One either way allows for how steps fall against the rate, as when 9.5 particles come
        // out as 9 or 10.
        EXPECT_NEAR(system.ParticleCount(), count, 1) << fields;
        EXPECT_EQ(system.IsPlaying(), isPlaying) << fields;
    }
}

TEST_F(ParticleSystemTest, APooledEffectStartsAfreshWhereItIsPlacedAfterBeingEnabled)
{
    ParticleSystem& system = SpawnSystem(R"("burst": 4, "life": 5)");
    RunFrames();
    system.Host().SetActive(false);
    system.Host().SetActive(true);
    // Placed after it is enabled and before a frame runs: a burst emitted during the enabling
    // itself would be centred near the origin instead of at x = 20.
    system.Host().SetPosition({20, 0, 0});
    RunFrames();
    // The first four have a life of 5 and would still be there, so a restart that kept them would
    // count 8.
    EXPECT_EQ(system.ParticleCount(), 4);
    EXPECT_THAT(system.WorldBounds().Center(), IsNear(Vec3(20, 0, 0), 0.01f));
}

TEST_F(ParticleSystemTest, TheBoxOfParticlesThatFollowTheirObjectMovesWithItBetweenSteps)
{
    ParticleSystem& system = SpawnSystem(R"("burst": 4, "life": 5, "speed": 1, "followsObject": true)");
    RunFrames();
    const Bounds before = system.WorldBounds();
    // No frame runs from here to the end, so the box has to come from the object's present
    // position and scale and not from the last step.
    system.Host().SetPosition(system.Host().Position() + Vec3(0, 0, 30));
    EXPECT_THAT(system.WorldBounds().Center(), IsNear(before.Center() + Vec3(0, 0, 30), 0.01f));
    system.Host().SetLocalScale(2.0f);
    EXPECT_GT(system.WorldBounds().Size().x, before.Size().x);
}

TEST_F(ParticleSystemTest, OutOfViewParticlesStillEndAndAStreamComesBackFull)
{
    Spawn(R"({"position": [0, 0, -10], "Camera": {}})");
    ParticleSystem& burst = SpawnSystem(R"("burst": 5, "life": 1)");
    ParticleSystem& stream = SpawnSystem(R"("rate": 10, "life": 2)");
    for (ParticleSystem* system : {&burst, &stream}) {
        system->Host().SetPosition({0, 0, -50});
    }
    // Longer than the burst's life of 1, but shorter than the stream's life of 2.
    RunSeconds(1.6f);
    EXPECT_FALSE(burst.IsPlaying());

    stream.Host().SetPosition({0, 0, 10});
    RunFrames();
    // A full stream holds 10 * 2 = 20. Emission over 1.6 s alone would give about 16, below the 18
    // that is allowed, so the stream has to be filled up when it comes into view.
    EXPECT_NEAR(stream.ParticleCount(), 20, 2);

    // Out of view a stream is left as it was; stopped there, what it had in the air must still end in time.
    ParticleSystem& stopped = SpawnSystem(R"("rate": 10, "life": 1)");
    stopped.Host().SetPosition({0, 0, -50});
    // Three times the particles' life, so that once it is stopped nothing can be left in the air
    // and the next frames must end it.
    RunSeconds(3.0f);
    stopped.Stop();
    RunFrames();
    EXPECT_FALSE(stopped.IsPlaying());
}

TEST_F(ParticleSystemTest, ACampfireThatWaitedOutOfViewComesIntoViewBurningAsOneThatWasSeenAllAlong)
{
    const auto campfire = Asset<Template>::Load("templates/scenery/campfire");
    // Looking along +Z, with a campfire to its right behind the edge of the view, and another in view.
    const struct {
        const char* way;
        // Lambdas without captures convert to this plain pointer, so a way gets what it changes
        // through its parameters.
        void (*bring)(Camera& camera, SceneObject& campfire);
    } ways[] = {
        {"the camera turns", [](Camera& camera, SceneObject&) { camera.Host().SetRotation(AngleAxis(69, Axis::Up)); }},
        {"the view widens", [](Camera& camera, SceneObject&) { camera.SetFieldOfView(170); }},
        {"the campfire is carried into view",
            [](Camera&, SceneObject& fire) {
                fire.SetPosition({0, 0, 12});
            }},
        {"a stacked camera looks at it",
            [](Camera& camera, SceneObject&) {
                // The overlay looks 69 degrees to the right while the first camera keeps its
                // direction, so only the stacked camera can bring the campfire into view.
                Camera& overlay = Spawn(R"({"rotation": [0, 69, 0], "Camera": {"isOverlay": true}})").Get<Camera>();
                camera.AddToStack(overlay);
            }},
    };
    for (const auto& [way, bring] : ways) {
        Camera& camera = Spawn(R"({"Camera": {}})").Get<Camera>();
        SceneObject& waiting = campfire->Instantiate();
        // The direction to this place is atan(16 / 6), about 69 degrees to the right of +Z, which
        // is the angle that the turning ways use.
        waiting.SetPosition({16, 0, 6});
        SceneObject& seen = campfire->Instantiate();
        seen.SetPosition({0, 0, 14});
        RunSeconds(2.0f);
        const std::vector<ParticleSystem*> emitters = waiting.FindAllInChildren<ParticleSystem>();
        std::vector<int> counts;
        for (const ParticleSystem* emitter : emitters) {
            // Proves that the emitter really waits; without this, the check after it comes into
            // view could pass with nothing tested.
            ASSERT_TRUE(emitter->Block()) << way;
            counts.push_back(emitter->ParticleCount());
        }
        RunSeconds(0.5f);
        // The counts must be equal and not just near: while out of view, no particle is emitted
        // and none ends.
        for (size_t index = 0; index < emitters.size(); ++index) {
            EXPECT_EQ(emitters[index]->ParticleCount(), counts[index]) << way << ": it waits as it is";
        }

        bring(camera, waiting);
        RunFrames();
        const std::vector<ParticleSystem*> twins = seen.FindAllInChildren<ParticleSystem>();
        // Both campfires are instances of one template, so the same index is the same emitter in
        // each.
        for (size_t index = 0; index < emitters.size(); ++index) {
            const ParticleSystem& emitter = *emitters[index];
            const ParticleSystem& twin = *twins[index];
            EXPECT_FALSE(emitter.Block()) << way;
            // The two don't emit in step, so their counts may differ by a few.
            EXPECT_NEAR(emitter.ParticleCount(), twin.ParticleCount(), 3) << way << ", emitter " << index;
            // Height is taken above each emitter's own object, as the campfires stand in different
            // places. A right count alone would also be reached by particles that were all emitted
            // just now and still sit at the bottom.
            const float rise = emitter.WorldBounds().max.y - emitter.Host().Position().y;
            const float twinRise = twin.WorldBounds().max.y - twin.Host().Position().y;
            EXPECT_GT(rise, twinRise * 0.5f) << way << ", emitter " << index << ": its particles have risen";
        }
        // Goes over a copy, since destroying cameras may change the list itself. The list is used
        // because an overlay made by one of the ways is known only inside its lambda.
        for (Camera* each : std::vector(EnabledList<Camera>::All())) {
            each->Host().Destroy();
        }
        waiting.Destroy();
        seen.Destroy();
        RunFrames();
    }
}

TEST_F(ParticleSystemTest, EachParticleIsBuiltWithItsOwnPlaceTurnSizeAndColourWhateverCameBeforeIt)
{
    const Mat4 eye = Compose(Vec3(0, 5, -10), AngleAxis(30.0f, Axis::Right), Vec3(1.0f));
    // The three differ in every field, so that anything carried over from one particle to the next
    // shows up as a difference.
    const ParticleShapes::Instance particles[] = {
        {.position = {0, 1, 0},
            .velocity = {1, 0, 0},
            .spinAxis = Axis::Up,
            .angle = 30,
            .size = 0.5f,
            .color = Color::White()},
        {.position = {3, 0, -2},
            .velocity = {0, 4, 1},
            .spinAxis = glm::normalize(Vec3(1, 1, 0)),
            .angle = 200,
            .size = 1.5f,
            .color = {0.8f, 0.2f, 0.1f, 0.5f}},
        {.position = {-1, 2, 5},
            .velocity = {-2, 0, 3},
            .spinAxis = Axis::Right,
            .angle = -75,
            .size = 0.3f,
            .color = {0.1f, 0.9f, 0.3f, 1.0f}},
    };
    for (const ParticleShape shape : EnumValues<ParticleShape>()) {
        const ParticleLook look{.shape = shape};
        const Ref<Mesh> together = Make<Mesh>();
        ParticleShapes all(*together, look, eye, std::size(particles));
        for (const ParticleShapes::Instance& particle : particles) {
            all.Add(particle);
        }
        size_t firstVertex = 0;
        size_t firstIndex = 0;
        for (size_t index = 0; index < std::size(particles); ++index) {
            const Ref<Mesh> alone = Make<Mesh>();
            ParticleShapes(*alone, look, eye, 1).Add(particles[index]);
            const std::span<const Vertex> vertices = alone->Vertices();
            // Stops here if the shared mesh is too short, before the comparison would read past
            // its end.
            ASSERT_LE(firstVertex + vertices.size(), together->Vertices().size()) << EnumName(shape);
            // Compares bytes, so each float must be exactly what the particle gets when it is
            // built alone.
            EXPECT_EQ(std::memcmp(&together->Vertices()[firstVertex], vertices.data(), vertices.size_bytes()), 0)
                << EnumName(shape) << ", particle " << index;
            for (size_t corner = 0; corner < alone->Indices().size(); ++corner) {
                // Indices count from the start of the shared mesh: if a shape had 4 vertices,
                // index 0 of the second particle would be 4 there.
                ASSERT_EQ(together->Indices()[firstIndex + corner], alone->Indices()[corner] + firstVertex)
                    << EnumName(shape) << ", particle " << index;
            }
            firstVertex += vertices.size();
            firstIndex += alone->Indices().size();
        }
        // The parts must add up to the whole, so the shared mesh holds nothing beyond its
        // particles.
        EXPECT_EQ(firstVertex, together->Vertices().size()) << EnumName(shape);
        EXPECT_EQ(firstIndex, together->Indices().size()) << EnumName(shape);
    }
}

TEST_F(ParticleSystemTest, OnlyOpaqueParticlesCastShadows)
{
    // The surface decides and the shape only gives its default: a Chip is opaque and a Puff is not
    // until the fields say otherwise.
    const struct {
        const char* fields;
        bool castsShadow;
    } cases[] = {
        {R"("shape": "Chip")", true},
        {R"("shape": "Puff", "surface": "Opaque")", true},
        {R"("shape": "Puff")", false},
        {R"("shape": "Chip", "surface": "Additive")", false},
    };
    for (const auto& [fields, castsShadow] : cases) {
        EXPECT_EQ(SpawnSystem(fields).CastsShadow(), castsShadow) << fields;
    }
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone)
{
    // A copy taken before the system exists. It stands at the same point as the game's stream, so
    // the next values agree only if the system's 25 or so particles drew nothing from the game's.
    RandomStream untouched = Random::Stream();
    SpawnSystem(R"("rate": 50, "speed": [1, 2], "spread": 180)");
    RunSeconds(0.5f);
    EXPECT_EQ(Random::Value(), untouched.Value());
}

}
