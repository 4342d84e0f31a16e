/*
 * Declares the countdown panel, a `UIEntity` whose label and bar come from described fields and
 * whose values come from its view model.
 */
#pragma once

#include "game/Prelude.h"
#include "ui-core/windows/UIEntity.h"

namespace Engine {
class Image;
class Text;
}

namespace Dustreach {

class InterstitialPanelViewModel;

class InterstitialPanel final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<InterstitialPanelViewModel> viewModel);

private:
    Handle<Text> _timeLeftLabel;
    Handle<Image> _progressImage;
    Ref<InterstitialPanelViewModel> _viewModel;
};

}
