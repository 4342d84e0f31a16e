#pragma once

#include "game/shop/deals/DailyDealsRemoteSettings.h"

namespace Dustreach {

class SettingsModel;

/// A gems deal is free once a day, then twice more for a video.
ENGINE_ENUM(DailyDealGemTier, Free, AdOne, AdTwo, Depleted);

/// What one slot of the daily deals holds today. It keeps a copy of its configuration, which it was made from.
class DailyDeal : public Object {
public:
    [[nodiscard]] ItemId GetItemId() const { return _itemId; }
    [[nodiscard]] bool IsClaimed() const { return _isClaimed; }
    /// A fraction from 0 to 1.
    [[nodiscard]] float Discount() const { return _discount; }
    [[nodiscard]] const DailyDealItem& Config() const { return _config; }
    [[nodiscard]] int Slot() const { return _slot; }
    [[nodiscard]] int DiscountedPrice() const { return _discountedPrice; }
    [[nodiscard]] virtual DailyDealItemType ItemType() const = 0;
    /// The saved text, which `DailyDealContentFactory::CreateFromSave` reads back.
    [[nodiscard]] virtual std::string Serialize() const = 0;

    void Claim();
    /// Changed since it was loaded: it is written at the next save.
    [[nodiscard]] bool& IsDirty() { return _isDirty; }

protected:
    DailyDeal(int slot, const DailyDealItem& config, ItemId item, float discount, bool isClaimed);

    [[nodiscard]] std::string SavedTail() const;

    bool _isDirty = false;

private:
    friend class DailyDealContentFactory;

    bool _isClaimed;
    float _discount;
    ItemId _itemId;
    DailyDealItem _config;
    int _slot;
    int _discountedPrice = 0;
};

class DailyDealGems final : public DailyDeal {
public:
    static constexpr char TypeMarker = 'g';

    DailyDealGems(int slot, const DailyDealItem& config, DailyDealGemTier tier, float discount, bool isClaimed);

    [[nodiscard]] DailyDealItemType ItemType() const override { return DailyDealItemType::GemItem; }
    [[nodiscard]] std::string Serialize() const override;
    [[nodiscard]] DailyDealGemTier TierType() const { return _tierType; }
    /// Free, then the two videos, then nothing until tomorrow.
    void AdvanceTier();

private:
    DailyDealGemTier _tierType;
};

class DailyDealRandomDraft final : public DailyDeal {
public:
    static constexpr char TypeMarker = 'd';

    DailyDealRandomDraft(int slot, const DailyDealItem& config, ItemId item, float discount, bool isClaimed)
        : DailyDeal(slot, config, item, discount, isClaimed)
    {
    }

    [[nodiscard]] DailyDealItemType ItemType() const override { return DailyDealItemType::DraftItem; }
    [[nodiscard]] std::string Serialize() const override;
};

class DailyDealRandomEquipment final : public DailyDeal {
public:
    static constexpr char TypeMarker = 'e';

    DailyDealRandomEquipment(
        int slot, const DailyDealItem& config, ItemId item, RarityGrade rarity, float discount, bool isClaimed);

    [[nodiscard]] DailyDealItemType ItemType() const override { return DailyDealItemType::EquipmentItem; }
    [[nodiscard]] std::string Serialize() const override;
    [[nodiscard]] RarityGrade GetRarity() const { return _rarity; }

private:
    RarityGrade _rarity;
};

/// Makes deals, from their configuration or from what was saved of them.
class DailyDealContentFactory {
public:
    /// Nothing for an empty text; an unreadable one, or one that no longer fits its configuration, is logged.
    [[nodiscard]] static Ref<DailyDeal> CreateFromSave(int slot, const SettingsModel& settings, std::string_view text);
    /// Draws the discount and the item. Nothing, logged, when there is no item of its kind to draw.
    [[nodiscard]] static Ref<DailyDeal> CreateFromConfig(
        const SettingsModel& settings, int slot, const DailyDealItem& config);
};

}
