/*
 * Carries the main tool's icon and level text from the gathering model to two widgets, by way of a
 * view model that stores both values and keeps no reference to the gathering model.
 */
#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/Prelude.h"

namespace Dustreach::Gameplay {
class CharacterGatheringModel;
}

namespace Dustreach::UI {

/// The main tool as it was when the inventory opened: the window is built anew on every opening.
class ToolViewModel {
public:
    explicit ToolViewModel(const Gameplay::CharacterGatheringModel& gathering);

    [[nodiscard]] const Asset<Sprite>& ToolIcon() const { return _toolIcon; }
    [[nodiscard]] const std::string& ToolLevelText() const { return _toolLevelText; }

private:
    Asset<Sprite> _toolIcon;
    std::string _toolLevelText;
};

class ToolView final : public Component {
public:
    void Describe(Fields& fields) override
    {
        fields.Add("icon", _icon);
        fields.Add("levelLabel", _levelLabel);
    }

    // The view model is only read during this call and isn't kept, so the view has no tie to its
    // lifetime.
    void Init(const ToolViewModel& toolViewModel)
    {
        _icon->SetSprite(toolViewModel.ToolIcon());
        _levelLabel->SetText(toolViewModel.ToolLevelText());
    }

private:
    Handle<Image> _icon;
    Handle<Text> _levelLabel;
};

}
