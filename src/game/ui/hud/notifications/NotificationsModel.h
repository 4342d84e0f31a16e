#pragma once

#include "engine/widgets/Sprite.h"
#include "game/items/ItemId.h"
#include "game/models/ModelBase.h"
#include "game/world/upgradables/UpgradableObjectId.h"

#include <deque>

namespace Dustreach {
class CraftModel;
class ICrafterNPC;
class IModelsHolder;
class IWorkshop;
}

namespace Dustreach::Gameplay {
class UpgradableObjectsModel;
}

namespace Dustreach {

struct Notification {
    Asset<Sprite> icon;
    std::string text;
    /// Where the work was done: in this scene, or else at a crafter of an earlier one.
    Handle<SceneObject> target{};
    const ICrafterNPC* virtualWorkshop = nullptr;

    bool operator==(const Notification&) const = default;
};

/// Announces finished crafts and buildings, one at a time.
class NotificationsModel final : public ModelBase, public IUpdateListener {
public:
    static constexpr float NotificationsShowDelay = 6.0f;
    static constexpr float NotificationChangeCooldown = 3.0f;

    explicit NotificationsModel(IModelsHolder& models);

    /// Null between two.
    Event<const Notification*> CurrentNotificationChanged;

    void Update() override;
    void Dispose() override { EndSubscriptions(); }

private:
    void Start();
    void QueueFinishedCrafts(const auto& workshops);
    void Queue(std::optional<Notification> notification);
    void QueueUnlessWaiting(std::optional<Notification> notification);
    [[nodiscard]] std::optional<Notification> CraftNotification(const IWorkshop& workshop, ItemId product) const;
    [[nodiscard]] std::optional<Notification> BuildingNotification(Gameplay::UpgradableObjectId id) const;
    void Show(std::optional<Notification> notification);

    IModelsHolder& _models;
    CraftModel& _craft;
    Gameplay::UpgradableObjectsModel& _upgradables;
    std::deque<Notification> _queue;
    std::optional<Notification> _current;
    // Both are on the session clock.
    float _timeToHide = 0.0f;
    float _timeToStart = std::numeric_limits<float>::max();
};

}
