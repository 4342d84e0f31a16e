#pragma once

#include "audio/AmbientSoundPreset.h"
#include "game/Prelude.h"

namespace Engine {
class Collider;
}

namespace Dustreach {

/// Marks a trigger volume on the AmbientArea layer. Its top must be less than 10 m above the ground.
class AmbientAreaId final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("ambientAreaType", _ambientAreaType); }

    [[nodiscard]] AmbientAreaType AreaType() const { return _ambientAreaType; }

private:
    AmbientAreaType _ambientAreaType = AmbientAreaType::Default;
};

/// Changes the ambience with the area that the character stands in. It goes beside the character's collider.
class CharacterAmbience final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override { _timeSinceLastCheck += Time::Delta(); }

    void HandleBorderCrossed(const Collider& trigger);
    void HandleTriggerStayed();
    void CastForArea();
    void SetAreaType(AmbientAreaType areaType);

    LayerMask _areaLayerMask = LayerMask::Of({"AmbientArea"});
    float _checkInterval = 0.5f;

    Asset<AmbientSoundPreset> _currentPreset;
    AmbientAreaType _areaType = AmbientAreaType::Default;
    float _timeSinceLastCheck = 0.0f;
};

}
