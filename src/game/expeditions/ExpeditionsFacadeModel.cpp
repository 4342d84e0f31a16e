#include "game/expeditions/ExpeditionsFacadeModel.h"

#include "game/expeditions/ExpeditionsModel.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/items/InventoryModel.h"

namespace Dustreach {

ExpeditionsFacadeModel::ExpeditionsFacadeModel(
    ExpeditionsModel& expeditions, Dustreach::AlienMinesModel& alienMines, InventoryModel& inventory)
    : _expeditionsModel(expeditions)
    , _alienMinesModel(alienMines)
    , _inventoryModel(inventory)
{
}

void ExpeditionsFacadeModel::OnDataLoaded()
{
    Relay(_expeditionsModel);
    Relay(_alienMinesModel);
    _alienMinesModel.RequestCharacterRespawn.Subscribe(this, [this] { RequestCharacterRespawn.Raise(); });
}

void ExpeditionsFacadeModel::Relay(AbstractExpeditionModel& model)
{
    model.ExpeditionsStarted.Subscribe(this, [this](const std::string& scene) { ExpeditionsStarted.Raise(scene); });
    model.ExpeditionsCompleted.Subscribe(this, [this] { ExpeditionsCompleted.Raise(); });
    model.ExpeditionsFailed.Subscribe(this, [this] { ExpeditionsFailed.Raise(); });
}

void ExpeditionsFacadeModel::Dispose()
{
    _expeditionsModel.ExpeditionsStarted.Unsubscribe(this);
    _expeditionsModel.ExpeditionsCompleted.Unsubscribe(this);
    _expeditionsModel.ExpeditionsFailed.Unsubscribe(this);
    _alienMinesModel.ExpeditionsStarted.Unsubscribe(this);
    _alienMinesModel.ExpeditionsCompleted.Unsubscribe(this);
    _alienMinesModel.ExpeditionsFailed.Unsubscribe(this);
    _alienMinesModel.RequestCharacterRespawn.Unsubscribe(this);
}

AbstractExpeditionModel* ExpeditionsFacadeModel::GetActiveModel() const
{
    if (_alienMinesModel.IsExpeditionActive()) {
        return &_alienMinesModel;
    }
    return _expeditionsModel.IsExpeditionActive() ? &_expeditionsModel : nullptr;
}

Expedition* ExpeditionsFacadeModel::ActiveExpedition() const
{
    const AbstractExpeditionModel* model = GetActiveModel();
    return model ? model->ActiveExpedition() : nullptr;
}

bool ExpeditionsFacadeModel::IsCurrentlyInExpeditionScene() const
{
    return _expeditionsModel.IsCurrentlyInExpeditionScene() || _alienMinesModel.IsCurrentlyInExpeditionScene();
}

void ExpeditionsFacadeModel::ShowResultsWindow(ShowInHierarchyStrategy strategy, bool withAnimations)
{
    if (AbstractExpeditionModel* model = GetActiveModel()) {
        model->ShowExpeditionResultWindow(strategy, withAnimations);
    }
}

void ExpeditionsFacadeModel::NotifyAboutEnemyDeath(const Gameplay::Enemy& enemy)
{
    if (Expedition* expedition = ActiveExpedition()) {
        expedition->OnEnemyDead(enemy);
    }
}

void ExpeditionsFacadeModel::NotifyAboutOpenedChest()
{
    if (Expedition* expedition = ActiveExpedition()) {
        expedition->OnChestOpened();
    }
}

void ExpeditionsFacadeModel::NotifyAboutObjectDestroyed(const Gameplay::DestructibleObject& object)
{
    if (Expedition* expedition = ActiveExpedition()) {
        expedition->OnObjectDestroyed(object);
    }
}

void ExpeditionsFacadeModel::ReceiveItem(ItemId item, int amount, const std::string& source)
{
    if (_alienMinesModel.IsExpeditionActive()) {
        _alienMinesModel.OnItemReceived(item, amount, source);
    } else {
        _inventoryModel.Add(item, amount, source);
    }
}

void ExpeditionsFacadeModel::ReceiveEquipment(ItemId item, const std::string& source)
{
    // A piece from the mines is the player's only once its level is cleared.
    const bool isMinesRun = _alienMinesModel.IsExpeditionActive();
    Ref<IEquipment> piece = _inventoryModel.GetEquipmentManager().CreateNewEquipment(
        source, item, Rarity::Common, Grade::GradeI, !isMinesRun);
    if (isMinesRun) {
        _alienMinesModel.OnEquipmentReceived(std::move(piece), source);
    }
}

float ExpeditionsFacadeModel::CalculateDifficultyIncrease() const
{
    if (_alienMinesModel.IsExpeditionActive()) {
        return _alienMinesModel.GetEnemyDifficultyIncrease(_alienMinesModel.CurrentLevelIndex());
    }
    const Expedition* expedition = _expeditionsModel.ActiveExpedition();
    return _expeditionsModel.GetEnemyDifficultyIncrease(expedition ? &expedition->Settings() : nullptr);
}

std::vector<Ref<IEquipment>> ExpeditionsFacadeModel::GetCollectedEquipments() const
{
    const AbstractExpeditionModel* model = GetActiveModel();
    return model ? model->GetCollectedEquipments() : std::vector<Ref<IEquipment>>();
}

AbstractExpeditionModel::ItemTally ExpeditionsFacadeModel::GetCollectedItems() const
{
    const AbstractExpeditionModel* model = GetActiveModel();
    return model ? model->GetCollectedItems() : AbstractExpeditionModel::ItemTally();
}

}
