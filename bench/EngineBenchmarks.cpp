#include "BenchRun.h"
#include "engine/animation/Tweens.h"
#include "engine/physics/Physics.h"

using namespace Engine;

namespace {

/// One step of 1,400 eased position tweens, each on its own scene object.
void Tweens1400(benchmark::State& state)
{
    BenchRun run;
    for (int index = 0; index < 1400; ++index) {
        SceneObject& object = SceneObject::Create("Mover");
        // Endless, so that however many steps are timed, each moves them all.
        Tweens::MoveLocal(&object, object, Vec3(index, 1, 1), 1000.0f).Eased(Ease::OutQuad).Loops(Tween::Forever);
    }
    for (auto _ : state) {
        run.RunFrame();
    }
}
BENCHMARK(Tweens1400)->Name("tweens_1400");

Vec3 GridPlace(int index)
{
    constexpr int Columns = 40;
    constexpr float Spacing = 4.0f;
    return Vec3(index % Columns, 0, index / Columns) * Spacing;
}

/// 1,000 rays of length 10 through a grid of 1,000 static boxes.
void Rays1000(benchmark::State& state)
{
    BenchRun run;
    for (int index = 0; index < 1000; ++index) {
        SceneObject& box = SceneObject::Create("Box");
        box.SetPosition(GridPlace(index));
        box.Add<BoxCollider>().SetSize(Vec3(2.0f));
    }
    run.RunFrame();
    for (auto _ : state) {
        for (int index = 0; index < 1000; ++index) {
            const auto angle = static_cast<float>(index);
            const Vec3 origin = GridPlace(index) + Vec3(2.0f, 0.0f, 2.0f);
            benchmark::DoNotOptimize(Physics::Raycast(origin, {std::cos(angle), 0.0f, std::sin(angle)}, 10.0f));
        }
    }
}
BENCHMARK(Rays1000)->Name("rays_1000");

/// 1,000 copies of a template of 10 objects: made, parented, destroyed, and freed at the end of a frame.
void Spawn1000(benchmark::State& state)
{
    BenchRun run;
    const Asset<Template> original = Template::Parse(R"({"children": [{}, {}, {}, {}, {}, {}, {}, {}, {}]})");
    SceneObject& world = SceneObject::Create("World");
    std::vector<SceneObject*> copies(1000);
    for (auto _ : state) {
        for (SceneObject*& copy : copies) {
            copy = &original->Instantiate(&world);
        }
        for (SceneObject* copy : copies) {
            copy->Destroy();
        }
        run.RunFrame();
    }
}
BENCHMARK(Spawn1000)->Name("spawn_1000");

}
