/*
 * Reads a binary glTF file into a model's nodes, meshes, skins and animation clips, mirrored along
 * x to leave glTF's right-handed space. The constructor parses the file, then Read takes nodes
 * first, meshes second and clips last: meshes need the rest matrices and new indices of the nodes,
 * and clips need their final names. Nodes are numbered anew in the order they are visited, and one
 * map leads from the file's numbers to the new ones. A failed Require or checked lookup ends the
 * reading with an exception, so no partial model is returned.
 */
#include "engine/render/GltfReader.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <cstring>

namespace Engine {

namespace {

/// Foliage this high above its origin sways as much as anything does.
constexpr float FullSwayHeight = 4.0f;

void Require(bool condition, std::string_view problem)
{
    if (!condition) {
        throw std::runtime_error(std::string(problem));
    }
}

Vec3 Mirrored(Vec3 vector)
{
    return {-vector.x, vector.y, vector.z};
}

Quat MirroredRotation(Vec4 xyzw)
{
    // A mirror along x keeps the sense of a turn about x and reverses those about y and z, so 90
    // degrees about y become -90. Keyframes stored as small integers are rounded, so the length is
    // brought back to 1. The Quat constructor takes w first, while glTF stores it last.
    return glm::normalize(Quat(xyzw.w, xyzw.x, -xyzw.y, -xyzw.z));
}

Mat4 Mirrored(const Mat4& matrix)
{
    Mat4 mirror;
    mirror[0][0] = -1.0f;
    // The right mirror takes a mirrored point back to glTF's space, and the left one mirrors the
    // result. A move by (2, 0, 0) becomes one by (-2, 0, 0), and a plain scale stays as it is.
    return mirror * matrix * mirror;
}

Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback)
{
    // Numbers that the file leaves out keep the fallback's parts, so an empty list returns the
    // fallback whole.
    for (size_t index = 0; index < std::min<size_t>(numbers.size(), 4); ++index) {
        fallback[static_cast<int>(index)] = static_cast<float>(numbers[index]);
    }
    return fallback;
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool isNormalized)
{
    T value;
    // The bytes may not be aligned for T, so they are copied and not read through a cast pointer.
    std::memcpy(&value, bytes, sizeof value);
    // A normalized byte of 51 reads as 51 / 255 = 0.2; without the flag, as in a joint's index, it
    // stays 51.
    const float range = isNormalized && std::integral<T> ? static_cast<float>(std::numeric_limits<T>::max()) : 1.0f;
    return static_cast<float>(value) / range;
}

/// Reads the elements of one accessor as floats, whatever they are stored as.
class Elements {
public:
    // Points into the file's own data without copying it, so the model must outlive this object.
    // The whole range is checked here, which lets Number check just the element and the component.
    Elements(const tinygltf::Model& file, int accessorIndex)
        : _accessor(file.accessors.at(accessorIndex))
        , _componentSize(tinygltf::GetComponentSizeInBytes(_accessor.componentType))
        , _componentCount(tinygltf::GetNumComponentsInType(_accessor.type))
    {
        const tinygltf::BufferView& view = file.bufferViews.at(_accessor.bufferView);
        const std::vector<unsigned char>& data = file.buffers.at(view.buffer).data;
        _stride = _accessor.ByteStride(view);
        // A count of zero would make count - 1 wrap round to a huge number in the length below.
        Require(_stride > 0 && _accessor.count > 0 && _accessor.count <= data.size(), "an accessor is malformed");
        const size_t start = view.byteOffset + _accessor.byteOffset;
        // The last element takes its own size and not a full stride, as interleaved data may end
        // right after it. Three positions of 12 bytes at a stride of 32 need 2 * 32 + 12 = 76
        // bytes.
        const size_t length = (_accessor.count - 1) * _stride + _componentSize * _componentCount;
        // Comparing the length with what is left after the start avoids a sum that could wrap
        // round.
        Require(start <= data.size() && length <= data.size() - start, "an accessor reaches past its buffer");
        _bytes = data.data() + start;
    }

    [[nodiscard]] size_t Count() const { return _accessor.count; }

