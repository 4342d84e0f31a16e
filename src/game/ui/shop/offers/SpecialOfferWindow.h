#pragma once

#include "game/shop/offers/SpecialOffer.h"
#include "game/ui/shop/offers/ShopSpecialOfferView.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {
class ISpecialOffersProcessor;
namespace Gameplay {
class CharacterGatheringModel;
}
}

namespace Dustreach::UI {

/// A special offer that has popped up. It pauses the game while it is on screen, and goes once its product is bought.
class SpecialOfferWindowViewModel final : public ViewModel {
public:
    SpecialOfferWindowViewModel(ISpecialOffersProcessor& processor, SpecialOffer offer, UIModel& ui,
        Gameplay::CharacterGatheringModel& gathering, FlyingResourcesFacadeModel& flying, StoreModel& store,
        const SettingsModel& settings);

    /// Null for an offer without settings, whose window never opens.
    [[nodiscard]] const Ref<SpecialOfferViewModel>& OfferViewModel() const { return _offerViewModel; }
    [[nodiscard]] const Asset<Sprite>& InfoBgSprite() const { return _infoBgSprite; }

    void HandleExitButtonClick();
    void HandleShow();
    void HandleHide();

private:
    UIModel& _ui;
    StoreProductName _product;
    Ref<SpecialOfferViewModel> _offerViewModel;
    Asset<Sprite> _infoBgSprite;
};

class SpecialOfferWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<SpecialOfferWindowViewModel> viewModel);

private:
    void OnCreate() override;
    void OnShowingStarted() override;
    void OnHidingCompleted() override;

    Handle<ShopSpecialOfferView> _specialOfferView;
    Handle<UIButton> _backButton;
    Ref<SpecialOfferWindowViewModel> _viewModel;
};

}
