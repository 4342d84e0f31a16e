/*
 * Opens each window through `UIModel::ShowWindow`, with a callback that builds the window's view
 * model and hands it to `Init`. Models are fetched from the holder when a window is asked for or
 * initialised, not when the facade is built. The callbacks capture the facade itself, so it has to
 * be alive when they run.
 */
#include "game/ui/hud/UIFacadeModel.h"

#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/scavenge/ScavengeModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/models/saving/SavingModel.h"
#include "game/shop/StoreModel.h"
#include "game/ui/crafting/crafter/CrafterWindow.h"
#include "game/ui/expeditions/ExpeditionsWindow.h"
#include "game/ui/hud/features/NewFeatureModel.h"
#include "game/ui/items/inventory/InventoryWindow.h"
#include "game/ui/scavenge/ScavengeWindow.h"
#include "game/ui/settings/SettingsWindow.h"
#include "game/ui/shop/ShopWindow.h"

namespace Dustreach {

// The callback holds the crafter by reference, not by copy, so the NPC must still exist when the
// window is initialised.
void UIFacadeModel::ShowCrafterWindow(const ICrafterNPC& crafter)
{
    _models.Get<UIModel>().ShowWindow<UI::CrafterWindow>(
        this, ShowInHierarchyStrategy::OnTop, [this, &crafter](UI::CrafterWindow& window) {
            window.Init(Make<UI::CrafterWindowViewModel>(_models, crafter));
        });
}

void UIFacadeModel::ShowExpeditionsWindow(ShowInHierarchyStrategy strategy, ExpeditionsTab tab, bool forceTab)
{
    _models.Get<UIModel>().ShowWindow<UI::ExpeditionsWindow>(
        this, strategy, [this, tab, forceTab](UI::ExpeditionsWindow& window) {
            window.Init(Make<UI::ExpeditionsWindowViewModel>(_models, tab, forceTab));
        });
}

void UIFacadeModel::ShowInventoryWindow()
{
    _models.Get<UIModel>().ShowWindow<UI::InventoryWindow>(this, ShowInHierarchyStrategy::HideAllCut,
        [this](UI::InventoryWindow& window) { window.Init(Make<UI::InventoryWindowViewModel>(_models)); });
}

// Takes its models one by one where the other windows get the whole holder, and fixes the
// companion to `GreyWolf`.
void UIFacadeModel::ShowScavengeWindow(ShowInHierarchyStrategy strategy)
{
    _models.Get<UIModel>().ShowWindow<UI::ScavengeWindow>(this, strategy, [this](UI::ScavengeWindow& window) {
        window.Init(Make<UI::ScavengeWindowViewModel>(_models.Get<UIModel>(), _models.Get<SettingsModel>(),
            _models.Get<ScavengeModel>(), _models.Get<NewFeatureModel>(), _models.Get<StoreModel>(),
            _models.Get<ExpeditionsFacadeModel>(), CompanionType::GreyWolf));
    });
}

// The category goes to the window's `Init`, beside the view model, and not into the view model.
void UIFacadeModel::ShowShopWindow(ShowInHierarchyStrategy strategy, ShopCategory category)
{
    _models.Get<UIModel>().ShowWindow<UI::ShopWindow>(this, strategy,
        [this, category](UI::ShopWindow& window) { window.Init(Make<UI::ShopWindowViewModel>(_models), category); });
}

// Cloud storage comes from the `SavingModel` singleton, not from the holder.
void UIFacadeModel::ShowSettingsWindow()
{
    _models.Get<UIModel>().ShowWindow<UI::SettingsWindow>(
        this, ShowInHierarchyStrategy::OnTop, [this](UI::SettingsWindow& window) {
            window.Init(Make<UI::SettingsWindowViewModel>(_models, SavingModel::Instance().CloudStorage()));
        });
}

}
