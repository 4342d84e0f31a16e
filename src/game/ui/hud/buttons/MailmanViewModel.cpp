/*
 * Decides when the mailman's button is on the HUD and when it carries a checkmark, and opens the
 * mailman's window on a click. The constructor works out both flags once, then events keep them
 * current: task changes and scene completion drive the visibility, craft events drive the mark.
 * Each update derives its flag afresh from the models, so a repeated event does no harm.
 */
#include "game/ui/hud/buttons/MailmanViewModel.h"

#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/CraftingItem.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/MailmanRemoteSettings.h"
#include "game/ui/mailman/MailmanWindow.h"
#include "ui-core/windows/Strategies.h"

namespace Dustreach::UI {

MailmanViewModel::MailmanViewModel(IModelsHolder& models)
    : _models(models)
    , _session(models.Get<Gameplay::GameplaySessionModel>())
    , _craft(models.Get<CraftModel>())
{
    UpdateVisibility();
    // UpdateCheckmark ignores workshops that are not virtual, so the first pass goes through the
    // virtual ones. With none, the mark keeps its initial value.
    for (const Ref<VirtualWorkshop>& workshop : _craft.VirtualWorkshops()) {
        UpdateCheckmark(workshop->GetWorkshopId());
    }
    _session.CurrentTaskChanged.Subscribe(this, &MailmanViewModel::UpdateVisibility);
    // The story's last task ends a frame before the story does.
    models.Get<GlobalProgressModel>().SceneCompleted.Subscribe(this, &MailmanViewModel::UpdateVisibility);
    _craft.CraftStarted.Subscribe(this, [this](WorkshopId workshop, ItemId) { UpdateCheckmark(workshop); });
    _craft.CraftFinished.Subscribe(this, [this](WorkshopId workshop, ItemId) { UpdateCheckmark(workshop); });
    _craft.CraftedItemsClaimed.Subscribe(this, [this](WorkshopId workshop, ItemId, int) { UpdateCheckmark(workshop); });
}

void MailmanViewModel::HandleShowMapButton()
{
    _models.Get<UIModel>().ShowWindow<MailmanWindow>(this, ShowInHierarchyStrategy::OnTop,
        [this](MailmanWindow& window) { window.Init(Make<MailmanWindowViewModel>(_models)); });
}

void MailmanViewModel::UpdateVisibility()
{
    // Unlike the other buttons, it goes once a location's tasks are done, while the next location loads. After the
    // story's end the player stays in its last town, where the post still brings what was sent for, and the fuel.
    if (_session.CurrentTask()) {
        const int unlockTask = _models.Get<SettingsModel>().Remote().Mailman().TaskToUnlockMailman();
        // Inclusive: with an unlock task of 12, the button is hidden at task 11 and shown from 12
        // on.
        _isVisible.SetValue(_session.CurrentAbsoluteTaskNumber() >= unlockTask);
    } else {
        _isVisible.SetValue(_models.Get<GlobalProgressModel>().CurrentScene() == Scene::GameCompletedScene
            && !_models.Get<ExpeditionsFacadeModel>().IsCurrentlyInExpeditionScene());
    }
}

void MailmanViewModel::UpdateCheckmark(WorkshopId workshop)
{
    const Ref<IWorkshop> changed = _craft.GetWorkshop(workshop);
    // Only virtual workshops count towards the mark, so an event from another one cannot change it
    // and the scan is skipped.
    if (!changed || !changed->IsVirtual()) {
        return;
    }
    const auto isFinishedAtVirtual = [this](const auto& entry) {
        const Ref<IWorkshop> owner = _craft.GetWorkshop(entry.first);
        return owner && owner->IsVirtual() && entry.second && entry.second->IsCrafted();
    };
    // Scans the items of all workshops, not just the changed one: after a claim from one, the mark
    // must stay up while another virtual workshop still holds a finished item.
    _isCheckmarkIconVisible.SetValue(std::ranges::any_of(_craft.GetAllCraftingItems(), isFinishedAtVirtual));
}

}
