#pragma once

#include "engine/render/Model.h"

/// An object named "Puppet" with these `Animator` fields, and a model whose clips slide its bones along x for a second:
/// "Idle" (a loop of rest), "Run" (a loop: Leg at 4, Arm 0 to 1), "Swing" (Arm 0 to 1) and "Fall" (Leg 0 to -1).
inline Engine::SceneObject& SpawnPuppet(std::string_view animatorFields)
{
    using namespace Engine;
    const auto slide = [](std::string bone, float from, float to) {
        return BoneTrack{.bone = std::move(bone), .positions = {{0.0f, 1.0f}, {Axis::Right * from, Axis::Right * to}}};
    };
    auto model = std::make_shared<ModelAsset>();
    model->nodes = {{.name = "Hips"}, {.name = "Arm", .parent = 0}, {.name = "Leg", .parent = 0}};
    model->clips = {
        {"Idle", 1.0f, true},
        {"Run", 1.0f, true, {slide("Leg", 4, 4), slide("Arm", 0, 1)}, {{0.5f, "Step"}}},
        {"Swing", 1.0f, false, {slide("Arm", 0, 1)}, {{0.0f, "WindUp"}, {0.5f, "Hit"}, {1.0f, "Done"}}},
        {"Fall", 1.0f, false, {slide("Leg", 0, -1)}},
    };
    const std::string json = fmt::format(R"({{"name": "Puppet", "Model": {{}}, "Animator": {}}})", animatorFields);
    return Template::Parse(json)->Prototype().Clone(
        nullptr, [&](SceneObject& puppet) { puppet.Get<Model>().SetAsset(Asset<ModelAsset>(model)); });
}
