#include "game/ui/hud/features/NewFeatureModel.h"

#include "game/flow/Game.h"
#include "game/flow/SceneSwitchingModel.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/GeneralRemoteSettings.h"
#include "game/ui/hud/GameplayWindow.h"
#include "game/ui/hud/features/NewFeatureWindow.h"

namespace Dustreach {

NewFeatureModelData::NewFeatureModelData()
    : ModelDataBase(DataGroup::NewFeatureModel)
{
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

void NewFeatureModel::TryShowNewFeatureWindow(NewFeatureType type)
{
    if (IsFeatureSeen(type)) {
        return;
    }
    const NewFeatureButtonSetting* feature =
        _models.Get<SettingsModel>().Local().GetNewFeatureButtonSettings().Get(type);
    if (!feature) {
        return;
    }
    SetFeatureAsSeen(type);
    const auto viewModel = Make<UI::NewFeatureWindowViewModel>(_models, *feature);
    _models.Get<UIModel>().ShowWindow<UI::NewFeatureWindow>(
        this, ShowInHierarchyStrategy::OnTop, [viewModel](UI::NewFeatureWindow& window) { window.Init(viewModel); });
}

void NewFeatureModel::Update()
{
    if (!_overdue.empty() && CanOpenWindow()) {
        const NewFeatureType type = _overdue.front();
        _overdue.erase(_overdue.begin());
        TryShowNewFeatureWindow(type);
    }
}

void NewFeatureModel::OnDataLoaded()
{
    if (CurrentTaskNumber() > _models.Get<SettingsModel>().Remote().General().AlienMinesAvailabilityTask()) {
        _overdue.push_back(NewFeatureType::AlienMines);
    }
}

void NewFeatureModel::HandleTaskChanged()
{
    const GeneralRemoteSettings& remote = _models.Get<SettingsModel>().Remote().General();
    if (const int number = CurrentTaskNumber(); number == remote.TaskToShowDailyMissionsButton()) {
        TryShowNewFeatureWindow(NewFeatureType::DailyMissions);
    } else if (number == remote.AlienMinesAvailabilityTask()) {
        TryShowNewFeatureWindow(NewFeatureType::AlienMines);
    }
}

int NewFeatureModel::CurrentTaskNumber() const
{
    return _models.Get<Gameplay::GameplaySessionModel>().CurrentAbsoluteTaskNumber();
}

bool NewFeatureModel::CanOpenWindow() const
{
    const auto& ui = _models.Get<UIModel>();
    return !Game::IsPaused() && !_models.Get<SceneSwitchingModel>().IsSwitchingInProgress()
        && ui.AreAllWindowsCommandsExecuted() && dynamic_cast<UI::GameplayWindow*>(ui.GetWindowOnTop());
}

}
