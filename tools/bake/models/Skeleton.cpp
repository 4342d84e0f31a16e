/*
 * Turns a model's bone and socket nodes into joints with a rest pose, weights points to bones and
 * bends limbs towards targets. Nodes give places in the model, while poses hold each joint
 * relative to its parent, so model places come from InModel, which climbs the parents. Joints and
 * rest placements share their indices. As bones are added before sockets, a bone's index stays
 * below the bone count and fits the byte that an Influence stores.
 */
#include "bake/models/Skeleton.h"

#include <algorithm>
#include <fmt/format.h>

namespace Bake {

namespace {

/// How far to each side of a joint two bones share a point, as a part of the first one's length.
constexpr float BlendReach = 0.3f;
constexpr std::size_t MostBones = 256;

float AngleBetween(vec3 a, vec3 b)
{
    return std::acos(std::clamp(dot(normalize(a), normalize(b)), -1.0f, 1.0f));
}

}

Placement Placement::operator*(const Placement& child) const
{
    return {position + rotation * child.position, rotation * child.rotation};
}

Skeleton::Skeleton(const std::vector<Node>& nodes, bool isAnimated)
{
    if (isAnimated || std::ranges::any_of(nodes, &Node::isBone)) {
        Add({"Root", "", true});
    }
    // Bones go first, so a socket may hang on a bone listed after it; a bone's own parent must
    // still be listed earlier.
    for (const bool isBone : {true, false}) {
        for (const Node& node : nodes) {
            if (node.isBone == isBone) {
                Add(node);
            }
        }
    }
    if (BoneCount() > MostBones) {
        throw std::runtime_error(fmt::format("expected at most {} bones", MostBones));
    }
}

std::size_t Skeleton::BoneCount() const
{
    return static_cast<std::size_t>(std::ranges::count_if(_joints, &Joint::isBone));
}

std::optional<std::size_t> Skeleton::Find(std::string_view name) const
{
    const auto found = std::ranges::find(_joints, name, &Joint::name);
    return found == _joints.end() ? std::nullopt : std::optional<std::size_t>(found - _joints.begin());
}

Placement Skeleton::InModel(const Pose& pose, std::size_t joint) const
{
    const auto parent = _joints[joint].parent;
    return parent ? InModel(pose, *parent) * pose[joint] : pose[joint];
}

Skeleton::Influence Skeleton::InfluenceAt(vec3 point, const std::vector<std::string>& chain) const
{
    std::size_t bone = chain.empty() ? 0 : BoneNamed(chain[0]);
    // Each step measures how far the point lies past the next joint, in lengths of the bone before
    // it. At the joint that is 0 and both bones get 0.5; at -0.15 the next one gets about 0.16;
    // from 0.3 on the walk goes further down the chain.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const std::size_t next = BoneNamed(chain[i]);
        const vec3 joint = InModel(_rest, next).position;
        const vec3 along = joint - InModel(_rest, bone).position;
        const float past = dot(point - joint, along) / std::max(dot(along, along), 1e-6f);
        const float share = glm::smoothstep(-BlendReach, BlendReach, past);
        if (share <= 0.0f) {
            break;
        }
        if (share < 1.0f && next != bone) {
            return {{static_cast<std::uint8_t>(bone), static_cast<std::uint8_t>(next)}, {1.0f - share, share, 0, 0}};
        }
        bone = next;
    }
    return {{static_cast<std::uint8_t>(bone)}, {1, 0, 0, 0}};
}

std::optional<std::size_t> Skeleton::LimbEnd(std::size_t joint) const
{
    const auto end = _joints[joint].isBone ? joint : _joints[joint].parent;
    const auto middle = end ? _joints[*end].parent : std::nullopt;
    return middle && _joints[*middle].parent ? end : std::nullopt;
}

