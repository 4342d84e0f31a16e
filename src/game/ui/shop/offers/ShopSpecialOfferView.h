#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/common/ViewList.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/shop/offers/SpecialOfferViewModel.h"

namespace Engine {
class Image;
class ScrollView;
class Text;
}

namespace Dustreach::UI {

/// The bonus mark of an offer's card; the bonus flies from its picture.
class BonusView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const BonusViewModel& viewModel);
    [[nodiscard]] RectTransform& ImageRect() const;

private:
    Handle<Text> _bonusValueLabel;
    Handle<Image> _bonusImage;
};

/// The mark over an offer's artwork.
class SpecialOfferIconView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const SpecialOfferIconViewModel& viewModel);

private:
    Handle<Text> _text;
};

struct SpecialOfferVisualPair {
    SpecialOffer type = SpecialOffer::NoAds;
    Handle<SpecialOfferIconView> iconView;

    void Describe(Fields& fields);
};

struct SpecialOfferBonusPair {
    SpecialOffer type = SpecialOffer::NoAds;
    Handle<BonusView> bonusView;

    void Describe(Fields& fields);
};

/// Turns the glow behind the tool offer's artwork, also while the game is paused.
class ToolOfferTweenAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnEnable() override { TogglePause(); }
    void OnDisable() override { TogglePause(); }
    void TogglePause();

    Handle<SceneObject> _tool;
    Handle<SceneObject> _glow;
    float _yTargetAnimation = 0.0f;
    Tween _glowTween;
    Tween _toolTween;
};

/// One special offer's card, in the shop's list and in the offer's pop-up.
class ShopSpecialOfferView final : public Component {
public:
    void Describe(Fields& fields) override;
    /// The shop gives its list, the panel that bought items fly to and the layer that they fly in; the pop-up gives
    /// none of them.
    void Init(Ref<SpecialOfferViewModel> viewModel, IReactivePropertyObserver& observer,
        ScrollView* scrollView = nullptr, IResourcesFlightDestination* resourcePanel = nullptr,
        RectTransform* flyingItemsHolder = nullptr);

private:
    void OnCreate() override;
    void ShowVisuals();
    void ShowBonus();
    void RedrawResources();
    void HandleBuyButtonClick();

    Handle<Text> _title;
    Handle<Text> _subTitle;
    Handle<Text> _info;
    Handle<Text> _price;
    Handle<SceneObject> _infoRoot;
    Handle<UIButton> _buyButton;
    Handle<Image> _background;
    Handle<Image> _headerBg;
    Asset<Template> _resourceViewPrototype;
    Handle<SceneObject> _resourcesHolder;
    std::vector<Handle<Image>> _decorations;
    std::vector<SpecialOfferVisualPair> _offerVisuals;
    std::vector<SpecialOfferBonusPair> _bonusViews;

    ViewList<InventoryItemView> _instantiatedResourceViews;
    std::map<SpecialOffer, Handle<SpecialOfferIconView>> _visualsByType;
    IReactivePropertyObserver* _reactivePropertyObserver = nullptr;
    Ref<SpecialOfferViewModel> _viewModel;
    IResourcesFlightDestination* _resourcePanel = nullptr;
    Handle<RectTransform> _flyingItemsHolder;
    Handle<BonusView> _bonusView;
};

}
