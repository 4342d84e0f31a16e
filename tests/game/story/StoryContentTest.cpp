#include "framework/TryParse.h"
#include "game/boot/GameTypes.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/gameplay/tasks/PointOfInterest.h"
#include "game/gameplay/tasks/TaskKindSettings.h"
#include "game/gameplay/tasks/TasksSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/items/crafting/Workshop.h"
#include "game/models/RemoteGameConfig.h"
#include "game/models/settings/ScriptableSettingsCollection.h"
#include "game/world/collectables/CollectableObject.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "game/world/destructibles/DestructibleObjectsModel.h"
#include "game/world/drops/DropModifiersSettings.h"
#include "game/world/locks/ObjectTaskLocker.h"
#include "game/world/upgradables/UpgradableObject.h"
#include "game/world/upgradables/UpgradableObjectsSettings.h"
#include "support/EngineTest.h"

using namespace Dustreach;
using namespace Dustreach::Gameplay;

namespace {

struct CinematicTask {
    TaskType type;
    TaskObjectId object = TaskObjectId::None;
    ItemId tool = ItemId::Undefined;
};

struct Location {
    Scene scene;
    int firstTask;
    int lastTask;
    /// Of the main tool on arrival, or once the story has handed it over.
    int toolLevel;
    /// The places whose tasks end in a cinematic.
    std::vector<TaskObjectId> cinematicPlaces;
    /// What a cinematic shows one level higher than its tasks leave it.
    std::vector<UpgradableObjectId> raisedObjects = {};
    /// The location's expeditions, which can be played again as often as a player likes.
    std::vector<Scene> runs = {};
    /// Brought from an earlier location, so that its fuel must all come from this one.
    bool arrivesWithFlamethrower = false;
    /// The tasks of other kinds whose end plays a cinematic, known by their kind and object or tool.
    std::vector<CinematicTask> cinematicTasks = {};
    /// What plays a cinematic as it is picked up.
    std::vector<TaskObjectId> cinematicFinds = {};
};

/// Features unlock by absolute task number, so these ranges are fixed.
const std::vector<Location> locations = {
    {Scene::PrisonScene, 0, 4, 1, {}},
    {Scene::MinersTownScene, 5, 37, 1, {TaskObjectId::PriestPOI, TaskObjectId::DynamiteDetonatePOI},
        {UpgradableObjectId::DynamiteDetonator}},
    {Scene::FarmScene, 38, 75, 4,
        {TaskObjectId::FarmerPOI, TaskObjectId::FarmerAfterFixWindmillPOI, TaskObjectId::HorsePOI,
            TaskObjectId::FarmerBeforeHouseFixPOI}},
    {Scene::NativeScene, 76, 122, 8,
        {TaskObjectId::CrafterNativesPOI, TaskObjectId::CompanionNativesPOI, TaskObjectId::CaveEntrancePullPOI}},
    {Scene::LumberYardScene, 123, 177, 12,
        {TaskObjectId::LumberyardEntrancePOI, TaskObjectId::TrappedMailmanMovePOI, TaskObjectId::FerryPlacePOI,
            TaskObjectId::CaptainPOI},
        {UpgradableObjectId::LumberyardEntranceFee, UpgradableObjectId::LumberyardTrappedMan}, {}, false,
        {{TaskType::UpgradeObject, TaskObjectId::LumberjackFee}, {TaskType::UpgradeObject, TaskObjectId::Furnace},
            {TaskType::UpgradeObject, TaskObjectId::CaptainFee}},
        {TaskObjectId::AlienTool2}},
    {Scene::NearestTownScene, 178, 232, 16,
        {TaskObjectId::EnterTheStation, TaskObjectId::LocomotivePOI, TaskObjectId::InspectCocoon},
        {UpgradableObjectId::NearestTownScientistTable}, {Scene::NearestTownExpedition1}, false,
        {{TaskType::UpgradeObject, TaskObjectId::ScientistTable}, {TaskType::UpgradeObject, TaskObjectId::Locomotive},
            {TaskType::UpgradeObject, TaskObjectId::Smelter}, {TaskType::UpgradeObject, TaskObjectId::TrainStart}},
        {TaskObjectId::WifeBroche}},
    {Scene::TownCenterScene, 233, 290, 17,
        {TaskObjectId::TalkWithFarmer1POI, TaskObjectId::TalkWithFarmerAfterCowResquePOI, TaskObjectId::BarnEnterPOI,
            TaskObjectId::BarnCocoonPOI, TaskObjectId::MineEntrancePOI, TaskObjectId::TalkWithFarmerAskingCowPOI,
            TaskObjectId::GetTheCowForMinePOI, TaskObjectId::PullTheCowPOI, TaskObjectId::PullBridgeContraptionPOI,
            TaskObjectId::ForcefieldPOI, TaskObjectId::ForcefieldExplodePOI},
        {UpgradableObjectId::BarnDoors, UpgradableObjectId::Cow, UpgradableObjectId::MineEntranceCow,
            UpgradableObjectId::MineEntranceContraption, UpgradableObjectId::L6Bridge2, UpgradableObjectId::ForceField,
            UpgradableObjectId::SaloonDoors, UpgradableObjectId::SaloonWall},
        {}, true,
        // Every kill-enemies task here plays the saloon's fight, and breaks its wall.
        {{TaskType::UpgradeObject, TaskObjectId::Cow}, {TaskType::DestroyObject, TaskObjectId::BlockerSaloonDoors},
            {TaskType::UpgradeGatheringTool, TaskObjectId::None, ItemId::GatheringToolT8L4}, {TaskType::KillEnemies}}},
};

/// Two places closer than this are one step apart, so reaching the one may already reach the other.
constexpr float stepApart = 4.0f;

/// Players overlook things and spend out of order, so the world holds this much more than the story needs.
constexpr float resourceMargin = 1.3f;

template <class T>
const T* As(const Ref<TaskSettings>& task)
{
    return dynamic_cast<const T*>(task.Get());
}

/// Follows a location's chain of tasks on paper, so that an edit to a scene or a price can't strand a player.
class StoryContentTest : public EngineTest, public testing::WithParamInterface<Location> {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        RegisterGameTypes();
        _settings = std::make_unique<ScriptableSettingsCollection>();
        Scenes::LoadNow(std::string(EnumName(GetParam().scene)));
        if (GetParam().arrivesWithFlamethrower) {
            _flamethrower = _settings->Items().Find<FlamethrowerItemSettings>(ItemId::FlameThrowerT0L0);
        }
    }

