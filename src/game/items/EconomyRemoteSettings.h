/*
 * Parses the starting resources out of the remote config once, when the settings object is built,
 * and hands them out by reference, so the reference must not outlive the object.
 */
#pragma once

#include "game/items/ItemTypeAmountPair.h"
#include "game/models/PlexoraConfig.h"

namespace Dustreach {

struct InitialResourcesConfig {
    std::vector<ResourceSerializable> initialResources;

    void Describe(Fields& fields) { fields.Add("InitialResources", initialResources); }
};

class EconomyRemoteSettings {
public:
    /// What a new game starts with.
    [[nodiscard]] const std::vector<ResourceSerializable>& InitialResources() const { return _config.initialResources; }

private:
    InitialResourcesConfig _config = PlexoraConfig::Parse<InitialResourcesConfig>(&RemoteGameConfig::initialResources);
};

}