    [[nodiscard]] float Number(size_t element, int component = 0) const
    {
        Require(element < Count() && component < _componentCount, "an accessor is too short");
        const unsigned char* bytes = _bytes + element * _stride + component * _componentSize;
        switch (_accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<int8_t>(bytes, _accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<uint8_t>(bytes, _accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<int16_t>(bytes, _accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<uint16_t>(bytes, _accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<uint32_t>(bytes, false);
        default: return ReadNumber<float>(bytes, false);
        }
    }

    /// The parts that the accessor lacks are 1.
    [[nodiscard]] Vec4 Vector(size_t element) const
    {
        // A color stored as three numbers thereby becomes opaque.
        Vec4 vector(1.0f);
        for (int component = 0; component < std::min(_componentCount, 4); ++component) {
            vector[component] = Number(element, component);
        }
        return vector;
    }

    [[nodiscard]] Mat4 Matrix(size_t element) const
    {
        Mat4 matrix;
        for (int component = 0; component < 16; ++component) {
            // glTF stores matrices column by column, as glm does: component 13 goes to column 3,
            // row 1, the y of the translation. An accessor with fewer than 16 components fails in
            // Number.
            matrix[component / 4][component % 4] = Number(element, component);
        }
        return matrix;
    }

private:
    const tinygltf::Accessor& _accessor;
    int _componentSize;
    int _componentCount;
    int _stride = 0;
    const unsigned char* _bytes = nullptr;
};

/// What a glTF material means to our shaders. Our own are known by name; anybody else's by their properties.
struct Shading {
    Surface surface = Surface::Opaque;
    Vec4 linearColor{1.0f};
    bool isEmissive = false;
    bool sways = false;
    bool isDoubleSided = false;
    // An index into the file's textures; negative for none, which TextureAt answers with null.
    int texture = -1;
};

Shading ShadingOf(const tinygltf::Material& material)
{
    Shading shading;
    // The name is asked first, so a material called "glow" stays additive even when its alpha mode
    // is BLEND.
    if (material.name == "glow") {
        shading.surface = Surface::Additive;
    } else if (material.name == "transparent" || material.alphaMode == "BLEND") {
        shading.surface = Surface::Transparent;
    }
    shading.linearColor = ToVector(material.pbrMetallicRoughness.baseColorFactor, Vec4(1.0f));
    // An unlit material shows its color whatever the light, which is what emission does for ours.
    shading.isEmissive = material.name == "emissive" || material.extensions.contains("KHR_materials_unlit");
    shading.sways = material.name == "foliage";
    shading.isDoubleSided = material.doubleSided;
    shading.texture = material.pbrMetallicRoughness.baseColorTexture.index;
    return shading;
}

BonePose RestPoseOf(const tinygltf::Node& node)
{
    // A node has either a matrix or separate parts. Parts that are absent become no move, no turn
    // and a scale of one.
    if (node.matrix.size() != 16) {
        return {Mirrored(Vec3(ToVector(node.translation, Vec4(0.0f)))),
            MirroredRotation(ToVector(node.rotation, {0.0f, 0.0f, 0.0f, 1.0f})), ToVector(node.scale, Vec4(1.0f))};
    }
    const Mat4 matrix = Mirrored(Mat4(glm::make_mat4(node.matrix.data())));
    // The columns are where the axes end up, so their lengths are the scale, and the z and y
    // columns give the rotation.
    const Vec3 scale{glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
    return {matrix[3], LookRotation(matrix[2], matrix[1]), scale};
}

template <class T, class Convert>
void ReadKeyframes(
    Keyframes<T>& keys, const tinygltf::Model& file, const tinygltf::AnimationSampler& sampler, const Convert& convert)
{
    const Elements times(file, sampler.input);
    const Elements values(file, sampler.output);
    // A spline stores a tangent on either side of each value; straight lines between the values are close enough.
    const bool isSpline = sampler.interpolation == "CUBICSPLINE";
    keys.isStepped = sampler.interpolation == "STEP";
    for (size_t key = 0; key < times.Count(); ++key) {
        keys.times.push_back(times.Number(key));
        // With a spline, key 2 takes value 7, the middle one of the three stored at 6, 7 and 8.
        // Fewer values than times make Vector throw.
        keys.values.push_back(convert(values.Vector(isSpline ? key * 3 + 1 : key)));
    }
}

void ReadClipExtras(AnimationClip& clip, const tinygltf::Value& extras)
{
    // Without the entry, the clip keeps its default; an entry that is no boolean counts as false.
    if (extras.Has("loop")) {
        clip.isLooping = extras.Get("loop").IsBool() && extras.Get("loop").Get<bool>();
    }
    if (!extras.Has("events")) {
        return;
    }
    const tinygltf::Value& events = extras.Get("events");
    for (int index = 0; index < static_cast<int>(events.ArrayLen()); ++index) {
        const tinygltf::Value& event = events.Get(index);
        Require(event.Has("time") && event.Has("name"), "a clip event needs a time and a name");
        clip.events.push_back(
            {static_cast<float>(event.Get("time").GetNumberAsDouble()), event.Get("name").Get<std::string>()});
    }
    // Stable, so events at the same time keep the order in which the file lists them.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
}

class GltfReader {
public:
    explicit GltfReader(std::string_view bytes)
    {
        tinygltf::TinyGLTF loader;
        // Without this, the loader would decode the pictures itself, while Texture::Decode expects
        // them still encoded.
        loader.SetImageLoader(KeepEncodedImage, nullptr);
        std::string error;
        std::string warning;
        const bool isLoaded = loader.LoadBinaryFromMemory(&_file, &error, &warning,
            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned>(bytes.size()));
        Require(isLoaded, "not a binary glTF file: " + error);
    }

    ModelAsset Read()
    {
        // The default scene is -1 when the file names none, and the first scene is then read.
        // Nodes outside the chosen scene get no index, so a skin or clip that refers to one fails
        // at its lookup.
        for (const int root : _file.scenes.at(std::max(_file.defaultScene, 0)).nodes) {
            ReadNode(root, ModelNode::NoParent);
        }
        // A skin may name joints that come later in the tree than its mesh, so this waits until
        // the nodes are all read.
        for (const auto& [fileIndex, index] : _nodeIndices) {
            ReadMesh(_file.nodes[fileIndex], _asset.nodes[index]);
        }
        for (const tinygltf::Animation& animation : _file.animations) {
            _asset.clips.push_back(ReadClip(animation));
        }
        // The model is moved out, so a reader serves for one Read.
        return std::move(_asset);
    }

private:
    static bool KeepEncodedImage(
        tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size, void*)
    {
        // Puts the encoded file where decoded pixels would normally be, for TextureAt to decode
        // once a material needs it.
        image->image.assign(bytes, bytes + size);
        return true;
    }

    void ReadNode(int fileIndex, int parent)
    {
        const tinygltf::Node& source = _file.nodes.at(fileIndex);
        const int index = static_cast<int>(_asset.nodes.size());
        // The second visit to a node fails here, which also stops a loop among the children from
        // recursing without end.
        Require(_nodeIndices.emplace(fileIndex, index).second, "a node has two parents");

        ModelNode node{.name = source.name, .parent = parent, .rest = RestPoseOf(source)};
        // Clips find their bones by name, so a missing or repeated one is extended: a second "Arm"
        // at file index 7 becomes "ArmNode7".
        if (node.name.empty() || _asset.FindNode(node.name)) {
            node.name += fmt::format("Node{}", fileIndex);
        }
        node.restMatrix = Compose(node.rest.position, node.rest.rotation, node.rest.scale);
        if (parent != ModelNode::NoParent) {
            // A parent is stored before its children are read, so its matrix already includes
            // those of its own ancestors.
            node.restMatrix = _asset.nodes[parent].restMatrix * node.restMatrix;
        }
        _asset.nodes.push_back(std::move(node));
        for (const int child : source.children) {
            ReadNode(child, index);
        }
    }

    void ReadMesh(const tinygltf::Node& source, ModelNode& node)
    {
        if (source.mesh < 0) {
            return;
        }
        // Made for each node, so two nodes that share a mesh in the file get separate copies here.
        node.mesh = Make<Mesh>();
        if (source.skin >= 0) {
            // Must come before the primitives, which read weights only when the node has a skin
            // and check joint numbers against it.
            node.skin = ReadJoints(_file.skins.at(source.skin));
        }
        std::vector<VertexWeights> weights;
        for (const tinygltf::Primitive& primitive : _file.meshes.at(source.mesh).primitives) {
            // Points, lines, strips and fans are left out.
            if (primitive.mode == TINYGLTF_MODE_TRIANGLES) {
                ReadPrimitive(primitive, node, weights);
            }
        }
        if (node.skin) {
            // Comes before the weights are moved into the mesh, as it still reads them.
            node.skin->jointBounds = JointBounds(*node.mesh, weights, node.skin->joints.size());
            node.mesh->SetWeights(std::move(weights));
        }
        // glTF places a skinned mesh by its joints and ignores the transform of its own node. In a
        // skeleton that rests in its bind pose, the joints agree on this product, so the first one
        // stands for the rest.
        const Mat4 atRest = node.skin
            ? _asset.nodes[node.skin->joints.at(0)].restMatrix * node.skin->inverseBindMatrices[0]
            : node.restMatrix;
        _asset.bounds.Include(node.mesh->LocalBounds().Transformed(atRest));
    }

    [[nodiscard]] Skin ReadJoints(const tinygltf::Skin& source) const
    {
        Require(source.joints.size() <= IMeshSink::MostJoints, "a skin has more joints than a figure may have");
        Skin skin;
        for (size_t joint = 0; joint < source.joints.size(); ++joint) {
            // Joints are stored by their index in the model, while the weights of vertices refer
            // to places in this list.
            skin.joints.push_back(_nodeIndices.at(source.joints[joint]));
            // glTF takes the identity when a skin gives no matrices. Those it gives are mirrored
            // to match the mirrored vertices.
            skin.inverseBindMatrices.push_back(source.inverseBindMatrices < 0
                    ? Mat4()
                    : Mirrored(Elements(_file, source.inverseBindMatrices).Matrix(joint)));
        }
        return skin;
    }

    [[nodiscard]] std::optional<Elements> Attribute(const tinygltf::Primitive& primitive, const char* name) const
    {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::nullopt : std::optional(Elements(_file, found->second));
    }

    [[nodiscard]] static std::vector<Bounds> JointBounds(
        const Mesh& mesh, std::span<const VertexWeights> weights, size_t jointCount)
    {
        std::vector<Bounds> bounds(jointCount);
        for (size_t index = 0; index < weights.size(); ++index) {
            for (int slot = 0; slot < 4; ++slot) {
                // An unused slot still names some joint, often the first, whose box would
                // otherwise grow around vertices that it does not move. A joint that moves nothing
                // keeps an empty box.
                if (weights[index].weights[slot] > 0.0f) {
                    bounds[weights[index].joints[slot]].Include(mesh.Vertices()[index].position);
                }
            }
        }
        return bounds;
    }

    void ReadPrimitive(const tinygltf::Primitive& primitive, ModelNode& node, std::vector<VertexWeights>& weights)
    {
        const Shading shading = primitive.material < 0 ? Shading{} : ShadingOf(_file.materials.at(primitive.material));
        Mesh& mesh = *node.mesh;
        // The primitives of a mesh share one list of vertices here, while their indices start from
        // 0 in the file. After 100 earlier vertices, index 3 means vertex 103.
        const auto first = static_cast<uint32_t>(mesh.Vertices().size());
        mesh.BeginPart(shading.surface, TextureAt(shading.texture));
        ReadVertices(primitive, shading, mesh);
        const auto count = static_cast<uint32_t>(mesh.Vertices().size()) - first;

        const std::vector<uint32_t> indices = ReadIndices(primitive, count);
        mesh.Reserve(0, indices.size() * (shading.isDoubleSided ? 2 : 1));
        // One or two corners left over at the end form no triangle and are dropped.
        for (size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
            // The corners of a front face run counter-clockwise in glTF, and clockwise here.
            mesh.AddTriangle(first + indices[corner], first + indices[corner + 2], first + indices[corner + 1]);
            // The same corners the other way round make a triangle that faces backward. Both share
            // their vertices, and so their normals.
            if (shading.isDoubleSided) {
                mesh.AddTriangle(first + indices[corner], first + indices[corner + 1], first + indices[corner + 2]);
            }
        }
        if (!primitive.attributes.contains("NORMAL")) {
            // Normals follow from the triangles, so these must be in place first.
            mesh.RecalculateNormals();
        }
        if (node.skin) {
            ReadWeights(primitive, count, *node.skin, weights);
        }
    }

    void ReadVertices(const tinygltf::Primitive& primitive, const Shading& shading, Mesh& mesh) const
    {
        const auto positions = Attribute(primitive, "POSITION");
        const auto normals = Attribute(primitive, "NORMAL");
        const auto colors = Attribute(primitive, "COLOR_0");
        const auto uvs = Attribute(primitive, "TEXCOORD_0");
        Require(positions.has_value(), "a mesh has no positions");
        // A model's triangles are kept for as long as it is used, so they take no more room than they need.
        mesh.Reserve(positions->Count(), 0);
        for (size_t index = 0; index < positions->Count(); ++index) {
            // Both colors are linear in glTF, so they are multiplied before the conversion: 0.5
            // times 0.5 is 0.25, or about 0.54 in sRGB. Converting first would give another shade.
            const Vec4 linear = shading.linearColor * (colors ? colors->Vector(index) : Vec4(1.0f));
            const Vec4 color = glm::convertLinearToSRGB(linear);
            Vertex vertex{.position = Mirrored(Vec3(positions->Vector(index))),
                .normal = normals ? Mirrored(Vec3(normals->Vector(index))) : Axis::Up,
                .color = Pack({color.r, color.g, color.b, color.a}),
                .uv = uvs ? Vec2(uvs->Vector(index)) : Vec2()};
            vertex.emission = shading.isEmissive ? 255 : 0;
            if (shading.sways) {
                // At a height of 1 the root of 1 / 4 is 0.5, which is stored as 127. A vertex at
                // or below the origin stays still.
                vertex.sway = static_cast<uint8_t>(255.0f * std::sqrt(Clamp01(vertex.position.y / FullSwayHeight)));
            }
            mesh.AddVertex(vertex);
        }
    }

    [[nodiscard]] std::vector<uint32_t> ReadIndices(const tinygltf::Primitive& primitive, uint32_t vertexCount) const
    {
        std::vector<uint32_t> indices;
        // Without indices, each three vertices in a row form a triangle.
        if (primitive.indices < 0) {
            indices.resize(vertexCount);
            std::iota(indices.begin(), indices.end(), 0u);
            return indices;
        }
        const Elements stored(_file, primitive.indices);
        for (size_t corner = 0; corner < stored.Count(); ++corner) {
            const float index = stored.Number(corner);
            // Checked before the primitive's first vertex is added, since too large an index could
            // otherwise land on a vertex of another primitive.
            Require(index >= 0.0f && index < static_cast<float>(vertexCount), "a triangle names a missing vertex");
            indices.push_back(static_cast<uint32_t>(index));
        }
        return indices;
    }

    void ReadWeights(const tinygltf::Primitive& primitive, uint32_t vertexCount, const Skin& skin,
        std::vector<VertexWeights>& read) const
    {
        const auto joints = Attribute(primitive, "JOINTS_0");
        const auto weights = Attribute(primitive, "WEIGHTS_0");
        Require(joints && weights, "a skinned mesh has no weights");
        for (size_t index = 0; index < vertexCount; ++index) {
            // One entry is added for each vertex, in the same order, so that weights and mesh
            // vertices stay in step across the primitives.
            VertexWeights& vertex = read.emplace_back(VertexWeights{.weights = weights->Vector(index)});
            for (int slot = 0; slot < 4; ++slot) {
                vertex.joints[slot] = static_cast<uint16_t>(joints->Number(index, slot));
                // JointBounds uses this number as an index without a check of its own.
                Require(vertex.joints[slot] < skin.joints.size(), "a vertex names a missing joint");
            }
        }
    }

    Ref<Texture> TextureAt(int index)
    {
        if (index < 0) {
            return nullptr;
        }
        // Kept by texture index, so that parts with the same texture share one object and it is
        // decoded once.
        Ref<Texture>& texture = _textures[index];
        if (!texture) {
            texture = Texture::Decode(_file.images.at(_file.textures.at(index).source).image,
                TextureOptions{.hasMipmaps = true, .repeats = true});
        }
        return texture;
    }

    [[nodiscard]] AnimationClip ReadClip(const tinygltf::Animation& animation) const
    {
        AnimationClip clip{.name = animation.name};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
            const std::string& bone = _asset.nodes[_nodeIndices.at(channel.target_node)].name;
            // glTF moves, turns and scales a bone through separate channels, which are gathered
            // here in one track. The reference is looked up anew for each channel, because adding
            // a track may move the others in memory.
            const auto known = std::ranges::find(clip.tracks, bone, &BoneTrack::bone);
            BoneTrack& track = known != clip.tracks.end() ? *known : clip.tracks.emplace_back(BoneTrack{.bone = bone});
            if (channel.target_path == "translation") {
                ReadKeyframes(track.positions, _file, sampler, [](Vec4 value) { return Mirrored(Vec3(value)); });
            } else if (channel.target_path == "rotation") {
                ReadKeyframes(track.rotations, _file, sampler, MirroredRotation);
            } else if (channel.target_path == "scale") {
                ReadKeyframes(track.scales, _file, sampler, [](Vec4 value) { return Vec3(value); });
            }
            // A path other than the three above, such as morph weights, adds no keys but still
            // counts toward the length.
            const Elements times(_file, sampler.input);
            // Keyframe times rise in glTF, so the last is the latest; the clip lasts as long as
            // its longest channel.
            clip.length = std::max(clip.length, times.Number(times.Count() - 1));
        }
        ReadClipExtras(clip, animation.extras);
        return clip;
    }

    tinygltf::Model _file;
    ModelAsset _asset;
    // From a node's index in the file to its index in the model.
    std::map<int, int> _nodeIndices;
    std::map<int, Ref<Texture>> _textures;
};

}

ModelAsset ReadGlb(std::string_view bytes)
{
    return GltfReader(bytes).Read();
}

}