    [[nodiscard]] const TasksSettings::Sequence& Tasks() const { return *_settings->Tasks().Get(GetParam().scene); }

    /// Each area is behind a blocker of its things' level, so the tool's level says what has been opened.
    [[nodiscard]] int Supply(ItemId item) const
    {
        int supply = 0;
        for (const auto* object : SceneObjectsRegistry::GetAllGuidOwners<DestructibleObject>()) {
            for (const ItemsDropConfig& drop : object->DropConfig()) {
                supply += object->Level() <= _toolLevel ? AmountOf(drop, item) : 0;
            }
        }
        // Picking one up yields one of each thing it lists, whatever the amount.
        for (const auto* object : SceneObjectsRegistry::GetAllGuidOwners<CollectableObject>()) {
            supply += AmountOf(object->Drop(), item) > 0 ? 1 : 0;
        }
        return supply;
    }

    /// With what is crafted replaced by what it is made of.
    [[nodiscard]] ItemAmounts RawMaterials(const ItemAmounts& items) const
    {
        ItemAmounts raw;
        for (const auto& [id, amount] : items) {
            const ItemCraftSettings* recipe = _settings->Craft().Get(id, true);
            for (const auto& part :
                recipe ? recipe->requirements.InstantlyRequiredItems(amount) : ItemAmounts{{id, amount}}) {
                AddAmount(raw, part.id, part.amount);
            }
        }
        return raw;
    }

    /// What the story hands over, such as the flamethrower's first fuel, is taken off before the rest is looked for.
    [[nodiscard]] ItemAmounts LessGiven(const ItemAmounts& items) const
    {
        ItemAmounts rest;
        for (const auto& [id, amount] : items) {
            const int left = amount - AmountOf(_given, id);
            if (left > 0) {
                AddAmount(rest, id, left);
            }
        }
        return rest;
    }

