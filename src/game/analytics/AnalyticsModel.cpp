/*
 * Listens to expeditions, equipment and the inventory, and turns their events into analytics
 * reports. Expedition reports go straight to PlexoraModel with a snapshot of the gear. Currency,
 * resource and equipment movements go through the batcher, which Update drives. Movement reports
 * give the balance before the change, worked out backwards from what the inventory holds now, so
 * the events have to arrive after the inventory has changed.
 */
#include "game/analytics/AnalyticsModel.h"

#include "framework/Safely.h"

#include "game/bridges/PlexoraModel.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/flow/ScenesModel.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/ResourceMovementSource.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"

namespace Dustreach {

namespace {

constexpr const char* ExpeditionStartedEventName = "match_start";
constexpr const char* ExpeditionFailedEventName = "match_fail";
constexpr const char* ExpeditionCompletedEventName = "match_complete";

/// An empty slot gives the entry with every member at its default.
Json DescribePiece(const IEquipment* piece, bool isEquipped)
{
    const RarityGrade rarityGrade = piece ? piece->GetRarityGrade() : RarityGrade{};
    return Json()
        .Set("Name", piece ? piece->NameSingular() : std::string())
        .Set("UpgradeLevel", piece ? piece->Level() : 0)
        .Set("Grade", static_cast<int>(rarityGrade.grade))
        .Set("Quality", static_cast<int>(rarityGrade.rarity))
        .Set("IsEquipped", piece && isEquipped);
}

// The count is taken after the change, so the piece is added back or taken off: 2 left after an
// outcome means 3 before, and 1 after an income means 0. The income case never goes below zero.
// Other movement types report 0.
int PiecesBefore(ResourceMovementType direction, int piecesNow)
{
    switch (direction) {
    case ResourceMovementType::Outcome: return piecesNow + 1;
    case ResourceMovementType::Income: return std::max(piecesNow - 1, 0);
    default: return 0;
    }
}

}

AnalyticsModel::AnalyticsModel(PlexoraModel& plexora, InventoryModel& inventory, ScenesModel& scenes,
    const Gameplay::CharacterGatheringModel& gathering, SettingsModel& settings, ExpeditionsFacadeModel& expeditions)
    : _plexora(plexora)
    , _inventory(inventory)
    , _scenes(scenes)
    , _gathering(gathering)
    , _settings(settings)
    , _expeditions(expeditions)
    , _batcher(settings.Remote().AnalyticsSettings(), plexora)
{
    // The start event brings its scene with it, and that name is reported. The failed and
    // completed events bring none, so for them the zone is the current scene when they arrive.
    expeditions.ExpeditionsStarted.Subscribe(this,
        [this](const std::string& scene) { Safely::Do([&] { ReportExpedition(ExpeditionState::Started, scene); }); });
    expeditions.ExpeditionsFailed.Subscribe(
        this, [this] { Safely::Do([&] { ReportExpedition(ExpeditionState::Failed, ZoneName()); }); });
    expeditions.ExpeditionsCompleted.Subscribe(
        this, [this] { Safely::Do([&] { ReportExpedition(ExpeditionState::Completed, ZoneName()); }); });
    // Analytics must never break the game: a report that fails is lost on its own.
    const auto reportEquipment = [this](const Ref<IEquipment>& piece, ResourceMovementType direction,
                                     const std::string& source) {
        Safely::Do([&] { ReportEquipment(piece, direction, source); });
    };
    // The three equipment events share one handler, and the direction and source they carry tell
    // them apart.
    EquipmentManager& equipment = inventory.GetEquipmentManager();
    equipment.EquippedItemsChanged.Subscribe(this, reportEquipment);
    equipment.EquipmentModified.Subscribe(this, reportEquipment);
    equipment.EquipmentCreated.Subscribe(this, reportEquipment);
    inventory.ItemChanged.Subscribe(this, [this](ItemId id, int change, const std::string& source) {
        // A change of zero moved nothing, and would otherwise be reported as an income of 0.
        if (change != 0) {
            // Coins and gems are offered to both reports: once as a currency and once as a
            // resource. Each has its own guard, so a failure in the first doesn't stop the second.
            Safely::Do([&] { ReportCurrency(id, change, source); });
            Safely::Do([&] { ReportResource(id, change, source); });
        }
    });
}

// A paused application may be closed without another call, so the waiting events go out now.
// Resuming sends nothing.
void AnalyticsModel::OnApplicationPause(bool pause)
{
    if (pause) {
        _batcher.SendAll();
    }
}

void AnalyticsModel::OnApplicationFocus(bool focus)
{
    if (!focus) {
        _batcher.SendAll();
    }
}

void AnalyticsModel::Dispose()
{
    // Whatever still waits is sent first, because no update will count down for it after this.
    _batcher.SendAll();
    EndSubscriptions();
}

void AnalyticsModel::ReportExpedition(ExpeditionState state, const std::string& zoneName)
{
    // The payload needs the run's index, so without an active expedition nothing is reported.
    const Expedition* run = _expeditions.ActiveExpedition();
    if (!run) {
        return;
    }
    const EquipmentManager& equipment = _inventory.GetEquipmentManager();
    Json equippedGear = Json::MakeArray();
    // An empty slot keeps its place in the list as a default entry, because DescribePiece accepts
    // null.
    for (const Ref<IEquipment>& piece : equipment.GetAllEquippedItems()) {
        equippedGear.Add(DescribePiece(piece.Get(), true));
    }
    // Without a main tool, the tool level is reported as 0.
    const Ref<GatheringToolBase> tool = _gathering.GetMainTool();
    Json payload = Json()
                       .Set("ZoneName", zoneName)
                       .Set("Level", run->Index())
                       .Set("ToolLevel", tool ? tool->Level() : 0)
                       .Set("CombatPower", equipment.GetCombatStatValue(CombatStat::CombatPower))
                       .Set("Health", static_cast<float>(equipment.GetCombatStatValue(CombatStat::Hp)))
                       .Set("EquippedGear", equippedGear)
                       .Set("EquippedWeapon", DescribePiece(equipment.GetEquipped(EquipmentSlot::Gun).Get(), true))
                       .Set("EquippedSpecialWeapon",
                           DescribePiece(equipment.GetEquipped(EquipmentSlot::SpecialWeapon).Get(), true));
    // A run that has just started has no results, so its report ends here. The other two states
    // add the collected items and gear to the same payload.
    if (state == ExpeditionState::Started) {
        _plexora.SendEvent(ExpeditionStartedEventName, payload.ToString());
        return;
    }
    Json resources = Json::MakeArray();
    for (const auto& [item, amount] : _expeditions.GetCollectedItems()) {
        resources.Add(Json().Set("Key", EnumName(item)).Set("Amount", amount).Set("IsNew", true));
    }
    Json collectedGear = Json::MakeArray();
    for (const Ref<IEquipment>& piece : _expeditions.GetCollectedEquipments()) {
        // Collected gear may have been put on during the run, so each piece is looked up. The
        // equipped lists above can simply pass true.
        collectedGear.Add(DescribePiece(piece.Get(), equipment.IsEquipped(*piece)));
    }
    payload.Set("CollectedResources", resources)
        .Set("CollectedEquipment", collectedGear)
        .Set("RevivesAmount", 0)
        .Set("GemsSpentOnRevives", 0);
    // Anything but Failed is sent as completed here. Started has already returned above.
    _plexora.SendEvent(state == ExpeditionState::Failed ? ExpeditionFailedEventName : ExpeditionCompletedEventName,
        payload.ToString());
}

void AnalyticsModel::ReportCurrency(ItemId id, int change, const std::string& source)
{
    if (id == ItemId::Coins || id == ItemId::Gems) {
        const CurrencyParameters currency{.place = source, .soft = id == ItemId::Coins, .incoming = change > 0};
        // The signed change is taken off the present amount to get the earlier balance. Holding
        // 120 after gaining 20 gives 120 - 20 = 100, and holding 70 after spending 30 gives 70 +
        // 30 = 100.
        _batcher.Queue({currency, std::abs(change), _inventory.AmountOf(id) - change});
    }
}

void AnalyticsModel::ReportResource(ItemId id, int change, const std::string& source)
{
    const std::optional<ResourceMovementDataParameters> data = DescribeResource(id);
    if (!data) {
        return;
    }
    // The sign survives only in the direction, since the amount is queued without it. That also
    // keeps gains and losses of one item from merging.
    const auto direction = change < 0 ? ResourceMovementType::Outcome : ResourceMovementType::Income;
    const ResourceMovementParameters movement{ZoneName(), direction, *data, source};
    // Equipment has no stack, and is counted by the piece.
    const bool isEquipment = _settings.Local().Items().CategoryOf(id) == ItemCategory::Equipment;
    // Counting pieces gives equipment a number in the same sense as a stack, so the subtraction
    // below works for both kinds.
    const int held = isEquipment ? static_cast<int>(_inventory.GetEquipmentManager().GetAllEquipmentWithId(id).size())
                                 : _inventory.AmountOf(id);
    _batcher.Queue({movement, std::abs(change), held - change});
}

void AnalyticsModel::ReportEquipment(
    const Ref<IEquipment>& piece, ResourceMovementType direction, const std::string& source)
{
    // Putting a piece on or taking it off doesn't change what the player owns, so it is no
    // movement.
    if (source == ResourceMovementSource::EquipmentEquipped || source == ResourceMovementSource::EquipmentUnequipped) {
        return;
    }
    const ResourceMovementDataParameters data{
        "Equipment", std::string(EnumName(piece->Id())), piece->Level(), piece->GetRarityGrade()};
    // Every owned piece with this id counts, whatever its level or rarity, though the report
    // itself describes just this one.
    const auto pieces = static_cast<int>(_inventory.GetEquipmentManager().GetAllEquipmentWithId(piece->Id()).size());
    // The event is about a single piece, so the amount is 1. Pieces that also match in level,
    // rarity, zone, direction and source are added up by the batcher.
    _batcher.Queue(
        {ResourceMovementParameters{ZoneName(), direction, data, source}, 1, PiecesBefore(direction, pieces)});
}

std::optional<ResourceMovementDataParameters> AnalyticsModel::DescribeResource(ItemId id) const
{
    const ItemsSettings& items = _settings.Local().Items();
    // Everything but a gathering tool is described by its id alone, with upgrade level 0 and the
    // default rarity and grade.
    if (items.CategoryOf(id) != ItemCategory::GatheringTool) {
        return ResourceMovementDataParameters{.type = "Resource", .key = std::string(EnumName(id))};
    }
    const auto& tools = items.GatheringTools();
    const auto tool = std::ranges::find(tools, id, &ItemSettings::id);
    if (tool == tools.end()) {
        return std::nullopt;
    }
    // A tool is named by its level and not its id: level 3 gives the key "Tool_3" and upgrade
    // level 3.
    return ResourceMovementDataParameters{
        .type = "Resource", .key = fmt::format("Tool_{}", tool->level), .upgradeLevel = tool->level};
}

std::string AnalyticsModel::ZoneName() const
{
    // The name is read when the report is made and becomes part of the batch's parameters, so
    // movements in different scenes stay apart even if they are sent together.
    return std::string(EnumName(_scenes.CurrentScene()));
}

}
