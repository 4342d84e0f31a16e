#pragma once

#include "game/cinematics/CinematicConfig.h"
#include "game/models/IModelsHolder.h"
#include "game/models/ModelBase.h"

namespace Engine {
class Tween;
}

namespace Dustreach {

/// Plays a scene's cinematics, and keeps gameplay switched off meanwhile.
class CinematicModelBase : public ModelBase {
public:
    [[nodiscard]] bool IsGamePlayEnabled() const { return _isGamePlayEnabled; }
    /// Null while no timeline plays.
    [[nodiscard]] Timeline* PlayingCinematic() const;

    /// Cuts a playing cinematic short, and what was to follow it never happens.
    void Dispose() final;

protected:
    using Step = std::function<void()>;

    explicit CinematicModelBase(IModelsHolder& models)
        : _models(models)
    {
    }

    /// Runs after every load of the model's data. The subscriptions end with `Dispose`.
    virtual void RegisterEvents() {}

    /// `afterStop` runs once gameplay is back, and has to replace or close the cinematic window. A cinematic that is
    /// still playing is stopped first. One without a timeline counts as stopped at once.
    void PlayCinematic(const CinematicConfig& config, Step afterStop);
    /// Closes the cinematic window afterwards.
    void PlayCinematic(const CinematicConfig& config);
    /// Shows no window.
    void PlayTweenCinematic(const Tween& tween);

    void ReturnToGameplay();
    void NameTheLocation();
    void CloseCinematicWindow();

    template <class T>
    [[nodiscard]] T& Get() const
    {
        return _models.Get<T>();
    }

private:
    void OnEverythingLoaded() final { RegisterEvents(); }

    void ShowCinematicWindow();
    void OnCinematicStopped();
    void ReleaseTimeline();
    void TryUpdateCharacterVisual(Gameplay::CharacterVisual* visual) const;

    void DisableGameplay();
    void EnableGameplay();
    void SwitchSceneModels(bool isOn);
    /// What outlives the scene, and so must be switched on again however the cinematic ends.
    void SwitchSurroundings(bool isOn);
    /// The rings, signs, bars and numbers over the world, which guide a player who is not watching.
    void SwitchWorldMarkers(bool isOn);
    void SwitchCharacter(bool isOn);

    IModelsHolder& _models;
    Handle<Timeline> _playingCinematic;
    Step _afterStop;
    bool _isGamePlayEnabled = true;
    bool _isWindowQueued = false;
};

}
