#include "game/ui/items/perks/PerksRowViewModel.h"

namespace Dustreach::UI {

namespace {

/// Anything that climbs the tree ends in the middle of the last row that it has reached.
float FillOf(int level, int reachedLevel)
{
    if (level == reachedLevel) {
        return PerksRowViewModel::MarkLevel;
    }
    return level < reachedLevel ? 1.0f : 0.0f;
}

}

PerksRowViewModel::PerksRowViewModel(PerksModel& perks, int level)
    : _perks(perks)
    , _level(level)
{
    Refresh();
    perks.PerkUnlocked.Subscribe(this, [this] { Refresh(); });
}

std::string PerksRowViewModel::ProgressValue() const
{
    return PerkOf(PerkTierType::Secondary) && !IsBottom() ? fmt::to_string(_level + 1) : "";
}

PerksRowPathViewModel PerksRowViewModel::Path(PerkTierType tier) const
{
    const int reached = _perks.GetLastUnlockedPerkLevel(tier);
    const int top = static_cast<int>(_perks.PerksByLevel().size()) - 1;
    PerksRowPathViewModel path{PerkOf(tier), FillOf(_level, reached), FillOf(_level, top)};
    if (path.perk) {
        path.sprite = path.perk->GetSprite(reached);
        path.isUnlocked = path.perk->IsUnlocked(reached);
        path.showExclamationSign = tier == PerkTierType::Primary && _perks.CanPerkBeUnlocked(*path.perk, true);
    }
    return path;
}

Ref<Perk> PerksRowViewModel::PerkOf(PerkTierType tier) const
{
    const PerkLevel& perks = _perks.PerksByLevel().at(_level);
    return perks.contains(tier) ? perks.at(tier) : nullptr;
}

void PerksRowViewModel::Refresh()
{
    _waterLevel.SetValue(FillOf(_level, _perks.GetLastUnlockedPerkLevel(PerkTierType::Primary)));
    PathsChanged.Raise();
}

}
