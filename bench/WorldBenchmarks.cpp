#include "BenchRun.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"
#include "engine/render/StillDecoration.h"
#include "game/boot/GameTypes.h"
#include "game/world/drops/Item3d.h"

using namespace Engine;

namespace {

/// Ground, a camera over it, and five bodies on a carousel that the caller turns.
SceneObject& MakeStriders()
{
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
    return carousel;
}

/// One frame of five bodies that walk in circles in view, growing and dropping their legs.
void Striders5(benchmark::State& state)
{
    BenchRun run;
    SceneObject& carousel = MakeStriders();
    for (auto _ : state) {
        carousel.SetRotation(AngleAxis(Time::Now() * 30.0f, Axis::Up));
        run.RunFrame();
    }
}
BENCHMARK(Striders5)->Name("striders_5");

/// The same five bodies, with thirty pickups bouncing among them and thrown up again every two seconds.
void Striders5Pickups30(benchmark::State& state)
{
    BenchRun run;
    SceneObject& carousel = MakeStriders();
    const auto pickup = Asset<Template>::Load("templates/world/pickup");
    const auto icon = Asset<Sprite>::Load("icons/wood");
    std::vector<Handle<Dustreach::Gameplay::Item3d>> pickups;
    for (int index = 0; index < 30; ++index) {
        pickups.emplace_back(&pickup->Instantiate<Dustreach::Gameplay::Item3d>());
    }
    const auto throwAll = [&] {
        for (const auto& item : pickups) {
            item->Launch({0.0f, 0.5f, 0.0f}, 0.0f, {}, icon, Vec3(0.2f));
        }
    };
    throwAll();
    float nextThrow = Time::Now() + 2.0f;
    for (auto _ : state) {
        carousel.SetRotation(AngleAxis(Time::Now() * 30.0f, Axis::Up));
        if (Time::Now() >= nextThrow) {
            throwAll();
            nextThrow = Time::Now() + 2.0f;
        }
        run.RunFrame();
    }
}
BENCHMARK(Striders5Pickups30)->Name("striders_5_pickups_30");

}

namespace {

constexpr float OutOfViewDistance = 60.0f;

/// The five bodies of `striders_5` in view, drawn every frame, and `props` campfires, rocks, pines and sacks behind
/// the camera, where nothing of them shows.
void PropsOutOfView(benchmark::State& state)
{
    BenchRun run;
    SceneObject& carousel = MakeStriders();
    const auto campfire = Asset<Template>::Load("templates/scenery/campfire");
    const std::array models{Asset<ModelAsset>::Load("models/kit/rock-large"),
        Asset<ModelAsset>::Load("models/kit/pine-tall"), Asset<ModelAsset>::Load("models/kit/sack")};
    // As in the scenes, what never moves is merged by a decoration.
    SceneObject& decoration = SceneObject::Create("Props");
    decoration.Add<StillDecoration>();
    const auto props = static_cast<int>(state.range(0));
    for (int index = 0; index < props; ++index) {
        const Vec3 place{static_cast<float>(index % 40) * 2.5f - 50.0f, 0.0f,
            -OutOfViewDistance - static_cast<float>(index / 40) * 2.5f};
        if (index % (models.size() + 1) == 0) {
            campfire->Instantiate().SetPosition(place);
        } else {
            SceneObject& prop = SceneObject::Create("Prop", &decoration);
            prop.SetPosition(place);
            prop.Add<Model>().SetAsset(models[index % (models.size() + 1) - 1]);
            prop.Add<CapsuleCollider>().SetSize(0.7f, 2.0f);
        }
    }
    for (auto _ : state) {
        carousel.SetRotation(AngleAxis(Time::Now() * 30.0f, Axis::Up));
        run.RunFrame();
        Graphics::DrawUnseen();
    }
}
BENCHMARK(PropsOutOfView)->Name("props_out_of_view")->Arg(100)->Arg(1000);

}
