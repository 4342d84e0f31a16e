/*
 * Turns a model into the bytes of a binary glTF file, held in memory. Joints become the first
 * nodes, then the faces become one mesh with a primitive per surface and, if there are bones, a
 * skin, and each clip becomes an animation over the joint nodes. Arrays of numbers pass through
 * one helper, which appends them to a single shared buffer and records a view and an accessor for
 * them. Callers then finish the newest view or accessor through `back()`, so that must happen
 * before the next array is added.
 */
#include "bake/models/GltfWriter.h"

#include "bake/models/Triangles.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/color_space.hpp>
#include <glm/gtx/transform.hpp>
#include <sstream>
#include <tiny_gltf.h>

namespace Bake {

namespace {

/// A value that moves less than this in a whole clip is left out of it.
constexpr float Stillness = 1e-5f;

// glTF has X to the left of the game's, so points, turns and windings are all mirrored on the way out.
vec3 ToGltf(vec3 vector)
{
    return {-vector.x, vector.y, vector.z};
}

// Mirroring X keeps a turn about X but reverses turns about Y and Z. A quarter turn about Y, (0,
// 0.707, 0, 0.707) in x, y, z, w, becomes (0, -0.707, 0, 0.707). glTF wants unit rotations in that
// order, hence the normalizing.
vec4 ToGltf(glm::quat rotation)
{
    return normalize(vec4(rotation.x, -rotation.y, -rotation.z, rotation.w));
}

// Copies a vector's components, widened to the doubles that tinygltf stores, by treating them as a
// range from the first to one past the last.
template <class Vector>
std::vector<double> ToNumbers(const Vector& vector)
{
    return {&vector[0], &vector[0] + Vector::length()};
}

struct Vertex {
    vec3 position;
    vec3 normal;
    glm::u16vec4 color;
    std::array<std::uint8_t, 4> joints;
    vec4 weights;

    // The order has no numeric meaning; it just lets a map find identical vertices. Values that
    // are equal but differ in bytes, such as 0.0 and -0.0, count as different and cost one extra
    // vertex.
    bool operator<(const Vertex& other) const { return std::memcmp(this, &other, sizeof(Vertex)) < 0; }
};
// The sum is 12 + 12 + 8 + 4 + 16. A new member changes it, and padding bytes with stray values
// would keep equal vertices from being merged.
static_assert(sizeof(Vertex) == 52, "Vertices are compared as bytes, so they must have no padding");

// Pulls one value out of each item into a packed array, as an accessor needs. `member` may be a
// pointer to a member or a function; the decay turns the reference that a member pointer yields
// into a plain value type.
template <class Item, class Member>
auto Column(const std::vector<Item>& items, Member member)
{
    std::vector<std::decay_t<std::invoke_result_t<Member, const Item&>>> column;
    std::ranges::transform(items, std::back_inserter(column), member);
    return column;
}

// Good for a single `Write()`: the lists in `_file` just grow, and joints are matched to their
// rest pose by the number of nodes so far. It refers to the model without copying it, so the model
// must outlive it.
class GltfWriter {
public:
    explicit GltfWriter(const Model& model)
        : _model(model)
        , _skeleton(model.skeleton)
    {
        _file.asset.version = "2.0";
        _file.asset.generator = "dustreach-bake";
        // Buffer 0 and scene 0 must exist before anything is added, since nodes and data are put
        // straight into them.
        _file.buffers.resize(1);
        _file.scenes.resize(1);
        _file.defaultScene = 0;
    }

    std::string Write()
    {
        AddJoints();
        AddMesh();
        for (const Clip& clip : _model.clips) {
            AddClip(clip);
        }
        std::ostringstream bytes;
        // The last two arguments turn indented JSON off and the binary form on.
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&_file, bytes, false, true);
        return std::move(bytes).str();
    }

private:
    // Decides both whether the mesh gets a skin and whether its vertices carry joints and weights.
    // glTF needs these together, so both places must ask the same question.
    [[nodiscard]] bool IsSkinned() const { return _skeleton.BoneCount() > 0; }

    /// They come first, so that a joint's index is also its node's.
    void AddJoints()
    {
        for (const auto& joint : _skeleton.Joints()) {
            // The number of nodes so far is this joint's index, because each turn of the loop adds
            // exactly one node.
            const Placement& rest = _skeleton.Rest()[_file.nodes.size()];
            tinygltf::Node node;
            node.name = joint.name;
            node.translation = ToNumbers(ToGltf(rest.position));
            node.rotation = ToNumbers(ToGltf(rest.rotation));
            AddNode(std::move(node), joint.parent);
        }
    }

    // The child's index is noted before the node is stored: with three nodes present, `LastIndex`
    // is 2 and the new node will be 3. A parent must already be in the list, so joints have to
    // come after their parents.
    void AddNode(tinygltf::Node node, std::optional<std::size_t> parent)
    {
        (parent ? _file.nodes[*parent].children : _file.scenes[0].nodes).push_back(LastIndex(_file.nodes) + 1);
        _file.nodes.push_back(std::move(node));
    }

