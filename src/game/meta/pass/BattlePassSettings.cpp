/*
 * Turns the battle pass settings, remote and local, into the objects that the season factory and
 * the model read. Describe binds the fields, and AfterRead derives what lookups need: enum values
 * from texts, and positions by tier. GetRequirementIndex places a token count among the summed
 * requirements, and the remote wrapper decides whether there is a pass at all.
 */
#include "game/meta/pass/BattlePassSettings.h"

#include "framework/EnumParseHelper.h"

namespace Dustreach::BattlePass {

namespace {

template <class Entry>
std::map<BattlePassTierType, std::size_t> IndexByTier(const std::vector<Entry>& entries)
{
    std::map<BattlePassTierType, std::size_t> indices;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // For a tier listed twice the first entry wins, as try_emplace leaves an existing key
        // alone. Positions, unlike pointers, still hold in a copy of the settings.
        indices.try_emplace(entries[i].Tier(), i);
    }
    return indices;
}

}

void BattlePassStageSettings::Describe(Fields& fields)
{
    fields.Optional("rewards", rewards);
}

void BattlePassTierRemoteSettings::Describe(Fields& fields)
{
    fields.Add("tier", _tierText);
    fields.Optional("productName", _productNameText);
    fields.Optional("stages", _stages);
}

void BattlePassTierRemoteSettings::AfterRead()
{
    // Names are matched in their own letter case, as the publisher's tools write them.
    _tier = EnumParseHelper::TryParse(_tierText, false, BattlePassTierType::TierOne);
    // An empty text means no product, which the season factory takes as a tier that is owned from
    // the start.
    _productName = _productNameText.empty()
        ? StoreProductName::None
        : EnumParseHelper::TryParse(_productNameText, false, StoreProductName::NoAds);
}

void BattlePassSettings::Describe(Fields& fields)
{
    fields.Optional("rewards", _rewards);
    fields.Optional("durationDays", _durationDays);
    fields.Optional("requirements", _requirements);
    fields.Optional("tiers", _tiers);
    fields.Optional("battlePassAutoShowQuests", _battlePassAutoShowQuests);
}

void BattlePassSettings::AfterRead()
{
    // Needs the tiers' own AfterRead to have run, since that is what sets Tier().
    _tierIndices = IndexByTier(_tiers);
}

const BattlePassTierRemoteSettings* BattlePassSettings::Get(BattlePassTierType tier) const
{
    const auto found = _tierIndices.find(tier);
    if (found == _tierIndices.end()) {
        OrvoLogger::LogError("Settings for battle pass tier {} not found.", EnumName(tier));
        return nullptr;
    }
    return &_tiers[found->second];
}

// Returns the number of reached stages plus one, for a value of 0 or more. With requirements 10,
// 20, 30: 0 gives 1, 10 gives 2, 59 gives 3 and 60 gives 4. The step past the list's size is what
// tells a finished pass from one still on its last stage.
int BattlePassSettings::GetRequirementIndex(int value) const
{
    int threshold = 0;
    for (int k = 0; k < std::ssize(_requirements); ++k) {
        if (value < threshold) {
            return k;
        }
        threshold += _requirements[k];
    }
    return value < threshold ? std::ssize(_requirements) : std::ssize(_requirements) + 1;
}

// Only logs: a tier whose stages and requirements differ in number is still used, and CreateStages
// cuts it to the shorter list.
void BattlePassSettingsValidator::Validate(const BattlePassSettings& settings)
{
    if (settings.DurationDays() <= 0) {
        OrvoLogger::LogError("Battle passes duration is {}", settings.DurationDays());
    }
    const std::size_t requirements = settings.Requirements().size();
    for (const BattlePassTierRemoteSettings& tier : settings.Tiers()) {
        if (tier.Stages().size() != requirements) {
            OrvoLogger::LogError("Battle pass {} has {} stages but {} requirements", EnumName(tier.Tier()),
                tier.Stages().size(), requirements);
        }
        for (const BattlePassStageSettings& stage : tier.Stages()) {
            for (const int id : stage.Rewards()) {
                static_cast<void>(settings.Rewards().Get(id));
            }
        }
    }
}

// The built-in text is parsed only if the first one fails. If both fail, the pass is unavailable
// and the model makes no season.
BattlePassRemoteSettings::BattlePassRemoteSettings()
    : _resourcesPool(PlexoraConfig::Parse<LocationResourcesPool>(&RemoteGameConfig::battlePassResourcesPool))
{
    // The pass can't do without its shape, so a remote text that doesn't parse gives way to the built-in one.
    _isAvailable =
        TryParse::Json(Config().battlePasses, _general) || TryParse::Json(RemoteGameConfig().battlePasses, _general);
}

void BattlePassLocalSettings::Describe(Fields& fields)
{
    fields.Add("name", name);
    fields.Add("sprite", sprite);
}

void BattlePassTierLocalSettings::Describe(Fields& fields)
{
    fields.Add("tier", tier);
    fields.Add("name", name);
}

void BattlePassesLocalSettings::Describe(Fields& fields)
{
    fields.Add("passes", _passes);
    fields.Add("tiers", _tiers);
}

void BattlePassesLocalSettings::AfterRead()
{
    // Not fatal: with no passes, a season has an empty name and no illustration.
    if (_passes.empty()) {
        OrvoLogger::LogError("Local settings for battle passes are empty");
    }
    _tierIndices = IndexByTier(_tiers);
}

const BattlePassTierLocalSettings* BattlePassesLocalSettings::GetTierSettings(BattlePassTierType tier) const
{
    const auto found = _tierIndices.find(tier);
    if (found == _tierIndices.end()) {
        OrvoLogger::LogError("Battle pass tier {} settings not found!", EnumName(tier));
        return nullptr;
    }
    return &_tiers[found->second];
}

}
