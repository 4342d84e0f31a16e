#pragma once

#include "engine/Engine.h"

/// The cloud-save package: the game server's client, sign-in, and the storage of a player's objects. It knows no game.
namespace Varnek::Nimbrel {

using namespace Engine;

}
