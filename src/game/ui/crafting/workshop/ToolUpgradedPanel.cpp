/*
 * Presents a finished tool upgrade and closes itself after a short time. The view model takes the
 * main tool as the new one, finds the tool one level below for comparison, and puts an empty
 * window over the forge. The panel first shows the old icon, then swaps in the new one. Once the
 * panel is fully shown a hide time is set, and the frame tick checks it until both the empty
 * window and the panel are hidden.
 */
#include "game/ui/crafting/workshop/ToolUpgradedPanel.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "game/gameplay/SessionClock.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/items/catalogue/ItemSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "ui-core/windows/Strategies.h"
#include "ui-core/windows/UIOwner.h"
#include "ui-core/windows/WorldObjectWindow.h"

namespace Dustreach::UI {

using namespace Gameplay;

namespace {

// Counted from Init: the swap starts after 0.7 s and ends at about 1.05 s, within the 2 s for
// which the fully shown panel stays.
constexpr float SwapDelay = 0.7f;
constexpr float SwapSeconds = 0.35f;

/// Written as a hit's number is, whole, so that the panel and the hits agree.
std::string TotalDamage(const auto& tool)
{
    // Summed before rounding: three hits of 1.4 give 4.2 and so "4", where rounding each first
    // would give "3".
    const float total = tool.GetDamage(GatheringDamage::Regular) + tool.GetDamage(GatheringDamage::Strong)
        + tool.GetDamage(GatheringDamage::UltraStrong);
    return fmt::to_string(RoundToInt(total));
}

}

ToolUpgradedPanelViewModel::ToolUpgradedPanelViewModel(IModelsHolder& models, UIOwner& forge)
    : _ui(models.Get<UIModel>())
    , _forge(forge)
{
    const ItemsSettings& items = models.Get<SettingsModel>().Local().Items();
    const auto tool = models.Get<CharacterGatheringModel>().GetMainTool();
    _toolIcon = items.IconOf(tool->Id());
    _levelText = fmt::format("LVL {}", tool->Level());
    _newDamage = TotalDamage(*tool);
    // For a tool of level 4 this looks for level 3. If there is none, the old icon stays empty and
    // the old damage reads "0".
    const auto previous =
        std::ranges::find(items.GatheringTools(), tool->Level() - 1, &GatheringToolItemSettings::level);
    const bool hasPrevious = previous != items.GatheringTools().end();
    _previousToolIcon = hasPrevious ? previous->icon.Get() : nullptr;
    _previousDamage = hasPrevious ? TotalDamage(*previous) : "0";

    // The empty window takes the forge's place until HideIfDue removes it, so the two calls belong
    // together.
    _ui.ShowWorldObjectWindow<EmptyWorldObjectWindow>(this, forge, ShowInHierarchyStrategy::HideAllCut);
    // Subscribed from the start, though ticks do nothing until HandleShowCompleted has set a time.
    models.Get<TimeModel>().FrameTick.Subscribe(this, &ToolUpgradedPanelViewModel::HideIfDue);
}

void ToolUpgradedPanelViewModel::HandleShowCompleted()
{
    // A second call moves the hide time later, counting the full delay again.
    _hideTime = SessionClock::Now() + HideDelay;
}

void ToolUpgradedPanelViewModel::HideIfDue()
{
    // Shown at 10.0, the panel is due at 12.0: a tick at 11.9 returns here, one at exactly 12.0
    // goes on.
    if (!_hideTime || *_hideTime > SessionClock::Now()) {
        return;
    }
    // Cleared first, so later ticks don't hide a second time.
    _hideTime.reset();
    // The forge may be gone by now; the panel is hidden all the same.
    if (_forge) {
        _ui.HideWorldObjectWindow<EmptyWorldObjectWindow>(*_forge, HideInHierarchyStrategy::Default);
    }
    _ui.HideUnderlyingPanel<ToolUpgradedPanel>();
}

void ToolUpgradedPanel::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("toolIcon", _toolIcon);
    fields.Add("levelLabel", _levelLabel);
    fields.Add("previousDamageLabel", _previousDamageLabel);
    fields.Add("newDamageLabel", _newDamageLabel);
}

void ToolUpgradedPanel::Init(Ref<ToolUpgradedPanelViewModel> viewModel)
{
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _toolIcon->SetSprite(_viewModel->PreviousToolIcon());
    _levelLabel->SetText(_viewModel->LevelText());
    _previousDamageLabel->SetText(_viewModel->PreviousDamage());
    _newDamageLabel->SetText(_viewModel->NewDamage());
    CallAfter(this, SwapDelay, [this] { ShowNewToolSprite(); });
    // If the panel was fully visible before Init, OnShowingCompleted ran without a view model and
    // started no countdown, so it is started here.
    if (IsFullyVisible()) {
        _viewModel->HandleShowCompleted();
    }
}

void ToolUpgradedPanel::OnShowingCompleted()
{
    UIEntity::OnShowingCompleted();
    // Showing can complete before Init has supplied the view model; Init then catches up.
    if (_viewModel) {
        _viewModel->HandleShowCompleted();
    }
}

void ToolUpgradedPanel::ShowNewToolSprite()
{
    _toolIcon->SetSprite(_viewModel->ToolIcon());
    // Grows from nothing to full size; OutBack overshoots slightly before it settles.
    Tweens::Scale(this, _toolIcon->Host(), 1.0f, SwapSeconds).From(0.0f).Eased(Ease::OutBack);
}

}
