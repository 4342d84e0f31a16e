/*
 * Sets up a level of the mines as soon as the model is constructed. The constructor checks that
 * the scene and the active run belong to the mines, then Assemble chains the chunks and moves the
 * character to the start. PlaceCrystals comes last: it sorts the rocks into core and small ones,
 * and SpreadCrystals gives each rock its amount, which CrystalDrops divides over the rock's three
 * states.
 */
#include "game/expeditions/mines/AlienMinesExpeditionModel.h"

#include "audio/Sounds.h"
#include "engine/render/Lighting.h"
#include "game/cinematics/AlienMinesSceneContext.h"
#include "game/expeditions/mines/AlienMinesLevel.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/expeditions/mines/AlienMinesSettings.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/character/SpawnPointsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/world/destructibles/DestructibleObject.h"

namespace Dustreach {

using Gameplay::DestructibleObject;

namespace {
/// Up to this many crystals come out only as the rock breaks apart.
constexpr int AllAtTheEnd = 3;
// Four or five crystals: the last state keeps three and the one before it gets the other one or
// two.
constexpr int InTheLastTwoStates = 5;
// From six crystals on, the states get one sixth, two sixths and the remaining half or so.
constexpr int ShareParts = 6;
}

AlienMinesExpeditionModel::AlienMinesExpeditionModel(
    AlienMinesModel& alienMines, ScenesModel& scenes, SettingsModel& settings)
    : _scenesModel(scenes)
    , _settingsModel(settings)
    , _alienMinesModel(alienMines)
{
    // Subscribed before the checks below, so the exit sound plays even when no level could be
    // built.
    _alienMinesModel.ExpeditionExit.Subscribe(this, [] {
        if (Sounds* sounds = Sounds::Current()) {
            sounds->ExitMine();
        }
    });
    auto* context = _scenesModel.TryGetActiveSceneContext<AlienMinesSceneContext>(false);
    const Expedition* run = _alienMinesModel.ActiveExpedition();
    // Assemble relies on this check: it dereferences the run and casts its settings statically.
    if (!context || !run || !dynamic_cast<const AlienMinesExpeditionSettings*>(&run->Settings())) {
        Log::Error("No settings for this alien mines expedition was provided");
        return;
    }
    Assemble(*context);
    if (Lighting* light = Lighting::Active()) {
        // Beyond the rock there is only the dark of the mine.
        light->Settings().hazeColor = context->BackgroundColor();
        light->Settings().zenithColor = context->BackgroundColor();
    }
}

// Lays the chunks end to end. The first goes in without a position; for each later one a joint is
// placed at the previous chunk's end point, and the joint's own end point is where the new chunk
// starts. Chunks hang under the level's object, joints under the chunk they follow.
void AlienMinesExpeditionModel::Assemble(AlienMinesSceneContext& context) const
{
    const auto& settings =
        static_cast<const AlienMinesExpeditionSettings&>(_alienMinesModel.ActiveExpedition()->Settings());
    const Template& joint = *_settingsModel.Local().AlienMines().JointChunkTemplate().Get();
    SceneObject& holder = context.Level().Host();
    std::vector<Handle<AlienMinesChunk>> chunks;
    for (const LazyAsset<Template>& chunkTemplate : settings.chunks) {
        const Template& piece = *chunkTemplate.Get();
        if (chunks.empty()) {
            chunks.emplace_back(piece.Instantiate<AlienMinesChunk>(&holder));
            continue;
        }
        SceneObject& previous = chunks.back()->Host();
        const SceneObject& link =
            joint.Instantiate(previous.Get<AlienMinesChunk>().EndPoint().Position(), Quat(), &previous);
        chunks.emplace_back(piece.Instantiate(link.Get<AlienMinesChunk>().EndPoint().Position(), Quat(), &holder)
                                .Get<AlienMinesChunk>());
    }
    context.Level().Init(chunks);
    context.AppendEnemiesSpawnPoints(context.Level().EnemiesSpawnPoints());
    // Without an initial spawn point the character stays where the scene put it.
    if (const auto& spawn = context.SpawnPoints(); spawn && spawn->InitialSpawnPoint()) {
        const SceneObject& start = spawn->InitialSpawnPoint()->Host();
        context.GetCharacter()->Host().SetPosition(start.Position());
        context.GetCharacter()->Host().SetRotation(start.Rotation());
    }
    // Must follow the chunks, because it finds rocks through the scene registry and not through
    // the chunk list.
    PlaceCrystals();
}

void AlienMinesExpeditionModel::PlaceCrystals() const
{
    std::vector<DestructibleObject*> cores;
    std::vector<DestructibleObject*> smalls;
    for (DestructibleObject* crystal : Gameplay::SceneObjectsRegistry::GetAllGuidOwners<DestructibleObject>()) {
        // Destructibles without mine drops are left alone, and whatever is not a core counts as
        // small.
        if (const auto* drops = dynamic_cast<const AlienMinesDrops*>(crystal->CustomDrops())) {
            (drops->Type() == CrystalType::Core ? cores : smalls).push_back(crystal);
        }
    }
    const AlienMinesConfig& config = _alienMinesModel.Config();
    // Both amounts are worked out from the same required power, so core and small shares belong to
    // the same total.
    const float power = _alienMinesModel.CalculateRequiredCombatPower(_alienMinesModel.ActiveExpedition()->Index());
    SpreadCrystals(cores, config.GetCrystalCountFor(AlienMinesCrystalDistributionType::CoreCrystal, power));
    SpreadCrystals(smalls, config.GetCrystalCountFor(AlienMinesCrystalDistributionType::SmallCrystal, power));
}

// For example, 542 crystals over 4 rocks give 135 each with 2 left over, so the last rock holds
// 137. With fewer crystals than rocks the even share is 0 and the last rock holds them all.
// Without rocks of a kind, that share is not placed.
void AlienMinesExpeditionModel::SpreadCrystals(const std::vector<DestructibleObject*>& crystals, int count)
{
    const auto n = static_cast<int>(crystals.size());
    if (n == 0) {
        return;
    }
    const int share = FloorToInt(static_cast<float>(count) / static_cast<float>(n));
    const int leftOver = count - n * share;
    int evenOnes = n;
    if (n >= 2 && leftOver >= 1) {
        crystals.back()->OverrideDropConfig(CrystalDrops(share + leftOver));
        // Keeps the loop below from overwriting the larger amount just given to the last rock.
        evenOnes = n - 1;
    }
    for (int index = 0; index < evenOnes; ++index) {
        crystals[static_cast<std::size_t>(index)]->OverrideDropConfig(CrystalDrops(share));
    }
}

// The three entries add up to the amount: 3 gives 0, 0, 3; 5 gives 0, 2, 3; 137 gives 22, 44, 71.
std::vector<Gameplay::ItemsDropConfig> AlienMinesExpeditionModel::CrystalDrops(int amount)
{
    const auto crystals = [](int count) { return Gameplay::ItemsDropConfig{{ItemId::Crystal, count}}; };
    if (amount <= AllAtTheEnd) {
        return {crystals(0), crystals(0), crystals(amount)};
    }
    if (amount <= InTheLastTwoStates) {
        return {crystals(0), crystals(amount - AllAtTheEnd), crystals(AllAtTheEnd)};
    }
    const int part = amount / ShareParts;
    // The last state is found by subtraction, so what the integer division drops is still paid:
    // 137 / 6 is 22, and 137 - 66 leaves 71 instead of 66.
    return {crystals(part), crystals(2 * part), crystals(amount - 3 * part)};
}

}
