/*
 * Works out what each row, line and icon of the perk tree shows from the last unlocked level of a
 * tier. A row owns one path view model per tier, and a path owns an icon's view model when its
 * tier has a perk on that level. Each of the three subscribes to PerkUnlocked and recomputes its
 * values, so Dispose has to run down the same chain to end the subscriptions.
 */
#include "game/ui/items/perks/PerksRowViewModel.h"

#include "audio/Sounds.h"

namespace Dustreach::UI {

namespace {

int TopLevelOf(const PerksModel& perks)
{
    return static_cast<int>(perks.PerksByLevel().size()) - 1;
}

Ref<Perk> PerkOfTier(const PerkLevel& perksByTier, PerkTierType tier)
{
    const auto found = perksByTier.find(tier);
    return found != perksByTier.end() ? found->second : nullptr;
}

}

PerkItemViewModel::PerkItemViewModel(PerksModel& perks, Ref<Perk> perk)
    : _perksModel(perks)
    , _perk(std::move(perk))
{
    const int reached = perks.GetLastUnlockedPerkLevel(_perk->Tier());
    _perkSprite.SetValue(_perk->GetSprite(reached));
    _isUnlocked.SetValue(_perk->IsUnlocked(reached));
    RefreshExclamationSign();
    perks.PerkUnlocked.Subscribe(this, &PerkItemViewModel::HandlePerkUnlocked);
}

// Runs in each icon for each unlock. Only the icon of the bought perk changes its sprite and tick,
// but the badge is refreshed in all, since one purchase can make another perk available.
void PerkItemViewModel::HandlePerkUnlocked(const Ref<Perk>& unlocked)
{
    if (unlocked == _perk) {
        _perkSprite.SetValue(_perk->GetSprite(_perksModel.GetLastUnlockedPerkLevel(_perk->Tier())));
        _isUnlocked.SetValue(true);
    }
    // Every icon asks for the sound; the effect's own spacing lets one through.
    Sounds::Play(&Sounds::perkUnlocked);
    RefreshExclamationSign();
}

void PerkItemViewModel::RefreshExclamationSign()
{
    _showExclamationSign.SetValue(
        _perk->Tier() == PerkTierType::Primary && _perksModel.CanPerkBeUnlocked(*_perk, true));
}

PerksRowPathViewModel::PerksRowPathViewModel(PerksModel& perks, PerkTierType tier, int level, Ref<Perk> perk)
    : _perk(std::move(perk))
    , _tier(tier)
    , _level(level)
    , _perksModel(perks)
    , _progressBackground(level == TopLevelOf(perks) ? PerksRowViewModel::MarkLevel : 1.0f)
{
    if (_perk) {
        _perkViewModel = Make<PerkItemViewModel>(perks, _perk);
    }
    _progress.SetValue(ComputeProgress());
    perks.PerkUnlocked.Subscribe(this, [this] { _progress.SetValue(ComputeProgress()); });
}

float PerksRowPathViewModel::ComputeProgress() const
{
    const int reached = _perksModel.GetLastUnlockedPerkLevel(_tier);
    if (!_perk) {
        return _level < reached ? 1.0f : 0.0f;
    }
    if (!_perk->IsUnlocked(reached)) {
        return 0.0f;
    }
    const Ref<Perk> next = _perksModel.GetNextPerkOfSameTier(*_perk);
    return next && next->IsUnlocked(reached) ? 1.0f : PerksRowViewModel::MarkLevel;
}

void PerksRowPathViewModel::Dispose()
{
    EndSubscriptions();
    if (_perkViewModel) {
        _perkViewModel->Dispose();
    }
}

// _progressValue reads _isProgressVisible, so that field must stay declared before it. Level 4
// with a secondary perk shows "5".
PerksRowViewModel::PerksRowViewModel(PerksModel& perks, int level, const PerkLevel& perksByTier)
    : _perksModel(perks)
    , _isProgressVisible(PerkOfTier(perksByTier, PerkTierType::Secondary) && level != 0)
    , _progressValue(_isProgressVisible ? fmt::format("{0}", level + 1) : "")
    , _level(level)
    , _showBottomDecoration(level == 0)
    , _showTopDecoration(level == TopLevelOf(perks))
{
    for (const PerkTierType tier : PerksModel::AllTierTypes()) {
        _pathViewModels.push_back(Make<PerksRowPathViewModel>(perks, tier, level, PerkOfTier(perksByTier, tier)));
    }
    _waterLevel.SetValue(ComputeWaterLevel());
    perks.PerkUnlocked.Subscribe(this, [this] {
        // The view reads this flag while SetValue notifies it; a row bound later finds it false
        // and shows its level without animation.
        _animateWaterLevel = true;
        _waterLevel.SetValue(ComputeWaterLevel());
        _animateWaterLevel = false;
    });
}

float PerksRowViewModel::ComputeWaterLevel() const
{
    const int reached = _perksModel.GetLastUnlockedPerkLevel(PerkTierType::Primary);
    if (_level == reached) {
        return MarkLevel;
    }
    return _level < reached ? 1.0f : 0.0f;
}

void PerksRowViewModel::Dispose()
{
    EndSubscriptions();
    for (const Ref<PerksRowPathViewModel>& path : _pathViewModels) {
        path->Dispose();
    }
}

}
