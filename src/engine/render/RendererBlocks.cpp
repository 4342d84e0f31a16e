/*
 * Files renderers into square ground blocks by the centre of their box, so that one box test takes
 * or skips a whole block. Add records the movers a renderer depends on and has them watched; when
 * one reports a pose change, PoseMayChange makes its followers leave their blocks. A block's box
 * grows at once but shrinks only in Refreshed, which both queries go through. What the main
 * camera's stack sees is kept per block, under a key of view version, counted camera moves and
 * screen aspect.
 */
#include "engine/render/RendererBlocks.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Engine {

RendererBlocks::RendererBlocks()
{
    SceneObject::SetPoseWatcher(this);
}

RendererBlocks::~RendererBlocks()
{
    SceneObject::SetPoseWatcher(nullptr);
}

int RendererBlocks::Add(Renderer& renderer, const Bounds& bounds, std::span<const SceneObject* const> movers)
{
    // A renderer that is filed already is taken out first, so it is never a member twice.
    Remove(renderer);
    const Vec3 center = bounds.Center();
    // Flooring keeps blocks equally wide on both sides of zero: x = -1 falls in column -1, 15 in
    // column 0 and 16 in column 1.
    const std::pair place(FloorToInt(center.x / BlockSize), FloorToInt(center.z / BlockSize));
    // A new place is given the next free index, which the test below recognises. Blocks are never
    // erased, so an index stays good.
    const int block = _blocksByPlace.try_emplace(place, static_cast<int>(_blocks.size())).first->second;
    if (block == std::ssize(_blocks)) {
        _blocks.emplace_back();
    }
    Block& into = _blocks[block];
    into.members.push_back(&renderer);
    into.bounds.Include(bounds);
    into.seenBy.reset();
    Filing& filing = _filings[&renderer];
    filing = {.block = block, .bounds = bounds, .movers = {movers.begin(), movers.end()}};
    for (const SceneObject* mover : movers) {
        std::vector<Renderer*>& followers = _followers[mover];
        if (std::ranges::find(followers, &renderer) == followers.end()) {
            followers.push_back(&renderer);
        }
        mover->WatchPose();
    }
    return block;
}

// The block's box shrinks only when it is next asked for, since a renderer that leaves often comes back.
void RendererBlocks::Remove(Renderer& renderer)
{
    const auto found = _filings.find(&renderer);
    if (found == _filings.end()) {
        return;
    }
    Block& block = _blocks[found->second.block];
    std::erase(block.members, &renderer);
    block.isBoundsStale = true;
    for (const SceneObject* mover : found->second.movers) {
        // With a mover listed twice, the first pass may have erased its list already.
        if (const auto followers = _followers.find(mover); followers != _followers.end()) {
            std::erase(followers->second, &renderer);
            if (followers->second.empty()) {
                _followers.erase(followers);
            }
        }
    }
    _filings.erase(found);
}

void RendererBlocks::Collect(const std::function<bool(const Bounds&)>& takes, std::vector<Renderer*>& renderers)
{
    for (int index = 0; index < std::ssize(_blocks); ++index) {
        const Block& block = Refreshed(index);
        if (!block.members.empty() && takes(block.bounds)) {
            renderers.insert(renderers.end(), block.members.begin(), block.members.end());
        }
    }
}

bool RendererBlocks::MainStackMaySee(int index)
{
    Block& block = Refreshed(index);
    const auto key = ViewsKey();
    // An empty seenBy equals no key, so a reset block is always worked out again.
    if (block.seenBy != key) {
        block.seenBy = key;
        const Camera* main = Camera::Main();
        block.isSeen = !main || main->StackSees(block.bounds);
        // The cameras are watched once per key, by the first block asked, not once per block.
        if (main && _camerasWatchedFor != key) {
            WatchCameras(*main);
            _camerasWatchedFor = key;
        }
    }
    return block.isSeen;
}

// A camera's next move changes what it sees, and so the key.
void RendererBlocks::WatchCameras(const Camera& main)
{
    _cameras.clear();
    _cameras.push_back(&main.Host());
    for (const Camera* overlay : main.Stack()) {
        _cameras.push_back(&overlay->Host());
    }
    for (const SceneObject* camera : _cameras) {
        camera->WatchPose();
    }
}

void RendererBlocks::PoseMayChange(const SceneObject& object)
{
    if (std::ranges::find(_cameras, &object) != _cameras.end()) {
        // One move is enough to outdate the key. Further moves go uncounted until a block is asked
        // about and the cameras are watched anew.
        ++_cameraMoves;
        _cameras.clear();
    }
    const auto found = _followers.find(&object);
    if (found == _followers.end()) {
        return;
    }
    // Taking one out changes the list.
    const std::vector<Renderer*> followers = found->second;
    for (Renderer* renderer : followers) {
        renderer->_movedInFrame = Time::FrameCount();
        renderer->LeaveBlock();
    }
}

RendererBlocks::Block& RendererBlocks::Refreshed(int index)
{
    Block& block = _blocks[index];
    // Rebuilt from the filed boxes of those still here. Remove drops a member and its filing
    // together, so the lookup finds each one.
    if (std::exchange(block.isBoundsStale, false)) {
        block.bounds = {};
        for (const Renderer* member : block.members) {
            block.bounds.Include(_filings.at(member).bounds);
        }
        block.seenBy.reset();
    }
    return block;
}

std::pair<std::uint64_t, float> RendererBlocks::ViewsKey() const
{
    return {Camera::ViewsVersion() + _cameraMoves, Screen::Aspect()};
}

}
