#pragma once

#include "engine/render/Bounds.h"

namespace Engine {

class IMeshSink;

/// Many still things of one renderer (a merged tile, a scattered copy) kept in square blocks by where they stand, so
/// that a view tests a block's box before anything in it: most of a scene lies out of any one view, and is then
/// passed over a block at a time. The things keep the order in which they were added.
class CullingBlocks {
public:
    explicit CullingBlocks(float blockSize)
        : _blockSize(blockSize)
    {
    }

    void Clear();
    /// Adds the next thing, by its box in the renderer's own space.
    void Add(const Bounds& bounds);
    /// Asks the sink about each block, placed by the transform, before the things are handed over.
    void Test(const IMeshSink& sink, const Mat4& transform);
    /// After `Test`: whether the sink may take anything of the thing added at that index.
    [[nodiscard]] bool IsTaken(size_t thing) const { return _isTaken[_blockOf[thing]]; }

private:
    float _blockSize;
    std::map<std::pair<int, int>, size_t> _blocksByPlace;
    std::vector<Bounds> _bounds;
    /// The blocks' boxes moved by the transform of the last test, while it stays.
    std::vector<Bounds> _placed;
    std::optional<Mat4> _placedBy;
    std::vector<size_t> _blockOf;
    /// For each block in the last view, kept with its room.
    std::vector<bool> _isTaken;
};

}
