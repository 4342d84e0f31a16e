#pragma once

#include "game/items/equipment/EquipmentManager.h"

#include <variant>

namespace Dustreach {

class AnalyticsRemoteSettings;
class PlexoraModel;

/// Coins (soft) or gems that came or went.
struct CurrencyParameters {
    std::string place;
    bool soft = false;
    bool incoming = false;

    bool operator==(const CurrencyParameters&) const = default;
};

struct ResourceMovementDataParameters {
    /// "Resource" or "Equipment".
    std::string type;
    std::string key;
    int upgradeLevel = 0;
    RarityGrade rarityGrade{};

    bool operator==(const ResourceMovementDataParameters&) const = default;
};

/// Any item that came, went or changed.
struct ResourceMovementParameters {
    std::string zoneName;
    ResourceMovementType movementType = ResourceMovementType::Unknown;
    ResourceMovementDataParameters data;
    std::string source;

    bool operator==(const ResourceMovementParameters&) const = default;
};

/// Merges the events that say the same but for their numbers, and sends them once no more have come for a while.
class AnalyticsBatcher {
public:
    struct Batch {
        std::variant<CurrencyParameters, ResourceMovementParameters> parameters;
        int amount = 0;
        /// The balance before the change; of merged events, that of the first.
        int total = 0;
    };

    AnalyticsBatcher(const AnalyticsRemoteSettings& settings, PlexoraModel& plexora);

    void Queue(Batch batch);
    /// Counts real time.
    void Update();
    /// In the order in which they first came.
    void SendAll();

private:
    void SendEvent(const Batch& batch);
    void Send(const CurrencyParameters& currency, int amount, int total);
    void Send(const ResourceMovementParameters& movement, int amount, int total);

    PlexoraModel& _plexora;
    bool _isBatchingEnabled;
    float _waitTime;
    float _secondsLeft = 0.0f;
    std::vector<Batch> _pending;
};

}
