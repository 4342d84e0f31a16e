#pragma once

#include "engine/core/Content.h"
#include "engine/platform/Input.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/character/Character.h"
#include "support/ItemsTest.h"

/// The real game in a location of the test's own: flat ground, and the hero at the origin facing +Z.
class YardTest : public ItemsTest {
protected:
    /// `objects` are the yard's, as JSON with commas between them.
    void StartYard(std::string_view objects = {})
    {
        WriteContent("settings/global-progress.json", R"({"scenesSequence": ["LumberYardScene"]})");
        // Its last task is never done, so the story stays here.
        WriteContent("settings/tasks.json",
            fmt::format(R"({{"scenes": {{"LumberYardScene": [{}
            {{"type": "CollectItems", "name": "Stay", "description": "Stay", "resources": {{"Wood": 999999}},
              "disableCameraFocusing": true}}]}}}})",
                _tasks));
        // The yard stands in for the lumber yard, whose own areas would crowd it.
        for (const std::string& file : Engine::Content::List("scenes/lumber-yard", ".json")) {
            WriteContent(file, R"({"objects": []})");
        }
        WriteContent("scenes/lumber-yard/scene.json",
            fmt::format(R"({{"objects": [
            {{"template": "templates/gameplay/playable", {} "name": "Gameplay"}},
            {{"Lighting": {{}}}}, {{"Ground": {{"area": [-30, -30, 30, 30], "color": "sand"}}}}{}{}]}})",
                _setUp, objects.empty() ? "" : ",", objects));
        StartGame();
    }

    /// The lumber yard has runs of its own; a yard that must have none takes away every location's.
    void WithoutRuns() const
    {
        WriteContent("settings/expeditions.json",
            R"({"icon": "map", "chestTemplate": "templates/expeditions/chest", "expeditionsByScene": []})");
    }

    [[nodiscard]] Dustreach::GameplaySceneContext& Context() const
    {
        return Dustreach::GameplaySceneContext::Of(Get<Dustreach::ScenesModel>());
    }
    [[nodiscard]] Dustreach::Gameplay::Character& Hero() const { return *Context().GetCharacter(); }
    [[nodiscard]] Engine::SceneObject& Named(std::string_view name) const
    {
        return *Engine::Handle<Engine::SceneObject>(Context().Host().Root().FindDescendant(name));
    }

    void HoldKey(Engine::Key key, float seconds)
    {
        Engine::Input::SendKey(key, true);
        RunFrames();
        RunSeconds(seconds);
        Engine::Input::SendKey(key, false);
        RunFrames();
    }

    // Set before the start, each entry ending with a comma: tasks to come first, and changes to the scene's set-up.
    std::string _tasks;
    std::string _setUp;
};
