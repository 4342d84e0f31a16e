#include "playtest/CinematicWatch.h"

#include "engine/animation/Timeline.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/widgets/RectTransform.h"
#include "game/cinematics/CinematicModelBase.h"
#include "game/cinematics/windows/CinematicWindow.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/character/Character.h"
#include "game/models/UIModel.h"
#include "playtest/GameRun.h"

namespace Playtest {

namespace {

constexpr std::array<std::string_view, 5> SightNames = {"face", "covered", "hidden", "part", "out"};
// A hat's crown stands this far over the eyes, and its brim reaches this far round them.
constexpr float HatOverEyes = 0.42f;
constexpr float HatReach = 0.4f;
constexpr float ChestReach = 0.3f;
constexpr float HeadReach = 0.25f;
// How far from the camera a collider cuts into the picture, and how far round it the camera looks for one that it
// stands inside.
constexpr float NearClip = 0.5f;
constexpr float InsideReach = 4.0f;

/// What only the aliens and the characters' bodies are, which a cinematic hides or leaves aside.
LayerMask Scenery()
{
    return ~LayerMask::Of({"Character", "Enemy", "Pickup", "Marker", "UI", "Preview"});
}

/// The rows of pixels between the letterbox's bars; the whole screen when there are none.
std::pair<float, float> Picture(const GameRun& run)
{
    std::pair<float, float> rows{0.0f, Screen::Size().y};
    const auto* ui = run.Find<UIModel>();
    for (const Handle<UIEntity>& window : ui ? ui->Windows() : std::vector<Handle<UIEntity>>()) {
        if (!dynamic_cast<const CinematicWindow*>(window.Get())) {
            continue;
        }
        const SceneObject* top = window->Host().FindChild("Top");
        const SceneObject* bottom = window->Host().FindChild("Bottom");
        const auto* topRect = top ? top->Find<RectTransform>() : nullptr;
        const auto* bottomRect = bottom ? bottom->Find<RectTransform>() : nullptr;
        if (topRect && bottomRect) {
            rows = {
                std::max(0.0f, bottomRect->WorldBounds().max.y), std::min(rows.second, topRect->WorldBounds().min.y)};
        }
    }
    return rows;
}

bool InPicture(Vec3 screen, const std::pair<float, float>& picture)
{
    return screen.z > 0.0f && screen.x >= 0.0f && screen.x < Screen::Size().x && screen.y >= picture.first
        && screen.y < picture.second;
}

/// A person's body, rather than a piece of clothing or a prop: what has eyes.
bool IsFigure(const Model& model)
{
    return !dynamic_cast<const ModelPiece*>(&model) && model.FindNode("Eyes");
}

Vec3 NodePosition(const Model& model, std::string_view name)
{
    const SceneObject* node = model.FindNode(name);
    return node ? node->Position() : model.Host().Position();
}

}

void CinematicWatch::Note(const GameRun& run)
{
    const auto* cinematics = run.Find<CinematicModelBase>();
    Timeline* timeline = cinematics ? cinematics->PlayingCinematic() : nullptr;
    const Camera* camera = Camera::Main();
    _isPlaying = timeline && camera;
    if (!_isPlaying) {
        return;
    }
    if (timeline != _timeline.Get() || timeline->Elapsed() < _elapsed) {
        Begin(*timeline);
    }
    const float step = timeline->Elapsed() - _elapsed;
    _elapsed = timeline->Elapsed();

    _isInScenery = IsInScenery(*camera);
    _sceneryFrames += _isInScenery ? 1 : 0;

    const auto picture = Picture(run);
    const auto* scenes = run.Find<ScenesModel>();
    const auto* context = scenes ? scenes->TryGetActiveSceneContext<GameplaySceneContext>(true) : nullptr;
    const SceneObject* hero = context && context->GetCharacter() ? &context->GetCharacter()->Host() : nullptr;
    const std::vector<Person> everyone = PeopleOf(timeline->Host(), hero);
    for (auto& [name, seen] : _people) {
        seen.now = Sight::Out;
    }
    for (const Person& person : everyone) {
        auto found = std::ranges::find(_people, person.name, &std::pair<std::string, Seen>::first);
        if (found == _people.end()) {
            found = _people.insert(_people.end(), {person.name, Seen()});
        }
        found->second.hiddenBy.clear();
        found->second.now = SightOf(person, everyone, *camera, picture, &found->second.hiddenBy);
    }
    for (auto& [name, seen] : _people) {
        seen.seconds[static_cast<std::size_t>(seen.now)] += step;
    }
}

void CinematicWatch::Begin(Timeline& timeline)
{
    _timeline = timeline;
    _name = timeline.Host().Name();
    _elapsed = 0.0f;
    _sceneryFrames = 0;
    _people.clear();
}

// The people of a cinematic are the figures that stand on its stage, the player's double and those that it brings on,
// and the hero himself where it leaves him in sight.
std::vector<CinematicWatch::Person> CinematicWatch::PeopleOf(const SceneObject& stage, const SceneObject* hero)
{
    std::vector<Person> people;
    const auto add = [&people](const Model& model, std::string name) {
        Person person{.name = std::move(name), .eyes = NodePosition(model, "Eyes")};
        const Vec3 hat = person.eyes + Vec3(0.0f, HatOverEyes, 0.0f);
        person.outline = {NodePosition(model, "FootL"), NodePosition(model, "FootR"), NodePosition(model, "Hips"),
            NodePosition(model, "Chest"), person.eyes, hat};
        person.bulk = {Vec4((person.eyes + hat) * 0.5f, HatReach), Vec4(NodePosition(model, "Chest"), ChestReach)};
        people.push_back(std::move(person));
    };
    for (const Model* model : stage.FindAllInChildren<Model>()) {
        if (IsFigure(*model)) {
            const SceneObject* named = &model->Host();
            while (named->Parent() && named->Parent() != &stage) {
                named = named->Parent();
            }
            add(*model, named->Name());
        }
    }
    for (const Model* model : hero ? hero->FindAllInChildren<Model>() : std::vector<Model*>()) {
        if (IsFigure(*model)) {
            add(*model, "Hero");
        }
    }
    return people;
}

CinematicWatch::Sight CinematicWatch::SightOf(const Person& person, const std::vector<Person>& everyone,
    const Camera& camera, const std::pair<float, float>& picture, std::string* hidingScenery)
{
    const Vec3 eyes = camera.WorldToScreen(person.eyes);
    // The whole head, hat and all, or the face is cut by the picture's edge.
    const Vec3 across = camera.Host().Rotation() * Vec3(HeadReach, 0.0f, 0.0f);
    const std::array<Vec3, 4> head = {
        person.eyes, person.eyes + Vec3(0.0f, HatOverEyes, 0.0f), person.eyes - across, person.eyes + across};
    const bool isHeadIn =
        std::ranges::all_of(head, [&](Vec3 point) { return InPicture(camera.WorldToScreen(point), picture); });
    if (!isHeadIn) {
        const bool anyIn = std::ranges::any_of(
            person.outline, [&](Vec3 point) { return InPicture(camera.WorldToScreen(point), picture); });
        return anyIn ? Sight::Part : Sight::Out;
    }
    // A nearer figure whose head or chest lies over the eyes on the screen.
    const float pixelsPerUnit = Screen::Size().y * 0.5f / std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
    for (const Person& other : everyone) {
        for (const Vec4& sphere : other.name == person.name ? std::vector<Vec4>() : other.bulk) {
            const Vec3 centre = camera.WorldToScreen(Vec3(sphere));
            if (centre.z > 0.0f && centre.z < eyes.z
                && glm::distance(Vec2(centre), Vec2(eyes)) < sphere.w * pixelsPerUnit / centre.z) {
                return Sight::Covered;
            }
        }
    }
    const Vec3 from = camera.Host().Position();
    const Vec3 toEyes = person.eyes - from;
    const auto hit = Physics::Raycast(from, toEyes, glm::length(toEyes), ColliderFilter(Scenery(), Triggers::Ignore));
    if (hit && hidingScenery) {
        *hidingScenery = hit->collider->Host().Path();
    }
    return hit ? Sight::Hidden : Sight::Face;
}

// Standing inside a box, sphere or capsule, the camera meets its walls when it looks in from outside in every
// direction, and never when it looks out from within; a collider nearer than the near plane is cut open on the screen.
bool CinematicWatch::IsInScenery(const Camera& camera)
{
    const SceneObject& eye = camera.Host();
    const ColliderFilter filter(Scenery(), Triggers::Ignore);
    const Vec3 position = eye.Position();
    if (Physics::Raycast(position, eye.Forward(), NearClip, filter)) {
        return true;
    }
    std::optional<std::vector<const Collider*>> around;
    for (const Vec3& direction :
        {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
        std::array<RaycastHit, 8> inward;
        std::array<RaycastHit, 8> outward;
        const auto in = std::span(inward).first(static_cast<std::size_t>(
            Physics::Raycast(position + direction * InsideReach, -direction, InsideReach, inward, filter)));
        const auto out = std::span(outward).first(
            static_cast<std::size_t>(Physics::Raycast(position, direction, InsideReach, outward, filter)));
        std::vector<const Collider*> walls;
        for (const RaycastHit& hit : in) {
            const bool seenFromWithin = std::ranges::any_of(
                out, [&](const RaycastHit& other) { return other.collider.Get() == hit.collider.Get(); });
            const bool wasAround = !around || std::ranges::count(*around, hit.collider.Get()) > 0;
            if (!seenFromWithin && wasAround) {
                walls.push_back(hit.collider.Get());
            }
        }
        if (walls.empty()) {
            return false;
        }
        around = std::move(walls);
    }
    return true;
}

Json CinematicWatch::State() const
{
    if (_name.empty()) {
        return {};
    }
    Json people = Json::MakeObject();
    for (const auto& [name, seen] : _people) {
        Json person = Json::MakeObject().Set("now", std::string(SightNames[static_cast<std::size_t>(seen.now)]));
        if (seen.now == Sight::Hidden) {
            person.Set("hiddenBy", seen.hiddenBy);
        }
        for (std::size_t sight = 0; sight < SightNames.size(); ++sight) {
            person.Set(SightNames[sight], RoundToInt(seen.seconds[sight] * 100.0f) / 100.0f);
        }
        people.Set(name, std::move(person));
    }
    return Json::MakeObject()
        .Set("name", _name)
        .Set("playing", _isPlaying)
        .Set("elapsed", RoundToInt(_elapsed * 100.0f) / 100.0f)
        .Set("camera", _isInScenery ? "scenery" : "clear")
        .Set("sceneryFrames", _sceneryFrames)
        .Set("people", std::move(people));
}

}
