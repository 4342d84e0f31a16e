#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {

class UIModel;

/// The keys of a desktop: Escape is a phone's back gesture, which closes the window on top or, over the HUD, opens
/// the pause window; Ctrl+Q quits as closing the window does, saving first.
class DesktopKeysModel final : public ModelBase, public IUpdateListenerNotPausable {
public:
    explicit DesktopKeysModel(UIModel& ui);

    void Update() override;

private:
    void GoBack();

    UIModel& _ui;
};

}
