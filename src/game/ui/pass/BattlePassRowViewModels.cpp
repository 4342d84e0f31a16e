/*
 * Turns the pass's stages into what a row shows: reward previews, locked, claimed and claimable
 * flags, and progress along the bar. Each item view model holds one stage and recomputes its flags
 * from the pass when progress, a claim, a purchase or a reset is reported. The row view model
 * holds the items of one stage number, finds them by tier and disposes them with itself. A claim
 * goes to the pass, and the flags change only when the pass reports back.
 */
#include "game/ui/pass/BattlePassRowViewModels.h"

#include "game/items/catalogue/IconsCollection.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/items/equipment/RarityGrade.h"
#include "game/models/SettingsModel.h"
#include "game/ui/common/FloatingTextPanel.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"

namespace Dustreach::UI {

namespace {

// Null means that there is nothing to show, and the caller leaves such a reward out.
Ref<IInventoryItemViewModel> PreviewOf(const SettingsModel& settings, ItemTypeAmountPair item)
{
    const ScriptableSettingsCollection& local = settings.Local();
    // A draw that found nothing, or an item that the catalogue lacks, has nothing to show.
    if (item.id == ItemId::Undefined || !local.Items().Find(item.id)) {
        return nullptr;
    }
    switch (local.Items().CategoryOf(item.id)) {
    case ItemCategory::Resource: {
        // A random resource shows its kind rather than the pick, which is drawn again for each location.
        const IconsCollection& icons = local.GetIconsCollection();
        const bool isCraftable = local.Craft().Get(item.id, true) != nullptr;
        return Make<ItemPreviewViewModel>(item.id, item.amount, settings,
            isCraftable ? icons.GenericCraftableResourceIcon() : icons.GenericNotCraftableResourceIcon());
    }
    case ItemCategory::Draft:
        // Drafts are previewed by category, always with the common rarity, so the preview does not
        // tell which draft it is.
        return Make<ItemPreviewViewModel>(ItemCategory::Draft, item.amount, settings, Rarity::Common);
    default: return Make<ItemPreviewViewModel>(item.id, item.amount, settings);
    }
}

}

// The class declares _stageIndex before _stage, so the index is read before the pointer is moved
// from. Members are initialised in declaration order, so swapping the two would break this.
BattlePassRowItemViewModel::BattlePassRowItemViewModel(
    const SettingsModel& settings, BattlePassModel& pass, Ref<BattlePassTierStage> stage, UIModel& ui)
    : _settings(settings)
    , _pass(pass)
    , _ui(ui)
    , _stageIndex(stage->Index())
    , _stage(std::move(stage))
{
    RedrawPreviews();
    Refresh();
    _pass.Reset.Subscribe(this, [this] {
        // The stage is exchanged first, because the previews and the flags are both read from it.
        TakeStageOfNewSeason();
        RedrawPreviews();
        Refresh();
    });
    _pass.StageClaimed.Subscribe(this, [this](const BattlePassTierStage& claimed) {
        // Compared by address: the claimed stage must be the very object held here, which is why a
        // reset has to take the new season's stage.
        if (&claimed == _stage.Get()) {
            Refresh();
        }
    });
    _pass.ProgressChanged.Subscribe(this, &BattlePassRowItemViewModel::Refresh);
    _pass.TierPurchased.Subscribe(this, [this](const BattlePass::BattlePassTier& tier) {
        if (tier.Type() == _stage->TierType()) {
            Refresh();
        }
    });
}

void BattlePassRowItemViewModel::TakeStageOfNewSeason()
{
    const Ref<BattlePass::BattlePassTier> tier = _pass.CurrentBattlePass().GetTier(_stage->TierType());
    // If the new season lacks the tier or the stage, the old stage stays, so _stage is never
    // replaced by null.
    if (const Ref<BattlePassTierStage> stage = tier ? tier->GetStage(_stageIndex) : nullptr) {
        _stage = stage;
    }
}

void BattlePassRowItemViewModel::RedrawPreviews()
{
    ItemCellList previews;
    for (const Ref<Reward>& reward : _stage->Rewards()) {
        const ItemAmounts& items = reward->GetItems();
        if (items.empty()) {
            continue;
        }
        if (items.size() > 1) {
            OrvoLogger::LogError("Battle pass stage rewards have {} items, but UI supports only one.", items.size());
        }
        // Only the first item of a reward is previewed. A reward with two items logs the error and
        // still shows its first.
        if (Ref<IInventoryItemViewModel> preview = PreviewOf(_settings, items.front())) {
            previews.push_back(std::move(preview));
        }
    }
    _previews.SetValue(std::move(previews));
}

bool BattlePassRowItemViewModel::IsTierPurchased() const
{
    const Ref<BattlePass::BattlePassTier> tier = _pass.CurrentBattlePass().GetTier(_stage->TierType());
    // A tier that the season lacks counts as not purchased, which keeps its cell locked.
    return tier && tier->IsPurchased();
}

void BattlePassRowItemViewModel::Refresh()
{
    const bool isPurchased = IsTierPurchased();
    const bool isClaimed = _stage->IsClaimed();
    // Both conditions must hold to unlock: with a requirement of 10, a purchased tier is locked at
    // 9 tokens and open at 10, while one not purchased stays locked at any count.
    const bool isLocked = _pass.Progress() < _stage->TokensRequirement() || !isPurchased;
    _isClaimed.SetValue(isClaimed);
    _isLocked.SetValue(isLocked);
    _isClaimable.SetValue(!isClaimed && !isLocked);
}

void BattlePassRowItemViewModel::HandleClaimButtonClick()
{
    if (!_isDisposed) {
        _pass.Claim(*_stage);
    }
}

void BattlePassRowItemViewModel::HandleHintButtonClick()
{
    if (!_isDisposed && !IsTierPurchased()) {
        ShowFloatingText(_ui, "PURCHASE PASS TO UNLOCK");
    }
}

void BattlePassRowItemViewModel::Dispose()
{
    ViewModel::Dispose();
    _isDisposed = true;
}

float TokenRange::Progress(int tokens) const
{
    // Avoids dividing by zero. For a range of 10 to 20, 15 tokens give 0.5, 25 give 1.5 and 5 give
    // -0.5; for 0 to 0, even 0 tokens give 1.
    if (high == low) {
        return tokens >= high ? 1.0f : 0.0f;
    }
    return static_cast<float>(tokens - low) / static_cast<float>(high - low);
}

BattlePassWindowRowViewModel::BattlePassWindowRowViewModel(BattlePassModel& pass, int index, TokenRange top,
    TokenRange bottom, std::vector<Ref<BattlePassRowItemViewModel>> items)
    : _pass(pass)
    , _top(top)
    , _bottom(bottom)
    , _progressNumber(std::to_string(index + 1))
    , _items(std::move(items))
{
    Refresh();
    _pass.Reset.Subscribe(this, &BattlePassWindowRowViewModel::Refresh);
    _pass.ProgressChanged.Subscribe(this, &BattlePassWindowRowViewModel::Refresh);
}

Ref<BattlePassRowItemViewModel> BattlePassWindowRowViewModel::GetRowItemViewModel(BattlePassTierType tier) const
{
    // Takes the first item of that tier, so a row should hold no more than one for each.
    const auto found = std::ranges::find(_items, tier, &BattlePassRowItemViewModel::TierType);
    return found == _items.end() ? nullptr : *found;
}

void BattlePassWindowRowViewModel::Refresh()
{
    const int tokens = _pass.Progress();
    _topProgress.SetValue(_top.Progress(tokens));
    _bottomProgress.SetValue(_bottom.Progress(tokens));
}

void BattlePassWindowRowViewModel::Dispose()
{
    ViewModel::Dispose();
    for (const Ref<BattlePassRowItemViewModel>& item : _items) {
        item->Dispose();
    }
}

}