    /// The absolute task from which this location's workshops make the item, or -1 when none of them does.
    [[nodiscard]] int FirstTaskMaking(ItemId item) const
    {
        int first = -1;
        for (const auto* workshop : SceneObjectsRegistry::GetAllConfigurable<Workshop>()) {
            if (workshop->WorkshopProduct() != item) {
                continue;
            }
            int from = GetParam().firstTask;
            while (const auto* locker = workshop->Host().Find<ObjectTaskLocker>()) {
                if (!locker->IsLockedAt(from) || from > GetParam().lastTask) {
                    break;
                }
                ++from;
            }
            first = first < 0 ? from : std::min(first, from);
        }
        return first;
    }

    void ExpectWithinReach(const ItemAmounts& items) const
    {
        // Until its workshop opens, what the location makes is only what the story has handed over.
        for (const auto& [id, amount] : LessGiven(items)) {
            EXPECT_LE(FirstTaskMaking(id), _task) << EnumName(id) << " is needed before its workshop opens";
        }
        for (const auto& [id, amount] : RawMaterials(LessGiven(items))) {
            const bool isOneOfAKind = amount == 1;
            EXPECT_GE(static_cast<float>(Supply(id)), isOneOfAKind ? 1.0f : static_cast<float>(amount) * resourceMargin)
                << EnumName(id);
        }
    }

    void Spend(const ItemAmounts& items)
    {
        for (const auto& [id, amount] : items) {
            AddAmount(_spent, id, amount);
        }
        ExpectWithinReach(_spent);
    }

    void Follow(const Ref<TaskSettings>& task)
    {
        if (const auto* destroy = As<DestroyObjectTaskSettings>(task)) {
            const auto* object = SceneObjectsRegistry::GetTaskObject<DestructibleObject>(destroy->objectId);
            ASSERT_TRUE(object);
            if (object->RequiredGatheringTool() == GatheringToolType::Flamethrower) {
                Burn(*object);
            } else {
                EXPECT_LE(object->Level(), _toolLevel);
            }
        } else if (const auto* approach = As<ApproachPointOfInterestTaskSettings>(task)) {
            EXPECT_TRUE(SceneObjectsRegistry::GetTaskObject<PointOfInterest>(approach->objectId));
        } else if (const auto* collect = As<CollectItemsTaskSettings>(task)) {
            EXPECT_TRUE(collect->cameraTarget == TaskObjectId::None
                || SceneObjectsRegistry::GetFirstTaskObject(collect->cameraTarget));
            // Unless all ever received counts, what was spent must be made up as well; and what counts from the
            // task's start comes on top of all that was spent or gathered before.
            const bool isHeld = !collect->checkTotalAmountEverCollected && !collect->countFromStart;
            ItemAmounts needed = isHeld ? _spent : ItemAmounts{};
            for (const auto& [id, amount] : collect->resources) {
                const int before = std::max(AmountOf(_spent, id), AmountOf(_gathered, id));
                AddAmount(needed, id, amount + (collect->countFromStart ? before : 0));
                AddAmount(_gathered, id, std::max(AmountOf(needed, id) - AmountOf(_gathered, id), 0));
            }
            ExpectWithinReach(needed);
        } else if (const auto* forge = As<UpgradeGatheringToolTaskSettings>(task)) {
            Spend({{forge->toolId, 1}});
            _toolLevel = _settings->Items().Find<GatheringToolItemSettings>(forge->toolId)->level;
        } else if (const auto* apply = As<ApplyItemsTaskSettings>(task)) {
            EXPECT_TRUE(SceneObjectsRegistry::GetTaskObject<UpgradableObject>(apply->objectId));
            ExpectWithinReach(apply->resources);
        } else if (const auto* repair = As<UpgradeObjectTaskSettings>(task)) {
            const auto* object = SceneObjectsRegistry::GetTaskObject<UpgradableObject>(repair->objectId);
            ASSERT_TRUE(object);
            const UpgradableObjectSettings& upgrades = *_settings->UpgradableObjects().Get(object->Id());
            EXPECT_GE(object->MaxLevel(), upgrades.MaxLevel());
            Spend(upgrades.GetUpgradeSettingsForLevel(repair->level - 1)->requiredItems);
            if (repair->objectId == TaskObjectId::ScientistTable) {
                TakeFlamethrower();
                BurnWhatIsBesideThePath();
            }
        }
    }

