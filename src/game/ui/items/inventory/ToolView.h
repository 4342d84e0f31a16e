#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/Prelude.h"

namespace Dustreach::UI {

/// The main tool as it was when the inventory opened.
struct ToolViewModel {
    Asset<Sprite> toolIcon;
    std::string toolLevelText;
};

class ToolView final : public Component {
public:
    void Describe(Fields& fields) override
    {
        fields.Add("icon", _icon);
        fields.Add("levelLabel", _levelLabel);
    }

    void Init(const ToolViewModel& viewModel)
    {
        _icon->SetSprite(viewModel.toolIcon);
        _levelLabel->SetText(viewModel.toolLevelText);
    }

private:
    Handle<Image> _icon;
    Handle<Text> _levelLabel;
};

}
