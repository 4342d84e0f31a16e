#pragma once

#include "engine/animation/Timeline.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/widgets/WidgetQuery.h"
#include "game/boot/Boot.h"
#include "game/cinematics/CinematicModelBase.h"
#include "game/flow/Game.h"
#include "game/flow/GameLoadingModel.h"
#include "game/flow/SceneSwitchingModel.h"
#include "sdk/Plexora.h"
#include "support/EngineTest.h"

/// The real game without a display, on a temporary data folder. Prepare the store, the content or the remote
/// configuration, and then call `StartGame`.
class GameTest : public EngineTest {
protected:
    enum class Ending { Quit, Crash };

    /// Boots the game, and runs it until the loading screen has completed.
    void StartGame()
    {
        BootGame();
        const auto hasLoaded = [this] {
            const auto* loading = _game->GetState().Find<Dustreach::GameLoadingModel>();
            return loading && loading->IsLoadingFinished();
        };
        RunUntilLoaded(hasLoaded);
    }

    /// Boots the game without running a frame.
    void BootGame()
    {
        constexpr int plentyOfMegabytes = 8192;
        Engine::Device::SetMemoryMegabytes(plentyOfMegabytes, plentyOfMegabytes);
        if (!_remoteConfig.IsNull()) {
            Plexora::OverrideConfig(_remoteConfig);
        }
        _game = Dustreach::Boot();
    }

    /// Afterwards the store holds what is on disk, and may be changed before the next `StartGame`.
    void EndGame(Ending ending = Ending::Quit)
    {
        if (ending == Ending::Quit) {
            Engine::Application::Current().Quit();
        }
        RestartEngine();
    }

    /// Every reference to a model is stale after this.
    void RestartGame(Ending ending = Ending::Quit, double secondsAway = 0.0)
    {
        EndGame(ending);
        MoveClock(secondsAway);
        StartGame();
    }

    /// Runs a whole switch, as the story or an expedition would start it.
    void SwitchScene(Dustreach::Scene scene, Dustreach::GameStateType state)
    {
        auto& switching = Get<Dustreach::SceneSwitchingModel>();
        switching.SwitchScene(scene, state);
        RunUntilLoaded([&] { return !switching.IsSwitchingInProgress(); });
    }

    void SkipIntro()
    {
        const auto* cinematics = _game->GetState().Find<Dustreach::CinematicModelBase>();
        if (cinematics && cinematics->PlayingCinematic()) {
            cinematics->PlayingCinematic()->Stop();
            RunSeconds(1.0f);
        }
    }

    /// Sets the wall clock forward or back; game time stays.
    static void MoveClock(double seconds) { Engine::Time::ShiftUtc(seconds); }

    /// Lays keys over the remote configuration from the next start on: `Configure(R"({"energyMax": 45})")`.
    void Configure(std::string_view gameConfig)
    {
        _remoteConfig.Merge(Engine::Json().Set("game_config", Engine::Json::Parse(gameConfig).value()));
    }

    /// Presses and releases on a widget that the player can see, and fails when it is absent or covered.
    void TapWidget(const std::optional<Engine::VisibleWidget>& widget)
    {
        ASSERT_TRUE(widget && !widget->coveredBy);
        for (const Engine::PointerPhase phase : {Engine::PointerPhase::Down, Engine::PointerPhase::Up}) {
            Engine::Input::SendPointer(phase, widget->point);
            RunFrames(2);
        }
    }

    /// A model of the current state, or a persistent one.
    template <class T>
    [[nodiscard]] T& Get() const
    {
        return _game->GetState().Get<T>();
    }

    [[nodiscard]] Dustreach::Game& GetGame() const { return *_game; }
    [[nodiscard]] static Engine::KeyValueStore& Store() { return Engine::KeyValueStore::Instance(); }

    /// The whole remote configuration's overrides, for sections other than the game's.
    Engine::Json _remoteConfig;
    bool _skipsIntros = true;

private:
    /// Throws, since no test can go on without its game.
    void RunUntilLoaded(const std::function<bool()>& hasLoaded)
    {
        if (!RunUntil(hasLoaded)) {
            throw std::runtime_error(fmt::format("The game did not load: {}", fmt::join(TakeErrors(), "\n")));
        }
        if (_skipsIntros) {
            SkipIntro();
        }
    }

    Engine::Handle<Dustreach::Game> _game;
};
