#include "playtest/story/Walker.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/character/Character.h"

namespace Playtest {

namespace {

constexpr int Bearings = 16;
constexpr float KneeHeight = 0.5f;
constexpr float SwingDistance = 0.85f;
constexpr float ArrivalDistance = 0.25f;
constexpr float LookAhead = 1.0f;
constexpr float StuckSeconds = 1.5f;
/// The sine of half the angle between two of the eight directions that four keys give.
constexpr float KeyThreshold = 0.38f;

float LengthOf(const Walker::Path& path)
{
    float length = 0.0f;
    for (std::size_t index = 1; index < path.size(); ++index) {
        length += glm::distance(path[index - 1], path[index]);
    }
    return length;
}

/// Where a ray that comes in from that side meets the collider.
std::optional<Vec3> SurfaceOf(const Collider& collider, Vec3 center, Vec3 outward)
{
    constexpr float FarOutside = 8.0f;
    std::array<RaycastHit, 32> hits;
    Physics::Raycast(center + outward * FarOutside, -outward, FarOutside, hits);
    const auto hit = std::ranges::find_if(hits, [&](const RaycastHit& each) { return each.collider == &collider; });
    return hit == hits.end() ? std::nullopt : std::optional(hit->point);
}

}

Gameplay::Character& Walker::Hero() const
{
    return *GameplaySceneContext::Of(_run.Get<ScenesModel>()).GetCharacter();
}

std::vector<Vec3> Walker::PlacesAt(const SceneObject& object) const
{
    const auto* collider = object.Find<Collider>();
    const Vec3 center = (collider ? Flat(collider->WorldCenter()) : Flat(object.Position()))
        + Axis::Up * (object.Position().y + KneeHeight);
    std::vector<Vec3> places;
    for (int bearing = 0; bearing < Bearings; ++bearing) {
        const Vec3 outward = AngleAxis(360.0f * static_cast<float>(bearing) / Bearings, Axis::Up) * Axis::Forward;
        const Vec3 surface = (collider ? SurfaceOf(*collider, center, outward) : std::nullopt).value_or(center);
        if (collider && !collider->IsTrigger()) {
            places.push_back(surface + outward * SwingDistance);
        } else if (collider) {
            places.push_back(MoveTowards(surface, center, 2.0f * ArrivalDistance));
        } else {
            places.push_back(center + outward * SwingDistance);
        }
    }
    return places;
}

Walker::Path Walker::PathTo(const SceneObject& object)
{
    std::vector<Vec3> places = PlacesAt(object);
    for (Vec3& place : places) {
        place -= Axis::Up * KneeHeight;
    }
    return ShortestPath(places);
}

Walker::Path Walker::PathNear(Vec3 point, float reach)
{
    constexpr int Rings = 3;
    std::vector<Vec3> places;
    for (int ring = 1; ring <= Rings; ++ring) {
        const float radius = reach * static_cast<float>(ring) / Rings;
        for (int bearing = 0; bearing < Bearings; ++bearing) {
            const Vec3 outward = AngleAxis(360.0f * static_cast<float>(bearing) / Bearings, Axis::Up) * Axis::Forward;
            places.push_back(point - Axis::Up * KneeHeight + outward * radius);
        }
    }
    return ShortestPath(places);
}

Walker::Path Walker::ShortestPath(const std::vector<Vec3>& places)
{
    if (!_mesh) {
        _mesh.emplace(Hero().GetCharacterController());
    }
    Path shortest = ShortestPathFrom(Hero().Host().Position(), places);
    return shortest.empty() ? PathOffScrap(places) : shortest;
}

Walker::Path Walker::ShortestPathFrom(Vec3 start, const std::vector<Vec3>& places) const
{
    Path shortest;
    for (const Vec3& place : places) {
        Path path = _mesh->FindPath(start, place);
        if (!path.empty() && (shortest.empty() || LengthOf(path) < LengthOf(shortest))) {
            shortest = std::move(path);
        }
    }
    return shortest;
}

Walker::Path Walker::PathOffScrap(const std::vector<Vec3>& places) const
{
    // The mesh keeps a little more than his width from every wall, so a gap that he just fits, between two houses
    // or behind them, is not on it: there he stands where it doesn't reach, or on a scrap of it that no way leaves.
    // Walking through what nothing stands in, the nearest other piece of the mesh that has a way on is found.
    constexpr float Spacing = 0.2f;
    // Cells each way: twelve metres.
    constexpr int Reach = 60;
    // On a piece larger than a small room he stands in no gap: what he wants is out of reach for another reason,
    // such as a gate still shut, and feeling his way round would only take long.
    constexpr float LargestScrap = 25.0f;
    // What he touches as he walks along a wall must not count as in the way.
    constexpr float Clearance = 0.05f;
    const CharacterController& body = Hero().GetCharacterController();
    const Vec3 feet = Hero().Host().Position();
    const int own = _mesh->PieceUnderWalker(feet);
    if (_mesh->AreaOf(own) > LargestScrap) {
        return {};
    }
    const ColliderFilter obstacles(body.BlockingLayers(), Triggers::Ignore, &body);
    const float radius = body.Radius() - Clearance;
    // Only the part of him above the step height meets walls.
    const float knees = body.StepHeight() + body.Radius();
    const std::array<float, 2> heights{knees, std::max(knees, body.Height() - body.Radius())};
    const auto isClear = [&](Vec3 from, Vec3 to) {
        const Vec3 way = to - from;
        return std::ranges::none_of(heights, [&](float height) {
            return Physics::SphereCast(from + Axis::Up * height, radius, way, glm::length(way), obstacles).has_value();
        });
    };
    constexpr int Side = 2 * Reach + 1;
    const auto placeOf = [&](int cell) {
        return feet
            + Vec3(static_cast<float>(cell % Side - Reach), 0.0f, static_cast<float>(cell / Side - Reach)) * Spacing;
    };
    constexpr int Unseen = -1;
    std::vector<int> cameFrom(Side * Side, Unseen);
    const int start = Reach + Reach * Side;
    cameFrom[start] = start;
    std::deque<int> open{start};
    std::vector<int> tried{own, 0};
    while (!open.empty()) {
        const int cell = open.front();
        open.pop_front();
        for (const auto& [across, along] :
            {std::pair(1, 0), {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            const int column = cell % Side + across, row = cell / Side + along;
            const int next = column + row * Side;
            if (column < 0 || row < 0 || column >= Side || row >= Side || cameFrom[next] != Unseen
                || !isClear(placeOf(cell), placeOf(next))) {
                continue;
            }
            cameFrom[next] = cell;
            const int piece = _mesh->PieceAt(placeOf(next));
            if (piece == own || piece == 0) {
                open.push_back(next);
                continue;
            }
            if (std::ranges::find(tried, piece) != tried.end()) {
                continue;
            }
            tried.push_back(piece);
            const Path onward = ShortestPathFrom(placeOf(next), places);
            if (onward.empty()) {
                continue;
            }
            Path path;
            for (int step = next; step != start; step = cameFrom[step]) {
                path.push_back(placeOf(step));
            }
            std::ranges::reverse(path);
            path.insert(path.end(), onward.begin(), onward.end());
            return path;
        }
    }
    return {};
}

bool Walker::Follow(const Path& path, const Condition& isInterrupted)
{
    float closest = std::numeric_limits<float>::max();
    float lastProgress = _run.Elapsed();
    auto corner = path.begin();
    while (corner != path.end() && !isInterrupted() && _run.Elapsed() - lastProgress < StuckSeconds) {
        const Vec3 way = Flat(*corner - Hero().Host().Position());
        const float distance = glm::length(way);
        if (distance < ArrivalDistance) {
            ++corner;
            closest = std::numeric_limits<float>::max();
            continue;
        }
        if (distance < closest - ArrivalDistance) {
            closest = distance;
            lastProgress = _run.Elapsed();
        }
        // Keys give only eight directions, so heading for a far corner would drift off the path and miss a gate.
        const Vec3 legStart = corner == path.begin() ? *corner : *std::prev(corner);
        const Vec3 aim = MoveTowards(*corner, legStart, std::max(0.0f, distance - LookAhead));
        Steer(Flat(aim - Hero().Host().Position()));
        _run.RunFrame();
    }
    Steer({});
    _run.RunFrame();
    return corner == path.end();
}

void Walker::StepToward(Vec3 point)
{
    constexpr float StepSeconds = 0.15f;
    Steer(Flat(point - Hero().Host().Position()));
    _run.RunSeconds(StepSeconds);
    Steer({});
    _run.RunFrame();
}

void Walker::StepAside()
{
    // Each step turns three eighths of a circle from the last, so that eight go round a star rather than to and fro.
    constexpr float TurnDegrees = 135.0f;
    constexpr float AsideSeconds = 0.5f;
    const float angle = glm::radians(TurnDegrees * static_cast<float>(_stepsAside++));
    Steer(Vec3(std::sin(angle), 0.0f, std::cos(angle)));
    _run.RunSeconds(AsideSeconds);
    Steer({});
    _run.RunFrame();
}

void Walker::Steer(Vec3 direction) const
{
    const Camera* camera = Camera::Main();
    const Vec3 onScreen =
        camera ? glm::inverse(LookRotation(Flat(camera->Host().Forward()))) * Normalized(direction) : Vec3();
    const std::pair<Key, float> pulls[] = {
        {Key::W, onScreen.z}, {Key::S, -onScreen.z}, {Key::D, onScreen.x}, {Key::A, -onScreen.x}};
    for (const auto& [key, pull] : pulls) {
        if (const bool isDown = pull > KeyThreshold; isDown != Input::IsKeyHeld(key)) {
            Input::SendKey(key, isDown);
        }
    }
}

}
