/*
 * Makes a set of settings views together, in one heap block, and hands out const references into
 * it. The block is filled in the constructor and never replaced, so a reference taken from a
 * getter stays good until the provider is destroyed.
 */
#include "game/models/settings/RemoteSettingsProvider.h"

#include "game/bridges/AdSettings.h"
#include "game/bridges/GameAdsRemoteSettings.h"
#include "game/models/device/GraphicsQualityRemoteSettings.h"
#include "game/models/settings/BoostersRemoteSettings.h"
#include "game/models/settings/CoefficientRemoteSettings.h"
#include "game/models/settings/EquipmentRemoteSettings.h"
#include "game/models/settings/GatheringToolsRemoteSettings.h"
#include "game/models/settings/GeneralRemoteSettings.h"

namespace Dustreach {

// Defined here so that the views' headers stay out of the provider's own header. Members are made
// in this order and destroyed in reverse. A new view needs a member here and a getter below.
struct RemoteSettingsProvider::Views {
    GatheringToolsRemoteSettings gathering;
    AdSettings ads;
    GeneralRemoteSettings general;
    EquipmentRemoteSettings equipment;
    BoostersRemoteSettings boosters;
    CoefficientRemoteSettings coefficient;
    GameAdsRemoteSettings gameAds;
    GraphicsQualityRemoteSettings graphicsQuality;
};

RemoteSettingsProvider::RemoteSettingsProvider()
    : _views(std::make_unique<Views>())
{
}

// Defaulted here, where Views is complete, because unique_ptr can't delete an incomplete type.
RemoteSettingsProvider::~RemoteSettingsProvider() = default;

// clang-format off
using Provider = RemoteSettingsProvider;
const GatheringToolsRemoteSettings& Provider::Gathering() const { return _views->gathering; }
const GeneralRemoteSettings& Provider::General() const { return _views->general; }
const EquipmentRemoteSettings& Provider::Equipment() const { return _views->equipment; }
const BoostersRemoteSettings& Provider::GetBoostersRemoteSettings() const { return _views->boosters; }
const CoefficientRemoteSettings& Provider::CoefficientRemote() const { return _views->coefficient; }
const GraphicsQualityRemoteSettings& Provider::GraphicsQualitySettings() const { return _views->graphicsQuality; }
const AdSettings& Provider::GetAdSettings() const { return _views->ads; }
const GameAdsRemoteSettings& Provider::GetGameAdsRemoteSettings() const { return _views->gameAds; }
// clang-format on

}
