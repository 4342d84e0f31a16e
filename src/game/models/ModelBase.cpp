/*
 * Runs the loading sequence, either over several frames or within one call; both ways share the
 * steps that use the data and that finish.
 */
#include "game/models/ModelBase.h"

namespace Dustreach {

Routine ModelBase::Load()
{
    SaveableData().MarkUnloaded();
    co_await PrepareModelAsync();

    if (SaveableData().IsSaveable()) {
        SaveableData().Load();
        while (!SaveableData().IsLoaded()) {
            co_await NextFrame();
        }
    }
    UseLoadedData();

    while (!AreAssetsLoaded()) {
        co_await NextFrame();
    }
    FinishLoading();
}

void ModelBase::LoadSync()
{
    SaveableData().MarkUnloaded();
    if (SaveableData().IsSaveable()) {
        SaveableData().Load();
    }
    UseLoadedData();

    if (!AreAssetsLoaded()) {
        throw std::logic_error(fmt::format("{} can't load within one call", TypeName(typeid(*this))));
    }
    FinishLoading();
}

void ModelBase::ReloadData()
{
    if (SaveableData().IsSaveable()) {
        // Ends what the previous load set up, such as the subscriptions of StatisticsModel,
        // because OnDataLoaded makes them again.
        Dispose();
        LoadSync();
    }
}

void ModelBase::UseLoadedData()
{
    DataLoaded.Raise(*this, SaveableData());
    OnDataLoaded();
    LoadAssets();
}

void ModelBase::FinishLoading()
{
    // Set first, so that the hook and the listeners below already see the model as loaded.
    _isLoaded = true;
    OnEverythingLoaded();
    Loaded.Raise(*this);
}

}
