#pragma once

#include "engine/Engine.h"

/// The publisher's SDK: remote configuration, analytics events, ads and consent. Games use it through Plexora.h.
namespace Plexora {

using namespace Engine;

}