    /// The scientist's table hands over the flamethrower with its first fuel.
    void TakeFlamethrower()
    {
        _flamethrower = _settings->Items().Find<FlamethrowerItemSettings>(ItemId::FlameThrowerT0L0);
        ASSERT_TRUE(_flamethrower);
        for (const auto& [fuel, perBurst] : _flamethrower->itemsToSpendPerHit) {
            AddAmount(_given, fuel, RemoteGameConfig().initialFlamethrowerFuel);
        }
    }

    /// A player may burn whatever is open off the path as soon as the fire is in hand. What opens only once the fuel
    /// is made again is paid for by that.
    void BurnWhatIsBesideThePath()
    {
        for (const auto* object : SceneObjectsRegistry::GetAllGuidOwners<DestructibleObject>()) {
            const bool isOnPath = std::ranges::any_of(Tasks(), [&](const Ref<TaskSettings>& task) {
                const auto* destroy = As<DestroyObjectTaskSettings>(task);
                return destroy && destroy->objectId == object->TaskId() && object->TaskId() != TaskObjectId::None;
            });
            const auto* locker = object->Host().Find<ObjectTaskLocker>();
            const bool opensLater = locker
                && std::ranges::all_of(_flamethrower->itemsToSpendPerHit,
                    [&](const auto& cost) { return locker->IsLockedAt(FirstTaskMaking(cost.id)); });
            if (object->RequiredGatheringTool() == GatheringToolType::Flamethrower && !isOnPath && !opensLater) {
                SCOPED_TRACE(object->Host().Name());
                Burn(*object);
            }
        }
    }

    /// Every burst costs fuel, so what fire clears on the story's path must be paid for out of what is in reach.
    void Burn(const DestructibleObject& object)
    {
        ASSERT_TRUE(_flamethrower) << "fire is needed before the flamethrower is handed over";
        EXPECT_LE(object.Level(), _flamethrower->level);
        const float health = _settings->DestructibleObjectsHealth().GetHpForLevel(object.Level());
        const float damage = _flamethrower->GetDamage(GatheringDamage::Regular);
        ASSERT_GT(health, 0.0f);
        ASSERT_GT(damage, 0.0f);
        const int bursts = static_cast<int>(std::ceil(health / damage));
        for (const auto& [fuel, perBurst] : _flamethrower->itemsToSpendPerHit) {
            Spend({{fuel, bursts * perBurst}});
        }
    }

    std::unique_ptr<ScriptableSettingsCollection> _settings;
    /// The absolute number of the task being followed.
    int _task = GetParam().firstTask;
    int _toolLevel = GetParam().toolLevel;
    ItemAmounts _spent;
    /// The most that the chain has had gathered of each thing so far.
    ItemAmounts _gathered;
    ItemAmounts _given;
    const FlamethrowerItemSettings* _flamethrower = nullptr;
};

TEST_P(StoryContentTest, FillsItsRangeAndLeavesRoomForItsCinematics)
{
    ASSERT_EQ(std::ssize(Tasks()), GetParam().lastTask - GetParam().firstTask + 1);
    for (const TaskObjectId place : GetParam().cinematicPlaces) {
        SCOPED_TRACE(EnumName(place));
        // The location's ending would cut off a cinematic of the last task.
        const auto task = std::find_if(Tasks().begin(), Tasks().end() - 1, [&](const Ref<TaskSettings>& task) {
            const auto* approach = As<ApproachPointOfInterestTaskSettings>(task);
            return approach && approach->objectId == place;
        });
        ASSERT_NE(task, Tasks().end() - 1);
        // Tasks go on during the cinematic, so the next one must not be met by standing where it plays.
        if (const auto* next = As<ApproachPointOfInterestTaskSettings>(*(task + 1))) {
            const auto* here = SceneObjectsRegistry::GetTaskObject<PointOfInterest>(place);
            const auto* there = SceneObjectsRegistry::GetTaskObject<PointOfInterest>(next->objectId);
            ASSERT_TRUE(here && there);
            EXPECT_GT(glm::distance(here->Host().Position(), there->Host().Position()), stepApart);
        }
    }
    for (const UpgradableObjectId id : GetParam().raisedObjects) {
        const auto* object = SceneObjectsRegistry::Get<UpgradableObject>(static_cast<int>(id));
        ASSERT_TRUE(object) << EnumName(id);
        const UpgradableObjectSettings* upgrades = _settings->UpgradableObjects().Get(id);
        EXPECT_GE(object->MaxLevel(), (upgrades ? upgrades->MaxLevel() : 0) + 1) << EnumName(id);
    }
}

