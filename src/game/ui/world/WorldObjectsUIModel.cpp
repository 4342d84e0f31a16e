/*
 * Decides which window appears over which place in the world. It reacts to the character starting
 * or ending an interaction, to a change of task and to the tool cap being reached, finds out what
 * kind of place is involved and shows or hides the matching window there. It keeps no list of open
 * windows but asks the UI model, so a repeated request for a window usually changes nothing. On
 * construction it also reopens windows for workshops and buildings that are already busy or
 * touched, since no new signal would announce those.
 */
#include "game/ui/world/WorldObjectsUIModel.h"

#include "game/bridges/PlexoraModel.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/scavenge/ScavengeModel.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/flow/scenes/IInteractable.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/camera/GameplayCameras.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/character/CharacterInteractionModel.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/gameplay/tasks/BigObjective.h"
#include "game/gameplay/tasks/Task.h"
#include "game/items/catalogue/ItemSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/CrafterNPC.h"
#include "game/items/crafting/Workshop.h"
#include "game/items/crafting/WorkshopId.h"
#include "game/items/tools/GatheringToolsSettings.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/GeneralRemoteSettings.h"
#include "game/ui/crafting/crafter/CrafterGoWindow.h"
#include "game/ui/crafting/workshop/CraftWorldObjectWindow.h"
#include "game/ui/crafting/workshop/ToolUpgradeWorldObjectWindow.h"
#include "game/ui/expeditions/ExpeditionGoWindows.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "game/ui/mailman/MailmanWindow.h"
#include "game/ui/scavenge/ScavengeWindow.h"
#include "game/ui/world/ApplyItemsGoWindow.h"
#include "game/ui/world/ComingSoonGoWindow.h"
#include "game/ui/world/DestroyTaskGoWindow.h"
#include "game/ui/world/TaskWorldObjectWindow.h"
#include "game/ui/world/UpgradeObjectGoWindow.h"
#include "game/world/destructibles/DestructibleObject.h"
#include "game/world/props/ExpeditionEntrance.h"
#include "game/world/upgradables/UpgradableBlocker.h"
#include "game/world/upgradables/UpgradableObject.h"
#include "game/world/upgradables/UpgradableObjectData.h"
#include "game/world/upgradables/UpgradableObjectsModel.h"
#include "ui-core/windows/UIOwner.h"

