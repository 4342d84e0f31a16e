/*
 * Declares the window shown over an object that a task wants broken, and the view model behind it.
 * The view model hands out the required tool's level text and sprite as plain values, while the
 * verdict on the player's main tool is reactive, so that is the part observers can follow as it
 * changes.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"
#include "ui-core/windows/WorldObjectWindow.h"

namespace Dustreach {
struct GatheringToolItemSettings;
}

namespace Dustreach::Gameplay {
class CharacterGatheringModel;
}

namespace Engine {
class Image;
class RectTransform;
class Text;
}

namespace Dustreach::UI {

class DestroyTaskGoWindowViewModel final : public ViewModel {
public:
    DestroyTaskGoWindowViewModel(
        Gameplay::CharacterGatheringModel& gathering, const GatheringToolItemSettings& requiredTool);

    /// True while the main tool is too weak.
    [[nodiscard]] const IReactiveProperty<bool>& ToggleRequiredToolLevel() const { return _isToolTooWeak; }
    // This text and the sprite below carry no change signal, so a window that should name another
    // tool needs a new view model.
    [[nodiscard]] const std::string& RequiredToolLevelText() const { return _levelText; }
    [[nodiscard]] const Asset<Sprite>& RequiredToolSprite() const { return _toolSprite; }

private:
    ReactiveProperty<bool> _isToolTooWeak;
    std::string _levelText;
    Asset<Sprite> _toolSprite;
};

/// Points at what a task wants broken, or names the tool that it takes.
class DestroyTaskGoWindow final : public WorldObjectWindow {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<DestroyTaskGoWindowViewModel> viewModel);

private:
    void Bob(RectTransform& arrow, float distance, float seconds);

    Handle<RectTransform> _arrowRect;
    Handle<SceneObject> _lowLevelRect;
    Handle<Text> _lowLevelText;
    Handle<Image> _toolImage;
    Handle<RectTransform> _miniArrowRect;
    Ref<DestroyTaskGoWindowViewModel> _viewModel;
};

}
