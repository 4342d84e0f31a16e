/*
 * Builds the chest, coin and daily deal managers from one set of models, so that all three work on
 * the same store data and inventory.
 */
#include "game/shop/soft/SoftPurchasesManager.h"

namespace Dustreach {

SoftPurchasesManager::SoftPurchasesManager(Object& owner, StoreData& data, PlexoraModel& plexora,
    const SettingsModel& settings, InventoryModel& inventory, UIModel& ui, const IStatisticsStorage& statistics,
    TimeModel& time, const GlobalProgressModel& progress)
    : _chests(owner, data, plexora, settings, inventory, ui, time)
    , _coins(owner, data, plexora, settings, inventory, ui, statistics, time)
    , _dailyDeals(owner, data, plexora, settings, inventory, ui, time, progress)
{
}

}
