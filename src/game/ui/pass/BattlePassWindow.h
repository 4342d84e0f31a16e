#pragma once

#include "game/ui/common/flying/IResourcesFlightDestination.h"
#include "game/ui/pass/BattlePassWindowViewModel.h"
#include "ui-core/windows/UIEntity.h"

namespace Engine {
class Image;
class ScrollView;
class Text;
class VirtualList;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class BattlePassTierView;
class DynamicResourcesFlightDestinationComponent;
class ShakingButtonAnimation;

/// The trail pass: the season's picture and time left, a head for each tier, and a row for each stage.
class BattlePassWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<BattlePassWindowViewModel> viewModel);
    /// Where claimed rewards fly.
    [[nodiscard]] Handle<IDynamicResourcesFlightDestination> DynamicResourcesFlightDestination() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowingCompleted() override;
    void RedrawRow(int index, SceneObject& cell);

    Handle<UIButton> _backButton;
    Handle<UIButton> _backgroundBackButton;
    Handle<UIButton> _claimAllButton;
    Handle<Text> _resetTimeLabel;
    Handle<Text> _tokensLabel;
    Handle<ScrollView> _scrollView;
    Asset<Template> _rowView;
    Handle<VirtualList> _list;
    Handle<Text> _titleLabel;
    Handle<Image> _mainIllustration;
    Handle<DynamicResourcesFlightDestinationComponent> _flightDestination;
    std::vector<Handle<BattlePassTierView>> _tierViews;
    /// One for each column of the rows' cells.
    std::vector<Handle<ShakingButtonAnimation>> _shakingButtonAnimations;
    Ref<BattlePassWindowViewModel> _viewModel;
};

}
