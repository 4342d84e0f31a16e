/*
 * Gives a body its strand pool and one material for its strands, and halts the body while its main
 * renderer is out of view. Bodies with the same leg template draw from one pool, which the first
 * Prewarm creates. Listening to LegCreated lets it dress each strand as the body takes it.
 */
#include "game/world/enemies/legs/MimicAppearance.h"

#include "engine/render/MeshJoiner.h"
#include "framework/pools/SimpleStandalonePool.h"
#include "game/graphics/ColorBlendEffect.h"
#include "game/world/enemies/legs/Mimic.h"
#include "game/world/enemies/legs/MimicLeg.h"

namespace Dustreach::Gameplay {

namespace {

struct LegsPools {
    std::map<const Template*, std::shared_ptr<Orvo::SimpleStandalonePool>> byTemplate;
};

}

void MimicAppearance::ReleaseStaticResources()
{
    if (LegsPools* pools = PerRun<LegsPools>::Find()) {
        pools->byTemplate.clear();
    }
}

void MimicAppearance::Prewarm(int enemiesCountOfSuchCategory)
{
    auto& mimic = Host().Get<Mimic>();
    const Asset<Template>& legTemplate = mimic.LegTemplate();
    auto& pool = PerRun<LegsPools>::Get().byTemplate[&*legTemplate];
    // For 3 bodies of 20 strands it makes a pool for 60; a later call with another count gets that
    // same pool unchanged.
    if (!pool) {
        pool =
            std::make_shared<Orvo::SimpleStandalonePool>(legTemplate, enemiesCountOfSuchCategory * mimic.MaxLegsCount(),
                fmt::format("MimicLegsPool {}", legTemplate->Prototype().Name()));
    }
    mimic.Prewarm(pool);
}

void MimicAppearance::OnBeforeRelease()
{
    Host().Get<Mimic>().OnBeforeRelease();
}

void MimicAppearance::OnEnable()
{
    auto& mimic = Host().Get<Mimic>();
    mimic.LegCreated.Subscribe(this, &MimicAppearance::ShareMaterial);
    // It starts frozen, and Update thaws it once the main renderer is visible.
    mimic.Enable(false);
}

void MimicAppearance::OnStart()
{
    // A body that a scene places by itself has no spawner to do this.
    Prewarm(1);
}

void MimicAppearance::OnDisable()
{
    if (auto* mimic = Host().Find<Mimic>()) {
        mimic->LegCreated.Unsubscribe(this);
    }
}

void MimicAppearance::Update()
{
    auto& mimic = Host().Get<Mimic>();
    const bool isVisible = mimic.MainRenderer().IsVisible();
    if (isVisible != mimic.IsEnabled()) {
        mimic.Enable(isVisible);
    }
}

void MimicAppearance::ShareMaterial(MimicLeg& strand)
{
    // Made with the first strand and kept for the later ones, so the effects and the joiner are
    // told of it only once.
    if (!_legsMaterial) {
        // Not the strand's own: that may still be the one with which its last body flashes.
        _legsMaterial = Make<Material>();
        for (ColorBlendEffect* effect : Host().FindAll<ColorBlendEffect>()) {
            effect->AddMaterialToCache(_legsMaterial.Get());
        }
        if (auto* joiner = Host().Find<MeshJoiner>()) {
            joiner->SetMaterial(_legsMaterial);
        }
    }
    for (Renderer* renderer : strand.Host().FindAll<Renderer>()) {
        renderer->SetMaterial(_legsMaterial);
    }
}

}
