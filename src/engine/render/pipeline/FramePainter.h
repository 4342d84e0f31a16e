#pragma once

#include "engine/render/pipeline/MeshPainter.h"
#include "engine/render/pipeline/RenderTarget.h"
#include "engine/render/pipeline/ShadowMap.h"

namespace Engine {

class Camera;

enum class AntiAliasing { None, EdgeFilter, Multisampling };

/// What a quality level stands for.
struct Quality {
    AntiAliasing antiAliasing;
    int shadowResolution;
    int shadowTaps;
};

/// What is asked of one frame.
struct FrameSettings {
    Quality quality;
    float renderScale;
    Color tint;
    bool hasShadows;
    bool hasSilhouettes;
    std::vector<ICanvasDrawer*> canvases;
};

/// Draws a frame: the world, the cameras stacked on it, the canvases in the world, and then the interface.
class FramePainter {
public:
    FramePainter();

    FrameStatistics Draw(const Destination& screen, const FrameSettings& frame);

private:
    void DrawWorld(const Camera& camera, const Destination& screen, const FrameSettings& frame);
    /// Surveys what the camera draws of the renderers that were enabled since the last frame, wherever they are, so
    /// that what a new kind of thing needs is made before it first comes into view.
    void Foresee(const Camera& camera, const PassSettings& pass);
    /// Brings the world from its own target to the screen.
    void Present(const Destination& world, const Destination& screen, AntiAliasing antiAliasing);
    void DrawSky(const Camera& camera, const LightSettings& light);
    void DrawOverlayCamera(const Camera& camera, const FrameSettings& frame);
    void DrawInterface(const Destination& screen, const FrameSettings& frame);
    void DrawOnInterface(std::span<Renderer* const> renderers, const Destination& screen, const FrameSettings& frame);

    /// Each view's in turn.
    DrawList _list;
    /// The renderers that a view looks at, kept with their room.
    std::vector<Renderer*> _renderers;
    MeshPainter _meshes;
    ShadowMap _shadows;
    RenderTarget _world;
    RenderTarget _resolvedWorld{false};
    RenderTarget _figure;
    Shader _sky;
    Shader _smoothEdges;
    Shader _copy;
    bool _areInterfaceShadersReady = false;
    /// The last enabling of a renderer that a frame has surveyed.
    std::uint64_t _lastForeseen = 0;
};

}
