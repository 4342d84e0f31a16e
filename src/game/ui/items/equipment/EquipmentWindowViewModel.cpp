/*
 * Works out what the card of one piece shows and carries out its buttons. UpdateData derives the
 * level, cost and notification properties from the piece and the inventory; it runs at
 * construction and again when the piece, the coins or a draft change. Both upgrade buttons go
 * through TryUpgrade, which takes the payment, raises the level and leaves the two missing flags
 * to tell why it refused. The price follows from the piece's current level, so it has to be read
 * before an upgrade.
 */
#include "game/ui/items/equipment/EquipmentWindowViewModel.h"

#include "audio/Sounds.h"
#include "framework/NumberFormats.h"
#include "framework/StringExtensions.h"
#include "game/items/InventoryModel.h"
#include "game/items/ItemIdHelper.h"
#include "game/items/ResourceMovementSource.h"
#include "game/items/catalogue/CombatStatsSettings.h"
#include "game/items/catalogue/ItemBackgroundSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/equipment/EquipmentBalanceSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/common/FloatingTextPanel.h"
#include "game/ui/items/equipment/EquipmentWindow.h"
#include "game/ui/items/equipment/RecycleWindow.h"

namespace Dustreach::UI {

namespace {

constexpr std::string_view ShortColor = "#FF4D2C";

// Owned 50 against a price of 80 colours the part before the slash; owned 80 is enough and stays
// plain. Only the owned amount is shortened, while the price is written in full.
std::string CostText(int owned, int required)
{
    const std::string amount = ToKiloString(owned);
    return fmt::format("{}/{}", owned < required ? AddColor(amount, ShortColor) : amount, required);
}

}

// The parameter has been moved from by the time the other members are built, so they read
// _context. That relies on _context being declared first in the class.
EquipmentWindowViewModel::EquipmentWindowViewModel(PieceContext context)
    : _context(std::move(context))
    , _equipment(_context.inventory.GetEquipmentManager())
    , _draft(ItemIdHelper::GetDraftIdForSlot(_context.piece->Slot(), _context.settings.Local().Items().Drafts()))
    , _itemViewModel(
          Make<EquipmentItemViewModel>(_context.piece, _context.inventory, _context.settings, false, nullptr, true))
{
    // The events only tell of later changes, so the properties get their first values here.
    UpdateData();
    _perks = CreatePerks();
    // Only what the card shows: this piece, the purse's coins and the drafts.
    _equipment.EquipmentModified.Subscribe(
        this, [this](const Ref<IEquipment>& piece, ResourceMovementType, const std::string&) {
            if (piece->Guid() == _context.piece->Guid()) {
                UpdateData();
            }
        });
    _context.inventory.ItemChanged.Subscribe(this, [this](ItemId id, int, const std::string&) {
        // Any draft counts, not just the one for this slot. For another slot's draft the refresh
        // arrives at the same values.
        if (id == ItemId::Coins || _context.settings.Local().Items().CategoryOf(id) == ItemCategory::Draft) {
            UpdateData();
        }
    });
}

Asset<Sprite> EquipmentWindowViewModel::HeaderBg() const
{
    return _context.settings.Local().ItemBackground().GetRarityHeaderSprite(_context.piece->GetRarityGrade().rarity);
}

Asset<Sprite> EquipmentWindowViewModel::StatIcon() const
{
    return Stat().icon.Get();
}

const std::string& EquipmentWindowViewModel::StatName() const
{
    return Stat().label;
}

Asset<Sprite> EquipmentWindowViewModel::DraftIcon() const
{
    return _context.settings.Local().ItemBackground().GetSlotSprite(_context.piece->Slot());
}

// Both stats must be present in the settings, since the result is used without a fallback.
const CombatStatSettings& EquipmentWindowViewModel::Stat() const
{
    const CombatStat stat = _context.piece->IsAtkEquipment() ? CombatStat::Attack : CombatStat::Hp;
    return *_context.settings.Local().CombatStats().GetCombatStat(stat);
}

std::string_view EquipmentWindowViewModel::EquipButtonText() const
{
    return _equipment.IsEquipped(*_context.piece) ? "UNEQUIP" : "EQUIP";
}

// Perks and rarities are paired by position. When the counts differ, an error is logged and the
// shorter list decides: five perks with four rarities give four rows, and the fifth perk isn't
// shown.
std::vector<Ref<PerkViewModel>> EquipmentWindowViewModel::CreatePerks() const
{
    const std::vector<Rarity>& rarities = _context.settings.Local().CombatStats().PerkRarities();
    const std::vector<EquipmentPerk>& perks = _context.piece->Perks();
    if (perks.size() != rarities.size()) {
        OrvoLogger::LogError("Perk count and rarity count for perks do not match!");
    }
    std::vector<Ref<PerkViewModel>> rows;
    for (std::size_t index = 0; index < std::min(perks.size(), rarities.size()); ++index) {
        rows.push_back(Make<PerkViewModel>(perks[index], rarities[index], _context));
    }
    return rows;
}

void EquipmentWindowViewModel::HandleCloseButtonClick()
{
    _context.ui.HideWindow<EquipmentWindow>();
}

void EquipmentWindowViewModel::HandleEquipButtonClick()
{
    if (_equipment.IsEquipped(*_context.piece)) {
        _equipment.UnEquipItem(*_context.piece);
        Sounds::Play(&Sounds::equipmentUnEquip);
    } else {
        _equipment.EquipItem(*_context.piece);
        Sounds::Play(&Sounds::equipmentEquip);
    }
    // Closing in both cases also spares the button text an update, as it is read only when the
    // card opens.
    HandleCloseButtonClick();
}

// A maxed piece is left alone without a sound or message. Otherwise a refused attempt has just set
// the missing flags, and the message is chosen from them.
void EquipmentWindowViewModel::HandleUpgradeButtonClick()
{
    if (!_isMaxed.Value() && !TryUpgrade()) {
        // The first of the two prices that is short: the coins, else the drafts.
        const ItemId missing = _coinsMissing.Value() ? ItemId::Coins : _draft;
        ShowNotEnough(_context.ui, _context.inventory.Get(missing)->NamePlural());
    }
}

// The local level counts along with the successful upgrades. At level 3 of 10 with means for two,
// the piece reaches 5; the third attempt is refused, which sets the missing flags and plays the
// fail sound, but shows no message as the single upgrade does. Without a balance entry the current
// level counts as the last, so nothing is tried.
void EquipmentWindowViewModel::HandleMaxUpButtonClick()
{
    const RarityBalance* balance =
        _context.settings.Local().EquipmentBalance().GetBalance(_context.piece->GetRarityGrade());
    const int maxLevel = balance ? balance->maxLevel : _context.piece->Level();
    int level = _context.piece->Level();
    while (level < maxLevel && TryUpgrade()) {
        ++level;
    }
}

// For a piece below its last level, which both callers check first, because Price looks up the
// next upgrade even when the attempt is refused.
bool EquipmentWindowViewModel::TryUpgrade()
{
    // Both are read before anything changes: paying lowers what is owned, and the new level has
    // another price.
    const EquipmentUpgrade owned = Owned();
    const EquipmentUpgrade price = Price();
    // Clearing the flags first makes a repeated refusal a change from false to true again;
    // otherwise the second one would leave the value as it was and the price might not pulse.
    _coinsMissing.SetValue(false);
    _draftsMissing.SetValue(false);
    if (_equipment.CanUpgradeItem(*_context.piece, owned.coins, owned.drafts)) {
        // Payment comes before the new level, with coins and drafts taken in one call and only
        // after the check above has passed.
        _context.inventory.RemoveAll(
            {{ItemId::Coins, price.coins}, {_draft, price.drafts}}, ResourceMovementSource::EquipmentUpgrade);
        _equipment.UpgradeItem(*_context.piece);
        Sounds::Play(&Sounds::equipmentUpgradeSuccess);
        return true;
    }
    _coinsMissing.SetValue(owned.coins < price.coins);
    _draftsMissing.SetValue(owned.drafts < price.drafts);
    Sounds::Play(&Sounds::equipmentUpgradeFail);
    return false;
}

// The card is hidden before the recycle window opens. That window's view model gets the same
// context and so works on the same piece.
void EquipmentWindowViewModel::HandleScrapButtonClick()
{
    HandleCloseButtonClick();
    _context.ui.ShowWindow<RecycleWindow>(this, ShowInHierarchyStrategy::OnTop,
        [this](RecycleWindow& window) { window.Init(Make<RecycleWindowViewModel>(_context)); });
}

void EquipmentWindowViewModel::Dispose()
{
    _itemViewModel->Dispose();
    for (const auto& perk : _perks) {
        perk->Dispose();
    }
    ViewModel::Dispose();
}

void EquipmentWindowViewModel::UpdateData()
{
    const IEquipment& piece = *_context.piece;
    const EquipmentUpgrade owned = Owned();
    // Must be set before the rest, since UpdateLevel and the cost texts below depend on it.
    _isMaxed.SetValue(_equipment.IsMaxed(piece));
    _canUpgrade.SetValue(!_isMaxed.Value());
    _canMaxUp.SetValue(_canUpgrade.Value());
    UpdateLevel();
    // A maxed piece has no next price to look up, so the old texts stay; the card hides them.
    if (!_isMaxed.Value()) {
        _coinCost.SetValue(CostText(owned.coins, Price().coins));
        _draftCost.SetValue(CostText(owned.drafts, Price().drafts));
    }
    _canPay.SetValue(_equipment.CanUpgradeItem(piece, owned.coins, owned.drafts));
    // The badge is for worn pieces only. A piece in the bag that could be paid for has CanPay true
    // but no badge.
    _showUpgradeNotification.SetValue(_equipment.IsEquipped(piece) && _canPay.Value());
}

// Level 3 of 10 gives the text 3/10 and a fill of 0.3. Without a balance entry the level stands in
// for the maximum, which gives 3/3, a full bar and MAXED. The gain is looked up at the current
// level, so it belongs to the next upgrade.
void EquipmentWindowViewModel::UpdateLevel()
{
    const IEquipment& piece = *_context.piece;
    const int level = piece.Level();
    const RarityBalance* balance = _context.settings.Local().EquipmentBalance().GetBalance(piece.GetRarityGrade());
    const int maxLevel = balance ? balance->maxLevel : level;
    _level.SetValue(fmt::format("{}/{}", level, maxLevel));
    _levelFill.SetValue(static_cast<float>(level) / static_cast<float>(maxLevel));
    if (!balance || _isMaxed.Value()) {
        _statGainValue.SetValue("MAXED");
    } else {
        _statGainValue.SetValue(
            fmt::format("+{}", piece.IsAtkEquipment() ? balance->AtkAt(level) : balance->HpAt(level)));
    }
}

// Levels count from 1 and the upgrade requirements from 0: a level 1 piece asks for entry 0, a
// level 4 piece for entry 3.
EquipmentUpgrade EquipmentWindowViewModel::Price() const
{
    return _context.settings.Local().EquipmentBalance().Upgrades().GetRequirementForUpgrade(
        _context.piece->Level() - 1);
}

EquipmentUpgrade EquipmentWindowViewModel::Owned() const
{
    return {.coins = _context.inventory.AmountOf(ItemId::Coins), .drafts = _context.inventory.AmountOf(_draft)};
}

}
