/*
 * Resolves the requested names to subjects, fixes the picture size, then builds a temporary stage
 * for each subject, photographs it and destroys it again. One camera serves all pictures and is
 * aimed anew before object and scene shots. Captures collect in one contact sheet, which is
 * composed at the end. The screen size has to be set before the first shot, since framing depends
 * on its aspect. Game time moves only through RunFor; clips are posed directly, without running
 * frames.
 */
#include "preview/Studio.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetQuery.h"
#include "preview/Lettering.h"

using namespace Engine;

namespace Preview {

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
// Stands in for --frames when a clip is asked for without it.
constexpr int DefaultStripLength = 8;
constexpr int SheetWidth = 1600;

// The view that the game is played in.
constexpr float GamePitch = 47.0f;
constexpr float GameYaw = -30.0f;
constexpr float GameDistance = 26.0f;
constexpr float GameFieldOfView = 35.0f;

// A model faces +Z, and is seen from in front of it and a little above.
constexpr float ObjectPitch = 28.0f;
// This comes to 150, which is 30 degrees off a straight view of the face at 180.
constexpr float ObjectYaw = GameYaw + 180.0f;
constexpr float ObjectFieldOfView = 22.0f;

void RunFor(float seconds)
{
    // At least one frame runs, even for zero seconds, so a new stage is updated before its
    // capture. Half a second gives 30 frames.
    for (int frame = std::max(RoundToInt(seconds / FrameSeconds), 1); frame > 0; --frame) {
        Application::Current().RunFrame(FrameSeconds);
    }
}

SceneObject& Place(const Subject& subject, SceneObject& parent)
{
    if (subject.kind != SubjectKind::Model) {
        // Windows take this path too, as they are templates under another folder.
        return Asset<Template>::Load(subject.name)->Instantiate(&parent);
    }
    SceneObject& object = SceneObject::Create(subject.name, &parent);
    // A model that is added to another one is worn by it.
    Model& model = parent.Find<Model>() ? object.Add<ModelPiece>() : object.Add<Model>();
    model.SetAsset(Asset<ModelAsset>::Load(subject.name));
    return object;
}

void PlaceAll(const std::vector<std::string>& names, SceneObject& parent)
{
    for (const std::string& name : names) {
        // A name may be the beginning of several, so one extra can place many objects.
        for (const Subject& subject : FindSubjects(name)) {
            Place(subject, parent);
        }
    }
}

/// Around the models at rest; an effect, which has none, gets a couple of metres.
Bounds BoundsOf(const SceneObject& object)
{
    Bounds bounds;
    for (const Model* model : object.FindAllInChildren<Model>()) {
        if (model->GetAsset()) {
            bounds.Include(model->GetAsset()->bounds.Transformed(model->Host().WorldMatrix()));
        }
    }
    return bounds.IsEmpty() ? Bounds{{-1.2f, 0.0f, -1.2f}, {1.2f, 2.2f, 1.2f}} : bounds;
}

int CountTriangles(const SceneObject& object)
{
    size_t corners = 0;
    for (const Model* model : object.FindAllInChildren<Model>()) {
        // The asset is checked in the loop's condition, so a model without one adds nothing. A
        // mesh used by two nodes counts twice, as it is drawn twice.
        for (size_t node = 0; model->GetAsset() && node < model->GetAsset()->nodes.size(); ++node) {
            const Ref<Mesh>& mesh = model->GetAsset()->nodes[node].mesh;
            corners += mesh ? mesh->Indices().size() : 0;
        }
    }
    return static_cast<int>(corners / 3);
}

/// A floor in squares of one metre, which tell the subject's size.
void LayFloor(SceneObject& stage, const Bounds& subject)
{
    constexpr Color Light = Color::FromBytes(222, 188, 138);
    constexpr Color Dark = Color::FromBytes(213, 178, 128);
    // Three times the subject's diagonal, but at most 60, which limits the floor to 120 x 120
    // squares. A diagonal of 4 metres gives a reach of 12.
    const int reach = std::min(CeilToInt(glm::length(subject.Size()) * 3.0f), 60);
    const Ref<Mesh> floor = Make<Mesh>();
    for (int x = -reach; x < reach; ++x) {
        for (int z = -reach; z < reach; ++z) {
            // The floor lies a millimetre below the ground, or below the subject's lowest point if
            // that is deeper, so that it does not flicker through faces at the same height.
            const Vec3 corner(x, std::min(subject.min.y, 0.0f) - 0.001f, z);
            floor->AddFace({corner, corner + Axis::Forward, corner + Axis::Forward + Axis::Right, corner + Axis::Right},
                (x + z) % 2 == 0 ? Light : Dark);
        }
    }
    SceneObject::Create("Floor", &stage).Add<MeshRenderer>().SetMesh(floor);
}

/// Returns the clip's length.
float Pose(Model& model, const std::string& clipName, float share)
{
    // The model must have an asset; AdvanceTo picks only models that do.
    const ModelAsset& asset = *model.GetAsset();
    const AnimationClip* clip = asset.FindClip(clipName);
    if (!clip) {
        std::string known;
        for (const AnimationClip& other : asset.clips) {
            known += " " + other.name;
        }
        // Names the clips that do exist, so that a mistyped one can be corrected from the message.
        throw ContentError(fmt::format("{} has no clip \"{}\"; it has:{}", model.GetAsset().Name(), clipName, known));
    }
    for (const BoneTrack& track : clip->tracks) {
        // The share runs from 0 to 1: 0.5 of a clip of 2 seconds samples it at 1 second.
        const BonePose pose = track.Sample(share * clip->length, asset.FindNode(track.bone)->rest);
        SceneObject& bone = *model.FindNode(track.bone);
        bone.SetLocalPosition(pose.position);
        bone.SetLocalRotation(pose.rotation);
        bone.SetLocalScale(pose.scale);
    }
    return clip->length;
}

// Times captures alone, without running game frames in between: 30 captures in half a second print
// 60.0.
void PrintSpeed()
{
    constexpr int Frames = 30;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < Frames; ++frame) {
        std::ignore = Graphics::Capture();
    }
    const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - start;
    fmt::print("{:.1f} frames a second\n", Frames / elapsed.count());
}

}

