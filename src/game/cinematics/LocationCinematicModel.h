#pragma once

#include "game/cinematics/CinematicModelBase.h"
#include "game/flow/scenes/TaskObjectId.h"
#include "game/world/upgradables/UpgradableObjectId.h"

namespace Dustreach::Gameplay {
class Task;
}

namespace Dustreach {

/// What the story locations share: an intro, cinematics that follow tasks and finds, and an ending that leads on.
class LocationCinematicModel : public CinematicModelBase {
public:
    /// False when no intro is due, and the caller has to show the gameplay window itself.
    [[nodiscard]] virtual bool TryShowIntro() = 0;

protected:
    using CinematicModelBase::CinematicModelBase;

    /// Overrides call this first.
    void RegisterEvents() override;

    /// A task has been completed. By default it leads to one of the next two.
    virtual void OnTaskLeft(const Gameplay::Task& task);
    virtual void OnPointReached(Gameplay::TaskObjectId) {}
    virtual void OnObjectUpgraded(Gameplay::TaskObjectId) {}
    virtual void OnObjectCollected(Gameplay::TaskObjectId) {}
    /// The story has moved on by now.
    virtual void OnLocationCompleted() = 0;
    /// What plays before the first run of the mines that is started here; null where none is started.
    [[nodiscard]] virtual const CinematicConfig* AlienMinesIntroduction() const { return nullptr; }

    /// Marks it as played from its start. False when it had been already.
    bool PlayIntroOnce(const CinematicConfig& intro, bool& wasPlayed);
    /// Replaces the cinematic window after the intro.
    virtual void FinishIntro();
    void PlayEnding(const CinematicConfig& ending);
    /// Without a timeline, leads on without a word.
    void PlayOptionalEnding(const CinematicConfig& ending);

    /// The new level is saved before the cinematic, so that quitting can't lose it, and shown after it.
    void PlayRaising(const CinematicConfig& config, Gameplay::UpgradableObjectId id);
    void RaiseSavedLevel(Gameplay::UpgradableObjectId id);
    static void RaiseShownLevel(Gameplay::UpgradableObjectId id);
    /// Does nothing for an object that the scene lacks.
    static void SetShown(const Handle<SceneObject>& object, bool isShown);
};

}
