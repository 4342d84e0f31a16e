#pragma once

#include "game/Prelude.h"

namespace Engine {
class Material;
}

namespace Dustreach::Gameplay {

class MimicLeg;

/// Beside a `Mimic`: supplies its strands, makes them flash and blink with the body, and freezes them out of sight.
class MimicAppearance final : public Component {
public:
    /// Forgets the strand pools, which go with their scene.
    static void ReleaseStaticResources();

    /// The first body to ask for a kind of strand makes enough of them for this many bodies.
    void Prewarm(int enemiesCountOfSuchCategory);
    void OnBeforeRelease();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Update() override;

    void ShareMaterial(MimicLeg& strand);

    Ref<Material> _legsMaterial;
};

}
