#pragma once

#include "engine/widgets/LayoutGroup.h"

namespace Orvo {

/// The base of the game's own layout groups, whose children start in the upper left corner. The engine's group brings
/// the padding, the alignment, the list of children and the layout passes.
class CustomLayoutGroup : public Engine::LayoutGroup {
protected:
    CustomLayoutGroup()
        : LayoutGroup(Engine::Alignment::UpperLeft)
    {
    }
};

}
