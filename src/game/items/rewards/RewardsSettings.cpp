/*
 * Reads four lists of reward settings, one for each kind, and serves them as a single numbered
 * pool. The lists are flattened in a fixed order into pointers to the base type, and lookups walk
 * the result from the front. The pointers lead into the lists themselves, so they hold until the
 * settings are changed or destroyed.
 */
#include "game/items/rewards/RewardsSettings.h"

namespace Dustreach {

void ItemRewardSettings::Describe(Fields& fields)
{
    fields.Add("id", id);
    fields.Add("itemId", itemId);
    fields.Add("amount", amount);
}

void RandomItemsRewardSettings::Describe(Fields& fields)
{
    fields.Add("id", id);
    fields.Add("percent", percent);
}

void RandomItemsOfCategoryRewardSettings::Describe(Fields& fields)
{
    fields.Add("id", id);
    fields.Add("itemCategory", itemCategory);
    fields.Add("amount", amount);
    fields.Optional("filter", filter);
}

void CoinsRewardSettings::Describe(Fields& fields)
{
    fields.Add("id", id);
    fields.Add("minutes", minutes);
}

void RewardsSettings::Describe(Fields& fields)
{
    fields.Optional("items", _items);
    fields.Optional("randomItems", _randomItems);
    fields.Optional("randomItemsOfCategory", _randomItemsOfCategory);
    fields.Optional("coins", _coins);
}

void RewardsSettings::AfterRead() const
{
    for (const RewardSettings* reward : Listed()) {
        // Addresses are compared, not numbers: of two entries numbered 7, `Get` returns the first,
        // so the second differs and is reported.
        if (Get(reward->id) != reward) {
            OrvoLogger::LogError("Duplicate reward with id {} found.", reward->id);
        }
    }
}

const RewardSettings* RewardsSettings::Get(int id) const
{
    const std::vector<const RewardSettings*> rewards = Listed();
    const auto found = std::ranges::find(rewards, id, &RewardSettings::id);
    if (found == rewards.end()) {
        OrvoLogger::LogError("Reward with id {} was not found.", id);
        return nullptr;
    }
    return *found;
}

std::vector<const RewardSettings*> RewardsSettings::AllRewards() const
{
    std::vector<const RewardSettings*> rewards = Listed();
    std::erase_if(rewards, [this](const RewardSettings* reward) { return Get(reward->id) != reward; });
    return rewards;
}

// The order of the calls below settles a clash between kinds: an item reward wins over a coins
// reward with the same number.
std::vector<const RewardSettings*> RewardsSettings::Listed() const
{
    std::vector<const RewardSettings*> rewards;
    const auto append = [&rewards](const auto& list) {
        for (const RewardSettings& reward : list) {
            rewards.push_back(&reward);
        }
    };
    append(_items);
    append(_randomItems);
    append(_randomItemsOfCategory);
    append(_coins);
    return rewards;
}

}