namespace Dustreach::Gameplay {

using namespace UI;

namespace {

/// From the hero's feet to the top of the hat, in metres.
constexpr float HeroHeight = 2.0f;

/// Null unless the task asks for a window over its target.
UIOwner* DestroyTargetOf(const Task* task)
{
    const auto* settings = task ? task->SettingsAs<DestroyObjectTaskSettings>() : nullptr;
    if (!settings || !settings->showDestroyTaskWindow) {
        return nullptr;
    }
    // A target that isn't in the scene gives null, just like a task that wants no window. Callers
    // can't tell the two apart and don't need to.
    const auto* target = SceneObjectsRegistry::GetTaskObject<DestructibleObject>(settings->objectId);
    return target ? target->GetUIOwner() : nullptr;
}

}

// Opens a window of type T unless the owner is null or already has one. In the second case init is
// dropped, so the open window keeps its view model and the one built inside init is never made. T
// has to be named at the call, because it can't be deduced from a lambda.
template <class T>
void WorldObjectsUIModel::Show(UIOwner* owner, std::function<void(T&)> init)
{
    if (owner && !_ui.WorldObjectHasWindow<T>(*owner)) {
        _ui.ShowWorldObjectWindow<T>(this, *owner, std::move(init));
    }
}

// Accepts null so that callers can pass on GetUIOwner or DestroyTargetOf without a check of their
// own.
template <class T>
void WorldObjectsUIModel::Hide(UIOwner* owner)
{
    if (owner) {
        _ui.HideWorldObjectWindow<T>(*owner);
    }
}

WorldObjectsUIModel::WorldObjectsUIModel(IModelsHolder& models)
    : _models(models)
    , _ui(models.Get<UIModel>())
{
    const GameplaySceneContext& context = GameplaySceneContext::Of(models.Get<ScenesModel>());
    // The camera and the character to keep clear of are set before anything below can open a
    // window.
    _ui.InjectCameraForWorldObjectsUI(&context.Cameras()->Main());
    // A scene may have no character, and then there is nothing to keep clear of.
    if (context.GetCharacter()) {
        _ui.KeepWorldObjectsUIClearOf(&context.GetCharacter()->Host(), HeroHeight);
    }
    auto& interaction = models.Get<CharacterInteractionModel>();
    interaction.InteractionStarted.Subscribe(this, &WorldObjectsUIModel::OnInteractionStarted);
    interaction.InteractionEnded.Subscribe(this, &WorldObjectsUIModel::OnInteractionEnded);
    models.Get<CharacterGatheringModel>().ToolCapForLocationReached.Subscribe(
        this, &WorldObjectsUIModel::OnToolMaxLevelReached);
    auto& session = models.Get<GameplaySessionModel>();
    // Called by hand for the task that is already current, as the signal reports later changes
    // alone. The null previous task makes the hiding step do nothing.
    OnCurrentTaskChanged(nullptr, session.CurrentTask());
    session.CurrentTaskChanged.Subscribe(
        this, [this](Task& previous, Task* current) { OnCurrentTaskChanged(&previous, current); });
    // Comes last, when the camera is set and the subscriptions are in place.
    RestoreWindows();
}

// Replays OnInteractionStarted for places that deserve a window right away, so restored windows go
// through the same checks and choices as new ones.
void WorldObjectsUIModel::RestoreWindows()
{
    const auto touched = _models.Get<CharacterInteractionModel>().ObjectsUnderInteraction();
    const auto restore = [&](IInteractable& place, bool isBusy) {
        // Either reason is enough: a running job shows its window with nobody near, and a touched
        // place shows it even when idle. A place with both is still passed on once.
        if (isBusy || std::ranges::count(touched, &place) > 0) {
            OnInteractionStarted(place);
        }
    };
    for (Workshop* workshop : SceneObjectsRegistry::GetAllConfigurable<Workshop>()) {
        // A workshop is busy when the craft model has a crafting item under its id.
        restore(*workshop, static_cast<bool>(_models.Get<CraftModel>().GetCraftingItem(workshop->GetWorkshopId())));
    }
    for (UpgradableObject* building : SceneObjectsRegistry::GetAllConfigurable<UpgradableObject>()) {
        // Buildings without data are skipped, even if touched, because the window would have
        // nothing to show.
        if (const auto* data = _models.Get<UpgradableObjectsModel>().GetUpgradableObject(building->Id())) {
            // Upgraded is included because the result still waits to be claimed.
            restore(*building,
                data->State() == UpgradableObjectState::Upgrading || data->State() == UpgradableObjectState::Upgraded);
        }
    }
}

// Tests for one kind of place after another, and the first match decides. A new kind of
// interactable needs a branch here, and one in OnInteractionEnded too if its window should close
// when the character leaves.
void WorldObjectsUIModel::OnInteractionStarted(IInteractable& interactable)
{
    // This applies to restored places as well, so a busy one that isn't interactable gets no
    // window.
    if (!interactable.IsInteractable()) {
        return;
    }
    if (auto* building = dynamic_cast<UpgradableObject*>(&interactable)) {
        ShowBuilding(*building);
    } else if (auto* workshop = dynamic_cast<Workshop*>(&interactable)) {
        ShowWorkshop(*workshop);
    } else if (const auto* giver = dynamic_cast<BigObjective*>(&interactable)) {
        ShowTaskGiver(*giver);
    } else if (const auto* entrance = dynamic_cast<ExpeditionEntrance*>(&interactable)) {
        // Alien mines and expeditions share one entrance class and one window; the trigger id
        // picks the tab. It is worked out here and copied into the lambda.
        const ExpeditionsTab tab = entrance->GetTriggerId() == TriggerId::AlienMinesEnter ? ExpeditionsTab::AlienMines
                                                                                          : ExpeditionsTab::Expedition;
        Show<ExpeditionEntranceGoWindow>(entrance->GetUIOwner(), [this, tab](auto& window) {
            window.Init(Make<ExpeditionEntranceGoWindowViewModel>(
                _models.Get<UIFacadeModel>(), _models.Get<ExpeditionsFacadeModel>(), tab));
        });
    } else if (const auto* exit = dynamic_cast<ExpeditionExit*>(&interactable)) {
        Show<ExpeditionExitGoWindow>(exit->GetUIOwner(), [this](auto& window) {
            window.Init(Make<ExpeditionExitGoWindowViewModel>(_models.Get<ExpeditionsFacadeModel>()));
        });
    } else if (const auto* crafter = dynamic_cast<CrafterNPC*>(&interactable)) {
        // The crafter, the mailman and the scavenge companion use the same window type and differ
        // in the view model they give it. The lambda keeps a raw pointer, so the crafter has to be
        // alive when the window is initialised.
        Show<CrafterGoWindow>(crafter->GetUIOwner(), [this, crafter](auto& window) {
            window.Init(
                Make<CrafterGoWindowViewModel>(*crafter, _models.Get<CraftModel>(), _models.Get<UIFacadeModel>()));
        });
    } else if (const auto* mailman = dynamic_cast<MailmanCompanion*>(&interactable)) {
        Show<CrafterGoWindow>(
            mailman->GetUIOwner(), [this](auto& window) { window.Init(Make<MailmanGoWindowViewModel>(_models)); });
    } else if (const auto* hunter = dynamic_cast<ScavengeCompanion*>(&interactable)) {
        Show<CrafterGoWindow>(hunter->GetUIOwner(), [this](auto& window) {
            window.Init(Make<ScavengeGoWindowViewModel>(
                _models.Get<UIFacadeModel>(), _models.Get<ScavengeModel>(), _models.Get<SettingsModel>()));
        });
    } else if (const auto* marker = dynamic_cast<ComingSoonTrigger*>(&interactable)) {
        // Asked for every time: a second request replaces the window that is up.
        if (UIOwner* owner = marker->GetUIOwner()) {
            _ui.ShowWorldObjectWindow<ComingSoonGoWindow>(this, *owner, [this](auto& window) {
                window.Init(
                    Make<ComingSoonGoWindowViewModel>(_models.Get<PlexoraModel>(), _models.Get<SettingsModel>()));
            });
        }
    }
}

// Closes the windows of places that are of interest only while the character is there. Buildings
// and workshops have no branch, so their windows stay up when an interaction ends. IsInteractable
// isn't asked, so a place that has stopped being interactable still loses its window.
void WorldObjectsUIModel::OnInteractionEnded(IInteractable& interactable)
{
    if (const auto* giver = dynamic_cast<BigObjective*>(&interactable)) {
        Hide<TaskWorldObjectWindow>(giver->GetUIOwner());
    } else if (const auto* entrance = dynamic_cast<ExpeditionEntrance*>(&interactable)) {
        Hide<ExpeditionEntranceGoWindow>(entrance->GetUIOwner());
    } else if (const auto* exit = dynamic_cast<ExpeditionExit*>(&interactable)) {
        Hide<ExpeditionExitGoWindow>(exit->GetUIOwner());
    } else if (const auto* crafter = dynamic_cast<CrafterNPC*>(&interactable)) {
        Hide<CrafterGoWindow>(crafter->GetUIOwner());
    } else if (const auto* mailman = dynamic_cast<MailmanCompanion*>(&interactable)) {
        Hide<CrafterGoWindow>(mailman->GetUIOwner());
    } else if (const auto* hunter = dynamic_cast<ScavengeCompanion*>(&interactable)) {
        Hide<CrafterGoWindow>(hunter->GetUIOwner());
    } else if (const auto* marker = dynamic_cast<ComingSoonTrigger*>(&interactable)) {
        Hide<ComingSoonGoWindow>(marker->GetUIOwner());
    }
}

void WorldObjectsUIModel::OnCurrentTaskChanged(const Task* previous, const Task* current)
{
    // The remote setting works as a switch: zero or a negative value turns these windows off for
    // every task.
    if (_models.Get<SettingsModel>().Remote().General().ShowDestroyTaskWindows() <= 0) {
        return;
    }
    if (UIOwner* target = DestroyTargetOf(current)) {
        // The current task can be dereferenced here, because DestroyTargetOf gives an owner for a
        // non-null task alone.
        ShowDestroyTask(*current, *target);
    }
    Hide<DestroyTaskGoWindow>(DestroyTargetOf(previous));
}

void WorldObjectsUIModel::OnToolMaxLevelReached()
{
    // The tool window is opened over the Chimney workshop and no other, so this is the one place
    // to close it. Scenes without that workshop are passed over.
    if (const auto* forge = SceneObjectsRegistry::Get<Workshop>(static_cast<int>(WorkshopId::Chimney), true)) {
        Hide<ToolUpgradeWorldObjectWindow>(forge->GetUIOwner());
    }
}

void WorldObjectsUIModel::ShowBuilding(UpgradableObject& building)
{
    auto& upgradables = _models.Get<UpgradableObjectsModel>();
    // A blocker stands in for another building: the window goes over the blocked building and uses
    // its data, not those of the object that was touched.
    if (const auto* blocker = building.Host().Find<UpgradableBlocker>()) {
        UpgradableObject& blocked = blocker->GetUpgradableObject();
        if (const auto* data = upgradables.GetUpgradableObject(blocked.Id())) {
            // The reference captures stay valid after this method returns, since they refer to the
            // building and the model themselves and not to local variables. The data pointer is
            // copied.
            Show<ApplyItemsGoWindow>(blocked.GetUIOwner(), [this, &blocked, data, &upgradables](auto& window) {
                window.Init(
                    Make<ApplyItemsGoWindowViewModel>(Make<UpgradeObjectGoWindowViewModel>(_models, blocked, *data),
                        _models.Get<UIFacadeModel>(), upgradables));
            });
        }
    } else if (const auto* data = upgradables.GetUpgradableObject(building.Id())) {
        // Without data for the building no window opens, which is why the lookup sits in the
        // condition and not in the lambda.
        Show<UpgradeObjectGoWindow>(building.GetUIOwner(), [this, &building, data](auto& window) {
            window.Init(Make<UpgradeObjectGoWindowViewModel>(_models, building, *data));
        });
    }
}

void WorldObjectsUIModel::ShowWorkshop(Workshop& workshop)
{
    if (workshop.GetWorkshopId() != WorkshopId::Chimney) {
        // An ordinary workshop gets its window whether or not it is working.
        Show<CraftWorldObjectWindow>(workshop.GetUIOwner(),
            [this, &workshop](auto& window) { window.Init(Make<CraftWorldObjectWindowViewModel>(_models, workshop)); });
    } else if (CanUpgradeTool()) {
        Show<ToolUpgradeWorldObjectWindow>(workshop.GetUIOwner(), [this, &workshop](auto& window) {
            window.Init(Make<ToolUpgradeWorldObjectWindowViewModel>(_models, workshop));
        });
    }
}

// Shows the first of the giver's configs that covers the current task; a giver with no such config
// stays silent.
void WorldObjectsUIModel::ShowTaskGiver(const BigObjective& giver)
{
    const auto& session = _models.Get<GameplaySessionModel>();
    for (const BigObjectiveTaskConfig& config : giver.GivenTasks()) {
        const int last = IndexOfTask(session.Chain(), config.task);
        // A negative index means that the config's task isn't in this chain. It has to be ruled
        // out before the index is used on the chain below.
        if (last >= 0 && config.Covers(session.Chain(), session.CurrentTaskIndex())) {
            const TaskWorldObjectWindowViewModel viewModel(config, *session.Chain()[last]);
            // The view model is a local, so the lambda takes a copy and doesn't depend on this
            // scope.
            Show<TaskWorldObjectWindow>(giver.GetUIOwner(), [viewModel](auto& window) { window.Init(viewModel); });
            return;
        }
    }
}

void WorldObjectsUIModel::ShowDestroyTask(const Task& task, UIOwner& target)
{
    const int level = task.Settings().minRequiredToolLevel;
    const auto& tools = _models.Get<SettingsModel>().Local().Items().GatheringTools();
    // Looks for exactly the required level, not at least that level. With tools of levels 1 and 3,
    // a task that needs 2 finds none, logs the error and gets no window.
    const auto tool = std::ranges::find(tools, level, &GatheringToolItemSettings::level);
    if (tool == tools.end()) {
        OrvoLogger::LogError("Task {} needs a tool of level {}, and there is none.", task.Settings().name, level);
        return;
    }
    Show<DestroyTaskGoWindow>(&target, [this, tool](auto& window) {
        window.Init(Make<DestroyTaskGoWindowViewModel>(_models.Get<CharacterGatheringModel>(), *tool));
    });
}

bool WorldObjectsUIModel::CanUpgradeTool() const
{
    const auto& settings = _models.Get<SettingsModel>().Local();
    const auto nextTool = _models.Get<CharacterGatheringModel>().NextGatheringTool();
    // No next tool and a next tool with an Undefined id both mean that there is nothing to upgrade
    // to.
    if (!nextTool || nextTool->Id() == ItemId::Undefined) {
        return false;
    }
    const auto* next = settings.Items().Find<GatheringToolItemSettings>(nextTool->Id());
    // The cap belongs to the current scene and is inclusive: with a cap of 3 a level 3 tool can be
    // made and a level 4 tool can't. An id without gathering tool settings counts as not
    // upgradable.
    return next && next->level <= settings.GatheringTools().GetMainToolCap(_models.Get<ScenesModel>().CurrentScene());
}

}
