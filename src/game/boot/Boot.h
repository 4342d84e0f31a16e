#pragma once

namespace Dustreach {

class Game;

/// Starts the game in the running application: the same way for a player, the playtest tool and a test.
/// It returns in the loading state, before the first frame. Throws when another game holds the data folder, or when
/// the settings or the persistent scene have a mistake.
Game& Boot();

}
