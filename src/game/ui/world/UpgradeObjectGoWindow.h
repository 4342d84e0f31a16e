/*
 * Declares the building's upgrade window and its view model on top of the shared crafting window.
 * The base brings the progress, completion and skipping parts, while this pair adds the rows for
 * applying items and maps the building's state to the base's stages.
 */
#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "game/items/ItemId.h"
#include "game/ui/crafting/workshop/CraftWorldObjectWindowBase.h"
#include "game/ui/world/ApplyItemsView.h"

namespace Dustreach {
class IModelsHolder;
}

namespace Dustreach::Gameplay {
class UpgradableObject;
class UpgradableObjectData;
class UpgradableObjectsModel;
}

namespace Orvo::UICore {
class UIOwner;
}

namespace Dustreach::UI {

class UpgradeObjectGoWindowViewModel final : public ICraftWorldObjectWindowViewModel {
public:
    UpgradeObjectGoWindowViewModel(
        IModelsHolder& models, Gameplay::UpgradableObject& object, const Gameplay::UpgradableObjectData& data);

    [[nodiscard]] const IReactiveProperty<Ref<ApplyItemsViewModel>>& ApplyItems() const { return _applyItems; }
    [[nodiscard]] const Gameplay::UpgradableObjectData& Data() const { return _data; }

    void HandleCraftButtonClick() override;
    void HandleClaimButtonClick() override;

private:
    [[nodiscard]] bool IsBusy() const override;
    void UpdateViews() override;
    void HideWindow() override;
    // Computed from _data on every call and not cached, so it can't lag behind the building.
    [[nodiscard]] Stage CurrentStage() const;
    [[nodiscard]] ItemId SelectItemGivenForAd() const;

    // The model and the data are plain references and must outlive this view model. The owner
    // below is a handle instead and is tested before use.
    Gameplay::UpgradableObjectsModel& _upgradables;
    const Gameplay::UpgradableObjectData& _data;
    Handle<UIOwner> _owner;
    // Holds null except while items are being applied.
    ReactiveProperty<Ref<ApplyItemsViewModel>> _applyItems;
};

/// The window over a building: bring the items, start, wait, claim.
class UpgradeObjectGoWindow : public CraftWorldObjectWindowBase {
public:
    void Describe(Fields& fields) override;

    void Init(const Ref<UpgradeObjectGoWindowViewModel>& viewModel);

private:
    Handle<ApplyItemsView> _applyItemsView;
};

}
