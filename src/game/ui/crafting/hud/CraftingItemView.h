#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ViewModel.h"
#include "game/items/crafting/IWorkshop.h"
#include "game/items/crafting/WorkshopId.h"
#include "game/ui/crafting/hud/CraftStatusView.h"
#include "game/ui/crafting/parts/CraftItemView.h"

namespace Dustreach {
class ICraftingItem;
class IModelsHolder;
}

namespace Dustreach::UI {
class CraftStatusView;
}

namespace Engine {
class Image;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class CraftingItemViewModel final : public ViewModel {
public:
    CraftingItemViewModel(IModelsHolder& models, WorkshopId workshop, const ICraftingItem& batch);

    [[nodiscard]] const Ref<CraftItemViewModel>& Product() const { return _product; }
    [[nodiscard]] const Ref<CraftStatusViewModel>& Status() const { return _status; }
    [[nodiscard]] const IReactiveProperty<bool>& IsCraftingStateVisible() const
    {
        return _status->IsCraftingStateVisible();
    }
    [[nodiscard]] const IReactiveProperty<bool>& IsCraftingCompleteStateVisible() const
    {
        return _status->IsCraftingCompleteStateVisible();
    }
    [[nodiscard]] const IReactiveProperty<bool>& IsSkipTimeVisible() const { return _status->IsSkipTimeVisible(); }
    /// Empty for a workshop that is out of reach.
    [[nodiscard]] Asset<Sprite> WorkshopSprite() const;

    void HandleShowWorkshopButtonClick();
    void HandleSkipTimeClick() { _status->HandleSkipTimeClick(); }
    void Dispose() override
    {
        ViewModel::Dispose();
        _status->Dispose();
    }

private:
    IModelsHolder& _models;
    Ref<IWorkshop> _workshop;
    Ref<CraftItemViewModel> _product;
    Ref<CraftStatusViewModel> _status;
};

/// One batch in the HUD's list.
class CraftingItemView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<CraftingItemViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;

    Handle<CraftItemView> _productView;
    Handle<CraftStatusView> _statusView;
    Handle<UIButton> _showWorkshopButton;
    Handle<Image> _workshopImage;
    Ref<CraftingItemViewModel> _viewModel;
};

}
