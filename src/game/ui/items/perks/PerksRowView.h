#pragma once

#include "engine/animation/Tween.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/items/perks/PerksRowViewModel.h"

namespace Engine {
class CanvasGroup;
class Image;
class ScrollView;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// A perk's round icon, with its tick once bought and its badge while it can be.
class PerkItemView final : public Component {
public:
    /// An icon went out of sight, with its rectangle: a popup over it closes.
    [[nodiscard]] static Event<RectTransform&>& BecameInvisible();

    void Describe(Fields& fields) override;
    void Init(
        Ref<PerkItemViewModel> viewModel, const Handle<ScrollView>& scrollRect, IReactivePropertyObserver& observer);
    void NotifyInvisible() { BecameInvisible().Raise(*_root); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<RectTransform> _root;
    Handle<UIButton> _perkInfoButton;
    Handle<Image> _perkImage;
    Handle<Image> _backgroundImage;
    Asset<Sprite> _activeBackgroundSprite;
    Asset<Sprite> _inactiveBackgroundSprite;
    Handle<SceneObject> _checkmark;
    Handle<SceneObject> _exclamationSign;
    Ref<PerkItemViewModel> _viewModel;
};

/// ui/perks/path: one tier's line through a row, with its perk's icon.
class PerksRowPathView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PerksRowPathViewModel> viewModel, const Handle<ScrollView>& scrollRect,
        IReactivePropertyObserver& observer);
    void NotifyInvisible();

private:
    Handle<PerkItemView> _perkView;
    Handle<Image> _progressImage;
    Handle<Image> _progressBackgroundImage;
    Ref<PerksRowPathViewModel> _viewModel;
};

/// ui/perks/row: one level of the tree, which the water fills from below.
class PerksRowView final : public Component {
public:
    /// The water's height in a full row.
    static constexpr float Height = 300.0f;

    struct PathTierPair {
        PerkTierType Tier{};
        Handle<PerksRowPathView> PerkView;

        void Describe(Fields& fields);
    };

    /// A row has filled to the top, so the row above may now pour its half.
    [[nodiscard]] static Event<>& FirstPartOfWaterAnimationEnded();

    void Describe(Fields& fields) override;
    void Init(
        Ref<PerksRowViewModel> viewModel, const Handle<ScrollView>& scrollRect, IReactivePropertyObserver& observer);

private:
    void OnDisable() override;
    /// The list has taken the row out of sight.
    void HandleBecameInvisible();
    void KillWaterAnimation();
    [[nodiscard]] PerksRowPathView* GetPathViewByTier(PerkTierType tier) const;
    void RedrawWaterLevel(float level);
    [[nodiscard]] bool IsWaterMark() const;
    [[nodiscard]] Vec2 GetWaterSizeDelta(float level) const;
    void SetupWaterInstantly(float level);
    void StartWaterAnimation(float level);
    void PlayFirstPartOfWaterAnimation(float level);
    void PlaySecondPartOfWaterAnimation();

    std::vector<PathTierPair> _paths;
    Handle<RectTransform> _water;
    Handle<CanvasGroup> _mark;
    Handle<SceneObject> _progressRoot;
    Handle<SceneObject> _topDecoration;
    Handle<SceneObject> _bottomDecoration;
    Handle<CanvasGroup> _sideDecorations;
    Handle<Text> _progressValue;
    Ref<PerksRowViewModel> _viewModel;
    Tween _waterAnimation;
    bool _isFirstPartUnderWay = false;
};

}
