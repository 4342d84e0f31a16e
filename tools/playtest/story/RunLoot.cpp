/*
 * Answers whether an expedition can yield an item by reading its scene files and its list of
 * collectables, without playing it. The first question about a run reads everything into a list of
 * sources, each with its drops and the tool level it needs; later ones search that list, kept
 * under the run's name.
 */
#include "playtest/story/RunLoot.h"

#include "engine/core/Content.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/expeditions/ExpeditionSettings.h"
#include "game/world/collectables/CollectableObject.h"
#include "game/world/destructibles/DestructibleObject.h"

namespace Playtest {

using namespace Gameplay;

bool RunLoot::Gives(const ExpeditionSettings& run, ItemId id, int toolLevel)
{
    auto found = _sources.find(run.name);
    if (found == _sources.end()) {
        found = _sources.emplace(run.name, Read(run)).first;
    }
    // Level and drop must match in the same source: one of level 2 doesn't count for a tool of
    // level 1.
    return std::ranges::any_of(found->second,
        [&](const Source& source) { return source.level <= toolLevel && AmountOf(source.drops, id) > 0; });
}

std::vector<RunLoot::Source> RunLoot::Read(const ExpeditionSettings& run)
{
    std::vector<Source> sources;
    for (const std::string& file : Content::List(Scenes::FolderOf(EnumName(run.scene)), ".json")) {
        const Json scene = Content::ReadJson(file);
        if (const Json* objects = scene.Find("objects")) {
            AddBreakables(file, *objects, sources);
        }
    }
    for (const LazyAsset<Template>& find : run.collectables) {
        if (const auto* lying = find.Get() ? find.Get()->Prototype().Find<CollectableObject>() : nullptr) {
            // Level 0 lets a collectable pass for a tool of any level from 0 up.
            sources.push_back({lying->Drop(), 0});
        }
    }
    return sources;
}

void RunLoot::AddBreakables(const std::string& file, const Json& objects, std::vector<Source>& sources)
{
    for (const Json& entry : objects.Items()) {
        // Children go first, since the checks below may skip this entry though something breakable
        // hangs under it.
        if (const Json* children = entry.Find("children")) {
            AddBreakables(file, *children, sources);
        }
        const Json* base = entry.Find("template");
        const bool isOwnBreakable = entry.Find("DestructibleObject") != nullptr;
        try {
            if (!isOwnBreakable
                && (!base || !Asset<Template>::Load(base->AsString()).Get()->Prototype().Find<DestructibleObject>())) {
                continue;
            }
            // Read as the scene reads it, overrides and all, and never made active: it takes no part in the game.
            const Template object(file.substr(0, file.size() - std::string_view(".json").size()), entry);
            const auto* breakable = object.Prototype().Find<DestructibleObject>();
            // Gives compares with a main tool's level, which says nothing about other tools.
            if (!breakable || breakable->RequiredGatheringTool() != GatheringToolType::Main) {
                continue;
            }
            Source source{.level = breakable->Level()};
            // States giving 2 and 3 of an item add up to 5. The sums are kept in the source, as
            // the object goes at the end of this pass.
            for (const ItemAmounts& state : breakable->DropConfig()) {
                for (const auto& [id, amount] : state) {
                    AddAmount(source.drops, id, amount);
                }
            }
            // Added last, so an entry that throws leaves no half-filled source behind.
            sources.push_back(std::move(source));
        } catch (const ContentError&) {
            // One that leans on others of its scene, such as what must fall first, is left to be found there.
        }
    }
}

}
