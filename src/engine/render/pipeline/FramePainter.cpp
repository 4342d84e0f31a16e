#include "engine/render/pipeline/FramePainter.h"

#include "engine/render/Camera.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Gl.h"
#include "engine/render/StillDecoration.h"
#include "engine/render/pipeline/ShaderSources.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

constexpr int Multisamples = 4;
constexpr std::array SkyUniforms{"uHaze", "uZenith", "uRiseAtEdges"};
constexpr std::array SmoothEdgesUniforms{"uTexel"};
constexpr float Wind = 0.14f;
/// How far, in pixels, something on the interface may reach in front of it or behind it.
constexpr float InterfaceDepth = 4000.0f;
/// A figure on the interface is drawn this many times as large and then shrunk, which smooths its edges.
constexpr int FigureOversampling = 2;

void Clear(Color color)
{
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void CoverViewport()
{
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

/// A canvas may leave any state behind.
void DrawCanvas(ICanvasDrawer& canvas, const CanvasView& view)
{
    Guarded([&] { canvas.Draw(view); });
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
}

Mat4 PixelProjection(Vec2 min, Vec2 max)
{
    return glm::ortho(min.x, max.x, min.y, max.y, -InterfaceDepth, InterfaceDepth);
}

/// The light on the interface is the same in every scene, and comes over the player's left shoulder.
LightSettings InterfaceLight()
{
    return {.sunStrength = 0.75f,
        .sunPitch = 30.0f,
        .sunYaw = 32.0f,
        .ambientStrength = 1.1f,
        .hazeRange = {InterfaceDepth, InterfaceDepth * 2.0f}};
}

/// The lamps that reach into the view, nearest to its middle first.
std::vector<const PointLight*> LampsFor(const Camera& camera)
{
    std::vector<const PointLight*> lamps;
    for (const PointLight* lamp : PointLight::AllEnabled()) {
        if (camera.Sees(Bounds::Around(lamp->Host().Position(), Vec3(lamp->Range())))) {
            lamps.push_back(lamp);
        }
    }
    std::ranges::stable_sort(lamps, {}, [&](const PointLight* lamp) {
        return LengthSquared(glm::cross(lamp->Host().Position() - camera.Host().Position(), camera.Host().Forward()));
    });
    lamps.resize(std::min(lamps.size(), MeshPainter::MostLamps));
    return lamps;
}

PassSettings SettingsFor(const Camera& camera, const FrameSettings& frame)
{
    return {.eye = camera.EyeMatrix(),
        .viewProjection = camera.ViewProjection(),
        .light = Lighting::Current(),
        .tint = frame.tint,
        .lamps = LampsFor(camera),
        .wind = Wind,
        .shadowTaps = frame.quality.shadowTaps};
}

/// `renderers` is kept with its room.
void GatherWorld(const Camera& camera, const PassSettings& pass, DrawList& list, std::vector<Renderer*>& renderers)
{
    list.Begin(pass.eye, pass.viewProjection, pass.shadows);
    Renderer::CollectEnabled([&](const Bounds& bounds) { return list.MayTakeFrom(bounds); }, renderers);
    for (Renderer* renderer : renderers) {
        if (!renderer->IsMerged() && !renderer->IsOnScreenCanvas()
            && camera.Layers().Contains(renderer->Host().GetLayer())) {
            Guarded([&] { list.Gather(*renderer); });
        }
    }
    list.Sort();
}

}

FramePainter::FramePainter()
    : _sky(ShaderSources::ScreenVertex, ShaderSources::SkyFragment, {}, SkyUniforms)
    , _smoothEdges(ShaderSources::ScreenVertex, ShaderSources::SmoothEdgesFragment, {}, SmoothEdgesUniforms)
    , _copy(ShaderSources::ScreenVertex, ShaderSources::CopyFragment, {}, {})
{
}

FrameStatistics FramePainter::Draw(const Destination& screen, const FrameSettings& frame)
{
    const int programsBefore = Shader::MadeCount();
    screen.Bind();
    if (const Camera* camera = Camera::Main()) {
        DrawWorld(*camera, screen, frame);
        for (const Camera* overlay : camera->Stack()) {
            DrawOverlayCamera(*overlay, frame);
        }
        for (ICanvasDrawer* canvas : frame.canvases) {
            if (canvas->IsInWorld() && camera->Layers().Contains(canvas->GetLayer())) {
                DrawCanvas(*canvas, {camera->ViewProjection(), screen.size, camera});
            }
        }
        _lastForeseen = Renderer::LastEnabling();
    } else {
        Clear(Color::Black());
    }
    DrawInterface(screen, frame);
    FrameStatistics statistics = _meshes.TakeStatistics();
    statistics.programsMade = Shader::MadeCount() - programsBefore;
    return statistics;
}

void FramePainter::DrawWorld(const Camera& camera, const Destination& screen, const FrameSettings& frame)
{
    for (StillDecoration* decoration : EnabledList<StillDecoration>::All()) {
        decoration->MergeIfStale();
    }
    PassSettings pass = SettingsFor(camera, frame);
    if (frame.hasShadows) {
        _shadows.Fit(camera, pass.light.SunDirection(), frame.quality.shadowResolution);
        pass.shadows = &_shadows;
    }
    Foresee(camera, pass);
    GatherWorld(camera, pass, _list, _renderers);
    if (pass.shadows) {
        _meshes.DrawShadows(_list, pass);
    }

    const PixelSize size = RenderTarget::Fit(PixelSize(Vec2(screen.size) * frame.renderScale));
    const AntiAliasing antiAliasing = frame.quality.antiAliasing;
    const bool isDirect = size == screen.size && antiAliasing == AntiAliasing::None;
    const int samples = antiAliasing == AntiAliasing::Multisampling ? Multisamples : 1;
    const Destination world = isDirect ? screen : _world.Prepare(size, samples);
    world.Bind();
    DrawSky(camera, pass.light);
    _meshes.Draw(_list, pass, frame.hasSilhouettes);
    if (!isDirect) {
        Present(world, screen, antiAliasing);
    }
    screen.Bind();
}

// A scene's things are enabled together while the loading screen covers it, and so are surveyed in one frame there.
// The survey has a list of its own, which goes with it: the whole scene's items would otherwise stay as the room of
// the list that each view uses.
void FramePainter::Foresee(const Camera& camera, const PassSettings& pass)
{
    const std::span<Renderer* const> enabled = Renderer::EnabledSince(_lastForeseen);
    if (enabled.empty()) {
        return;
    }
    DrawList survey;
    survey.BeginSurvey(pass.eye, pass.shadows);
    for (Renderer* renderer : enabled) {
        if (!renderer->IsOnScreenCanvas() && camera.Layers().Contains(renderer->Host().GetLayer())) {
            Guarded([&] { survey.Gather(*renderer); });
        }
    }
    _meshes.Foresee(survey, pass);
}

void FramePainter::Present(const Destination& world, const Destination& screen, AntiAliasing antiAliasing)
{
    switch (antiAliasing) {
    case AntiAliasing::None: world.CopyTo(screen); break;
    case AntiAliasing::EdgeFilter:
        screen.Bind();
        _world.BindColors(0);
        _smoothEdges.Use();
        _smoothEdges.Set(UniformIn(SmoothEdgesUniforms, "uTexel"), 1.0f / Vec2(world.size));
        CoverViewport();
        break;
    case AntiAliasing::Multisampling: {
        // Samples resolve only into a picture of their own size and format, which the window need not be.
        const Destination resolved = _resolvedWorld.Prepare(world.size);
        world.CopyTo(resolved);
        resolved.CopyTo(screen);
        break;
    }
    }
}

void FramePainter::DrawSky(const Camera& camera, const LightSettings& light)
{
    Clear(light.hazeColor);
    const float elevation = std::asin(std::clamp(camera.Host().Forward().y, -1.0f, 1.0f));
    const float halfView = glm::radians(camera.FieldOfView()) * 0.5f;
    if (camera.IsOrthographic() || elevation + halfView <= 0.0f) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    _sky.Use();
    _sky.Set(UniformIn(SkyUniforms, "uHaze"), light.hazeColor.Rgb());
    _sky.Set(UniformIn(SkyUniforms, "uZenith"), light.zenithColor.Rgb());
    _sky.Set(UniformIn(SkyUniforms, "uRiseAtEdges"), Vec2(elevation - halfView, elevation + halfView));
    CoverViewport();
}

void FramePainter::DrawOverlayCamera(const Camera& camera, const FrameSettings& frame)
{
    const PassSettings pass = SettingsFor(camera, frame);
    Foresee(camera, pass);
    GatherWorld(camera, pass, _list, _renderers);
    const bool isSeen = !_list.SeenBounds().IsEmpty();
    if (isSeen) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (isSeen || _meshes.HasForeseen()) {
        _meshes.Draw(_list, pass, false);
    }
}

void FramePainter::DrawInterface(const Destination& screen, const FrameSettings& frame)
{
    // In the first frame, behind the loading screen, so that no window waits for them when it first opens.
    if (!std::exchange(_areInterfaceShadersReady, true)) {
        _meshes.PrepareInterfaceShaders();
        _copy.Use();
    }
    std::map<int, std::vector<Renderer*>> renderersByOrder;
    // No block holds one that is on a screen canvas, so the blocks need no look here.
    for (Renderer* renderer : Renderer::EnabledSince(0)) {
        if (renderer->IsOnScreenCanvas()) {
            renderersByOrder[renderer->SortingOrder()].push_back(renderer);
        }
    }
    auto waiting = renderersByOrder.begin();
    const auto drawRenderersBelow = [&](int order) {
        for (; waiting != renderersByOrder.end() && waiting->first < order; ++waiting) {
            DrawOnInterface(waiting->second, screen, frame);
        }
    };
    for (ICanvasDrawer* canvas : frame.canvases) {
        if (!canvas->IsInWorld()) {
            drawRenderersBelow(canvas->SortingOrder());
            DrawCanvas(*canvas, {PixelProjection({}, screen.size), screen.size});
        }
    }
    drawRenderersBelow(std::numeric_limits<int>::max());
}

void FramePainter::DrawOnInterface(
    std::span<Renderer* const> renderers, const Destination& screen, const FrameSettings& frame)
{
    PassSettings pass{.viewProjection = PixelProjection({}, screen.size), .light = InterfaceLight()};
    _list.Begin(pass.eye, pass.viewProjection);
    for (Renderer* renderer : renderers) {
        Guarded([&] { _list.Gather(*renderer); });
    }
    _list.Sort();
    if (_list.SeenBounds().IsEmpty()) {
        return;
    }
    if (frame.quality.antiAliasing == AntiAliasing::None
        || (_list.Scenery().empty() && _list.Bodies().empty() && _list.Figures().empty())) {
        glClear(GL_DEPTH_BUFFER_BIT);
        _meshes.Draw(_list, pass, false);
        return;
    }

    // The figure's box grows in steps, so that its picture is not made anew with every breath that it takes.
    constexpr float BoxStep = 64.0f;
    const Vec2 min = glm::max(glm::floor(Vec2(_list.SeenBounds().min) / BoxStep) * BoxStep, 0.0f);
    const Vec2 max = glm::min((glm::floor(Vec2(_list.SeenBounds().max) / BoxStep) + 1.0f) * BoxStep, Vec2(screen.size));
    const PixelSize size = glm::max(PixelSize(max - min), 1);
    pass.viewProjection = PixelProjection(min, max);
    _figure.Prepare(RenderTarget::Fit(size * FigureOversampling)).Bind();
    Clear(Color::Clear());
    _meshes.Draw(_list, pass, false);

    screen.Bind();
    glViewport(static_cast<int>(min.x), static_cast<int>(min.y), size.x, size.y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _figure.BindColors(0);
    _copy.Use();
    CoverViewport();
    screen.Bind();
}

}
