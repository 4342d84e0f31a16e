#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "game/items/ItemId.h"
#include "game/items/ItemTypeAmountPair.h"
#include "game/items/crafting/WorkshopId.h"
#include "game/ui/crafting/parts/CraftAmountView.h"

namespace Dustreach {
class FlyingResourcesFacadeModel;
class IModelsHolder;
class Workshop;
struct ItemCraftSettings;
}

namespace Engine {
class RectTransform;
class Text;
}

namespace Dustreach::UI {

/// An idle workshop: the choice of a count, and a warning when the location has no use for that many.
class CraftAvailableViewModel final : public CraftAmountViewModel {
public:
    CraftAvailableViewModel(IModelsHolder& models, const Workshop& workshop, const ItemCraftSettings& recipe);

    [[nodiscard]] const std::string& ViewTitle() const { return _title; }
    [[nodiscard]] const std::string& TooMuchItemsText() const { return _tooMuchItemsText; }
    [[nodiscard]] const std::string& ItemsAreNotNeededText() const { return _itemsAreNotNeededText; }
    [[nodiscard]] const IReactiveProperty<bool>& IsTooMuchItemsObjectVisible() const { return _isTooMuch; }
    /// Nothing tells the window that a location has no use for the product at all, so this stays hidden.
    [[nodiscard]] const IReactiveProperty<bool>& IsItemsAreNotNeededObjectVisible() const { return _isNotNeeded; }

    /// Where the refund and the finished share of a stopped batch fly from.
    void RegisterItemPosition(RectTransform& requiredItem, RectTransform& resultingItem);

private:
    void FlyStoppedBatch(WorkshopId workshop, const ItemAmounts& refund, ItemId product, int finished);

    FlyingResourcesFacadeModel& _flyingResources;
    WorkshopId _workshop;
    std::string _title;
    std::string _tooMuchItemsText;
    std::string _itemsAreNotNeededText;
    ReactiveProperty<bool> _isTooMuch;
    ReactiveProperty<bool> _isNotNeeded;
    Handle<RectTransform> _requiredItemPosition;
    Handle<RectTransform> _resultingItemPosition;
};

class CraftAvailableView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<CraftAvailableViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    Handle<Text> _titleLabel;
    Handle<CraftAmountView> _amountView;
    Handle<SceneObject> _notEnoughResourcesState;
    Handle<Text> _tooMuchItemsLabel;
    Handle<Text> _itemsAreNotNeededLabel;
    Ref<CraftAvailableViewModel> _viewModel;
};

}
