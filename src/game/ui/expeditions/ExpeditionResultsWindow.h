#pragma once

#include "game/ui/expeditions/RunResultsWindow.h"

namespace Dustreach {
class ExpeditionsModel;
}

namespace Dustreach::UI {

/// The loot of a scene expedition, and the ways to leave it or play on.
class ExpeditionResultsWindowViewModel final : public RunResultsWindowViewModel {
public:
    ExpeditionResultsWindowViewModel(UIModel& ui, const SettingsModel& settings, ExpeditionsModel& expeditions,
        InventoryModel& inventory, StoreModel& store, PlexoraModel& plexora);

private:
    [[nodiscard]] std::vector<Ref<IInventoryItemViewModel>> ItemListOf(ItemCategory category) const override;
    void Leave() override;
    void Hide() override;

    ExpeditionsModel& _expeditionsModel;
};

/// ui/windows/expeditions/results: the coins first, the unique finds apart, and a word when nothing was found.
class ExpeditionResultsWindow final : public RunResultsWindow {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<ExpeditionResultsWindowViewModel> viewModel) { RunResultsWindow::Init(viewModel); }

private:
    void Redraw() override;
    [[nodiscard]] SceneObject& HolderOf(ItemCategory category) const override;

    Handle<SceneObject> _uniqueItemsLootHolder;
    Handle<SceneObject> _emptyLoot;
};

}
