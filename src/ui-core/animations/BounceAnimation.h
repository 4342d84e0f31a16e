#pragma once

#include "engine/animation/Tween.h"
#include "engine/widgets/RectTransform.h"

namespace Dustreach::UI {

ENGINE_ENUM(AnimatedTransformType, None, RectTransform);

/// Bobs a widget up and down by a sixth of its height.
class BounceAnimation final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    AnimatedTransformType _transformType = AnimatedTransformType::RectTransform;
    /// Its own when left out.
    Engine::Handle<Engine::RectTransform> _rectTransform;
    Engine::Tween _bounce;
    float _restY = 0.0f;
};

}
