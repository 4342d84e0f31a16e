#pragma once

#include "game/Prelude.h"
#include "ui-core/windows/UIEntity.h"

namespace Engine {
class Image;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach {

class GameLoadingWindowViewModel;

/// The screen that a run starts with. It is up before there is anything to bind it to.
class GameLoadingWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<GameLoadingWindowViewModel> viewModel);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Handle<Image> _progressImage;
    Handle<Text> _gameVersionLabel;
    Handle<UIButton> _helpButton;
    Ref<GameLoadingWindowViewModel> _viewModel;
};

}
