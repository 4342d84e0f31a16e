#pragma once

#include "engine/widgets/Pointer.h"
#include "engine/widgets/RectTransform.h"
#include "sdk/Prelude.h"

namespace Plexora {

/// Lets the SDK hear a tap on a button, whatever components the game's template gives it for its look and feel.
class TapTarget final : public Widget, public IPressHandler {
public:
    Event<> Tapped;

private:
    void OnPointerClick(const PointerEvent&) override { Tapped.Raise(); }
};

}
