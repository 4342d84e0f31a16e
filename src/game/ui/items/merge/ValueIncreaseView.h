#pragma once

#include "game/Prelude.h"

namespace Engine {
class Text;
}

namespace Dustreach {
class IEquipment;
class SettingsModel;
}

namespace Dustreach::UI {

/// One number of a piece, now and at its next rarity or grade.
struct ValueIncreaseViewModel {
    std::string valueName;
    int before = 0;
    int after = 0;

    [[nodiscard]] static ValueIncreaseViewModel OfMaxLevel(const IEquipment& piece, const SettingsModel& settings);
    [[nodiscard]] static ValueIncreaseViewModel OfStat(const IEquipment& piece, const SettingsModel& settings);
};

/// ui/merge/increase
class ValueIncreaseView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const ValueIncreaseViewModel& viewModel);

private:
    Handle<Text> _name;
    Handle<Text> _before;
    Handle<Text> _after;
};

}
