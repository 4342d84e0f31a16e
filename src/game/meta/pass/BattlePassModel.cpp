/*
 * Runs the battle pass from load to save. The data class turns the stored JSON into a season
 * through the factory; after that a check on the seconds tick replaces a season that has ended,
 * while inventory and store events report progress and purchases. Claims go through Grant, which
 * applies the rewards and collects them in `_grantedRewards`; SaveClaims and ShowRewardsWindow
 * then read that list, so it must be cleared before a new round of grants. All of them work on the
 * one season in `_data.current`.
 */
#include "game/meta/pass/BattlePassModel.h"

#include "game/flow/ScenesModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/ResourceMovementSource.h"
#include "game/meta/statistics/DailyStatistics.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/shop/StoreModel.h"
#include "game/ui/common/RewardsWindow.h"
#include "game/ui/common/RewardsWindowViewModel.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "game/ui/pass/BattlePassWindow.h"

namespace Dustreach::BattlePass {

namespace {

constexpr const char* CurrentBattlePassKey = "CurrentBattlePass";

}

BattlePassModelData::BattlePassModelData(const BattlePassFactory& factory)
    : ModelDataBase(DataGroup::BattlePassModel)
    , _factory(factory)
{
    AddKey(CurrentBattlePassKey);
}

void BattlePassModelData::DataLoaded(const SavedValues& values)
{
    // Cleared first, so that an empty or unreadable text leaves no season instead of the previous
    // one; TryResetBattlePass then starts season 0.
    current = nullptr;
    const std::string text = GetString(values, CurrentBattlePassKey);
    if (text.empty()) {
        return;
    }
    const std::optional<Json> json = Json::Parse(text);
    if (!json) {
        OrvoLogger::LogError("Json {} parsing failed.", text);
        return;
    }
    if (!json->IsObject()) {
        return;
    }
    BattlePassSerializable saved;
    FromJson(*json, saved);
    current = _factory.CreateBattlePass(saved);
}

void BattlePassModelData::PrepareUpdatesToSave()
{
    // While there is no season, as when the pass is unavailable, no update is added for the key.
    if (current) {
        AddUpdate(CurrentBattlePassKey, current->Serialize());
    }
}

// The order of the members in the class matters: the rewards factory, the season factory and the
// data are built in turn, each from the one before, and members are initialised in the order of
// their declaration.
BattlePassModel::BattlePassModel(UIModel& ui, SettingsModel& settings, InventoryModel& inventory, ScenesModel& scenes,
    TimeModel& time, StoreModel& store, FlyingResourcesFacadeModel& flyingResources, IStatisticsStorage& statistics)
    : _ui(ui)
    , _settings(settings)
    , _inventory(inventory)
    , _time(time)
    , _store(store)
    , _flyingResources(flyingResources)
    , _rewardsFactory(std::make_unique<RewardsFactory>(inventory, scenes, settings, statistics,
          settings.Remote().BattlePass().General().Rewards(), settings.Remote().BattlePass().ResourcesPool()))
    , _factory(std::make_unique<BattlePassFactory>(settings, store, *_rewardsFactory))
    , _data(*_factory)
{
}

const BattlePassSettings& BattlePassModel::Settings() const
{
    return _settings.Remote().BattlePass().General();
}

int BattlePassModel::Progress() const
{
    return _inventory.AmountOf(TokenId);
}

void BattlePassModel::OnDataLoaded()
{
    // Leaves before the subscriptions below, so loading with the pass off doesn't start the tick
    // that would make a season.
    if (!_settings.Remote().BattlePass().IsAvailable()) {
        _data.current = nullptr;
        return;
    }
    const bool isReload = std::exchange(_hasLoaded, true);
    // No real season matches -1, as numbers start at 0. If TryResetBattlePass makes a season, the
    // number changes and Reset is raised there, so the comparison below keeps it from being raised
    // twice.
    const int seasonBefore = _data.current ? _data.current->Number() : -1;
    TryResetBattlePass();
    // Data read again in place (a restored cloud save) holds new seasons' objects too.
    if (isReload && _data.current && _data.current->Number() == seasonBefore) {
        Reset.Raise();
    }
    _time.SecondsTick.Subscribe(this, [this](int) { TryResetBattlePass(); });
    _inventory.ItemChanged.Subscribe(this, [this](ItemId id, int, const std::string&) { OnItemChanged(id); });
    _store.PurchaseCompleted.Subscribe(this, &BattlePassModel::OnPurchaseCompleted);
}

void BattlePassModel::Dispose()
{
    _time.SecondsTick.Unsubscribe(this);
    _inventory.ItemChanged.Unsubscribe(this);
    _store.PurchaseCompleted.Unsubscribe(this);
}

void BattlePassModel::TryResetBattlePass()
{
    const DateTime now = TimeModel::CurrentTimeUtc();
    const Ref<BattlePass>& current = _data.current;
    if (current && now < current->ResetTime()) {
        return;
    }
    _inventory.Remove(TokenId, _inventory.AmountOf(TokenId), ResourceMovementSource::BattlePassReset);
    // Must come before CreateBattlePass, which asks the store whether the tiers' products are
    // bought.
    for (const BattlePassTierRemoteSettings& tier : Settings().Tiers()) {
        _store.ResetFirstTimePurchase(tier.ProductName());
    }
    // A season counts from the end of the last one, so a player away for long catches up one season a check.
    const DateTime resetTime = (current ? current->ResetTime() : now) + std::chrono::days(Settings().DurationDays());
    // Like the reset time, read before `_data.current` is replaced, since `current` refers to that
    // same member. With 30-day seasons, if season 4 ended on day 100 and today is day 135, this
    // makes season 5 ending on day 130, and the next check makes season 6 ending on day 160.
    const int number = current ? current->Number() + 1 : 0;
    _data.current = _factory->CreateBattlePass(number, resetTime);
    // Saved together, so that a crash can't give back the tokens or the paid tiers of the season that ended.
    _data.Save();
    _store.SaveableData().Save();
    _inventory.SaveableData().Save();
    Reset.Raise();
}

void BattlePassModel::OnItemChanged(ItemId id)
{
    if (id == TokenId) {
        ProgressChanged.Raise(Progress());
    }
}

void BattlePassModel::Claim(const BattlePassTierStage& stage)
{
    const BattlePass& season = CurrentBattlePass();
    if (season.IsClaimed(stage.TierType(), stage.Index())) {
        OrvoLogger::LogError("An attempt to claim battle pass item which is already claimed: {}, {}",
            EnumName(stage.TierType()), stage.Index());
        return;
    }
    const BattlePassTierRemoteSettings* settings = Settings().Get(stage.TierType());
    if (!settings || stage.Index() >= std::ssize(settings->Stages())) {
        return;
    }
    // The caller's stage may belong to a season object that has since been replaced, so it only
    // names a tier and an index; the current season's own stage is the one granted.
    const Ref<BattlePassTier> tier = season.GetTier(stage.TierType());
    const Ref<BattlePassTierStage> own = tier ? tier->GetStage(stage.Index()) : nullptr;
    if (!own) {
        return;
    }
    _grantedRewards.clear();
    Grant(*own);
    SaveClaims();
    ShowRewardsWindow();
    StageClaimed.Raise(*own);
}

bool BattlePassModel::TryClaimAll()
{
    // GetRequirementIndex gives one more than the number of reached stages. With requirements 10,
    // 20, 30 and 30 tokens it returns 3, so `reached` is 2 and stages 0 and 1 qualify.
    const int reached = Settings().GetRequirementIndex(Progress()) - 1;
    _grantedRewards.clear();
    int claimed = 0;
    // Held, since a listener may begin another season.
    const Ref<BattlePass> season = _data.current;
    for (const Ref<BattlePassTier>& tier : season->Tiers()) {
        if (!tier->IsPurchased()) {
            continue;
        }
        for (const Ref<BattlePassTierStage>& stage : tier->Stages()) {
            if (stage->Index() >= reached) {
                break;
            }
            if (stage->IsClaimed()) {
                continue;
            }
            Grant(*stage);
            StageClaimed.Raise(*stage);
            ++claimed;
        }
    }
    // One save and one window serve the whole batch. With nothing claimed, the pass data is still
    // saved but no window opens.
    SaveClaims();
    ShowRewardsWindow();
    return claimed > 0;
}

void BattlePassModel::SaveClaims()
{
    _data.Save();
    // With the claim, so that a crash can't leave a stage claimed and its rewards unpaid.
    if (!_grantedRewards.empty()) {
        _inventory.SaveableData().Save();
    }
}

// Doesn't check whether the stage is already claimed, so callers must. The source ends with the
// season, tier and stage numbers, which keeps the grants of different stages apart.
void BattlePassModel::Grant(BattlePassTierStage& stage)
{
    const std::string source = fmt::format("{}_{}_{}_{}", ResourceMovementSource::BattlePassReward,
        CurrentBattlePass().Number(), static_cast<int>(stage.TierType()), stage.Index());
    for (const Ref<Reward>& reward : stage.Rewards()) {
        reward->Apply(source);
        _grantedRewards.push_back(reward);
    }
    stage.Claim();
}

void BattlePassModel::ShowRewardsWindow()
{
    const UI::BattlePassWindow* window = _ui.GetWindow<UI::BattlePassWindow>();
    // The flight's destination comes from the pass window, so without that window nothing is
    // shown; the rewards have been applied by then all the same.
    if (!window || _grantedRewards.empty()) {
        return;
    }
    // The list is captured by copy, since the next claim clears `_grantedRewards`.
    _ui.ShowWindow<UI::RewardsWindow>(this, ShowInHierarchyStrategy::OnTop,
        [this, backpack = window->DynamicResourcesFlightDestination(), rewards = _grantedRewards](
            UI::RewardsWindow& rewardsWindow) {
            rewardsWindow.Init(Make<UI::RewardsWindowViewModel>(_ui, _settings, _flyingResources, backpack, rewards,
                UI::RewardsWindowViewModel::DestinationSelectionStrategy::BackpackOnly));
        });
}

void BattlePassModel::BuyTier(BattlePassTierType tier, std::function<void(bool)> callback)
{
    if (_tierInPurchase != BattlePassTierType::None) {
        OrvoLogger::LogError(
            "An attempt to purchase battle pass tier {}, while a tier {} purchase is already in progress",
            EnumName(tier), EnumName(_tierInPurchase));
        if (callback) {
            callback(false);
        }
        return;
    }
    const Ref<BattlePassTier> bought = CurrentBattlePass().GetTier(tier);
    if (!bought) {
        if (callback) {
            callback(false);
        }
        return;
    }
    // Both are set before the store is called, so that an answer given at once finds them. The
    // tier is marked as purchased in OnPurchaseCompleted, not by this callback.
    _tierInPurchase = tier;
    _purchaseCallback = std::move(callback);
    _store.BuyProduct(bought->GetStoreProductName(), [this](bool wasPurchased) { TierPurchaseCallback(wasPurchased); });
}

void BattlePassModel::TierPurchaseCallback(bool wasPurchased)
{
    // The tier and the callback are cleared before the callback runs, so it can start another
    // purchase itself.
    _tierInPurchase = BattlePassTierType::None;
    if (auto callback = std::exchange(_purchaseCallback, {})) {
        callback(wasPurchased);
    }
}

void BattlePassModel::OnPurchaseCompleted(const StoreProduct& product)
{
    if (product.category != StoreProductCategory::BattlePass || !_data.current) {
        return;
    }
    for (const Ref<BattlePassTier>& tier : _data.current->Tiers()) {
        if (tier->GetStoreProductName() == product.name) {
            tier->SetIsPurchased(true);
            TierPurchased.Raise(*tier);
            return;
        }
    }
}

// Thresholds are running totals, so the first one above the progress ends a tier's scan, as does
// its first unclaimed stage. With thresholds 10, 30, 60 and 35 tokens, a tier with stage 0 claimed
// offers 1 and a tier with no claims offers 0, so the result is 0.
int BattlePassModel::GetLowestUnclaimedStageIndex() const
{
    const int progress = Progress();
    int lowest = -1;
    for (const Ref<BattlePassTier>& tier : CurrentBattlePass().Tiers()) {
        if (!tier->IsPurchased()) {
            continue;
        }
        for (const Ref<BattlePassTierStage>& stage : tier->Stages()) {
            if (stage->TokensRequirement() > progress) {
                break;
            }
            if (!stage->IsClaimed()) {
                if (lowest == -1 || stage->Index() < lowest) {
                    lowest = stage->Index();
                }
                break;
            }
        }
    }
    return lowest;
}

void BattlePassModel::UpdateRewards()
{
    if (_data.current) {
        _data.current->UpdateRewards();
    }
}

}
