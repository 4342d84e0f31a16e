#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {

class IModelsHolder;

/// Brings saved data that is older than the running game up to date, before its model uses it.
class GameUpdateModel final : public ModelBase {
public:
    GameUpdateModel();

    /// What a holder does with freshly read data. Models that come before this one in its list are never migrated.
    static void UpdateIfRequired(const IModelsHolder& holder, ModelDataBase& data);

    [[nodiscard]] bool IsDataUpdateRequired(const ModelDataBase& data) const;
    void UpdateData(ModelDataBase& data) const;

private:
    DataVersion _currentVersion;
};

}
