#include "engine/render/pipeline/MeshPainter.h"

#include "engine/render/Gl.h"
#include "engine/render/Texture.h"
#include "engine/render/pipeline/ShaderSources.h"
#include "engine/render/pipeline/ShadowMap.h"

#include <cstring>

namespace Engine {

namespace {

constexpr GLuint FirstInstanceAttribute = 5;
constexpr int TextureUnit = 0;
constexpr int ShadowUnit = 1;
/// A surface looks its shadow up this many texels above itself, or it would shadow itself in stripes.
constexpr float ShadowOffsetInTexels = 1.3f;
constexpr GLuint SilhouetteStencilBit = 1;
constexpr GLuint BodyStencilBit = 2;
constexpr GLuint AllStencilBits = 0xFF;
/// How far toward the eye a silhouette is tested against a body: only enough that the two never fight for a pixel.
constexpr float BodySilhouetteLead = 0.05f;
constexpr uint32_t PointIndexCount = 3;

/// What a mesh's program is given, by the place that `MeshUniform` finds.
constexpr std::array MeshUniforms{"uViewProjection", "uEye", "uEyeForward", "uTowardSun", "uSun", "uSky", "uBounce",
    "uSaturation", "uHaze", "uHazeRange", "uTint", "uTime", "uWind", "uSilhouetteLead", "uTexture", "uShadowMap",
    "uLampCount", "uLampPlaces", "uLampColors", "uShadowLookup", "uShadowOffset", "uShadowTexel", "uJoints"};

consteval std::size_t MeshUniform(std::string_view name)
{
    return UniformIn(MeshUniforms, name);
}

/// One triangle with its three corners in one point, which the driver draws with all the state of a real one and
/// which covers no pixel.
Ref<Mesh> PointMesh(bool isSkinned)
{
    Ref<Mesh> mesh = Make<Mesh>();
    const uint32_t corner = mesh->AddVertex({});
    mesh->AddTriangle(corner, corner, corner);
    if (isSkinned) {
        mesh->SetWeights({VertexWeights{}});
    }
    return mesh;
}

Vec3 Linear(Color color)
{
    return color.Rgb() * color.Rgb();
}

void Switch(GLenum capability, bool isOn)
{
    (isOn ? glEnable : glDisable)(capability);
}

bool IsUnlit(Surface surface)
{
    return surface == Surface::Unlit || surface == Surface::Additive;
}

bool CanShareCall(const DrawItem& a, const DrawItem& b)
{
    return a.part == b.part && a.surface == b.surface && a.isMirrored == b.isMirrored
        && a.joints.data() == b.joints.data();
}

/// How many triangles out of view a call may draw between two parts in view, rather than cost a call of its own.
constexpr uint32_t MostBridgedTriangles = 96;

/// When `b` is a part of one copy of a mesh that comes after `a` in its triangles, and is drawn the same way, the
/// indices from the end of `a` to the start of `b`, so that one call draws both: the cells of a tile that are in view
/// side by side, and those with only a few triangles out of view between them, which are drawn along.
std::optional<uint32_t> GapBetween(const DrawItem& a, const DrawItem& b)
{
    if (a.mesh != b.mesh || a.part->texture.Get() != b.part->texture.Get() || a.surface != b.surface
        || a.isMirrored != b.isMirrored || a.joints.data() != b.joints.data()
        || std::memcmp(&a.instance, &b.instance, sizeof(InstanceData)) != 0) {
        return std::nullopt;
    }
    const uint32_t end = a.part->firstIndex + a.part->indexCount;
    if (b.part->firstIndex < end || b.part->firstIndex - end > MostBridgedTriangles * 3) {
        return std::nullopt;
    }
    // What lies between is drawn too, so it must be drawn the same way.
    for (const MeshPart* between = a.part + 1; between <= b.part; ++between) {
        if (between->surface != a.part->surface || between->texture.Get() != a.part->texture.Get()
            || between->isTwoSided != a.part->isTwoSided) {
            return std::nullopt;
        }
    }
    return b.part->firstIndex - end;
}

void SetLampUniforms(Shader& shader, const PassSettings& settings)
{
    constexpr float LampBrightness = 2.0f;
    std::array<Vec4, MeshPainter::MostLamps> places;
    std::array<Vec4, MeshPainter::MostLamps> colors;
    const std::size_t count = std::min(settings.lamps.size(), MeshPainter::MostLamps);
    for (std::size_t index = 0; index < count; ++index) {
        const PointLight& lamp = *settings.lamps[index];
        places[index] = Vec4(lamp.Host().Position(), lamp.Range());
        colors[index] = Vec4(Linear(lamp.GetColor()) * lamp.Strength() * LampBrightness, 0.0f);
    }
    shader.Set(MeshUniform("uLampCount"), static_cast<int>(count));
    shader.Set(MeshUniform("uLampPlaces"), std::span(places).first(count));
    shader.Set(MeshUniform("uLampColors"), std::span(colors).first(count));
}

void SetPassUniforms(Shader& shader, const PassSettings& settings)
{
    const LightSettings& light = settings.light;
    shader.Set(MeshUniform("uViewProjection"), settings.viewProjection);
    shader.Set(MeshUniform("uEye"), Vec3(settings.eye[3]));
    shader.Set(MeshUniform("uEyeForward"), Vec3(settings.eye[2]));
    shader.Set(MeshUniform("uTowardSun"), -light.SunDirection());
    shader.Set(MeshUniform("uSun"), Linear(light.sunColor) * light.sunStrength);
    shader.Set(MeshUniform("uSky"), Linear(light.skyColor) * light.ambientStrength);
    shader.Set(MeshUniform("uBounce"), Linear(light.bounceColor) * light.ambientStrength);
    shader.Set(MeshUniform("uSaturation"), light.saturation);
    shader.Set(MeshUniform("uHaze"), light.hazeColor.Rgb());
    shader.Set(MeshUniform("uHazeRange"), light.hazeRange);
    shader.Set(MeshUniform("uTint"), Linear(settings.tint));
    shader.Set(MeshUniform("uTime"), Time::Now());
    shader.Set(MeshUniform("uWind"), settings.wind);
    shader.Set(MeshUniform("uSilhouetteLead"), settings.silhouetteLead);
    shader.Set(MeshUniform("uTexture"), TextureUnit);
    shader.Set(MeshUniform("uShadowMap"), ShadowUnit);
    SetLampUniforms(shader, settings);
    if (const ShadowMap* shadows = settings.shadows) {
        shader.Set(MeshUniform("uShadowLookup"), shadows->LookupMatrix());
        shader.Set(MeshUniform("uShadowOffset"), shadows->TexelSize() * ShadowOffsetInTexels);
        shader.Set(MeshUniform("uShadowTexel"), 1.0f / static_cast<float>(shadows->Resolution()));
    }
}

}

template <class Drawing>
void MeshPainter::DrawForeseenOnce(std::initializer_list<std::vector<DrawItem>*> lists, const Drawing& draw)
{
    const FrameStatistics drawn = _statistics;
    draw();
    for (std::vector<DrawItem>* items : lists) {
        items->clear();
    }
    _statistics = drawn;
    ForgetForeseenParts();
}

template <class Setting>
void MeshPainter::Change(std::optional<bool>& state, bool value, const Setting& set)
{
    if (state != value) {
        set(value);
        state = value;
    }
}

void MeshPainter::SetCulling(bool cullsFaces)
{
    Change(_listState.cullsFaces, cullsFaces, [](bool isOn) { Switch(GL_CULL_FACE, isOn); });
}

void MeshPainter::SetSurfaceState(const DrawItem& item)
{
    Change(_listState.blends, item.surface >= Surface::Decal, [](bool isOn) { Switch(GL_BLEND, isOn); });
    SetCulling(!IsUnlit(item.surface) && !item.part->isTwoSided);
    Change(_listState.addsLight, item.surface == Surface::Additive, [](bool addsLight) {
        if (addsLight) {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
    });
    // By the part's own surface: a solid thing that is fading still hides its own far side.
    Change(_listState.writesDepth, item.part->surface < Surface::Decal,
        [](bool writesDepth) { glDepthMask(writesDepth ? GL_TRUE : GL_FALSE); });
}

void MeshPainter::SetUniforms(Shader& shader, const PassSettings& settings)
{
    auto& [pass, given] = _uniformsOf[&shader];
    if (pass != _passNumber || given != &settings) {
        SetPassUniforms(shader, settings);
        pass = _passNumber;
        given = &settings;
    }
}

void MeshPainter::DrawShadows(const DrawList& list, const PassSettings& settings)
{
    ++_passNumber;
    PassSettings fromSun = settings;
    fromSun.viewProjection = settings.shadows->ViewProjection();
    settings.shadows->BeginDrawing();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4.0f);
    if (!_foreseen.casters.empty()) {
        DrawForeseenOnce({&_foreseen.casters}, [&] { DrawItems(_foreseen.casters, Pass::Depth, fromSun); });
    }
    DrawItems(list.ShadowCasters(), Pass::Depth, fromSun);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void MeshPainter::Draw(const DrawList& list, const PassSettings& settings, bool drawsSilhouettes)
{
    ++_passNumber;
    if (settings.shadows) {
        settings.shadows->BindDepths(ShadowUnit);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawForeseen(settings, drawsSilhouettes);
    DrawLists({list.Scenery(), list.Bodies(), list.Figures(), list.Blended()}, settings, drawsSilhouettes);

    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

void MeshPainter::PrepareInterfaceShaders()
{
    const MeshPart part;
    const JointPose joint(1.0f);
    for (const std::span<const JointPose> joints : {std::span<const JointPose>(), std::span(&joint, 1)}) {
        const DrawItem item{.mesh = nullptr, .part = &part, .surface = part.surface, .joints = joints};
        ShaderFor(item, Pass::Color, PassSettings{}).Use();
    }
}

void MeshPainter::Foresee(const DrawList& survey, const PassSettings& settings)
{
    if (settings.shadows) {
        ForeseeList(survey.ShadowCasters(), Pass::Depth, settings, _foreseen.casters);
    }
    ForeseeList(survey.Scenery(), Pass::Color, settings, _foreseen.scenery);
    ForeseeList(survey.Bodies(), Pass::Color, settings, _foreseen.bodies);
    ForeseeList(survey.Figures(), Pass::Color, settings, _foreseen.figures);
    ForeseeList(survey.Blended(), Pass::Color, settings, _foreseen.blended);
}

bool MeshPainter::HasForeseen() const
{
    return !_foreseen.scenery.empty() || !_foreseen.bodies.empty() || !_foreseen.figures.empty()
        || !_foreseen.blended.empty();
}

void MeshPainter::ForeseeList(
    std::span<const DrawItem> items, Pass pass, const PassSettings& settings, std::vector<DrawItem>& foreseen)
{
    if (!_point) {
        _point = PointMesh(false);
        _skinnedPoint = PointMesh(true);
    }
    for (const DrawItem& item : items) {
        // A texture's format and sampling are a part of the driver's state, which a depth pass does not read.
        const Texture* texture = pass == Pass::Depth ? nullptr : item.part->texture.Get();
        const std::uint32_t variant = VariantOf(item, pass, settings).Number();
        if (!_foreseenKinds.emplace(&foreseen, variant, item.surface, item.part->surface, texture).second) {
            continue;
        }
        DrawItem& copy = foreseen.emplace_back(item);
        copy.mesh = item.joints.empty() ? _point.Get() : _skinnedPoint.Get();
        copy.part = &_foreseen.parts.emplace_back(MeshPart{.surface = item.part->surface,
            .texture = item.part->texture,
            .indexCount = PointIndexCount,
            .isTwoSided = item.part->isTwoSided});
    }
}

void MeshPainter::DrawForeseen(const PassSettings& settings, bool drawsSilhouettes)
{
    if (HasForeseen()) {
        DrawForeseenOnce({&_foreseen.scenery, &_foreseen.bodies, &_foreseen.figures, &_foreseen.blended}, [&] {
            DrawLists({_foreseen.scenery, _foreseen.bodies, _foreseen.figures, _foreseen.blended}, settings,
                drawsSilhouettes);
        });
    }
}

// The parts hold their textures, which must not outlive what showed them.
void MeshPainter::ForgetForeseenParts()
{
    if (!HasForeseen() && _foreseen.casters.empty()) {
        _foreseen.parts.clear();
    }
}

void MeshPainter::DrawLists(const Lists& lists, const PassSettings& settings, bool drawsSilhouettes)
{
    DrawItems(lists.scenery, Pass::Color, settings);
    DrawBodies(lists.bodies, settings);
    if (drawsSilhouettes) {
        DrawSilhouettes(lists.figures, settings, !lists.bodies.empty());
    }
    DrawItems(lists.figures, Pass::Color, settings);
    DrawItems(lists.blended, Pass::Color, settings);
}

// The stencil's first bit marks a pixel that already has its silhouette, and the second one where a body is seen.
void MeshPainter::DrawBodies(std::span<const DrawItem> items, const PassSettings& settings)
{
    if (items.empty()) {
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(BodyStencilBit);
    glStencilFunc(GL_ALWAYS, BodyStencilBit, BodyStencilBit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawItems(items, Pass::Color, settings);
    glStencilMask(AllStencilBits);
    glDisable(GL_STENCIL_TEST);
}

// Before the figures themselves are in the depth buffer, so that an arm never counts as an obstacle to its body.
void MeshPainter::DrawSilhouettes(std::span<const DrawItem> items, const PassSettings& settings, bool hasBodies)
{
    glEnable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_GREATER);
    // Each pixel is blended once: first behind whatever stands a little way in front of the figure, then behind a
    // body however near it stands.
    glEnable(GL_STENCIL_TEST);
    glStencilMask(SilhouetteStencilBit);
    glStencilFunc(GL_NOTEQUAL, SilhouetteStencilBit, SilhouetteStencilBit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawItems(items, Pass::Silhouette, settings);
    if (hasBodies) {
        PassSettings upClose = settings;
        upClose.silhouetteLead = BodySilhouetteLead;
        glStencilFunc(GL_EQUAL, BodyStencilBit, AllStencilBits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
        DrawItems(items, Pass::Silhouette, upClose);
    }
    glStencilMask(AllStencilBits);
    glDisable(GL_STENCIL_TEST);
    glDepthFunc(GL_LEQUAL);
}

void MeshPainter::DrawItems(std::span<const DrawItem> items, Pass pass, const PassSettings& settings)
{
    _listState = {};
    const Shader* current = nullptr;
    for (size_t first = 0, count = 0; first < items.size(); first += count) {
        const DrawItem& item = items[first];
        for (count = 1; first + count < items.size() && CanShareCall(item, items[first + count]);) {
            ++count;
        }
        // A run of copies has one part; a run of parts, one copy.
        size_t parts = 1;
        uint32_t indexCount = item.part->indexCount;
        while (count == 1 && first + parts < items.size()) {
            const std::optional<uint32_t> gap = GapBetween(items[first + parts - 1], items[first + parts]);
            if (!gap) {
                break;
            }
            indexCount += *gap + items[first + parts].part->indexCount;
            ++parts;
        }
        Shader& shader = ShaderFor(item, pass, settings);
        if (&shader != std::exchange(current, &shader)) {
            shader.Use();
            SetUniforms(shader, settings);
        }
        if (!item.joints.empty()) {
            shader.Set(MeshUniform("uJoints"), std::span(&item.joints[0][0], item.joints.size() * 3));
        }
        const auto triangles = static_cast<int>(indexCount / 3 * count);
        if (pass == Pass::Depth) {
            SetCulling(!item.part->isTwoSided);
        }
        if (pass == Pass::Color) {
            SetSurfaceState(item);
            ++_statistics.drawCalls;
            _statistics.triangles += triangles;
        } else if (pass == Pass::Depth) {
            _statistics.shadowTriangles += triangles;
        }
        DrawRun(items.subspan(first, count), indexCount);
        count = std::max(count, parts);
    }
}

void MeshPainter::DrawRun(std::span<const DrawItem> run, uint32_t indexCount)
{
    const DrawItem& item = run.front();
    if (const Texture* texture = item.part->texture.Get(); texture && texture != _listState.texture) {
        item.part->texture->Bind(TextureUnit);
        _listState.texture = texture;
    }
    // A mesh that the draw before bound is sent and bound already.
    bool isNew = false;
    if (item.mesh != std::exchange(_listState.mesh, item.mesh)) {
        isNew = item.mesh->Bind();
    }
    SendCopies(*item.mesh, run);
    if (isNew) {
        item.mesh->BindCopies();
        for (GLuint vector = 0; vector < sizeof(InstanceData) / sizeof(Vec4); ++vector) {
            const GLuint attribute = FirstInstanceAttribute + vector;
            glEnableVertexAttribArray(attribute);
            glVertexAttribDivisor(attribute, 1);
            glVertexAttribPointer(
                attribute, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData), reinterpret_cast<void*>(vector * sizeof(Vec4)));
        }
    }
    Change(_listState.isMirrored, item.isMirrored, [](bool isMirrored) { glFrontFace(isMirrored ? GL_CCW : GL_CW); });
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<void*>(item.part->firstIndex * sizeof(uint32_t)), static_cast<GLsizei>(run.size()));
}

void MeshPainter::SendCopies(Mesh& mesh, std::span<const DrawItem> run)
{
    if (run.size() == 1) {
        mesh.SendCopies(std::as_bytes(std::span(&run.front().instance, 1)));
        return;
    }
    _runCopies.resize(run.size());
    std::ranges::transform(run, _runCopies.begin(), &DrawItem::instance);
    mesh.SendCopies(std::as_bytes(std::span(_runCopies)));
}

std::uint32_t MeshPainter::Variant::Number() const
{
    return static_cast<std::uint32_t>(pass) | (isUnlit << 2) | (isWater << 3) | (isDecal << 4) | (isTextured << 5)
        | (isSkinned << 6) | (static_cast<std::uint32_t>(shadowTaps) << 7);
}

MeshPainter::Variant MeshPainter::VariantOf(const DrawItem& item, Pass pass, const PassSettings& settings)
{
    const bool isColor = pass == Pass::Color;
    const bool isUnlit = isColor && IsUnlit(item.surface);
    return {.pass = pass,
        .isUnlit = isUnlit,
        .isWater = isColor && item.surface == Surface::Water,
        .isDecal = isColor && item.surface == Surface::Decal,
        .isTextured = isColor && item.part->texture,
        .isSkinned = !item.joints.empty(),
        .shadowTaps =
            isColor && !isUnlit && settings.shadows && item.surface != Surface::Transparent ? settings.shadowTaps : 0};
}

Shader& MeshPainter::ShaderFor(const DrawItem& item, Pass pass, const PassSettings& settings)
{
    // Every item asks, so the variant is found by a number, and its source is written only once.
    const Variant variant = VariantOf(item, pass, settings);
    const std::uint32_t number = variant.Number();
    // Most items want what the one before them did.
    if (_lastShader.second && _lastShader.first == number) {
        return *_lastShader.second;
    }
    if (const auto known = _shadersByVariant.find(number); known != _shadersByVariant.end()) {
        _lastShader = {number, &known->second};
        return known->second;
    }
    std::string defines =
        fmt::format("#define MOST_LAMPS {}\n#define MOST_JOINTS {}\n", MostLamps, IMeshSink::MostJoints);
    if (pass != Pass::Color) {
        defines += pass == Pass::Depth ? "#define DEPTH_ONLY\n" : "#define SILHOUETTE\n";
    }
    defines += variant.isUnlit ? "#define UNLIT\n" : "";
    defines += variant.shadowTaps > 0 ? fmt::format("#define SHADOW_TAPS {}\n", variant.shadowTaps) : "";
    defines += variant.isWater ? "#define WATER\n" : "";
    defines += variant.isDecal ? "#define DECAL\n" : "";
    defines += variant.isTextured ? "#define TEXTURED\n" : "";
    defines += variant.isSkinned ? "#define SKINNED\n" : "";
    return _shadersByVariant
        .try_emplace(number, ShaderSources::MeshVertex, ShaderSources::MeshFragment, defines, MeshUniforms)
        .first->second;
}

}
