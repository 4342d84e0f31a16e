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
    ToolUpgradedPanelViewModel(IModelsHolder& models, UIOwner& forge);

    /// None when the catalogue has no tool a level below.
    [[nodiscard]] const Asset<Sprite>& PreviousToolIcon() const { return _previousToolIcon; }
    [[nodiscard]] const Asset<Sprite>& ToolIcon() const { return _toolIcon; }
    [[nodiscard]] const std::string& LevelText() const { return _levelText; }
    /// The damage of the three kinds of hit, summed.
    [[nodiscard]] const std::string& PreviousDamage() const { return _previousDamage; }
    [[nodiscard]] const std::string& NewDamage() const { return _newDamage; }

    void HandleShowCompleted();

private:
    static constexpr float HideDelay = 2.0f;

    void HideIfDue();

    UIModel& _ui;
    Handle<UIOwner> _forge;
    Asset<Sprite> _toolIcon;
    Asset<Sprite> _previousToolIcon;
    std::string _levelText;
    std::string _previousDamage;
    std::string _newDamage;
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
