#pragma once

#include "game/Prelude.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {

/// Covers the screen during a scene switch, until the new scene shows a window of its own.
class SceneLoadingWindow final : public UIEntity {};

}
