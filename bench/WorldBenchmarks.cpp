#include "BenchRun.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/boot/GameTypes.h"

using namespace Engine;

namespace {

/// One frame of five bodies that walk in circles in view, growing and dropping their legs.
void Striders5(benchmark::State& state)
{
    BenchRun run;
    Dustreach::RegisterGameTypes();
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetPosition({0.0f, -0.5f, 0.0f});
    ground.Add<BoxCollider>().SetSize({100.0f, 1.0f, 100.0f});
    SceneObject& eye = SceneObject::Create("Eye");
    eye.SetPosition({0.0f, 40.0f, -40.0f});
    eye.LookAt({});
    eye.Add<Camera>();

    SceneObject& carousel = SceneObject::Create("Carousel");
    float radius = 1.0f;
    for (const std::string kind : {"minion", "scout", "scout", "tanker", "master"}) {
        const auto body = Asset<Template>::Load("templates/enemies/bodies/" + kind);
        body->Instantiate(&carousel).SetPosition(Axis::Right * ++radius);
    }
    for (auto _ : state) {
        carousel.SetRotation(AngleAxis(Time::Now() * 30.0f, Axis::Up));
        run.RunFrame();
    }
}
BENCHMARK(Striders5)->Name("striders_5");

}
