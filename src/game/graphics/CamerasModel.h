#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {

class ScenesModel;
class UIModel;

/// Stacks the interface's camera over the cameras of each scene that becomes active.
class CamerasModel final : public ModelBase {
public:
    CamerasModel(ScenesModel& scenesModel, UIModel& uiModel);

    void Dispose() override { EndSubscriptions(); }

private:
    void StackOverlayCameras();

    ScenesModel& _scenesModel;
    UIModel& _uiModel;
};

}
