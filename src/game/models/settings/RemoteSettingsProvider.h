/*
 * Gives the game one place to get its typed settings views, without making each user compile all
 * of them. The view types are only declared, and their storage sits behind a pointer to a nested
 * struct, so a change inside a view does not recompile the files that include just this header.
 * The getters return const references into that storage, which the provider owns.
 */
#pragma once

#include <memory>

namespace Dustreach {

class AdSettings;
class AlienMinesRemoteSettings;
class AnalyticsRemoteSettings;
namespace BattlePass {
class BattlePassRemoteSettings;
}
namespace DailyMissions {
class DailyMissionsRemoteSettings;
}
class BoostersRemoteSettings;
class CoefficientRemoteSettings;
class CombatRemoteSettings;
class DailyDealsRemoteSettings;
class CraftingLimitsSettings;
class DropModifiersSettings;
class EconomyRemoteSettings;
class EquipmentRemoteSettings;
class ExpeditionsRemoteSettings;
class GameAdsRemoteSettings;
class GatheringToolsRemoteSettings;
class GeneralRemoteSettings;
class GraphicsQualityRemoteSettings;
class MailmanRemoteSettings;
class PerksSettingsRemote;
class ResourcesPacksSettings;
class ResourcePacksByUpgradableObject;
class ScavengeRemoteSettings;
class ShopRemoteSettings;

/// Typed views of the remote configuration. Include the header of the one that you use.
/// A view reads numbers at each call, and parses its JSON texts once, when this is made.
/// Every feature's view is only declared here; game/boot/ makes them, as the one place that knows every feature.
class RemoteSettingsProvider {
public:
    // The texts are parsed at this point, so the remote configuration must hold the values meant
    // for this run before a provider is made.
    RemoteSettingsProvider();
    ~RemoteSettingsProvider();

    [[nodiscard]] const GatheringToolsRemoteSettings& Gathering() const;
    [[nodiscard]] const CraftingLimitsSettings& CraftingLimits() const;
    [[nodiscard]] const AdSettings& GetAdSettings() const;
    [[nodiscard]] const CombatRemoteSettings& Combat() const;
    [[nodiscard]] const GeneralRemoteSettings& General() const;
    [[nodiscard]] const EquipmentRemoteSettings& Equipment() const;
    [[nodiscard]] const ShopRemoteSettings& Shop() const;
    [[nodiscard]] const DailyDealsRemoteSettings& DailyDeals() const;
    [[nodiscard]] const EconomyRemoteSettings& Economy() const;
    [[nodiscard]] const ResourcesPacksSettings& ResourcesPacks() const;
    // The same type as ResourcesPacks(), so the compiler won't notice when one is passed in place
    // of the other.
    [[nodiscard]] const ResourcesPacksSettings& CPBoosterPacks() const;
    [[nodiscard]] const ResourcePacksByUpgradableObject& PacksByUpgradableObject() const;
    [[nodiscard]] const BoostersRemoteSettings& GetBoostersRemoteSettings() const;
    [[nodiscard]] const CoefficientRemoteSettings& CoefficientRemote() const;
    [[nodiscard]] const DropModifiersSettings& DropModifiers() const;
    [[nodiscard]] const GameAdsRemoteSettings& GetGameAdsRemoteSettings() const;
    [[nodiscard]] const AnalyticsRemoteSettings& AnalyticsSettings() const;
    [[nodiscard]] const GraphicsQualityRemoteSettings& GraphicsQualitySettings() const;
    [[nodiscard]] const PerksSettingsRemote& Perks() const;
    [[nodiscard]] const ExpeditionsRemoteSettings& Expeditions() const;
    [[nodiscard]] const ScavengeRemoteSettings& Scavenge() const;
    [[nodiscard]] const AlienMinesRemoteSettings& AlienMines() const;
    [[nodiscard]] const MailmanRemoteSettings& Mailman() const;
    // The method bears the name of its namespace. That compiles because a name before `::` is
    // looked up among namespaces and types only, never functions.
    [[nodiscard]] const BattlePass::BattlePassRemoteSettings& BattlePass() const;
    [[nodiscard]] const DailyMissions::DailyMissionsRemoteSettings& DailyMissions() const;

private:
    struct Views;

    // The pointer is to const, so views can be changed through no getter. Owning it, along with
    // the declared destructor, also means that a provider can be neither copied nor moved.
    std::unique_ptr<const Views> _views;
};

}
