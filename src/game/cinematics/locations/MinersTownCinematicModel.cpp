/*
 * Plays the miners town's cinematics and deals with the hat and the gun that belong to them.
 * Points, finds and the end of the level arrive through the base class's hooks, while the squid
 * has an event of its own that its triggers share. Equipping waits for a cinematic's callback, but
 * a missing gun is created before its cinematic begins.
 */
#include "game/cinematics/locations/MinersTownCinematicModel.h"

#include "engine/animation/Timeline.h"
#include "game/cinematics/SquidAlienCinematicTrigger.h"
#include "game/items/InventoryModel.h"
#include "game/items/ResourceMovementSource.h"
#include "game/items/equipment/EquipmentManager.h"

namespace Dustreach {

using namespace Gameplay;

void MinersTownStory::Describe(Fields& fields)
{
    fields.Optional("wakeUpCinematic", wakeUpCinematic);
    fields.Optional("pickHatCinematic", pickHatCinematic);
    fields.Optional("priestGivingAGunCinematic", priestGivingAGunCinematic);
    fields.Optional("alienSquidAppearanceCinematic", alienSquidAppearanceCinematic);
    fields.Optional("dynamiteExplosionCinematic", dynamiteExplosionCinematic);
    fields.Optional("driveHandCarCinematic", driveHandCarCinematic);
}

MinersTownCinematicModelData::MinersTownCinematicModelData()
    : ModelDataBase(DataGroup::MinersTownCinematicModel)
{
    Keep("WasMinersTownWakeUpCinematicPlayed", wasWakeUpPlayed);
    Keep("WasSquidAlienCinematicPlayed", wasSquidAlienPlayed);
}

MinersTownCinematicModel::MinersTownCinematicModel(IModelsHolder& models)
    : LocationCinematicModel(models)
    , _story(MinersTownSceneContext::ActiveStory(Get<ScenesModel>()))
{
}

namespace {

// Takes the first match in the order of the list, with no regard to grade or rarity. An empty Ref
// means that nothing fits the slot.
Ref<IEquipment> FirstOfSlot(const EquipmentManager& equipment, EquipmentSlot slot)
{
    const EquipmentList& pieces = equipment.GetAllEquipment();
    const auto first = std::ranges::find(pieces, slot, [](const Ref<IEquipment>& piece) { return piece->Slot(); });
    return first == pieces.end() ? Ref<IEquipment>() : *first;
}

// Leaves the slot as it is when there is no piece for it.
void EquipFirstOfSlot(EquipmentManager& equipment, EquipmentSlot slot)
{
    if (const Ref<IEquipment> piece = FirstOfSlot(equipment, slot)) {
        equipment.EquipItem(*piece);
    }
}

}

bool MinersTownCinematicModel::TryShowIntro()
{
    return PlayIntroOnce(_story.wakeUpCinematic, _data.wasWakeUpPlayed);
}

void MinersTownCinematicModel::RegisterEvents()
{
    // These subscriptions feed the other hooks; without them only the squid's trigger would have
    // an effect.
    LocationCinematicModel::RegisterEvents();
    SquidAlienCinematicTrigger::Entered().Subscribe(this, &MinersTownCinematicModel::MeetSquidAlien);
}

void MinersTownCinematicModel::OnPointReached(TaskObjectId point)
{
    if (point == TaskObjectId::PriestPOI) {
        ReceiveGun();
    } else if (point == TaskObjectId::DynamiteDetonatePOI) {
        PlayRaising(_story.dynamiteExplosionCinematic, UpgradableObjectId::DynamiteDetonator);
    }
}

void MinersTownCinematicModel::OnObjectCollected(TaskObjectId object)
{
    if (object == TaskObjectId::Hat) {
        PlayCinematic(_story.pickHatCinematic, [this] {
            // Put on before the window closes, so that the hat is already worn when gameplay goes
            // on.
            EquipFirstOfSlot(Get<InventoryModel>().GetEquipmentManager(), EquipmentSlot::Hat);
            CloseCinematicWindow();
        });
    }
}

void MinersTownCinematicModel::ReceiveGun()
{
    EquipmentManager& equipment = Get<InventoryModel>().GetEquipmentManager();
    // A piece can be listed with an amount of 0, which counts as not having it. No gun or an
    // amount of 0 creates a revolver; an amount of 1 doesn't.
    if (const Ref<IEquipment> gun = FirstOfSlot(equipment, EquipmentSlot::Gun); !gun || gun->Amount() == 0) {
        equipment.CreateNewEquipment(ResourceMovementSource::StorylineMandatoryCollection, ItemId::Revolver,
            Rarity::Common, Grade::GradeI, /*addToInventory=*/true);
    }
    // The manager is captured by reference and so has to outlive the cinematic.
    PlayCinematic(_story.priestGivingAGunCinematic, [this, &equipment] {
        // A gun that is already equipped stays in place.
        if (!equipment.GetEquipped(EquipmentSlot::Gun)) {
            EquipFirstOfSlot(equipment, EquipmentSlot::Gun);
        }
        CloseCinematicWindow();
    });
}

void MinersTownCinematicModel::MeetSquidAlien()
{
    // The event can be raised more than once, by several triggers or by one entered again. The
    // first raise finds false and plays; later ones find true, also after a load, as the flag is
    // saved.
    if (!std::exchange(_data.wasSquidAlienPlayed, true)) {
        PlayCinematic(_story.alienSquidAppearanceCinematic);
    }
}

}
