#pragma once

#include "game/items/crafting/ICrafterNPC.h"

namespace Dustreach {

class Workshop;

/// A workshop that the player can use from the current scene.
class IWorkshop : public Object {
public:
    [[nodiscard]] WorkshopId GetWorkshopId() const { return _id; }
    [[nodiscard]] ItemId WorkshopProduct() const { return _product; }
    [[nodiscard]] virtual bool IsVirtual() const = 0;
    [[nodiscard]] virtual Asset<Sprite> Icon() const = 0;

protected:
    IWorkshop(WorkshopId id, ItemId product)
        : _id(id)
        , _product(product)
    {
    }

private:
    WorkshopId _id;
    ItemId _product;
};

/// One that stands in the current scene.
class PhysicalWorkshop final : public IWorkshop {
public:
    explicit PhysicalWorkshop(Workshop& view);

    [[nodiscard]] bool IsVirtual() const override { return false; }
    [[nodiscard]] Asset<Sprite> Icon() const override;
    /// Null once the scene has lost it.
    [[nodiscard]] Workshop* WorkshopView() const { return _view.Get(); }

private:
    Handle<Workshop> _view;
};

/// One of an earlier scene's crafter, reached through the mailman.
class VirtualWorkshop final : public IWorkshop {
public:
    VirtualWorkshop(const IWorkshopInfo& info, const ICrafterNPC& crafter);

    [[nodiscard]] bool IsVirtual() const override { return true; }
    [[nodiscard]] Asset<Sprite> Icon() const override { return _crafter.GetNpcSettings().icon.Get(); }
    [[nodiscard]] const ICrafterNPC& GetCrafterNPC() const { return _crafter; }

private:
    const ICrafterNPC& _crafter;
};

}