// Keeps a reference to the options, which must therefore outlive the studio.
Studio::Studio(const PreviewOptions& options)
    : _options(options)
    , _camera(SceneObject::Create("Preview camera").Add<Camera>())
{
    // The highest priority puts this camera ahead of one that a loaded scene may bring along.
    _camera->SetPriority(std::numeric_limits<int>::max());
    Graphics::SetQualityLevel(options.quality);
    Graphics::SetKeyword(GraphicsName::DisableShadowsKeyword, options.quality == 0);
}

Bitmap Studio::Run()
{
    std::vector<Subject> subjects;
    for (const std::string& name : _options.subjects) {
        std::ranges::move(FindSubjects(name), std::back_inserter(subjects));
    }
    const int pictureCount = static_cast<int>(subjects.size()) * PicturesPerSubject();
    // There is a first subject because the command line requires a name and FindSubjects throws
    // rather than return nothing. Its kind decides the size for the whole run, even if later
    // subjects are of other kinds.
    ChooseSize(subjects.front().kind, pictureCount);
    for (const Subject& subject : subjects) {
        Shoot(subject);
    }
    // Fits as many pictures side by side as the sheet's width allows: at 400 pixels, 1620 / 400 =
    // 4. Pictures wider than 1620 would give 0, hence the lower limit of 1.
    return _sheet.Compose(_options.columns.value_or(std::max((SheetWidth + 20) / Screen::Width(), 1)));
}

int Studio::PicturesPerSubject() const
{
    return _options.sides * _options.frames.value_or(_options.clip.empty() ? 1 : DefaultStripLength);
}

void Studio::ChooseSize(SubjectKind kind, int pictureCount) const
{
    // An explicit size wins over the map's square, and that over the size worked out from the
    // number of pictures. A window or scene without either option leaves the screen as it is.
    if (_options.size) {
        Screen::SetSize(_options.size->first, _options.size->second);
    } else if (_options.mapWidth) {
        Screen::SetSize(1100, 1100);
    } else if (kind == SubjectKind::Model || kind == SubjectKind::Template) {
        // Up to 4 pictures share one row, but each takes at most half its width. More are spread
        // over several rows: 8 pictures give the root of 12.8, rounded up to 4 columns of 400
        // pixels.
        const int columns = std::clamp(CeilToInt(std::sqrt(static_cast<float>(pictureCount) * 1.6f)), 2, 8);
        const int side = std::min(SheetWidth / (pictureCount <= 4 ? std::max(pictureCount, 2) : columns), 640);
        Screen::SetSize(side, side);
    }
}