TEST_P(StoryContentTest, EachOfItsOtherCinematicsHasOneTaskOrFindToPlayIt)
{
    // A cinematic raises what the tasks after it need, so one that never plays strands the player, and one that plays
    // twice raises it twice.
    const auto plays = [](const CinematicTask& cinematic, const TaskSettings& task) {
        if (task.Type() != cinematic.type) {
            return false;
        }
        if (const auto* upgrade = dynamic_cast<const UpgradeObjectTaskSettings*>(&task)) {
            return upgrade->objectId == cinematic.object;
        }
        if (const auto* destroy = dynamic_cast<const DestroyObjectTaskSettings*>(&task)) {
            return destroy->objectId == cinematic.object;
        }
        if (const auto* forge = dynamic_cast<const UpgradeGatheringToolTaskSettings*>(&task)) {
            return forge->toolId == cinematic.tool;
        }
        return true;
    };
    for (const CinematicTask& cinematic : GetParam().cinematicTasks) {
        SCOPED_TRACE(
            fmt::format("{} {} {}", EnumName(cinematic.type), EnumName(cinematic.object), EnumName(cinematic.tool)));
        // The location's ending would cut off a cinematic of the last task.
        EXPECT_EQ(std::count_if(Tasks().begin(), Tasks().end() - 1,
                      [&](const Ref<TaskSettings>& task) { return plays(cinematic, *task); }),
            1);
        EXPECT_FALSE(plays(cinematic, *Tasks().back()));
    }
    for (const TaskObjectId find : GetParam().cinematicFinds) {
        EXPECT_EQ(std::ranges::count(SceneObjectsRegistry::GetAllGuidOwners<CollectableObject>(), find,
                      &CollectableObject::GetTaskObjectId),
            1)
            << EnumName(find);
    }
}

TEST_P(StoryContentTest, ItsFindsAndNamedObjectsAreWhatTheStoryExpects)
{
    // The hat's cinematic ends with the hat on the hero's head.
    for (const auto* object : SceneObjectsRegistry::GetAllGuidOwners<CollectableObject>()) {
        if (object->GetTaskObjectId() != TaskObjectId::Hat) {
            continue;
        }
        ASSERT_FALSE(object->Drop().empty());
        for (const ItemTypeAmountPair& item : object->Drop()) {
            const auto* piece = _settings->Items().Find<EquipmentSettings>(item.id);
            EXPECT_TRUE(piece && piece->equipmentSlot == EquipmentSlot::Hat) << EnumName(item.id);
        }
    }
    DropModifiersSettings modifiers;
    ASSERT_TRUE(TryParse::Json(RemoteGameConfig().dropModifiers, modifiers));
    for (const DropModifierSettings& modifier : modifiers.AffectedObjects()) {
        if (modifier.scene == GetParam().scene) {
            EXPECT_TRUE(SceneObjectsRegistry::GetGuidOwner<DestructibleObject>(modifier.objectGuid))
                << modifier.objectGuid;
        }
    }
}

TEST_P(StoryContentTest, EveryTaskCanBeDoneWithWhatIsOpenByThen)
{
    for (const Ref<TaskSettings>& task : Tasks()) {
        SCOPED_TRACE(task->name);
        EXPECT_TRUE(task->mainIcon.Get());
        Follow(task);
        ++_task;
    }
}

TEST_P(StoryContentTest, ItsRunsWantNothingThatTheLocationRunsShortOf)
{
    // A run that is played again and again would burn through any fuel that it took; and one that opens before the
    // flamethrower could not be won at all.
    for (const Scene run : GetParam().runs) {
        const auto before = SceneObjectsRegistry::GetAllGuidOwners<DestructibleObject>();
        Scenes::LoadNow(std::string(EnumName(run)));
        for (const auto* object : SceneObjectsRegistry::GetAllGuidOwners<DestructibleObject>()) {
            if (std::ranges::find(before, object) != before.end()) {
                continue;
            }
            EXPECT_NE(object->RequiredGatheringTool(), GatheringToolType::Flamethrower)
                << EnumName(run) << ": " << object->Host().Name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Story, StoryContentTest, testing::ValuesIn(locations),
    [](const auto& location) { return std::string(EnumName(location.param.scene)); });

}
