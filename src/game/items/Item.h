#pragma once

#include "game/items/catalogue/ItemSettings.h"

namespace Dustreach {

/// Something that the player can own, as everybody but the inventory sees it.
/// Restoring a save replaces every item object, so look one up by id rather than keep it.
class IItem : public Object {
public:
    [[nodiscard]] virtual const ItemSettings& Settings() const = 0;
    [[nodiscard]] ItemId Id() const { return Settings().id; }
    [[nodiscard]] ItemCategory Category() const { return Settings().category; }
    [[nodiscard]] Asset<Sprite> Icon() const { return Settings().icon.Get(); }
    [[nodiscard]] const std::string& NamePlural() const { return Settings().namePlural; }
    [[nodiscard]] const std::string& NameSingular() const { return Settings().nameSingular; }
    [[nodiscard]] bool FliesToInventory() const { return Settings().fliesToInventory; }

    [[nodiscard]] virtual int Amount() const = 0;
    /// The sum of everything ever gained.
    [[nodiscard]] virtual std::int64_t TotalReceivedAmount() const = 0;
    [[nodiscard]] virtual bool WasEverCollected() const = 0;
    /// Changed since the last local save.
    [[nodiscard]] virtual bool IsDirty() const = 0;
    /// Not yet seen by the player.
    [[nodiscard]] virtual bool IsNew() const = 0;
    virtual void SetSeen() = 0;
};

/// What is saved of an item.
struct ItemCounters {
    int amount = 0;
    std::int64_t totalReceived = 0;
    bool wasEverCollected = false;
    bool isNew = false;
};

/// A definition from the catalogue, joined with the player's counters for it.
class Item : public virtual IItem {
public:
    Item(const ItemSettings& settings, ItemCounters counters);

    [[nodiscard]] const ItemSettings& Settings() const final { return _settings; }
    [[nodiscard]] int Amount() const final { return _counters.amount; }
    [[nodiscard]] std::int64_t TotalReceivedAmount() const final { return _counters.totalReceived; }
    [[nodiscard]] bool WasEverCollected() const final { return _counters.wasEverCollected; }
    [[nodiscard]] bool IsDirty() const final { return _isDirty; }
    [[nodiscard]] bool IsNew() const final { return _counters.isNew; }
    void SetSeen() final;

    // Only the inventory calls these, so that every change is announced.
    /// A negative amount lowers the stack, also below 0.
    void Add(int amount);
    /// Stops at 0.
    void Remove(int amount);
    void SetTotalReceivedAmount(std::int64_t total);
    [[nodiscard]] bool& ChangeMark() { return _isDirty; }

protected:
    /// For a kind whose constructor took a definition of that kind.
    template <class Kind>
    [[nodiscard]] const Kind& SettingsAs() const
    {
        return static_cast<const Kind&>(_settings);
    }

private:
    const ItemSettings& _settings;
    ItemCounters _counters;
    bool _isDirty = false;
};

class Resource : public Item {
public:
    using Item::Item;
};

class Cloth final : public Resource {
public:
    using Resource::Resource;
};

/// Belongs to one location, and is gone once that is completed.
class UniqueResource final : public Resource {
public:
    using Resource::Resource;
};

class Key final : public Item {
public:
    using Item::Item;
};

class StoryItem final : public Item {
public:
    using Item::Item;
};

class Token final : public Item {
public:
    using Item::Item;
};

class Currency final : public Item {
public:
    Currency(const CurrencySettings& settings, ItemCounters counters)
        : Item(settings, counters)
    {
    }

    [[nodiscard]] bool IsRenewable() const { return SettingsAs<CurrencySettings>().isRenewable; }
};

class IDraft : public virtual IItem {
public:
    [[nodiscard]] virtual EquipmentSlot GetEquipmentSlot() const = 0;
};

class Draft final : public Item, public IDraft {
public:
    Draft(const DraftSettings& settings, ItemCounters counters)
        : Item(settings, counters)
    {
    }

    [[nodiscard]] EquipmentSlot GetEquipmentSlot() const override { return SettingsAs<DraftSettings>().equipmentSlot; }
};

}
