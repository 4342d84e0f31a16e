#pragma once

#include "game/items/equipment/EquipmentUpgradeSettings.h"
#include "game/ui/common/cells/InventoryItemViewModel.h"
#include "game/ui/items/equipment/PerkView.h"

namespace Dustreach {
class EquipmentManager;
struct CombatStatSettings;
}

namespace Dustreach::UI {

/// One piece's card. It takes the payment for the piece's levels.
class EquipmentWindowViewModel final : public ViewModel {
public:
    explicit EquipmentWindowViewModel(PieceContext context);

    /// An upgrade was refused for want of these.
    Event<> CoinsMissing;
    Event<> DraftsMissing;

    [[nodiscard]] const std::string& ItemName() const { return _context.piece->NameSingular(); }
    [[nodiscard]] std::string HeaderText() const { return EnumName(_context.piece->GetRarityGrade().rarity); }
    [[nodiscard]] Asset<Sprite> HeaderBg() const;
    [[nodiscard]] Asset<Sprite> DraftIcon() const;
    [[nodiscard]] const CombatStatSettings& Stat() const;
    [[nodiscard]] std::string_view EquipButtonText() const;
    [[nodiscard]] Ref<EquipmentItemViewModel> CreateItem() const;
    [[nodiscard]] std::vector<Ref<PerkViewModel>> CreatePerks() const;

    [[nodiscard]] const IReactiveProperty<std::string>& StatGainValue() const { return _statGainValue; }
    [[nodiscard]] const IReactiveProperty<std::string>& Level() const { return _level; }
    [[nodiscard]] const IReactiveProperty<std::string>& CoinCost() const { return _coinCost; }
    [[nodiscard]] const IReactiveProperty<std::string>& DraftCost() const { return _draftCost; }
    [[nodiscard]] const IReactiveProperty<float>& LevelFill() const { return _levelFill; }
    [[nodiscard]] const IReactiveProperty<bool>& IsMaxed() const { return _isMaxed; }
    [[nodiscard]] const IReactiveProperty<bool>& ShowUpgradeNotification() const { return _showUpgradeNotification; }

    void HandleCloseButtonClick();
    void HandleEquipButtonClick();
    void HandleUpgradeButtonClick();
    void HandleScrapButtonClick();

private:
    void UpdateData();
    void UpdateLevel();
    [[nodiscard]] EquipmentUpgrade Price() const;
    [[nodiscard]] EquipmentUpgrade Owned() const;

    PieceContext _context;
    EquipmentManager& _equipment;
    ItemId _draft;
    ReactiveProperty<std::string> _statGainValue;
    ReactiveProperty<std::string> _level;
    ReactiveProperty<std::string> _coinCost;
    ReactiveProperty<std::string> _draftCost;
    ReactiveProperty<float> _levelFill;
    ReactiveProperty<bool> _isMaxed;
    ReactiveProperty<bool> _showUpgradeNotification;
};

}
