/*
 * Shows the boost in two places, the trail's colours and a glow on each tool view, both following
 * `_isBoostActive`.
 */
#include "game/gameplay/character/CharacterBoostVisual.h"

#include "engine/render/TrailRenderer.h"
#include "game/gameplay/gathering/GatheringToolView.h"

namespace Dustreach::Gameplay {

void CharacterBoostVisual::Describe(Fields& fields)
{
    fields.Add("trail", _trail);
    fields.Optional("trailColor", _trailColor);
    fields.Add("glowTemplate", _glowTemplate);
}

void CharacterBoostVisual::ToggleBoost(bool isActive)
{
    _isBoostActive = isActive;
    // Taken once, before the first recolouring, or the boost colour would become the default.
    if (!_defaultGradient) {
        _defaultGradient = _trail->GetGradient();
    }
    _trail->SetGradient(isActive ? _defaultGradient->Recolored(_trailColor) : *_defaultGradient);
    SwitchGlows();
}

void CharacterBoostVisual::ApplyEffectToTool(std::initializer_list<GatheringToolView*> views)
{
    _glows.clear();
    for (GatheringToolView* view : views) {
        SceneObject& glow = _glowTemplate->Instantiate(&view->Host());
        glow.SetLocalPosition(view->Tip().LocalPosition());
        _glows.emplace_back(glow);
    }
    // New glows take on the current state, so a tool changed during a boost glows at once.
    SwitchGlows();
}

void CharacterBoostVisual::SwitchGlows() const
{
    for (const Handle<SceneObject>& glow : _glows) {
        // Glows hang under the tool views and may have gone with them.
        if (glow) {
            glow->SetActive(_isBoostActive);
        }
    }
}

}
