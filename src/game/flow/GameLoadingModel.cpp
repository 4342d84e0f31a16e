#include "game/flow/GameLoadingModel.h"

#include "engine/widgets/Font.h"
#include "engine/widgets/Sprite.h"
#include "game/bridges/PlexoraModel.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/flow/IGameStatesController.h"
#include "game/flow/ScenesModel.h"
#include "game/models/IModelsHolder.h"

namespace Dustreach {

namespace {

constexpr float MinLoadingTime = 0.7f;

// Each pair adds up to exactly 1 in 32-bit floats, which is what the end of loading is compared with.
constexpr float PersistentModelsFractionInTotalProgress = 0.27f;
constexpr float NextStateFractionInTotalProgress = 0.73f;
constexpr float RealProgressFraction = 0.7f;
constexpr float FakeProgressFraction = 0.3f;
static_assert(PersistentModelsFractionInTotalProgress + NextStateFractionInTotalProgress == 1.0f);
static_assert(RealProgressFraction + FakeProgressFraction == 1.0f);

// A filler keeps the bar moving while the real progress stands still, and fills the rest once that is complete.
constexpr float FakeProgressSpeed = 0.05f;
constexpr float FakeProgressHighSpeed = 0.5f;

}

GameLoadingModel::GameLoadingModel(ScenesModel& scenesModel, GlobalProgressModel& globalProgressModel,
    IGameStatesController& gameStatesController, IPersistentModelsHolder& persistentModels)
    : _scenesModel(scenesModel)
    , _globalProgressModel(globalProgressModel)
    , _gameStatesController(gameStatesController)
    , _persistentModels(persistentModels)
{
}

void GameLoadingModel::StartLoading(Scene scene)
{
    _isLoadingStarted = true;
    _minLoadingFinishTime = Time::Now() + MinLoadingTime;
    // Drawn on other threads while the scene loads, and collected when it has.
    Font::StartCommonCharacters();
    if (scene == Scene::None) {
        _isNextSceneLoaded = true;
        return;
    }
    _scenesModel.LoadScene(scene, true);
    _scenesModel.SceneActivated.Subscribe(this, [this, scene](Scene active) { _isNextSceneLoaded |= active == scene; });
}

void GameLoadingModel::ShowHelpPage() const
{
    // Created a few frames after this model, so it can't be a constructor's argument.
    if (PlexoraModel* plexora = _persistentModels.Find<PlexoraModel>()) {
        plexora->ShowSupportPage();
    }
}

void GameLoadingModel::Update()
{
    if (!_isLoadingStarted || _isLoadingFinished) {
        return;
    }
    const float shown = AdvanceShownProgress();
    ProgressChanged.Raise(shown);

    if (!_gameStateAfterLoading) {
        if (_persistentModels.GetProgress() < 1.0f || !_isNextSceneLoaded) {
            return;
        }
        _gameStateAfterLoading = _gameStatesController.SwitchState(_globalProgressModel.GetCurrentGameState());
    }
    if (shown == 1.0f && Time::Now() >= _minLoadingFinishTime && _gameStateAfterLoading->IsLoaded()) {
        _isLoadingFinished = true;
        // Behind the loading screen, so that the first window that shows an icon or a number does not stall a frame.
        Font::StartCommonCharacters();
        Sprite::SendAtlasesToGpu();
        Font::PrepareCommonCharacters();
        LoadingCompleted.Raise();
    }
}

float GameLoadingModel::RealProgress() const
{
    const float nextState = _gameStateAfterLoading ? _gameStateAfterLoading->GetProgress() : 0.0f;
    return _persistentModels.GetProgress() * PersistentModelsFractionInTotalProgress
        + nextState * NextStateFractionInTotalProgress;
}

float GameLoadingModel::AdvanceShownProgress()
{
    const float real = RealProgress();
    const bool standsStill = real == std::exchange(_previousRealProgress, real);
    const float speed = real == 1.0f ? FakeProgressHighSpeed : (standsStill ? FakeProgressSpeed : 0.0f);
    _fakeProgress = std::min(_fakeProgress + Time::Delta() * speed, FakeProgressFraction);
    return real * RealProgressFraction + _fakeProgress;
}

}
