/*
 * Registers the render component types with `Types` in one call, which is what the headers here
 * are included for.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshJoiner.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/StillDecoration.h"
#include "engine/render/TrailRenderer.h"

namespace Engine {

void RegisterRenderTypes()
{
    // `Renderer` is not listed: with `WorldBounds` and `Submit` left pure, it can't be made
    // itself.
    Types::Register<Billboard, Camera, Lighting, LineRenderer, MeshJoiner, MeshRenderer, Model, ModelPiece,
        ParticleSystem, PointLight, StillDecoration, TrailRenderer>();
}

}
