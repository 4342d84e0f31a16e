#include "game/boot/Boot.h"

#include "engine/platform/KeyValueStore.h"
#include "game/boot/GameStates.h"
#include "game/boot/GameTypes.h"
#include "game/boot/ModelLists.h"
#include "game/flow/Game.h"
#include "game/models/PlexoraConfig.h"

namespace Dustreach {

namespace {

/// Ends the game's states before the engine destroys the scenes, since models are disposed while their scene stands.
struct Shutdown final : Object {
    Shutdown()
    {
        Application::Current().ShuttingDown.Subscribe(this, [this] {
            if (game) {
                game->Destroy();
            }
        });
    }

    Handle<Game> game;
};

}

Game& Boot()
{
    // Opened first, so that a second game on one folder stops before it has touched anything.
    KeyValueStore::Instance();
    Handle<Game>& game = PerRun<Shutdown>::Get().game;

    RegisterGameTypes();
    PlexoraConfig::Init();
    game = Scenes::LoadNow(EnumName(Scene::PersistentScene)).Root().FindInChildren<Game>();
    game->Launch(PersistentModels(), CreateGameStates);
    return *game;
}

}
