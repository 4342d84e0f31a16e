/*
 * Lists the save groups and field keys of the cinematic models, with an empty text for each key.
 * The keys are read from default-built data objects, so they follow the data constructors and no
 * second list has to be kept.
 */
#include "game/cinematics/locations/LocationCinematicFields.h"

#include "game/cinematics/AlienMinesCinematicModel.h"
#include "game/cinematics/locations/FarmCinematicModel.h"
#include "game/cinematics/locations/LumberYardCinematicModel.h"
#include "game/cinematics/locations/MinersTownCinematicModel.h"
#include "game/cinematics/locations/NativeCinematicModel.h"
#include "game/cinematics/locations/NearestTownCinematicModel.h"
#include "game/cinematics/locations/PrisonCinematicModel.h"
#include "game/cinematics/locations/TownCenterCinematicModel.h"

namespace Dustreach {

namespace {

// Data has to register its keys in its default constructor, since nothing else is called before
// they are read.
template <class Data>
ModelSaveData FieldsOf()
{
    const Data data;
    ModelSaveData fields{.group = data.SaveKey()};
    for (const std::string& key : data.SaveFieldsKeys()) {
        fields.data.emplace_back(key, std::string());
    }
    return fields;
}

}

GameSave EveryLocationsCinematicFields()
{
    // The miners town and the lumber yard share a group but not their keys, so each adds its own
    // entry.
    return {{FieldsOf<PrisonCinematicModelData>(), FieldsOf<MinersTownCinematicModelData>(),
        FieldsOf<FarmCinematicModelData>(), FieldsOf<NativeCinematicModelData>(),
        FieldsOf<LumberYardCinematicModelData>(), FieldsOf<NearestTownCinematicModelData>(),
        FieldsOf<TownCenterCinematicModelData>(), FieldsOf<AlienMinesCinematicModelData>()}};
}

}
