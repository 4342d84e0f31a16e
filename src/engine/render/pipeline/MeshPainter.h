#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/Shader.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {

class ShadowMap;

/// Everything about a pass that is the same for all of its meshes.
struct PassSettings {
    Mat4 eye;
    Mat4 viewProjection;
    LightSettings light;
    Color tint;
    std::vector<const PointLight*> lamps;
    /// How far the tops of trees move, in metres.
    float wind = 0.0f;
    /// None: nothing is in shadow.
    ShadowMap* shadows = nullptr;
    int shadowTaps = 1;
    /// How far toward the eye a figure's silhouette is tested, in metres, so that grass at its feet or a tool in its
    /// hand does not count as an obstacle.
    float silhouetteLead = 1.1f;
};

/// Turns draw items into draw calls, one for each run of copies of a mesh.
class MeshPainter {
public:
    static constexpr size_t MostLamps = 6;

    void DrawShadows(const DrawList& list, const PassSettings& settings);
    /// Draws into the bound target, and leaves depth test, culling and blending off.
    void Draw(const DrawList& list, const PassSettings& settings, bool drawsSilhouettes);

    /// Makes the programs that a figure on the interface is drawn with, posed or still, before a window first needs
    /// them.
    void PrepareInterfaceShaders();

    /// What `Draw` has cost since this was last asked.
    [[nodiscard]] FrameStatistics TakeStatistics() { return std::exchange(_statistics, {}); }

private:
    enum class Pass { Depth, Silhouette, Color };

    void DrawBodies(std::span<const DrawItem> items, const PassSettings& settings);
    void DrawSilhouettes(std::span<const DrawItem> items, const PassSettings& settings, bool hasBodies);
    void DrawItems(std::span<const DrawItem> items, Pass pass, const PassSettings& settings);
    void UploadInstances(std::span<const DrawItem> items);
    /// Draws `count` copies from `firstInstance` on, of `indexCount` indices from the item's part on.
    void DrawRun(const DrawItem& item, size_t firstInstance, size_t count, uint32_t indexCount);
    [[nodiscard]] Shader& ShaderFor(const DrawItem& item, Pass pass, const PassSettings& settings);

    /// By the choices that make a variant, packed into a number; see `ShaderFor`.
    std::map<std::uint32_t, Shader> _shadersByVariant;
    GlName _instances{GlName::Kind::Buffer};
    /// Kept from pass to pass, with its room.
    std::vector<InstanceData> _instanceData;
    FrameStatistics _statistics;
};

}
