/*
 * Holds one observable list of markers per kind of target. Callers get the lists through a const
 * interface and subscribe to them, while the changes come from inside, driven by handlers that the
 * constructor sets up. Scene objects are held by handles that can go dead, so they are tested
 * before use, and the models kept by reference have to outlive this object.
 */
#pragma once

#include "framework/reactive/ReactiveListProperty.h"
#include "game/ui/hud/indicators/OffScreenTargetIndicatorViewModel.h"
#include "game/world/enemies/EnemyType.h"

namespace Dustreach {
class Expedition;
class ExpeditionChestsModel;
class ExpeditionsFacadeModel;
class GameplaySceneContext;
class ScenesModel;
class SettingsModel;
class TimeModel;
class UIModel;
struct ExpeditionSettings;
}

namespace Dustreach::Gameplay {
class CollectableObjectsModel;
class DestructibleObject;
class EnemiesSpawnModel;
class Enemy;
}

namespace Dustreach::UI {

/// Chooses what a run's markers point at: the collectables and chests that its goals ask for, the two nearest enemies,
/// the objects that it wants destroyed and, once a mines level is done, the five nearest crystal deposits. Outside a
/// run it shows nothing.
class OffScreenTargetIndicatorsViewModel final : public ViewModel {
public:
    using Markers = ReactiveListProperty<Ref<OffScreenTargetIndicatorViewModel>>;
    using IMarkers = IReactiveListProperty<Ref<OffScreenTargetIndicatorViewModel>>;

    // Upper limits: fewer targets give fewer markers.
    static constexpr int MaxEnemiesIndicators = 2;
    static constexpr int MaxCrystalsIndicators = 5;

    // The chests model may be null, which is treated like having no active run.
    OffScreenTargetIndicatorsViewModel(const SettingsModel& settingsModel, const ScenesModel& scenesModel,
        UIModel& uiModel, ExpeditionChestsModel* expeditionChestsModel,
        Gameplay::CollectableObjectsModel& collectableObjectsModel, Gameplay::EnemiesSpawnModel& enemiesSpawnModel,
        TimeModel& timeModel, const ExpeditionsFacadeModel& expeditionsFacadeModel);

    // Settled in the constructor and not changed afterwards, not even when the run completes.
    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    [[nodiscard]] const IMarkers& UniqueResourcesIndicatorsViewModels() const
    {
        return _uniqueResourcesIndicatorsViewModels;
    }
    [[nodiscard]] const IMarkers& ChestsIndicatorsViewModels() const { return _chestsIndicatorsViewModels; }
    [[nodiscard]] const IMarkers& EnemiesIndicatorsViewModels() const { return _enemiesIndicatorsViewModels; }
    [[nodiscard]] const IMarkers& ExpeditionDestroyObjectViewModels() const
    {
        return _expeditionDestroyObjectViewModels;
    }
    [[nodiscard]] const IMarkers& CrystalsViewModels() const { return _crystalsViewModels; }

    void Dispose() override;

private:
    void CreateUniqueResourcesIndicators();
    void CreateChestsIndicators();
    void UpdateEnemiesIndicators();
    void CreateDestroyObjectIndicators();
    void OnExpeditionCompleted();
    void UpdateCrystalsIndicators();
    void OnCrystalDestroyed(Gameplay::DestructibleObject& crystal);

    [[nodiscard]] Ref<OffScreenTargetIndicatorViewModel> MakeMarker(SceneObject& target, Asset<Sprite> sprite) const;
    [[nodiscard]] Vec3 CharacterPosition() const;
    /// Removes the first marker of the group that follows the target; false when none does.
    static bool RemoveMarkerOf(Markers& markers, const SceneObject& target);
    [[nodiscard]] static bool HasMarkerOf(const Markers& markers, const SceneObject& target);

    const SettingsModel& _settingsModel;
    UIModel& _uiModel;
    ExpeditionChestsModel* _expeditionChestsModel;
    Gameplay::CollectableObjectsModel& _collectableObjectsModel;
    Gameplay::EnemiesSpawnModel& _enemiesSpawnModel;
    TimeModel& _timeModel;
    // Enemy types that never get a marker.
    std::vector<Gameplay::EnemyType> _ignoreEnemies;
    // Can test false; markers are then made without a camera and distances are measured from the
    // origin.
    Handle<GameplaySceneContext> _sceneContext;
    Ref<Expedition> _activeExpedition;
    // Null when the constructor found no run or no chests model; UpdateCrystalsIndicators tests
    // for that.
    const ExpeditionSettings* _expeditionSettings = nullptr;
    Markers _uniqueResourcesIndicatorsViewModels;
    Markers _chestsIndicatorsViewModels;
    Markers _enemiesIndicatorsViewModels;
    Markers _expeditionDestroyObjectViewModels;
    Markers _crystalsViewModels;
    bool _isVisible = false;
    // Emptied and refilled on each update. It holds the full set of candidates in order of
    // distance, not only those that get markers.
    std::vector<Handle<Gameplay::Enemy>> _closestEnemies;
    // Filled while the markers are created, then read once to subscribe.
    std::vector<Handle<Gameplay::DestructibleObject>> _expeditionTasksDestructibles;
    // Has no value until a mines run completes; after that, an empty list means that no crystals
    // are left.
    std::optional<std::vector<Handle<Gameplay::DestructibleObject>>> _aliveCrystals;
};

}
