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

    [[nodiscard]] const std::string& ItemName() const { return _context.piece->NameSingular(); }
    [[nodiscard]] const Ref<EquipmentItemViewModel>& ItemViewModel() const { return _itemViewModel; }
    [[nodiscard]] std::string HeaderText() const { return EnumName(_context.piece->GetRarityGrade().rarity); }
    [[nodiscard]] Asset<Sprite> HeaderBg() const;
    /// Attack for a piece that adds to it, else health.
    [[nodiscard]] Asset<Sprite> StatIcon() const;
    [[nodiscard]] Asset<Sprite> DraftIcon() const;
    [[nodiscard]] const std::string& StatName() const;
    /// One row for each perk that has a rarity to unlock it.
    [[nodiscard]] const std::vector<Ref<PerkViewModel>>& Perks() const { return _perks; }
    [[nodiscard]] std::string_view EquipButtonText() const;

    [[nodiscard]] const IReactiveProperty<std::string>& StatGainValue() const { return _statGainValue; }
    [[nodiscard]] const IReactiveProperty<std::string>& Level() const { return _level; }
    [[nodiscard]] const IReactiveProperty<std::string>& CoinCost() const { return _coinCost; }
    [[nodiscard]] const IReactiveProperty<std::string>& DraftCost() const { return _draftCost; }
    [[nodiscard]] const IReactiveProperty<float>& LevelFill() const { return _levelFill; }
    [[nodiscard]] const IReactiveProperty<bool>& IsMaxed() const { return _isMaxed; }
    [[nodiscard]] const IReactiveProperty<bool>& CanUpgrade() const { return _canUpgrade; }
    [[nodiscard]] const IReactiveProperty<bool>& CanMaxUp() const { return _canMaxUp; }
    [[nodiscard]] const IReactiveProperty<bool>& ShowUpgradeNotification() const { return _showUpgradeNotification; }
    /// Whether what is held pays for the next level, equipped or not.
    [[nodiscard]] const IReactiveProperty<bool>& CanPay() const { return _canPay; }
    /// Set again by every refused upgrade that lacked them, so each refusal is news.
    [[nodiscard]] const IReactiveProperty<bool>& CoinsMissing() const { return _coinsMissing; }
    [[nodiscard]] const IReactiveProperty<bool>& DraftsMissing() const { return _draftsMissing; }

    void HandleCloseButtonClick();
    void HandleEquipButtonClick();
    void HandleUpgradeButtonClick();
    /// Upgrades until the piece is at its last level or an upgrade is refused.
    void HandleMaxUpButtonClick();
    void HandleScrapButtonClick();
    /// Lets go of the piece's cell and the perk rows too, also of those that no view shows.
    void Dispose() override;

private:
    [[nodiscard]] std::vector<Ref<PerkViewModel>> CreatePerks() const;
    [[nodiscard]] const CombatStatSettings& Stat() const;
    /// Pays and raises the level, or says what is missing; false when refused.
    bool TryUpgrade();
    void UpdateData();
    void UpdateLevel();
    [[nodiscard]] EquipmentUpgrade Price() const;
    [[nodiscard]] EquipmentUpgrade Owned() const;

    PieceContext _context;
    EquipmentManager& _equipment;
    ItemId _draft;
    Ref<EquipmentItemViewModel> _itemViewModel;
    std::vector<Ref<PerkViewModel>> _perks;
    ReactiveProperty<std::string> _statGainValue;
    ReactiveProperty<std::string> _level;
    ReactiveProperty<std::string> _coinCost;
    ReactiveProperty<std::string> _draftCost;
    ReactiveProperty<float> _levelFill;
    ReactiveProperty<bool> _isMaxed;
    ReactiveProperty<bool> _canUpgrade;
    ReactiveProperty<bool> _canMaxUp;
    ReactiveProperty<bool> _showUpgradeNotification;
    ReactiveProperty<bool> _canPay;
    ReactiveProperty<bool> _coinsMissing;
    ReactiveProperty<bool> _draftsMissing;
};

}
