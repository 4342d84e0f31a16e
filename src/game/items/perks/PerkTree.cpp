/*
 * Builds the perk tree row by row from the local patterns and the remote numbers. Each tier that
 * has both becomes a branch, which counts the perks it has laid; that count picks the next pattern
 * step and its price. The set of stats already met is shared by the tiers, so the order of laying
 * decides which perk gets a stat's default value.
 */
#include "game/items/perks/PerkTree.h"

#include "game/items/perks/PerksSettingsRemote.h"

namespace Dustreach {

namespace {

/// One tier, as far as it has been laid.
struct Branch {
    PerkTierType tier;
    const PerkTierSettingsRemote* rules;
    std::span<const PerkSettings> pattern;
    int placed = 0;
};

std::vector<Branch> BranchesOf(const PerksSettings& local, const PerksSettingsRemote& remote)
{
    std::vector<Branch> branches;
    for (const PerkTierType tier : EnumValues<PerkTierType>()) {
        const Branch branch{tier, remote.GetForTier(tier), local.GetPerksOfTier(tier)};
        if (branch.rules && !branch.pattern.empty()) {
            branches.push_back(branch);
        }
    }
    return branches;
}

}

std::vector<PerkLevel> BuildPerkTree(const PerksSettings& local, const PerksSettingsRemote& remote)
{
    if (local.GetPerksOfTier(PerkTierType::Primary).empty()) {
        OrvoLogger::LogError("Primary perks count = 0 in the local settings.");
        return {};
    }
    std::vector<Branch> branches = BranchesOf(local, remote);
    // Relies on the primary tier coming first in the enum. Its rules give the tree's height, so
    // nothing can be laid without it.
    if (branches.empty() || branches.front().tier != PerkTierType::Primary) {
        return {};
    }

    std::set<PerkStatType> statsMet;
    const auto nextPerk = [&](Branch& branch, int level) -> Ref<Perk> {
        // Counted even if the perk is then left out, so later ones keep their step and price. With
        // a pattern of 3 steps, the fifth perk has index 4 and takes step 1; from a base of 100
        // rising by 20, it costs 180.
        const int index = branch.placed++;
        const PerkSettings& settings = branch.pattern[index % branch.pattern.size()];
        const PerkStatSettings* texts = local.GetStat(settings.stat);
        const PerkStatSettingsRemote* values = remote.GetForStat(settings.stat);
        if (!texts || !values) {
            return nullptr;
        }
        const bool isFirstOfStat = statsMet.insert(settings.stat).second;
        // The first perk of a stat ignores its count; a later one with a count of 2 and an
        // increase of 0.01 gives 0.02.
        const float delta =
            isFirstOfStat ? values->defaultValue : values->valueIncreasePerLevel * static_cast<float>(settings.count);
        const ResourceSerializable& rise = branch.rules->pricePerLevel;
        return Make<Perk>(settings, *texts,
            Perk::Terms{branch.tier, level, {rise.type, branch.rules->basePrice + index * rise.amount}, delta});
    };

    std::vector<PerkLevel> tree(std::max(branches.front().rules->maxLevel, 0));
    for (int level = 0; level < std::ssize(tree); ++level) {
        for (Branch& branch : branches) {
            if (Ref<Perk> perk = branch.rules->HasPerkAt(level) ? nextPerk(branch, level) : nullptr) {
                tree[level][branch.tier] = std::move(perk);
            }
        }
    }
    return tree;
}

}
