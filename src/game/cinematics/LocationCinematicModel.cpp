/*
 * Turns gameplay events into the cinematics of a story location. RegisterEvents subscribes to task
 * changes, level completion and collected objects, and passes them to virtual hooks in which a
 * location chooses what to play. The helpers cover what follows a cinematic: a return to gameplay,
 * the next scene, or an object shown at its new level.
 */
#include "game/cinematics/LocationCinematicModel.h"

#include "engine/animation/Timeline.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/world/collectables/CollectableObject.h"
#include "game/world/upgradables/UpgradableObject.h"
#include "game/world/upgradables/UpgradableObjectsModel.h"

namespace Dustreach {

using namespace Gameplay;

void LocationCinematicModel::RegisterEvents()
{
    auto& session = Get<GameplaySessionModel>();
    // Only the task being left matters here; the one that follows it is ignored.
    session.CurrentTaskChanged.Subscribe(this, [this](Task& left, Task*) { OnTaskLeft(left); });
    session.LevelCompleted.Subscribe(this, [this] {
        // Comes before the hook, since overrides may play an ending there that loads the next
        // scene.
        Get<GlobalProgressModel>().CompleteScene();
        OnLocationCompleted();
    });
    Get<CharacterGatheringModel>().ObjectCollected.Subscribe(
        this, [this](const CollectableObject& object) { OnObjectCollected(object.GetTaskObjectId()); });
    // The callback keeps this pointer for later, so the config has to live as long as the
    // subscription. A field of the model does.
    if (const CinematicConfig* introduction = AlienMinesIntroduction()) {
        // The scene switch that follows takes the cinematic window away.
        Get<AlienMinesModel>().IntroduceAlienMines.Subscribe(this, [this, introduction] {
            PlayCinematic(*introduction, [this] { Get<AlienMinesModel>().StartCurrentExpedition(); });
        });
    }
}

// The type of the settings picks the hook. A task of another kind passes without effect unless an
// override handles it.
void LocationCinematicModel::OnTaskLeft(const Task& task)
{
    if (const auto* approach = task.SettingsAs<ApproachPointOfInterestTaskSettings>()) {
        OnPointReached(approach->objectId);
    } else if (const auto* upgrade = task.SettingsAs<UpgradeObjectTaskSettings>()) {
        OnObjectUpgraded(upgrade->objectId);
    }
}

// The flag belongs to the caller and is changed through the reference. Starting from false, the
// first call plays, sets it and returns true; the second plays nothing and returns false.
bool LocationCinematicModel::PlayIntroOnce(const CinematicConfig& intro, bool& wasPlayed)
{
    if (wasPlayed) {
        return false;
    }
    PlayCinematic(intro, [this] { FinishIntro(); });
    wasPlayed = true;
    return true;
}

void LocationCinematicModel::FinishIntro()
{
    ReturnToGameplay();
    NameTheLocation();
}

void LocationCinematicModel::PlayEnding(const CinematicConfig& ending)
{
    PlayCinematic(ending, [this] { Get<GlobalProgressModel>().LoadNextScene(); });
}

void LocationCinematicModel::PlayOptionalEnding(const CinematicConfig& ending)
{
    if (ending.timeline) {
        PlayEnding(ending);
    } else {
        Get<GlobalProgressModel>().LoadNextScene();
    }
}

void LocationCinematicModel::PlayRaising(const CinematicConfig& config, UpgradableObjectId id)
{
    RaiseSavedLevel(id);
    // The id is captured by value, because the callback can run after this method has returned.
    PlayCinematic(config, [this, id] {
        RaiseShownLevel(id);
        CloseCinematicWindow();
    });
}

void LocationCinematicModel::RaiseSavedLevel(UpgradableObjectId id)
{
    // Skipping the redraw leaves the scene one level behind the save until RaiseShownLevel catches
    // up, so each call here needs one call there.
    Get<UpgradableObjectsModel>().IncreaseObjectLevel(id, /*skipRedraw=*/true);
}

void LocationCinematicModel::RaiseShownLevel(UpgradableObjectId id)
{
    // Counts up from the level that the object shows: 0 becomes 1. When the registry has no such
    // object, only the saved level changes.
    if (auto* object = SceneObjectsRegistry::Get<UpgradableObject>(static_cast<int>(id))) {
        object->SetLevel(object->Level() + 1, /*isInitialization=*/false);
    }
}

void LocationCinematicModel::SetShown(const Handle<SceneObject>& object, bool isShown)
{
    if (object) {
        object->SetActive(isShown);
    }
}

}
