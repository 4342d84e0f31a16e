/*
 * Shows the main tool on the HUD together with its damage booster and the state of its upgrade.
 * The view model reads the current tool, booster and batch once in its constructor, and events
 * keep them up to date afterwards. Batch events switch between the running and the completed
 * state, while the time left is recomputed on each frame of a running upgrade. Both paths share
 * _craftingTool, and the running flag tells the frame handler that it may be dereferenced. The
 * view only binds the resulting values and forwards the skip click.
 */
#include "game/ui/crafting/hud/CurrentToolView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/CraftingItem.h"
#include "game/items/crafting/WorkshopId.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/ui/PartBinder.h"
#include "game/ui/crafting/WorkshopAccess.h"
#include "game/ui/crafting/parts/ProgressView.h"
#include "game/ui/crafting/skip/SkipTimeWindow.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

using namespace Gameplay;

CurrentToolViewModel::CurrentToolViewModel(IModelsHolder& models)
    : _models(models)
{
    // Takes in a batch that was started before this widget existed, since the subscriptions below
    // tell only of later changes.
    UpdateCraftingState();
    auto& gathering = models.Get<CharacterGatheringModel>();
    OnCurrentToolChanged(gathering.GetMainTool());
    auto& boosters = models.Get<BoostersModel>();
    // Seeded by a query for the same reason; after this, the booster event is what changes the
    // flag.
    _isBoostActive.SetValue(boosters.IsBoosterActive(BoosterType::ToolDamage));

    gathering.CurrentToolChanged.Subscribe(this, &CurrentToolViewModel::OnCurrentToolChanged);
    // The HUD's list shows the other workshops.
    SubscribeToBatch(models.Get<CraftModel>(), WorkshopId::Chimney, this, [this] { UpdateCraftingState(); });
    models.Get<TimeModel>().FrameTick.Subscribe(this, [this](int) {
        // The flag is true only when a batch was found and is not yet crafted, so this test also
        // protects the dereference in UpdateProgress.
        if (_isUpgradingStateVisible.Value()) {
            UpdateProgress();
        }
    });
    models.Get<InventoryModel>().ItemChanged.Subscribe(this, [this](auto&&...) { OnInventoryItemChanged(); });
    boosters.BoosterStateChange.Subscribe(this, &CurrentToolViewModel::OnBoosterStateChanged);
}

void CurrentToolViewModel::HandleSkipTimeClick()
{
    ShowSkipCraftTimeWindow(_models, WorkshopId::Chimney);
}

void CurrentToolViewModel::Dispose()
{
    ViewModel::Dispose();
    DisposeRequirements();
}

/// The time left and the fill follow at the next frame.
void CurrentToolViewModel::UpdateCraftingState()
{
    DisposeRequirements();
    // Fetched again at each change of the batch, so the pointer and the flags below always
    // describe the same state.
    _craftingTool = _models.Get<CraftModel>().GetCraftingItem(WorkshopId::Chimney);
    _isUpgradingNotStartedStateVisible.SetValue(false);
    // After a claim there may be no batch left; both upgrade states are then switched off and the
    // tool alone remains.
    if (!_craftingTool) {
        _isUpgradingStateVisible.SetValue(false);
        _isUpgradingCompleteStateVisible.SetValue(false);
        _isGetResourcesButtonVisible.SetValue(false);
        return;
    }
    // Both flags come from IsCrafted, so with a batch exactly one of the two states ends up
    // visible.
    _isUpgradingStateVisible.SetValue(!_craftingTool->IsCrafted());
    _isUpgradingCompleteStateVisible.SetValue(_craftingTool->IsCrafted());
}

void CurrentToolViewModel::UpdateProgress()
{
    // Needs a non-null _craftingTool, which the caller ensures. The result says whether skipping
    // is offered, while the fill and the time text are supplied through the two properties passed
    // in.
    _isSkipTimeVisible.SetValue(ShowTimeLeft(
        _models.Get<TimeModel>(), _models.Get<SettingsModel>(), *_craftingTool, _upgradeProgress, _timeLeft));
}

void CurrentToolViewModel::OnCurrentToolChanged(const Ref<IGatheringTool>& tool)
{
    // The tool that stands for bare hands hides the widget. The icon and the level keep their
    // former values, which is harmless because a later tool sets both again.
    if (tool->Id() == ItemId::GatheringToolT0L0) {
        _isVisible.SetValue(false);
        return;
    }
    _isVisible.SetValue(true);
    _currentToolIcon.SetValue(tool->Icon());
    // A tool of level 3 reads "LVL 3".
    _currentLevelText.SetValue(fmt::format("LVL {}", tool->Level()));
}

void CurrentToolViewModel::OnBoosterStateChanged(BoosterType type, bool isActive)
{
    // The event covers other boosters too, and those must not switch this glow.
    if (type == BoosterType::ToolDamage) {
        _isBoostActive.SetValue(isActive);
    }
}

void CurrentToolViewModel::OnInventoryItemChanged()
{
    if (_isVisible.Value() && _isUpgradingNotStartedStateVisible.Value()) {
        _isGetResourcesButtonVisible.SetValue(false);
    }
}

void CurrentToolViewModel::DisposeRequirements()
{
    for (const auto& requirement : _upgradeRequirementsViewModels.Value()) {
        requirement->Dispose();
    }
}

void CurrentToolView::Describe(Fields& fields)
{
    fields.Add("skipButton", _skipButton);
    fields.Add("upgradingState", _upgradingState);
    fields.Add("upgradingCompleteState", _upgradingCompleteState);
    fields.Add("currentToolIcon", _currentToolIcon);
    fields.Add("currentLevelLabel", _currentLevelLabel);
    fields.Add("timeLeftLabel", _timeLeftLabel);
    fields.Add("timeLeftProgressImage", _timeLeftProgressImage);
    fields.Add("boostGlow", _boostGlow);
    fields.Add("skipTimeDescription", _skipTimeDescription);
}

void CurrentToolView::OnCreate()
{
    _skipButton->OnClick.Subscribe(this, [this] { _viewModel->HandleSkipTimeClick(); });
}

void CurrentToolView::Init(Ref<CurrentToolViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // Has to come first: it fills _viewModel, from which every binding below reads.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    // Bound to the view's own host, so bare hands hide the upgrade display along with the tool.
    bind.Active(_viewModel->IsVisible(), Host());
    bind.Active(_viewModel->IsUpgradingStateVisible(), *_upgradingState);
    bind.Active(_viewModel->IsUpgradingCompleteStateVisible(), *_upgradingCompleteState);
    observer.Subscribe(
        _viewModel->CurrentToolIcon(), this, [this](const Asset<Sprite>& icon) { _currentToolIcon->SetSprite(icon); });
    bind.Label(_viewModel->CurrentLevelText(), *_currentLevelLabel);
    bind.Label(_viewModel->TimeLeft(), *_timeLeftLabel);
    bind.Fill(_viewModel->UpgradeProgress(), *_timeLeftProgressImage);
    bind.Active(_viewModel->IsBoostActive(), *_boostGlow);
    // The button and its description follow one property and so appear and vanish together.
    bind.Active(_viewModel->IsSkipTimeVisible(), _skipButton->Host());
    bind.Active(_viewModel->IsSkipTimeVisible(), *_skipTimeDescription);
}

}
