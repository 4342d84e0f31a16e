/*
 * Announces features in a window and saves which ones have been shown. A task change announces the
 * feature whose unlock task is reached exactly, loading a save queues those that were passed by,
 * and TryShowNewFeatureWindow can be called directly, as for companions. Each way ends in that
 * method, which checks the seen flag, builds the view model, sets the flag and opens the window.
 * Update releases the queue one feature at a time, when the gameplay window is on top.
 */
#include "game/ui/hud/features/NewFeatureModel.h"

#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/flow/Game.h"
#include "game/flow/SceneSwitchingModel.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/meta/missions/DailyMissionsSettings.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/ExpeditionsRemoteSettings.h"
#include "game/models/settings/GeneralRemoteSettings.h"
#include "game/ui/hud/GameplayWindow.h"
#include "game/ui/hud/features/NewFeatureWindow.h"
#include "game/ui/items/perks/PerksWindow.h"
#include "game/ui/items/perks/PerksWindowViewModel.h"

namespace Dustreach {

NewFeatureModelData::NewFeatureModelData()
    : ModelDataBase(DataGroup::NewFeatureModel)
{
    // Each enum value gets an entry up front, saved under its number, as in "NewFeature_51" for
    // Expedition. IsFeatureSeen and SetFeatureAsSeen rely on this, since at() throws for a missing
    // key. A std::map does not move its elements when more are added, so a flag handed to Keep
    // stays where it is.
    for (const NewFeatureType type : EnumValues<NewFeatureType>()) {
        Keep(fmt::format("NewFeature_{}", static_cast<int>(type)), wasShown[type]);
    }
}

NewFeatureModel::NewFeatureModel(IModelsHolder& models)
    : _models(models)
{
    models.Get<Gameplay::GameplaySessionModel>().CurrentTaskChanged.Subscribe(
        this, &NewFeatureModel::HandleTaskChanged);
}

void NewFeatureModel::TryShowNewFeatureWindow(NewFeatureType type, CompanionType companion)
{
    if (IsFeatureSeen(type)) {
        return;
    }
    // Built before the flag is set, for two reasons: a companion's card is marked as new only
    // while the feature is unseen, and a feature without settings must stay unseen so that a later
    // call can still announce it.
    const Ref<UI::NewFeatureWindowViewModel> viewModel = MakeViewModel(type, companion);
    if (!viewModel) {
        return;
    }
    SetFeatureAsSeen(type);
    _models.Get<UIModel>().ShowWindow<UI::NewFeatureWindow>(
        this, ShowInHierarchyStrategy::OnTop, [viewModel](UI::NewFeatureWindow& window) { window.Init(viewModel); });
}

Ref<UI::NewFeatureWindowViewModel> NewFeatureModel::MakeViewModel(NewFeatureType type, CompanionType companion)
{
    using Card = UI::NewFeatureWindowViewModel::Card;
    const ScriptableSettingsCollection& settings = _models.Get<SettingsModel>().Local();
    // Called only in the cases that need it, since Get logs an error for an unlisted type and
    // companions take their card from other settings.
    const auto feature = [&] { return settings.GetNewFeatureButtonSettings().Get(type); };
    switch (type) {
    case NewFeatureType::Scavenge:
    case NewFeatureType::Mail:
    case NewFeatureType::Scientist:
        if (const CompanionSetting* card = settings.Companions().Get(companion)) {
            return Make<UI::NewFeatureWindowViewModel>(_models, *card, !IsFeatureSeen(type));
        }
        break;
    case NewFeatureType::Expedition:
    case NewFeatureType::DailyMissions:
        if (const NewFeatureButtonSetting* button = feature()) {
            return Make<UI::NewFeatureWindowViewModel>(_models, *button, Card::Button);
        }
        break;
    case NewFeatureType::AlienMines:
        if (const NewFeatureButtonSetting* picture = feature()) {
            return Make<UI::NewFeatureWindowViewModel>(_models, *picture, Card::Picture);
        }
        break;
    case NewFeatureType::Perks:
        if (const NewFeatureButtonSetting* picture = feature()) {
            // The action replaces the window's usual closing, so OK leads on to the perks.
            return Make<UI::NewFeatureWindowViewModel>(
                _models, *picture, Card::Picture, [this] { ShowPerksInstead(); });
        }
        break;
    case NewFeatureType::Unknown: break;
    }
    return {};
}

void NewFeatureModel::ShowPerksInstead()
{
    UIModel& ui = _models.Get<UIModel>();
    // With an action set, the view model does not hide the announcement, so it is done here.
    ui.HideWindow<UI::NewFeatureWindow>();
    ui.ShowWindow<UI::PerksWindow>(this, ShowInHierarchyStrategy::HideAllCut,
        [this](UI::PerksWindow& window) { window.Init(Make<UI::PerksWindowViewModel>(_models)); });
}

void NewFeatureModel::Update()
{
    if (!_overdue.empty() && CanOpenWindow()) {
        const NewFeatureType type = _overdue.front();
        // Removed before the attempt, so an entry that lacks settings is dropped instead of being
        // tried, and logged, on each update.
        _overdue.erase(_overdue.begin());
        TryShowNewFeatureWindow(type, CompanionType::Unknown);
    }
}

void NewFeatureModel::OnDataLoaded()
{
    const int minesTask = _models.Get<SettingsModel>().Remote().General().AlienMinesAvailabilityTask();
    // Strictly past the task: with an availability task of 20, a save at 21 is overdue, while 20
    // itself is the number that HandleTaskChanged matches.
    if (!IsFeatureSeen(NewFeatureType::AlienMines) && CurrentTaskNumber() > minesTask) {
        _overdue.push_back(NewFeatureType::AlienMines);
    }
    // Perks go by progress in the mines, not by a task: a level index of 1 or more makes them
    // overdue. Queued after the mines, they are announced second.
    if (!IsFeatureSeen(NewFeatureType::Perks) && _models.Get<AlienMinesModel>().CurrentLevelIndex() > 0) {
        _overdue.push_back(NewFeatureType::Perks);
    }
}

void NewFeatureModel::HandleTaskChanged()
{
    const RemoteSettingsProvider& remote = _models.Get<SettingsModel>().Remote();
    // The first that matches is announced; another feature of the same task never is.
    const int number = CurrentTaskNumber();
    // Equality and not a threshold, so a task number that is skipped over announces nothing here.
    if (number == remote.Expeditions().UnlockSettings().FirstUnlockTaskNumber()) {
        TryShowNewFeatureWindow(NewFeatureType::Expedition, CompanionType::Unknown);
    } else if (number == remote.DailyMissions().TaskToShowButton()) {
        TryShowNewFeatureWindow(NewFeatureType::DailyMissions, CompanionType::Unknown);
    } else if (number == remote.General().AlienMinesAvailabilityTask()) {
        TryShowNewFeatureWindow(NewFeatureType::AlienMines, CompanionType::Unknown);
    }
}

int NewFeatureModel::CurrentTaskNumber() const
{
    return _models.Get<Gameplay::GameplaySessionModel>().CurrentAbsoluteTaskNumber();
}

bool NewFeatureModel::CanOpenWindow() const
{
    // The cast yields null for any other window on top, so a queued feature does not cover an open
    // window, nor the announcement before it.
    const auto& ui = _models.Get<UIModel>();
    return !Game::IsPaused() && !_models.Get<SceneSwitchingModel>().IsSwitchingInProgress()
        && ui.AreAllWindowsCommandsExecuted() && dynamic_cast<UI::GameplayWindow*>(ui.GetWindowOnTop());
}

}
