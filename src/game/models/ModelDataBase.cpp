#include "game/models/ModelDataBase.h"

#include "game/models/saving/GameDataUpdateVisitor.h"
#include "game/models/saving/SavingModel.h"

namespace Dustreach {

ModelDataBase& ModelDataBase::Empty()
{
    return PerRun<EmptyData>::Get();
}

void ModelDataBase::Load()
{
    const auto stored = SavingModel::Instance().LoadGroup(_saveKey, _saveFieldsKeys);
    if (!stored) {
        return;
    }
    for (const KeptField& field : _keptFields) {
        field.read(stored->values);
    }
    DataLoaded(stored->values);
    _version = stored->version;
    _isLoaded = true;
}

void ModelDataBase::Save()
{
    // A save that is held back leaves the changes marked, so that the next one writes them.
    if (_isLoaded && SavingModel::Instance().AcceptsSave(_saveKey)) {
        SavingModel::Instance().Save({_saveKey, GetUpdates(false), _version});
    }
}

SaveUpdates ModelDataBase::GetUpdates(bool cloudRequestDataMode)
{
    if (!_isLoaded) {
        return {};
    }
    _cloudRequestDataMode = cloudRequestDataMode;
    PrepareUpdatesToSave();
    _cloudRequestDataMode = false;
    for (const KeptField& field : _keptFields) {
        _updates.emplace_back(field.key, field.write());
    }
    return std::exchange(_updates, {});
}

void ModelDataBase::AcceptVisitor(const GameDataUpdateVisitor& visitor)
{
    const bool isMigrated = visitor.Visit(*this);
    // The new version goes out with the migrated fields, or a crash would have them migrated twice.
    _version = visitor.CurrentVersion();
    if (isMigrated) {
        Save();
    }
}

bool ModelDataBase::TakeChange(bool& isChanged) const
{
    return _cloudRequestDataMode || std::exchange(isChanged, false);
}

}
