#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Camera;
class Renderer;

/// The enabled renderers of the world whose box holds still until an object that they follow moves (a still model, an
/// emitter that waits out of view), kept in square blocks of the ground by where they stand: a view tests a block's box
/// before anything in it, and so passes over most of a scene a block at a time. A renderer leaves its block as soon as
/// such an object moves or ends, and goes back into one once it can promise a box again.
class RendererBlocks final : public IPoseWatcher {
public:
    static constexpr float BlockSize = 16.0f;

    RendererBlocks();
    RendererBlocks(const RendererBlocks&) = delete;
    RendererBlocks& operator=(const RendererBlocks&) = delete;
    ~RendererBlocks();

    /// Until it is taken out, or one of the movers moves or ends, nothing of what the renderer shows lies outside the
    /// box. Its block, which it keeps until it is taken out.
    int Add(Renderer& renderer, const Bounds& bounds, std::span<const SceneObject* const> movers);
    void Remove(Renderer& renderer);
    /// Appends the renderers of each block whose box `takes` says yes to, in no particular order.
    void Collect(const std::function<bool(const Bounds&)>& takes, std::vector<Renderer*>& renderers);
    /// False when neither the main camera nor one that is stacked on it can see anything of the block, on any layer.
    [[nodiscard]] bool MainStackMaySee(int block);

private:
    struct Block {
        Bounds bounds;
        std::vector<Renderer*> members;
        bool isBoundsStale = false;
        /// The views that `isSeen` was worked out for.
        std::optional<std::pair<std::uint64_t, float>> seenBy;
        bool isSeen = false;
    };
    struct Filing {
        int block;
        Bounds bounds;
        std::vector<const SceneObject*> movers;
    };

    void PoseMayChange(const SceneObject& object) override;
    void WatchCameras(const Camera& main);
    Block& Refreshed(int block);
    /// What the main camera's stack sees now, as a key that changes with it.
    [[nodiscard]] std::pair<std::uint64_t, float> ViewsKey() const;

    std::map<std::pair<int, int>, int> _blocksByPlace;
    std::vector<Block> _blocks;
    std::unordered_map<const Renderer*, Filing> _filings;
    /// The renderers that follow each watched object.
    std::unordered_map<const SceneObject*, std::vector<Renderer*>> _followers;
    /// The objects of the main camera and those stacked on it, watched since the views were last keyed.
    std::vector<const SceneObject*> _cameras;
    std::optional<std::pair<std::uint64_t, float>> _camerasWatchedFor;
    std::uint64_t _cameraMoves = 0;
};

}
