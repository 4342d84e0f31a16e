#pragma once

#include "engine/core/LazyAsset.h"
#include "engine/widgets/Sprite.h"
#include "game/Prelude.h"
#include "game/flow/scenes/IInteractable.h"
#include "game/flow/scenes/TaskObjectId.h"
#include "game/items/ItemId.h"
#include "game/items/crafting/WorkshopId.h"

namespace Orvo::UICore {
class UIOwner;
}

namespace Dustreach {

class WorkshopAnimation;

/// A place in the scene where one product is made. It only shows what `CraftModel` decides.
class Workshop final : public Component, public Gameplay::IInteractable {
public:
    /// With whether a batch is running.
    Event<bool> StateChanged;

    void Describe(Fields& fields) override;
    [[nodiscard]] bool IsInteractable() const override { return true; }

    [[nodiscard]] WorkshopId GetWorkshopId() const { return _id; }
    [[nodiscard]] Gameplay::TaskObjectId TaskId() const { return _taskId; }
    [[nodiscard]] ItemId WorkshopProduct() const { return _product; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] Asset<Sprite> Icon() const { return _icon.Get(); }
    /// Null for the workshops of a crafter, who has the one window for them all.
    [[nodiscard]] UIOwner* GetUIOwner() const { return _uiOwner.Get(); }
    /// Where the icons of claimed products start from.
    [[nodiscard]] Vec3 CraftResultPosition() const;
    [[nodiscard]] bool IsProductionInProcess() const { return _isProductionInProcess; }

    void SetState(bool isProductionInProcess);
    /// Shows or hides its marker.
    void SetProductionAvailability(bool isAvailable);

private:
    void OnCreate() override;
    void OnDestroy() override;

    WorkshopId _id{};
    Gameplay::TaskObjectId _taskId = Gameplay::TaskObjectId::None;
    ItemId _product = ItemId::Undefined;
    std::string _name;
    LazyAsset<Sprite> _icon;
    Handle<UIOwner> _uiOwner;
    Handle<SceneObject> _productionAvailableContainer;
    Handle<WorkshopAnimation> _workshopAnimation;
    Handle<SceneObject> _craftResultPosition;
    bool _isProductionInProcess = false;
};

}
