/*
 * Reads a model from its .glb file, finds its nodes and clips by name, and submits its meshes at
 * rest.
 */
#include "engine/render/ModelAsset.h"

#include "engine/render/GltfReader.h"
#include "engine/render/Renderer.h"

namespace Engine {

std::shared_ptr<ModelAsset> ModelAsset::Load(const std::string& name)
{
    const std::string file = name + ".glb";
    const std::string bytes = Content::ReadFile(file);
    try {
        return std::make_shared<ModelAsset>(ReadGlb(bytes));
    } catch (const std::exception& error) {
        // The file's name goes in front of whatever the reader reports; a failure of `ReadFile`
        // comes from outside the `try` and passes unchanged.
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
}

void ModelAsset::SubmitAtRest(IMeshSink& sink, const Mat4& transform) const
{
    for (const ModelNode& node : nodes) {
        if (node.mesh) {
            sink.Add(*node.mesh, transform * node.restMatrix);
        }
    }
}

const ModelNode* ModelAsset::FindNode(std::string_view name) const
{
    const auto node = std::ranges::find(nodes, name, &ModelNode::name);
    // The result points into `nodes`, and `Model::FindNode` subtracts the list's start from it to
    // get an index.
    return node == nodes.end() ? nullptr : &*node;
}

const AnimationClip* ModelAsset::FindClip(std::string_view name) const
{
    const auto clip = std::ranges::find(clips, name, &AnimationClip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

}
