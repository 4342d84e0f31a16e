#pragma once

#include "game/items/ItemTypeAmountPair.h"

namespace Dustreach {

/// For designers: logs how much of each resource the destructibles of some areas hold.
class ResourcesCalculator final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    [[nodiscard]] ItemAmounts CountIn(const SceneObject& area) const;
    [[nodiscard]] std::string Listed(const ItemAmounts& counts) const;

    std::vector<Handle<SceneObject>> _areas;
    std::vector<ItemId> _resourcesList;
    int _levelMax = 0;
};

}
