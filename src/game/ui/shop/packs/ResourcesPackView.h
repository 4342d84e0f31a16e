#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/common/ViewList.h"
#include "game/ui/shop/packs/ResourcesPackViewModel.h"

namespace Engine {
class Image;
class ScrollView;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// One item of a pack's card, on the background of its kind.
class ResourcesPackItemView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const ResourcesPackItemViewModel& viewModel);
    [[nodiscard]] RectTransform& ImageRect() const;

private:
    struct BackgroundSpriteTypePair {
        BackgroundType type = BackgroundType::RequiredItem;
        LazyAsset<Sprite> sprite;

        void Describe(Fields& fields);
    };

    Handle<Image> _itemImage;
    Handle<Text> _amountLabel;
    Handle<Image> _backgroundImage;
    std::vector<BackgroundSpriteTypePair> _backgrounds;
};

/// A pack's card: its items, its price and the button that buys it. It pops in when it is shown.
class ResourcesPackView final : public Component {
public:
    void Describe(Fields& fields) override;
    /// A drag that starts on the button scrolls `scrollView`.
    void Init(Ref<ResourcesPackViewModel> viewModel, ScrollView* scrollView = nullptr);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void DrawItems();

    Handle<Text> _priceLabel;
    Handle<UIButton> _buyButton;
    Asset<Template> _itemPrototype;
    Handle<SceneObject> _itemsHolder;
    ViewList<ResourcesPackItemView> _instantiatedItems;
    PackFlightOrigins _flightOrigins;
    Tween _appearanceAnimation;
    Ref<ResourcesPackViewModel> _viewModel;
};

}
