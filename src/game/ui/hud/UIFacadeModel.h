#pragma once

#include "game/models/ModelBase.h"
#include "game/shop/ShopRemoteSettings.h"
#include "game/ui/expeditions/ExpeditionsTab.h"
#include "ui-core/windows/Strategies.h"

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
    /// With `forceTab` the tab shows whatever the window would choose.
    void ShowExpeditionsWindow(ShowInHierarchyStrategy strategy, ExpeditionsTab tab, bool forceTab);
    void ShowInventoryWindow();
    /// The hunter's window.
    void ShowScavengeWindow(ShowInHierarchyStrategy strategy);
    void ShowSettingsWindow();
    /// Scrolled to that section; `None` opens it at the top.
    void ShowShopWindow(ShowInHierarchyStrategy strategy, ShopCategory category);

private:
    IModelsHolder& _models;
};

}