void Skeleton::Reach(Pose& pose, std::size_t joint, const Placement& target, bool isTurned) const
{
    const std::size_t end = LimbEnd(joint).value();
    const std::size_t middle = *_joints[end].parent;
    const std::size_t upper = *_joints[middle].parent;
    const auto at = [&](std::size_t bone) { return InModel(pose, bone).position; };

    // A socket is carried by the limb's end, which has to stop short of the target by as much.
    const Placement offset = joint == end ? Placement() : pose[joint];
    const glm::quat endRotation = target.rotation * inverse(offset.rotation);
    // A turned end is placed first and the socket follows from it. Otherwise the socket itself is
    // the tip, and the end keeps its rotation relative to its parent.
    const std::size_t tip = isTurned ? end : joint;
    const vec3 span = target.position - (isTurned ? endRotation * offset.position : vec3(0.0f)) - at(upper);

    const vec3 first = at(middle) - at(upper);
    const vec3 second = at(tip) - at(middle);
    // A straight limb has no plane to bend in, so it takes the x axis as its hinge.
    const vec3 hinge = length(cross(first, second)) > 1e-6f ? normalize(cross(first, second)) : vec3(1, 0, 0);
    // The law of cosines: with both parts 1 long and a squared span of 2, (2 - 1 - 1) / 2 = 0, a
    // right angle. The clamp below handles targets out of reach and keeps the limb from becoming
    // quite straight.
    const float cosine =
        (dot(span, span) - dot(first, first) - dot(second, second)) / (2.0f * length(first) * length(second));
    const float bend = std::acos(std::clamp(cosine, -0.95f, 0.995f));
    TurnInModel(pose, middle, angleAxis(bend - AngleBetween(first, second), hinge));
    // The bend has set the tip's distance, so only its direction is left to correct. Swinging the
    // upper bone before the bend would miss the target.
    if (length(span) > 1e-6f) {
        TurnInModel(pose, upper, RotationBetween(at(tip) - at(upper), span));
    }
    if (isTurned) {
        // Needs the middle's final rotation, so it comes after both turns.
        pose[end].rotation = inverse(InModel(pose, middle).rotation) * endRotation;
    }
}

void Skeleton::Add(const Node& node)
{
    const vec3 position(node.placement[3]);
    if (const auto twin = Find(node.name)) {
        // Clothes and the body under them each bring the same bones.
        if (distance(InModel(_rest, *twin).position, position) > 1e-4f) {
            throw std::runtime_error(fmt::format("\"{}\" names two bones or sockets in different places", node.name));
        }
        return;
    }
    Joint joint{node.name, {}, node.isBone};
    Placement placement{position};
    if (!node.parent.empty() || BoneCount() > 0) {
        joint.parent = node.parent.empty() ? 0 : BoneNamed(node.parent);
        // Plain subtraction is enough because bones have no rotation at rest; only sockets get one
        // below.
        placement.position -= InModel(_rest, *joint.parent).position;
    }
    if (!node.isBone) {
        const glm::mat3 axes(node.placement);
        placement.rotation =
            normalize(quat_cast(glm::mat3(normalize(axes[0]), normalize(axes[1]), normalize(axes[2]))));
    }
    _joints.push_back(joint);
    _rest.push_back(placement);
}

std::size_t Skeleton::BoneNamed(const std::string& name) const
{
    const auto joint = Find(name);
    if (!joint || !_joints[*joint].isBone) {
        throw std::runtime_error(fmt::format("expected a bone (declared before its children), found \"{}\"", name));
    }
    return *joint;
}

// Applies a turn given in the model's axes. The joint's rotation in the model becomes `turn *
// rotation`, while its own position stays put and everything below it swings along.
void Skeleton::TurnInModel(Pose& pose, std::size_t joint, glm::quat turn) const
{
    const glm::quat rotation = InModel(pose, joint).rotation;
    pose[joint].rotation = normalize(pose[joint].rotation * inverse(rotation) * turn * rotation);
}

}
