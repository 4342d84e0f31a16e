#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {
class ICrafterNPC;
class IModelsHolder;
}

namespace Dustreach {

/// Opens the big windows, so that a button anywhere needs nothing but this.
class UIFacadeModel final : public ModelBase {
public:
    explicit UIFacadeModel(IModelsHolder& models)
        : _models(models)
    {
    }

    void ShowCrafterWindow(const ICrafterNPC& crafter);
    void ShowInventoryWindow();
    void ShowSettingsWindow();

private:
    IModelsHolder& _models;
};

}
