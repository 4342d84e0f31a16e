#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
class ScrollView;
}

namespace Dustreach::UI {

/// The token over the top of the pass's list, which fades while the list is pulled down past its first row.
class BattlePassTokenView final : public Component {
public:
    static constexpr float CoordinateTolerance = 0.001f;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Show();
    void Hide();
    void KillTweens();

    Handle<Image> _tokenIcon;
    Handle<ScrollView> _scrollView;
    float _previousPosition = 0.0f;
    Tween _appearance;
    Tween _disappearance;
    bool _isShown = true;
};

}