    void AddMesh()
    {
        // A glTF primitive has one material, so triangles are gathered by surface. The map also
        // keeps primitives and materials in a steady order from one bake to the next.
        std::map<Surface, std::vector<Triangle>> trianglesBySurface;
        for (const Triangle& triangle : Triangulate(_model.faces)) {
            trianglesBySurface[triangle.face->surface].push_back(triangle);
        }
        tinygltf::Mesh& mesh = _file.meshes.emplace_back();
        for (const auto& [surface, triangles] : trianglesBySurface) {
            mesh.primitives.push_back(MakePrimitive(triangles));
            mesh.primitives.back().material = AddMaterial(surface);
        }
        tinygltf::Node node;
        node.name = "Mesh";
        node.mesh = 0;
        // tinygltf takes -1 to mean that there is no skin.
        node.skin = IsSkinned() ? AddSkin() : -1;
        AddNode(std::move(node), std::nullopt);
    }

    tinygltf::Primitive MakePrimitive(const std::vector<Triangle>& triangles)
    {
        std::map<Vertex, std::uint32_t> indexOf;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        for (const Triangle& triangle : triangles) {
            // Mirroring turns a counterclockwise triangle clockwise, which glTF would show from
            // behind. Swapping the last two corners turns it back.
            for (const int corner : {0, 2, 1}) {
                const Vertex vertex = MakeVertex(triangle.corners[corner], *triangle.face);
                // Offers the next free index, but a vertex met before keeps its old one. Two
                // triangles that share an edge with the same normals, colours and weights give 4
                // vertices and 6 indices.
                const auto [entry, isNew] = indexOf.emplace(vertex, vertices.size());
                if (isNew) {
                    vertices.push_back(vertex);
                }
                indices.push_back(entry->second);
            }
        }
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.attributes = AddAttributes(vertices);
        primitive.indices = AddData(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        _file.bufferViews.back().target = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
        return primitive;
    }

    [[nodiscard]] Vertex MakeVertex(const ShadedCorner& corner, const Face& face) const
    {
        // Vertex colours in glTF are linear, while the corners hold sRGB; opacity is no colour and
        // goes in as it is. An sRGB 0.5 becomes about 0.214, stored as 14027 of 65535. Clamping
        // comes first because a value outside the range would not fit the unsigned integer.
        const vec4 color = clamp(vec4(convertSRGBToLinear(corner.color), face.opacity), 0.0f, 1.0f);
        // The skeleton is asked about the position before mirroring, as its own joints are in the
        // game's space.
        const auto influence = _skeleton.InfluenceAt(corner.position, face.bones);
        return {ToGltf(corner.position), ToGltf(corner.normal), round(color * 65535.0f), influence.joints,
            influence.weights};
    }

    // Needs at least one vertex, because the bounds start from the first. That holds since a
    // surface is listed only once it has a triangle.
    std::map<std::string, int> AddAttributes(const std::vector<Vertex>& vertices)
    {
        std::map<std::string, int> attributes;
        const auto add = [&](const char* name, auto member, int type, int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
            attributes[name] = AddData(Column(vertices, member), type, component);
            _file.bufferViews.back().target = TINYGLTF_TARGET_ARRAY_BUFFER;
        };
        add("POSITION", &Vertex::position, TINYGLTF_TYPE_VEC3);
        Bounds bounds{vertices[0].position, vertices[0].position};
        for (const Vertex& vertex : vertices) {
            bounds.Include(vertex.position);
        }
        // glTF requires bounds on positions. They are set here, while the position accessor is
        // still the newest, and come from points that are already mirrored.
        _file.accessors.back().minValues = ToNumbers(bounds.min);
        _file.accessors.back().maxValues = ToNumbers(bounds.max);

        add("NORMAL", &Vertex::normal, TINYGLTF_TYPE_VEC3);
        add("COLOR_0", &Vertex::color, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        // Makes readers take 65535 as 1.0 rather than as a plain number.
        _file.accessors.back().normalized = true;
        if (IsSkinned()) {
            add("JOINTS_0", &Vertex::joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            add("WEIGHTS_0", &Vertex::weights, TINYGLTF_TYPE_VEC4);
        }
        return attributes;
    }

    int AddMaterial(Surface surface)
    {
        tinygltf::Material& material = _file.materials.emplace_back();
        material.name = SurfaceNames[static_cast<std::size_t>(surface)];
        // Without this glTF would assume 1.0, a full metal. The colour needs no entry here, as it
        // comes from the vertices.
        material.pbrMetallicRoughness.metallicFactor = 0.0;
        // Under `OPAQUE` the alpha in the vertex colours is ignored, so see-through surfaces need
        // `BLEND`.
        material.alphaMode = IsSeeThrough(surface) ? "BLEND" : "OPAQUE";
        return LastIndex(_file.materials);
    }

    int AddSkin()
    {
        tinygltf::Skin& skin = _file.skins.emplace_back();
        std::vector<mat4> inverseBinds;
        for (std::size_t bone = 0; bone < _skeleton.BoneCount(); ++bone) {
            // A bone's number is used directly as a node index, which relies on the bones being
            // the first joints.
            skin.joints.push_back(static_cast<int>(bone));
            // Takes a vertex from the model's space into the bone's by undoing the rest position
            // alone, so bones are expected to rest unturned and unscaled. A bone at (1, 2, 0) is
            // at (-1, 2, 0) in glTF and gets a translation of (1, -2, 0).
            inverseBinds.push_back(translate(-ToGltf(_skeleton.InModel(_skeleton.Rest(), bone).position)));
        }
        skin.inverseBindMatrices = AddData(inverseBinds, TINYGLTF_TYPE_MAT4);
        return LastIndex(_file.skins);
    }

    void AddClip(const Clip& clip)
    {
        tinygltf::Animation& animation = _file.animations.emplace_back();
        animation.name = clip.name;
        animation.extras = ExtrasOf(clip);
        // The tracks of a clip share this one list of times, so each must hold one value per
        // frame.
        const int times = AddTimes(clip);
        for (std::size_t joint = 0; joint < _skeleton.Joints().size(); ++joint) {
            const auto addTrack = [&](const char* path, int type, auto value, bool isNeeded = false) {
                const auto values = Column(clip.frames, [&](const Pose& pose) { return value(pose[joint]); });
                const auto moves = [&](auto frame) {
                    // Measured against the rest pose, not the frame before. A joint held still
                    // away from its rest therefore keeps its track, and one left out falls back on
                    // its node's own values, which are the rest pose.
                    return distance(frame, value(_skeleton.Rest()[joint])) > Stillness;
                };
                if (isNeeded || std::ranges::any_of(values, moves)) {
                    AddChannel(animation, joint, path, times, AddData(values, type));
                }
            };
            addTrack("translation", TINYGLTF_TYPE_VEC3, [](const Placement& at) { return ToGltf(at.position); });
            // Scale runs along the axes, so mirroring X leaves it as it is.
            addTrack("scale", TINYGLTF_TYPE_VEC3, [](const Placement& at) { return at.scale; });
            // A clip in which nothing moves still needs one track, to have a length.
            addTrack(
                "rotation", TINYGLTF_TYPE_VEC4, [](const Placement& at) { return ToGltf(at.rotation); }, joint == 0);
        }
    }

    // Spreads the frames evenly with both ends included: 5 frames over 2 seconds fall at 0, 0.5,
    // 1, 1.5 and 2. It needs two frames or more, since a single one would divide zero by zero.
    int AddTimes(const Clip& clip)
    {
        std::vector<float> times;
        for (std::size_t frame = 0; frame < clip.frames.size(); ++frame) {
            times.push_back(clip.length * (static_cast<float>(frame) / static_cast<float>(clip.frames.size() - 1)));
        }
        const int accessor = AddData(times, TINYGLTF_TYPE_SCALAR);
        // glTF requires the range of an animation's times. They ascend, so the ends are the
        // extremes.
        _file.accessors.back().minValues = {times.front()};
        _file.accessors.back().maxValues = {times.back()};
        return accessor;
    }

    static void AddChannel(tinygltf::Animation& animation, std::size_t joint, const char* path, int times, int values)
    {
        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.input = times;
        sampler.output = values;
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        channel.sampler = LastIndex(animation.samplers);
        channel.target_node = static_cast<int>(joint);
        channel.target_path = path;
    }

    // Carries what glTF animations have no field for. A looping clip with one event gives {"loop":
    // true, "events": [{"time": 0.5, "name": "step"}]}; without events that entry is left out.
    static tinygltf::Value ExtrasOf(const Clip& clip)
    {
        using tinygltf::Value;
        Value::Object extras = {{"loop", Value(clip.loops)}};
        if (!clip.events.empty()) {
            extras["events"] = Value(Column(clip.events, [](const ClipEvent& event) {
                return Value(Value::Object{{"time", Value(double{event.time})}, {"name", Value(event.name)}});
            }));
        }
        return Value(extras);
    }

    /// Returns the index of the new accessor.
    template <class T>
    int AddData(const std::vector<T>& values, int type, int component = TINYGLTF_COMPONENT_TYPE_FLOAT)
    {
        static_assert(sizeof(T) % 4 == 0, "Whatever follows in the buffer must stay aligned");
        auto& buffer = _file.buffers[0].data;
        tinygltf::BufferView& view = _file.bufferViews.emplace_back();
        view.buffer = 0;
        // Read before the insertion, while the buffer's size is still where the new data will
        // start.
        view.byteOffset = buffer.size();
        view.byteLength = values.size() * sizeof(T);
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        buffer.insert(buffer.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor& accessor = _file.accessors.emplace_back();
        accessor.bufferView = LastIndex(_file.bufferViews);
        accessor.count = values.size();
        accessor.type = type;
        accessor.componentType = component;
        return LastIndex(_file.accessors);
    }

    // Gives -1 for an empty list, which `AddNode` relies on to number the first node 0.
    static int LastIndex(const auto& list) { return static_cast<int>(list.size()) - 1; }

    const Model& _model;
    const Skeleton& _skeleton;
    tinygltf::Model _file;
};

}

std::string WriteGlb(const Model& model)
{
    return GltfWriter(model).Write();
}

}