void Studio::Shoot(const Subject& subject)
{
    SceneObject& stage = SceneObject::Create("Stage");
    switch (subject.kind) {
    case SubjectKind::Model:
    case SubjectKind::Template: ShootObject(subject, stage); break;
    case SubjectKind::Window: ShootWindow(subject, stage); break;
    case SubjectKind::Scene: ShootScene(subject, stage); break;
    }
    // The next subject must not find this one, its floor or its light still in view.
    stage.Destroy();
}

void Studio::ShootObject(const Subject& subject, SceneObject& stage)
{
    SceneObject& object = Place(subject, stage);
    object.SetActive(true);
    // Extras become children of the object before it is measured, so they count in its bounds and
    // triangles. The floor belongs to the stage and does not.
    PlaceAll(_options.extras, object);
    const Bounds bounds = BoundsOf(object);
    LayFloor(stage, bounds);
    LightSettings& light = stage.Add<Lighting>().Settings();
    // Moves the haze far beyond any distance at which an object is photographed.
    light.hazeRange = {1000.0f, 2000.0f};

    const std::string name = std::filesystem::path(subject.name).filename().string();
    const Vec3 size = bounds.Size();
    const int triangles = CountTriangles(object);
    fmt::print("{}: {} triangles, {:.2f} x {:.2f} x {:.2f} m\n", subject.name, triangles, size.x, size.y, size.z);

    const int frames = PicturesPerSubject() / _options.sides;
    for (int frame = 0; frame < frames; ++frame) {
        // Called once for each frame and outside the loop over sides, so that all sides show the
        // same moment.
        const float time = AdvanceTo(object, frame);
        for (int side = 0; side < _options.sides; ++side) {
            const float yaw = _options.yaw.value_or(ObjectYaw) + 360.0f * side / _options.sides;
            // The sun turns with the camera, so each side is lit from the same direction as in the
            // game's view. Starting from the default yaw keeps the turns from adding up.
            light.sunYaw = LightSettings{}.sunYaw + yaw - GameYaw;
            // The bounds are those of the rest pose, and a clip may swing limbs out of them, so a
            // tenth of the height is added as a margin.
            Frame(_options.clip.empty() ? bounds : bounds.Grown(size.y * 0.1f), yaw);
            Snap(frames > 1 ? fmt::format("{} {:.2f}s", name, time) : name);
        }
    }
}

void Studio::ShootWindow(const Subject& subject, SceneObject& stage)
{
    PlaceAll(_options.extras, stage);
    SceneObject& canvas = SceneObject::Create("Canvas", &stage);
    canvas.Add<Canvas>();
    Place(subject, canvas).SetActive(true);
    RunFor(_options.seconds.value_or(0.0f));
    Snap(subject.name);
    // Overflow is checked after the frames have run, when the labels have been through an update.
    for (const Text* label : WidgetQuery::VisibleLabels()) {
        if (label->Overflows()) {
            fmt::print("{}: \"{}\" does not fit\n", label->Host().Path(), label->PlainText());
        }
    }
}

void Studio::ShootScene(const Subject& subject, SceneObject& stage)
{
    LoadedScene& scene = Scenes::LoadNow(std::filesystem::path(subject.name).filename().string());
    PlaceAll(_options.extras, stage);
    _camera->SetFieldOfView(GameFieldOfView);
    for (const auto& [x, z] : _options.points.empty() ? std::vector{std::pair(0.0f, 0.0f)} : _options.points) {
        const Vec3 point(x, 0.0f, z);
        // The extras hang on the stage, so they move along to each point. The scene itself is
        // loaded once and stays where it is.
        stage.SetPosition(point);
        Aim(point, _options.pitch.value_or(GamePitch), _options.yaw.value_or(GameYaw), GameDistance / _options.zoom);
        // Time adds up over the points: with 2 seconds each, the third is seen after 6.
        RunFor(_options.seconds.value_or(0.0f));
        if (_options.mapWidth) {
            ShootMap(subject, point);
        } else {
            Snap(fmt::format("{} at {},{}", subject.name, x, z));
            // Read right after the capture, since these are the figures of the last frame drawn.
            const FrameStatistics cost = Graphics::LastFrame();
            fmt::print("at {},{}: {} triangles in {} draw calls\n", x, z, cost.triangles, cost.drawCalls);
        }
    }
    scene.Destroy();
}

