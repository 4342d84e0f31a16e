/*
 * Changes the player's equipment through the holder, announces the changes as events and works out
 * the combat stats of what is worn. Methods such as `EquipItem` and `UpgradeItem` look up the
 * stored piece by GUID, so the stored one changes even when the caller passes another object with
 * that GUID. Equipping, levelling and rarity changes go through `SetDirty`, which marks the id for
 * saving, empties both caches and raises `StatsChanged` before the piece's own event follows.
 * Stats are computed on demand and kept until the next `RefreshStats`.
 */
#include "game/items/equipment/EquipmentManager.h"

#include "game/items/ResourceMovementSource.h"
#include "game/items/catalogue/CombatStatsSettings.h"
#include "game/items/equipment/EquipmentBalanceSettings.h"
#include "game/items/equipment/EquipmentHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/settings/CombatRemoteSettings.h"
#include "game/models/settings/EquipmentRemoteSettings.h"

namespace Dustreach {

namespace Source = ResourceMovementSource;

EquipmentManager::EquipmentManager(EquipmentHolder& holder, const SettingsModel& settings)
    : _holder(holder)
    , _settings(settings)
{
}

// A piece that takes a free slot is equipped before it is announced, so listeners get
// `EquippedItemsChanged` first and `EquipmentCreated` after it.
Ref<IEquipment> EquipmentManager::CreateNewEquipment(
    const std::string& source, ItemId id, Rarity rarity, Grade grade, bool addToInventory)
{
    const Ref<IEquipment> piece = _holder.CreateNewEquipment(id, {rarity, grade}, addToInventory, true);
    if (piece && addToInventory) {
        EquipIfSlotIsFree(*piece);
        AnnounceCreated(piece, source);
    }
    return piece;
}

void EquipmentManager::AddToEquipmentList(const Ref<IEquipment>& piece, const std::string& source)
{
    // A GUID that is stored already ends it here: nothing is worn, marked or announced.
    if (_holder.AddItem(piece.As<Equipment>())) {
        EquipIfSlotIsFree(*piece);
        SetDirty(piece->Id());
        AnnounceCreated(piece, source);
    }
}

// The piece must be stored by now, because `EquipItem` finds it by its GUID.
void EquipmentManager::EquipIfSlotIsFree(const IEquipment& piece)
{
    if (!_holder.GetEquipped(piece.Slot())) {
        EquipItem(piece);
    }
}

// The cached stats may still count a removed piece that was worn. A caller has to follow up with
// something that refreshes them, as a merge does with `SetRarity`.
void EquipmentManager::RemoveEquipment(const IEquipment& piece)
{
    _holder.RemoveEquipment(piece);
}

// The event carries only the piece that is put on; one that it replaces gets no event of its own.
void EquipmentManager::EquipItem(const IEquipment& piece)
{
    if (const Ref<Equipment> stored = _holder.GetEquipment(piece.Guid())) {
        _holder.EquipItem(stored->Guid());
        AnnounceEquipped(stored, Source::EquipmentEquipped);
    }
}

void EquipmentManager::UnEquipItem(const IEquipment& piece)
{
    if (const Ref<Equipment> stored = _holder.GetEquipment(piece.Guid())) {
        _holder.UnEquipItem(stored->Slot());
        AnnounceEquipped(stored, Source::EquipmentUnequipped);
    }
}

bool EquipmentManager::IsEquipped(const IEquipment& piece) const
{
    return _holder.IsEquipped(piece);
}

Ref<IEquipment> EquipmentManager::EquippedIn(EquipmentSlot slot) const
{
    return _holder.GetEquipped(slot);
}

Ref<IEquipment> EquipmentManager::GetItem(const std::string& guid) const
{
    return _holder.GetEquipment(guid);
}

const EquipmentList& EquipmentManager::GetAllEquipment() const
{
    return _holder.GetAllEquipment();
}

EquipmentList EquipmentManager::GetAllEquippedItems() const
{
    return _holder.GetAllEquippedItems();
}

EquipmentList EquipmentManager::GetAllUnEquippedItems() const
{
    return _holder.GetAllUnEquippedItems();
}

EquipmentList EquipmentManager::GetAllEquipmentWithId(ItemId id) const
{
    return _holder.GetAllEquipmentWithId(id);
}

// A missing balance counts as maxed, so that `CanUpgradeItem` and `UpgradeItem` refuse a piece
// whose limit is unknown.
bool EquipmentManager::IsMaxed(const IEquipment& piece) const
{
    const RarityGrade rarityGrade = piece.GetRarityGrade();
    const RarityBalance* balance = _settings.Local().EquipmentBalance().GetBalance(rarityGrade);
    if (!balance) {
        OrvoLogger::LogError("Equipment balance config is null for item {} of rarity {} and grade {}.", piece.Id(),
            rarityGrade.rarity, rarityGrade.grade);
    }
    return !balance || piece.Level() >= balance->maxLevel;
}

bool EquipmentManager::CanUpgradeItem(const IEquipment& piece, int coins, int drafts) const
{
    if (IsMaxed(piece)) {
        return false;
    }
    // Prices are stored by row from 0, and row 0 leads from level 1 to level 2. A piece at level 3
    // pays row 2.
    const EquipmentUpgrade price =
        _settings.Local().EquipmentBalance().Upgrades().GetRequirementForUpgrade(piece.Level() - 1);
    return coins >= price.coins && drafts >= price.drafts;
}

// Takes no payment and doesn't check for one; the limit is the only thing tested here.
void EquipmentManager::UpgradeItem(const IEquipment& piece)
{
    const Ref<Equipment> stored = _holder.GetEquipment(piece.Guid());
    if (stored && !IsMaxed(*stored)) {
        stored->LevelUp();
        // The limit is tested again after the level has risen, to tell the last step from the
        // others. With a limit of 10, going from 8 to 9 is reported as `EquipmentUpgrade` and from
        // 9 to 10 as `EquipmentMaxUp`.
        AnnounceModified(
            stored, ResourceMovementType::Income, IsMaxed(*stored) ? Source::EquipmentMaxUp : Source::EquipmentUpgrade);
    }
}

void EquipmentManager::SetRarity(const IEquipment& piece, RarityGrade rarityGrade)
{
    if (const Ref<Equipment> stored = _holder.GetEquipment(piece.Guid())) {
        stored->SetRarity(rarityGrade);
        AnnounceModified(stored, ResourceMovementType::Income, Source::EquipmentModifiedRarityChanged);
    }
}

// Gives nothing back. A refund has to be worked out beforehand, since the old level is lost here.
void EquipmentManager::LevelDown(const IEquipment& piece)
{
    if (const Ref<Equipment> stored = _holder.GetEquipment(piece.Guid())) {
        stored->SetLevel(1);
        AnnounceModified(stored, ResourceMovementType::Outcome, Source::EquipmentLevelDown);
    }
}

void EquipmentManager::Downgrade(const IEquipment& piece)
{
    if (const Ref<Equipment> stored = _holder.GetEquipment(piece.Guid())) {
        // The rarity stays and only the grade falls back.
        stored->SetRarity({stored->GetRarityGrade().rarity, Grade::GradeI});
        stored->SetLevel(1);
        AnnounceModified(stored, ResourceMovementType::Outcome, Source::EquipmentDowngrade);
    }
}

void EquipmentManager::SetSeen(const IEquipment& piece)
{
    if (const Ref<Equipment> stored = _holder.GetEquipment(piece.Guid())) {
        // Read before `SetSeen`, since the source depends on what the piece was until now.
        const bool wasNew = stored->IsNew();
        stored->SetSeen();
        // Marks the holder directly instead of going through `AnnounceModified`: being seen is
        // saved but changes no stat, so the caches stay and `StatsChanged` is not raised.
        _holder.SetDirty(stored->Id());
        EquipmentModified.Raise(stored, ResourceMovementType::Income,
            wasNew ? Source::EquipmentSeenByUserFirstTime : Source::EquipmentSeenByUser);
    }
}

void EquipmentManager::SetSeenAll()
{
    // Walks a copy, because `GetAllEquipment` refers to the holder's own list and a listener to
    // `EquipmentModified` may add or remove pieces.
    for (const Ref<IEquipment>& piece : EquipmentList(GetAllEquipment())) {
        if (piece->IsNew()) {
            SetSeen(*piece);
        }
    }
}

void EquipmentManager::AnnounceCreated(const Ref<IEquipment>& piece, const std::string& source)
{
    EquipmentCreated.Raise(piece, ResourceMovementType::Income, source);
    EquipmentListChanged.Raise();
}

void EquipmentManager::AnnounceModified(
    const Ref<IEquipment>& piece, ResourceMovementType direction, const std::string& source)
{
    // Comes before the event, so that a listener that asks for stats gets new ones.
    SetDirty(piece->Id());
    EquipmentModified.Raise(piece, direction, source);
}

void EquipmentManager::AnnounceEquipped(const Ref<IEquipment>& piece, const std::string& source)
{
    SetDirty(piece->Id());
    // The direction is `Income` for taking off as well; only the source tells the two apart.
    EquippedItemsChanged.Raise(piece, ResourceMovementType::Income, source);
    EquipmentListChanged.Raise();
}

void EquipmentManager::SetDirty(ItemId id)
{
    _holder.SetDirty(id);
    RefreshStats();
}

void EquipmentManager::RefreshStats()
{
    // Both caches are emptied before the event, or its listeners would read the old values and
    // show them.
    _cachedStats.clear();
    _cachedPerkPoints.clear();
    StatsChanged.Raise();
}

void EquipmentManager::RequestUpdate()
{
    RefreshStats();
    EquipmentListChanged.Raise();
}

int EquipmentManager::GetCombatStatValue(CombatStat stat) const
{
    const auto cached = _cachedStats.find(stat);
    // `CombatPower` comes back here for its two parts and caches them too. The 0 for an
    // unsupported stat is also kept, so its error is logged once between refreshes.
    return cached != _cachedStats.end() ? cached->second : _cachedStats[stat] = CalculateStat(stat);
}

int EquipmentManager::CalculateStat(CombatStat stat) const
{
    switch (stat) {
    case CombatStat::Attack: return SumOfWorn(stat);
    case CombatStat::Hp: {
        // The perk raises the base health along with that of the pieces: a base of 100, 50 from
        // pieces and 10 perk points give 150 * 1.1 = 165.
        const float life = _settings.Remote().Combat().BaseCharacterHealth() + static_cast<float>(SumOfWorn(stat));
        return RoundToInt(life * GetPerkBonusValue(EquipmentPerk::HpIncrease));
    }
    case CombatStat::CombatPower: {
        const EquipmentRemoteSettings& weights = _settings.Remote().Equipment();
        // Built on the finished, rounded stats, so health perks count here as well. With weights
        // of 0.5 and 2, 200 health and 30 attack give 100 + 60 = 160.
        return RoundToInt(weights.CpPerHp() * static_cast<float>(GetCombatStatValue(CombatStat::Hp))
            + weights.CpPerAtk() * static_cast<float>(GetCombatStatValue(CombatStat::Attack)));
    }
    }
    OrvoLogger::LogError("Cant calculate {}", stat);
    return 0;
}

int EquipmentManager::SumOfWorn(CombatStat stat) const
{
    const bool isAttack = stat == CombatStat::Attack;
    int sum = 0;
    for (const Ref<IEquipment>& piece : GetAllEquippedItems()) {
        const RarityBalance* balance = _settings.Local().EquipmentBalance().GetBalance(piece->GetRarityGrade());
        // A piece adds to attack or to health, never to both. One without a balance adds nothing.
        if (balance && piece->IsAtkEquipment() == isAttack) {
            sum += isAttack ? balance->AtkAt(piece->Level()) : balance->HpAt(piece->Level());
        }
    }
    return sum;
}

// 20 points give 1.2, or 0.8 for `FireRateIncrease`. Without points the result is 1, which changes
// nothing.
float EquipmentManager::GetPerkBonusValue(EquipmentPerk perk) const
{
    if (!_cachedPerkPoints.contains(perk)) {
        _cachedPerkPoints[perk] = SumPerkPoints(perk);
    }
    const float share = static_cast<float>(_cachedPerkPoints[perk]) / 100.0f;
    return perk == EquipmentPerk::FireRateIncrease ? 1.0f - share : 1.0f + share;
}

int EquipmentManager::SumPerkPoints(EquipmentPerk perk) const
{
    const std::vector<Rarity>& perkRarities = _settings.Local().CombatStats().PerkRarities();
    int points = 0;
    for (const Ref<IEquipment>& piece : GetAllEquippedItems()) {
        const std::vector<EquipmentPerk>& perks = piece->Perks();
        if (perks.size() != perkRarities.size()) {
            OrvoLogger::LogError("Rarity and perk count do not match!");
        }
        // Perks and unlocking rarities are matched by position. The shorter list sets the end, so
        // a mismatch is logged but never read past.
        for (std::size_t place = 0; place < std::min(perks.size(), perkRarities.size()); ++place) {
            // A perk is worth what the rarity that unlocks it gives, however rare the piece has become since.
            const RarityBalance* balance = _settings.Local().EquipmentBalance().GetBalance({perkRarities[place]});
            // Perks the piece is not yet rare enough for are skipped: if its two perks unlock at
            // `Uncommon` and `Epic`, a `Rare` piece counts the first alone.
            if (balance && perks[place] == perk && piece->GetRarityGrade().rarity >= perkRarities[place]) {
                points += balance->GetPerkBonus(perk);
            }
        }
    }
    return points;
}

}
