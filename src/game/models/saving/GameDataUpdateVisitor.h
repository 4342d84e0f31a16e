#pragma once

#include "game/models/saving/DataVersion.h"

namespace Dustreach {

class ModelDataBase;

/// Adapts saved data that an earlier version of the game wrote. It rewrites other models' data, so its rules live in
/// game/boot/.
class GameDataUpdateVisitor {
public:
    explicit GameDataUpdateVisitor(DataVersion currentGameVersion)
        : _currentVersion(std::move(currentGameVersion))
    {
    }

    [[nodiscard]] const DataVersion& CurrentVersion() const { return _currentVersion; }
    /// True when the data has to be written at once.
    [[nodiscard]] bool Visit(ModelDataBase& modelData) const;

private:
    DataVersion _currentVersion;
};

}
