/*
 * Builds seasons and turns them back into saved text. BattlePassFactory joins the remote tiers
 * with their local names, the store's purchases and, for a saved season, the claimed stage
 * indices; both public overloads end in the same Create. The resulting tree of season, tiers and
 * stages is then changed in place: claims and purchases set flags, and UpdateRewards passes down
 * from the season to the stages. Serialize keeps only the number, the reset time and what is
 * bought or claimed, so names, prices, thresholds and rewards are taken afresh from the settings
 * and the store on the next load.
 */
#include "game/meta/pass/BattlePass.h"

#include "game/models/SettingsModel.h"
#include "game/shop/StoreModel.h"

namespace Dustreach::BattlePass {

// The factory is kept by reference because UpdateRewards needs it again later, so it must outlive
// the stage.
BattlePassTierStage::BattlePassTierStage(BattlePassTierType tier, std::vector<int> rewardIds,
    const RewardsFactory& factory, int index, int tokensRequirement, bool isClaimed)
    : _rewardIds(std::move(rewardIds))
    , _factory(factory)
    , _index(index)
    , _tokensRequirement(tokensRequirement)
    , _isClaimed(isClaimed)
    , _tierType(tier)
{
    UpdateRewards();
}

void BattlePassTierStage::UpdateRewards()
{
    // Replaces the whole list from the same ids; the claimed flag isn't touched.
    _rewards = _factory.CreateRewards(_rewardIds);
}

BattlePassTier::BattlePassTier(BattlePassTierType type, std::vector<Ref<BattlePassTierStage>> stages, bool isPurchased,
    std::string name, std::string price, StoreProductName product)
    : _stages(std::move(stages))
    , _type(type)
    , _isPurchased(isPurchased)
    , _name(std::move(name))
    , _price(std::move(price))
    , _product(product)
{
}

Ref<BattlePassTierStage> BattlePassTier::GetStage(int index) const
{
    if (index < 0 || index >= std::ssize(_stages)) {
        OrvoLogger::LogError("Stage with index {} not found in battle pass tier {}!", index, EnumName(_type));
        return nullptr;
    }
    return _stages[index];
}

void BattlePassTier::UpdateRewards()
{
    for (const Ref<BattlePassTierStage>& stage : _stages) {
        stage->UpdateRewards();
    }
}

void BattlePassTierItemsPair::Describe(Fields& fields)
{
    fields.Optional("_tier", tier);
    fields.Optional("_items", items);
}

void BattlePassSerializable::Describe(Fields& fields)
{
    // These names are the keys of the stored text, so a renamed one no longer matches what players
    // have already saved.
    fields.Optional("_number", number);
    fields.Optional("_resetTime", resetTime);
    fields.Optional("_purchasedTiers", purchasedTiers);
    fields.Optional("_claimedItems", claimedItems);
}

BattlePass::BattlePass(const BattlePassSettings& remote, const BattlePassesLocalSettings& local, int number,
    DateTime resetTime, std::vector<Ref<BattlePassTier>> tiers)
    : _remote(remote)
    , _local(local)
    , _number(number)
    , _resetTime(resetTime)
    , _tiers(std::move(tiers))
{
}

const BattlePassLocalSettings* BattlePass::Pass() const
{
    const auto& passes = _local.Passes();
    // With 3 passes, season 4 shows pass 1 (4 % 3). The check for an empty list also keeps the
    // modulo from dividing by zero.
    return passes.empty() ? nullptr : &passes[static_cast<std::size_t>(_number) % passes.size()];
}

std::string BattlePass::Name() const
{
    const BattlePassLocalSettings* pass = Pass();
    return pass ? pass->Name() : std::string();
}

Asset<Sprite> BattlePass::Illustration() const
{
    const BattlePassLocalSettings* pass = Pass();
    return pass ? pass->GetSprite() : nullptr;
}

Ref<BattlePassTier> BattlePass::GetTier(BattlePassTierType type) const
{
    const auto found = std::ranges::find(_tiers, type, &BattlePassTier::Type);
    return found == _tiers.end() ? nullptr : *found;
}

bool BattlePass::IsClaimed(BattlePassTierType tier, int stageIndex) const
{
    const Ref<BattlePassTier> found = GetTier(tier);
    // Checks the range here rather than through GetStage, so a tier or stage that the season lacks
    // is simply unclaimed, with no error logged.
    if (!found || stageIndex < 0 || stageIndex >= std::ssize(found->Stages())) {
        return false;
    }
    return found->Stages()[stageIndex]->IsClaimed();
}

void BattlePass::UpdateRewards()
{
    for (const Ref<BattlePassTier>& tier : _tiers) {
        tier->UpdateRewards();
    }
}

std::string BattlePass::Serialize() const
{
    BattlePassSerializable saved{.number = _number, .resetTime = ToUnixTimeStamp(_resetTime)};
    for (const Ref<BattlePassTier>& tier : _tiers) {
        if (tier->IsPurchased()) {
            saved.purchasedTiers.push_back(static_cast<int>(tier->Type()));
        }
        // Added for a tier without claims too, with an empty item list.
        BattlePassTierItemsPair& claimed = saved.claimedItems.emplace_back();
        claimed.tier = static_cast<int>(tier->Type());
        for (const Ref<BattlePassTierStage>& stage : tier->Stages()) {
            if (stage->IsClaimed()) {
                claimed.items.push_back(stage->Index());
            }
        }
    }
    return ToJsonText(saved);
}

BattlePassFactory::BattlePassFactory(
    const SettingsModel& settings, const StoreModel& store, const RewardsFactory& rewards)
    : _settings(settings)
    , _store(store)
    , _rewards(rewards)
{
}

Ref<BattlePass> BattlePassFactory::CreateBattlePass(int number, DateTime resetTime) const
{
    return Create(number, resetTime, nullptr);
}

Ref<BattlePass> BattlePassFactory::CreateBattlePass(const BattlePassSerializable& saved) const
{
    return Create(saved.number, ToDateTime(saved.resetTime), &saved);
}

Ref<BattlePass> BattlePassFactory::Create(int number, DateTime resetTime, const BattlePassSerializable* saved) const
{
    const BattlePassSettings& remote = _settings.Remote().BattlePass().General();
    const BattlePassesLocalSettings& local = _settings.Local().BattlePasses();
    std::vector<Ref<BattlePassTier>> tiers;
    for (const BattlePassTierRemoteSettings& settings : remote.Tiers()) {
        const BattlePassTierType type = settings.Tier();
        const BattlePassTierLocalSettings* names = local.GetTierSettings(type);
        // A tier without its title, or listed twice, is left out: the window then hides its cells.
        if (!names || std::ranges::find(tiers, type, &BattlePassTier::Type) != tiers.end()) {
            continue;
        }
        const StoreProductName product = settings.ProductName();
        const bool hasProduct = product != StoreProductName::None;
        std::vector<int> claimed;
        if (saved) {
            // Matched by the tier's number, not by position, so reordering the remote tiers keeps
            // the claims. A new season has no `saved`, which leaves `claimed` empty.
            const auto entry =
                std::ranges::find(saved->claimedItems, static_cast<int>(type), &BattlePassTierItemsPair::tier);
            if (entry != saved->claimedItems.end()) {
                claimed = entry->items;
            }
        }
        // A tier without a product counts as purchased from the start and has an empty price. For
        // the others the store is asked now, so its state must be up to date before a season is
        // made.
        tiers.push_back(Make<BattlePassTier>(type, CreateStages(settings, claimed),
            !hasProduct || _store.HasAlreadyPurchased(product), names->Name(),
            hasProduct ? _store.GetPrice(product) : std::string(), product));
    }
    return Make<BattlePass>(remote, local, number, resetTime, std::move(tiers));
}

std::vector<Ref<BattlePassTierStage>> BattlePassFactory::CreateStages(
    const BattlePassTierRemoteSettings& tier, const std::vector<int>& claimed) const
{
    const std::vector<int>& requirements = _settings.Remote().BattlePass().General().Requirements();
    // The shorter list decides: 5 stages with 3 requirements give 3 stages.
    const std::size_t count = std::min(tier.Stages().size(), requirements.size());
    std::vector<Ref<BattlePassTierStage>> stages;
    int threshold = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Requirements are steps and thresholds are running totals: 10, 20, 30 become 10, 30, 60.
        threshold += requirements[i];
        const int index = static_cast<int>(i);
        // A saved index beyond the last stage matches nothing here, and so is missing from the
        // next save.
        stages.push_back(Make<BattlePassTierStage>(tier.Tier(), tier.Stages()[i].Rewards(), _rewards, index, threshold,
            std::ranges::count(claimed, index) > 0));
    }
    return stages;
}

}
