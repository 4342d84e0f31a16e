#pragma once

#include "engine/render/Gradient.h"
#include "game/Prelude.h"

namespace Engine {
class TrailRenderer;
}

namespace Dustreach::Gameplay {

class GatheringToolView;

/// Makes the tool glow, and colours its trail, while the damage booster runs.
class CharacterBoostVisual final : public Component {
public:
    void Describe(Fields& fields) override;

    void ToggleBoost(bool isActive);
    /// These take the place of the views that it had.
    void ApplyEffectToTool(std::initializer_list<GatheringToolView*> views);

private:
    void SwitchGlows() const;

    Handle<TrailRenderer> _trail;
    Color _trailColor{1.0f, 0.0f, 1.0f, 1.0f};
    Asset<Template> _glowTemplate;
    std::optional<Gradient> _defaultGradient;
    std::vector<Handle<SceneObject>> _glows;
    bool _isBoostActive = false;
};

}
