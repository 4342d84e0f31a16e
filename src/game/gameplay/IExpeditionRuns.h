#pragma once

#include "game/flow/Scene.h"
#include "game/world/drops/ItemDropConfig.h"

namespace Dustreach::Gameplay {

class Character;
class CollectableObject;
class DestructibleObject;
class Enemy;
class EnemySpawnPoint;
class ICharacterDeathProcessor;

/// What play and the world ask of the runs away from the story, and what they hand them. The runs implement it, so
/// that nothing below them includes them.
class IExpeditionRuns {
public:
    virtual ~IExpeditionRuns() = default;

    /// Whether a run of either kind is on.
    [[nodiscard]] virtual bool IsExpeditionActive() const = 0;
    /// Whether the expedition of that index among the scene's own has been completed; true when it has no such one.
    [[nodiscard]] virtual bool IsExpeditionCompleted(Scene scene, int index) const = 0;
    /// Whether the scene has expeditions at all.
    [[nodiscard]] virtual bool HasExpeditions(Scene scene) const = 0;

    /// How the character comes back in the run that is on; null where the story's rule holds.
    [[nodiscard]] virtual Ref<ICharacterDeathProcessor> CreateDeathProcessor(
        Character& character, std::function<void()> respawn) = 0;
    /// Those of the scene's enemy spawn points that the run that is on fills; nothing outside a run, where all are.
    [[nodiscard]] virtual std::optional<std::vector<EnemySpawnPoint*>> SelectSpawnPoints(
        const std::vector<Handle<EnemySpawnPoint>>& points) const = 0;
    /// In percent, for the enemies of the current scene.
    [[nodiscard]] virtual float CalculateDifficultyIncrease() const = 0;
    /// What one enemy killed in the run that is on drops; nothing outside a run.
    [[nodiscard]] virtual std::optional<ItemDropConfig> EnemyDrops() const = 0;
    /// Puts the collectables of the story's run that is on into its scene; none outside one.
    virtual std::vector<Handle<CollectableObject>> PlaceCollectables() = 0;

    virtual void NotifyAboutEnemyDeath(const Enemy& enemy) = 0;
    virtual void NotifyAboutOpenedChest() = 0;
    virtual void NotifyAboutObjectDestroyed(const DestructibleObject& object) = 0;
    /// A drop of the running run; outside one it goes straight to the inventory.
    virtual void ReceiveItem(ItemId item, int amount, const std::string& source) = 0;
    /// One common piece of the first grade, worn at once if its slot is free.
    virtual void ReceiveEquipment(ItemId item, const std::string& source) = 0;
};

}
