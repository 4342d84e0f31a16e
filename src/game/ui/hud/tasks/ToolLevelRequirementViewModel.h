/*
 * Turns a required tool and the player's gathering model into what a requirement label shows. The
 * icon and the level text depend on the tool alone and are read on demand, while the checkmark and
 * the colour are properties that Refresh sets whenever the player's tool changes.
 */
#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/items/catalogue/ItemSettings.h"

namespace Dustreach::Gameplay {
class CharacterGatheringModel;
}

namespace Dustreach::UI {

/// The tool level that a task needs, and whether the player has it.
class ToolLevelRequirementViewModel final : public ViewModel {
public:
    static constexpr Color HasToolColor{0.059f, 0.922f, 0.49f, 1.0f};
    static constexpr Color HasNoToolColor{1.0f, 0.302f, 0.172f, 1.0f};

    ToolLevelRequirementViewModel(const GatheringToolItemSettings& tool, Gameplay::CharacterGatheringModel& gathering);

    [[nodiscard]] const IReactiveProperty<bool>& IsCheckmarkVisible() const { return _isCheckmarkVisible; }
    [[nodiscard]] const IReactiveProperty<Color>& TextColor() const { return _textColor; }
    [[nodiscard]] Asset<Sprite> ToolIcon() const { return _tool.icon.Get(); }
    [[nodiscard]] std::string RequirementText() const { return fmt::format("LVL {}", _tool.level); }

private:
    void Refresh();

    // Both references are kept, not copied, so the settings and the gathering model must outlive
    // this object.
    const GatheringToolItemSettings& _tool;
    const Gameplay::CharacterGatheringModel& _gathering;
    ReactiveProperty<bool> _isCheckmarkVisible;
    ReactiveProperty<Color> _textColor;
};

}