void Studio::ShootMap(const Subject& subject, Vec3 center)
{
    constexpr float Height = 40.0f;
    constexpr float GridStep = 10.0f;
    LightSettings light = Lighting::Current();
    light.hazeRange = {1000.0f, 2000.0f};
    // The camera carries a changed copy of the current light, so the scene's own settings stay
    // untouched. It is removed again after the capture.
    Lighting& clearAir = _camera->Host().Add<Lighting>();
    clearAir.Settings() = light;
    _camera->SetOrthographic(true);
    // The size is half the height of the view: 200 metres across at an aspect of 2 give 50.
    _camera->SetOrthographicSize(*_options.mapWidth * 0.5f / Screen::Aspect());
    // Under an orthographic camera the height does not change the scale, but it sets the clip
    // range, here from 2 to 400 metres. Whatever rises more than 38 metres above the ground is cut
    // off.
    Aim(center, 90.0f, 0.0f, Height);

    Bitmap map = Graphics::Capture();
    // The grid asks the camera where its lines fall, so it must be drawn before the camera is
    // aimed elsewhere.
    DrawGrid(map, *_camera, GridStep);
    _sheet.Add(std::move(map), subject.name);
    clearAir.Destroy();
}

// Without a clip, each call runs the game on from where the last one stopped, so frames must be
// asked for in order. Two seconds in 4 frames give the times 0.5, 1.0, 1.5 and 2.0.
float Studio::AdvanceTo(SceneObject& object, int frame) const
{
    const int frames = PicturesPerSubject() / _options.sides;
    if (_options.clip.empty()) {
        const float step = _options.seconds.value_or(frames > 1 ? 1.0f : 0.0f) / static_cast<float>(frames);
        RunFor(step);
        return step * static_cast<float>(frame + 1);
    }
    const std::vector<Model*> models = object.FindAllInChildren<Model>();
    const auto animated = std::ranges::find_if(
        models, [](const Model* model) { return model->GetAsset() && !model->GetAsset()->clips.empty(); });
    if (animated == models.end()) {
        throw ContentError(fmt::format("{} has no clips", object.Name()));
    }
    // Both ends of the clip are included: 8 frames lie at 0, 1/7 and so on up to 1. The lower
    // limit of 1 avoids a division by zero for a single frame, which shows the start.
    const float share = static_cast<float>(frame) / static_cast<float>(std::max(frames - 1, 1));
    return share * Pose(**animated, _options.clip, share);
}

void Studio::Frame(const Bounds& bounds, float yaw)
{
    const float pitch = _options.pitch.value_or(ObjectPitch);
    const Quat toCamera = glm::inverse(FromEuler({pitch, yaw, 0.0f}));
    const Vec2 slope = std::tan(glm::radians(ObjectFieldOfView) * 0.5f) * Vec2(Screen::Aspect(), 1.0f);
    float distance = 0.0f;
    for (const Vec3& corner : bounds.Corners()) {
        const Vec3 seen = toCamera * (corner - bounds.Center());
        // A corner at depth z is in view if its offset is at most slope * (distance + z), so each
        // corner asks for offset / slope - z, and the largest demand wins. With a vertical slope
        // of 0.194, a corner 1 metre up and half a metre nearer needs about 5.65 metres.
        distance = std::max({distance, std::abs(seen.x) / slope.x - seen.z, std::abs(seen.y) / slope.y - seen.z});
    }
    _camera->SetFieldOfView(ObjectFieldOfView);
    Aim(bounds.Center(), pitch, yaw, distance / _options.zoom);
}

void Studio::Aim(Vec3 target, float pitch, float yaw, float distance)
{
    SceneObject& eye = _camera->Host();
    eye.SetRotation(FromEuler({pitch, yaw, 0.0f}));
    // Forward follows from the rotation, which therefore has to be set first.
    eye.SetPosition(target - eye.Forward() * distance);
    // The clip range grows with the distance, so small and large subjects use the depth range
    // equally well.
    _camera->SetClipRange(distance * 0.05f, distance * 10.0f);
}

void Studio::Snap(std::string label)
{
    _sheet.Add(Graphics::Capture(), std::move(label));
    if (_options.measuresSpeed) {
        PrintSpeed();
    }
}

}
