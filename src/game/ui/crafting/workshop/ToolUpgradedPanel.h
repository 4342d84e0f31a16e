#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {
class IModelsHolder;
class UIModel;
}

namespace Engine {
class Image;
class Text;
}

namespace Orvo::UICore {
class UIOwner;
}

namespace Dustreach::UI {

/// Compares the main tool with the one before it, and keeps the forge's window hidden meanwhile.
class ToolUpgradedPanelViewModel final : public ViewModel {
public:
    struct ToolLook {
        Asset<Sprite> icon;
        float damage = 0.0f;
    };

    ToolUpgradedPanelViewModel(IModelsHolder& models, UIOwner& forge);

    [[nodiscard]] const ToolLook& PreviousTool() const { return _previousTool; }
    [[nodiscard]] const ToolLook& NewTool() const { return _newTool; }
    [[nodiscard]] const std::string& LevelText() const { return _levelText; }

    void HandleShowCompleted();

private:
    static constexpr float HideDelay = 2.0f;

    void HideIfDue();

    UIModel& _ui;
    Handle<UIOwner> _forge;
    ToolLook _previousTool;
    ToolLook _newTool;
    std::string _levelText;
    /// On the session clock.
    std::optional<float> _hideTime;
};

class ToolUpgradedPanel final : public UIEntity {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<ToolUpgradedPanelViewModel> viewModel);

private:
    void OnShowingCompleted() override;
    void ShowNewToolSprite();

    Handle<Image> _toolIcon;
    Handle<Text> _levelLabel;
    Handle<Text> _previousDamageLabel;
    Handle<Text> _newDamageLabel;
    Ref<ToolUpgradedPanelViewModel> _viewModel;
};

}
