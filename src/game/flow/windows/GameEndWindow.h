#pragma once

#include "game/Prelude.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {

/// Shown when the story is over. All of it is in its template.
class GameEndWindow final : public UIEntity {};

}
