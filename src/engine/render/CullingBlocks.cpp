#include "engine/render/CullingBlocks.h"

#include "engine/render/Renderer.h"

namespace Engine {

void CullingBlocks::Clear()
{
    _blocksByPlace.clear();
    _bounds.clear();
    _blockOf.clear();
    _placedBy.reset();
}

// Whatever block a thing goes to, the block's box holds it, so that a view which takes nothing from the box would take
// nothing from the thing.
void CullingBlocks::Add(const Bounds& bounds)
{
    const Vec3 center = bounds.IsEmpty() ? Vec3(0.0f) : bounds.Center();
    const std::pair place(FloorToInt(center.x / _blockSize), FloorToInt(center.z / _blockSize));
    const size_t block = _blocksByPlace.try_emplace(place, _bounds.size()).first->second;
    if (block == _bounds.size()) {
        _bounds.emplace_back();
    }
    _bounds[block].Include(bounds);
    _blockOf.push_back(block);
    _placedBy.reset();
}

void CullingBlocks::Test(const IMeshSink& sink, const Mat4& transform)
{
    if (_placedBy != transform) {
        _placedBy = transform;
        _placed.clear();
        for (const Bounds& bounds : _bounds) {
            _placed.push_back(bounds.Transformed(transform));
        }
    }
    _isTaken.resize(_bounds.size());
    for (size_t block = 0; block < _bounds.size(); ++block) {
        _isTaken[block] = sink.Takes(_placed[block]);
    }
}

}
