#include "game/ui/crafting/hud/CurrentToolView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/gameplay/gathering/BoostersModel.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/items/ItemId.h"
#include "game/items/crafting/WorkshopId.h"
#include "game/models/IModelsHolder.h"
#include "game/ui/PartBinder.h"

namespace Dustreach::UI {

using namespace Gameplay;

CurrentToolViewModel::CurrentToolViewModel(IModelsHolder& models)
    : _upgrade(Make<CraftStatusViewModel>(models, WorkshopId::Chimney))
{
    auto& gathering = models.Get<CharacterGatheringModel>();
    OnCurrentToolChanged(gathering.GetMainTool());
    gathering.CurrentToolChanged.Subscribe(this, &CurrentToolViewModel::OnCurrentToolChanged);

    auto& boosters = models.Get<BoostersModel>();
    const auto updateBoost = [this, &boosters] {
        _isBoostActive.SetValue(boosters.IsBoosterActive(BoosterType::ToolDamage));
    };
    updateBoost();
    boosters.BoosterStateChange.Subscribe(this, updateBoost);
}

void CurrentToolViewModel::OnCurrentToolChanged(const Ref<IGatheringTool>& tool)
{
    _isVisible.SetValue(tool->Id() != ItemId::GatheringToolT0L0);
    if (_isVisible.Value()) {
        _icon.SetValue(tool->Icon());
        _levelText.SetValue(fmt::format("LVL {}", tool->Level()));
    }
}

void CurrentToolView::Describe(Fields& fields)
{
    fields.Add("currentToolIcon", _currentToolIcon);
    fields.Add("currentLevelLabel", _currentLevelLabel);
    fields.Add("boostGlow", _boostGlow);
    fields.Add("upgradeView", _upgradeView);
}

void CurrentToolView::Init(Ref<CurrentToolViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Active(_viewModel->IsVisible(), Host());
    bind.Active(_viewModel->IsBoostActive(), *_boostGlow);
    bind.Label(_viewModel->CurrentLevelText(), *_currentLevelLabel);
    observer.Subscribe(
        _viewModel->CurrentToolIcon(), this, [this](const Asset<Sprite>& icon) { _currentToolIcon->SetSprite(icon); });
    _upgradeView->Init(_viewModel->Upgrade(), observer);
}

}
