#pragma once

#include "game/models/settings/RemoteSettingsView.h"

namespace Dustreach {

class EquipmentRemoteSettings : RemoteSettingsView {
public:
    /// Combat power for one point of health, and of attack.
    [[nodiscard]] float CpPerHp() const { return Config().cpPerHp; }
    [[nodiscard]] float CpPerAtk() const { return Config().cpPerAtk; }
    [[nodiscard]] int TaskToShowInventory() const { return Config().taskToShowInventory; }
};

}
