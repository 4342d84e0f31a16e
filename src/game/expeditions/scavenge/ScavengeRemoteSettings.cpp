/*
 * Ties the names in the remote configuration to the balance fields, and parses that balance and
 * the resources per location when the settings object is built. The getters then hand out the
 * parsed objects without parsing again.
 */
#include "game/expeditions/scavenge/ScavengeRemoteSettings.h"

namespace Dustreach {

// A new balance field needs a line here as well as its member; without one it keeps its initial
// zero. The name is text, so the compiler does not notice when it differs from the one in the
// configuration.
void ScavengeLootConversionStats::Describe(Fields& fields)
{
    fields.Optional("idleMinCollectTimeInMinutes", idleMinCollectTimeInMinutes);
    fields.Optional("idleMaxCollectTimeInMinutes", idleMaxCollectTimeInMinutes);
    fields.Optional("idleMaxDraftCount", idleMaxDraftCount);
    fields.Optional("idleMinDraftCollectTimeInMinutes", idleMinDraftCollectTimeInMinutes);
    fields.Optional("idleMaxDraftCollectTimeInMinutes", idleMaxDraftCollectTimeInMinutes);
    fields.Optional("idleMaxEquipmentCount", idleMaxEquipmentCount);
    fields.Optional("idleMinEquipmentCollectTimeInMinutes", idleMinEquipmentCollectTimeInMinutes);
    fields.Optional("idleMaxEquipmentCollectTimeInMinutes", idleMaxEquipmentCollectTimeInMinutes);
    fields.Optional("huntInAppMultiplier", huntInAppMultiplier);
    fields.Optional("huntMaxCollectTimeInMinutes", huntMaxCollectTimeInMinutes);
    fields.Optional("huntMaxCoinTimeInMinutes", huntMaxCoinTimeInMinutes);
    fields.Optional("huntRequiredEnergyToStart", huntRequiredEnergyToStart);
    fields.Optional("huntMaxDraft", huntMaxDraft);
    fields.Optional("huntMaxEquipmentCount", huntMaxEquipmentCount);
}

ScavengeRemoteSettings::ScavengeRemoteSettings()
    : _lootConversionStats(
        PlexoraConfig::Parse<ScavengeLootConversionStats>(&RemoteGameConfig::scavengeLootConversionStats))
    , _locationResources(PlexoraConfig::Parse<LocationResourcesWrapper>(&RemoteGameConfig::resourcesPerLocation))
{
}

}
