#pragma once

#include "engine/core/Color.h"
#include "engine/widgets/Sprite.h"
#include "framework/reactive/ViewModel.h"
#include "game/items/ItemTypeAmountPair.h"
#include "game/shop/StoreProduct.h"
#include "game/shop/offers/SpecialOffer.h"
#include "game/ui/common/cells/IInventoryItemViewModel.h"

namespace Engine {
class RectTransform;
}

namespace Dustreach {
class FlyingResourcesFacadeModel;
class IResourcesFlightDestination;
class ResourcesPack;
class SettingsModel;
class StoreModel;
class UIModel;
struct SpecialOfferSettings;
}

namespace Dustreach::UI {

/// The offer's mark over its artwork, such as the booster's multiplier.
class SpecialOfferIconViewModel final : public ViewModel {
public:
    SpecialOfferIconViewModel(Asset<Sprite> icon, std::string text)
        : _icon(std::move(icon))
        , _text(std::move(text))
    {
    }

    [[nodiscard]] const Asset<Sprite>& Icon() const { return _icon; }
    [[nodiscard]] const std::string& Text() const { return _text; }

private:
    Asset<Sprite> _icon;
    std::string _text;
};

/// What comes with an offer on top of its product.
class BonusViewModel final : public ViewModel {
public:
    BonusViewModel(const SettingsModel& settings, ItemTypeAmountPair bonus);

    [[nodiscard]] const Asset<Sprite>& BonusSprite() const { return _sprite; }
    [[nodiscard]] const std::string& BonusValueText() const { return _valueText; }

private:
    Asset<Sprite> _sprite;
    std::string _valueText;
};

/// One special offer's card, in the shop and in its pop-up: its looks and texts, its price, the pack's items and the
/// bonus, and the purchase.
class SpecialOfferViewModel final : public ViewModel {
public:
    /// Null, with an error in the log, for an offer whose card has no settings.
    [[nodiscard]] static Ref<SpecialOfferViewModel> Create(SpecialOffer offer, const ResourcesPack* pack, UIModel& ui,
        const SettingsModel& settings, StoreModel& store, FlyingResourcesFacadeModel* flying);

    SpecialOfferViewModel(SpecialOffer offer, const SpecialOfferSettings& looks, const ResourcesPack* pack, UIModel& ui,
        const SettingsModel& settings, StoreModel& store, FlyingResourcesFacadeModel* flying);

    [[nodiscard]] const Asset<Sprite>& Background() const { return _background; }
    [[nodiscard]] const Asset<Sprite>& HeaderBg() const { return _headerBg; }
    [[nodiscard]] const std::string& Title() const { return _title; }
    [[nodiscard]] const std::string& SubTitle() const { return _subTitle; }
    [[nodiscard]] const std::string& Info() const { return _info; }
    [[nodiscard]] const std::string& Price() const { return _price; }
    [[nodiscard]] SpecialOffer OfferType() const { return _offer; }
    [[nodiscard]] Color DecorColors() const { return _decorColor; }
    [[nodiscard]] const Ref<SpecialOfferIconViewModel>& IconViewModel() const { return _iconViewModel; }
    /// Null for an offer without a bonus, and for a bonus of nothing.
    [[nodiscard]] const Ref<BonusViewModel>& GetBonusViewModel() const { return _bonusViewModel; }
    [[nodiscard]] const ItemCellList& ResourcesViewModels() const { return _resourcesViewModels; }

    /// The bonus flies from `bonusOrigin`, to `destination` inside `holder` when there is one, or else to the HUD.
    void HandleBuyButtonClick(
        RectTransform* bonusOrigin, IResourcesFlightDestination* destination, RectTransform* holder);

private:
    /// The tool offer's texts hold its multiplier.
    [[nodiscard]] std::string OfferText(const std::string& text) const;
    void HandlePurchased();

    UIModel& _ui;
    StoreModel& _store;
    FlyingResourcesFacadeModel* _flying;
    SpecialOffer _offer;
    StoreProductName _product;
    float _toolMultiplier = 0.0f;
    Asset<Sprite> _background;
    Asset<Sprite> _headerBg;
    std::string _title;
    std::string _subTitle;
    std::string _info;
    std::string _price;
    Color _decorColor;
    Ref<SpecialOfferIconViewModel> _iconViewModel;
    ItemTypeAmountPair _bonus;
    Ref<BonusViewModel> _bonusViewModel;
    ItemCellList _resourcesViewModels;

    Handle<RectTransform> _bonusOrigin;
    IResourcesFlightDestination* _destination = nullptr;
    Handle<RectTransform> _holder;
};

/// The product that an offer sells.
[[nodiscard]] StoreProductName ProductOf(SpecialOffer offer);

}
