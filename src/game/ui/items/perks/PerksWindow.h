#pragma once

#include "game/ui/items/perks/PerkInfoView.h"
#include "game/ui/items/perks/PerksRowView.h"
#include "game/ui/items/perks/PerksWindowViewModel.h"
#include "ui-core/windows/UIEntity.h"

namespace Engine {
class VirtualList;
}

namespace Dustreach::UI {

class ResourcesPanelView;

/// The perk tree, as a well that fills from the bottom up.
class PerksWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PerksWindowViewModel> viewModel);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowingCompleted() override;
    /// Cells count from the top of the list, so the top one shows the highest level.
    void RedrawRow(int index, SceneObject& cell);
    void HidePerkInfo() { _perkInfoView->Host().SetActive(false); }

    Handle<UIButton> _backButton;
    Handle<ResourcesPanelView> _resourcesPanelView;
    Handle<ScrollView> _scrollRect;
    Handle<PerkInfoView> _perkInfoView;
    Asset<Template> _perksRowView;
    Handle<VirtualList> _list;
    Ref<PerksWindowViewModel> _viewModel;
};

}
