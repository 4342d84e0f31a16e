#include "engine/render/pipeline/ShadowMap.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

/// The heights between which things receive shadows.
constexpr std::array ReceiverHeights{-0.6f, 5.0f};
/// A camera that looks at the horizon gets shadows this far, and further when it is high up.
constexpr float ShortestReach = 36.0f;
constexpr float ReachPerHeight = 2.6f;
/// How far toward the sun a thing may stand and still throw its shadow into view.
constexpr float CasterReach = 24.0f;
/// The map's sides grow in steps of this many metres, so that they hold still while the camera only moves.
constexpr float SideStep = 2.0f;

/// The box, in the sun's space, around the part of the view that lies between the receiver heights.
Bounds ReceiversSeenBy(const Camera& camera, const Mat4& toSun)
{
    const float reach = std::max(ShortestReach, camera.Host().Position().y * ReachPerHeight);
    Bounds receivers;
    for (const Vec2& corner : {Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(0.0f, 1.0f), Vec2(1.0f, 1.0f)}) {
        const Vec3 near = camera.ScreenToWorld({corner * Screen::Size(), 0.0f});
        const Vec3 far = camera.ScreenToWorld({corner * Screen::Size(), reach});
        for (const float height : ReceiverHeights) {
            const float share = InverseLerp(near.y, far.y, height);
            receivers.Include(
                Vec3(toSun * Vec4(far.y < near.y || height < near.y ? Lerp(near, far, share) : far, 1.0f)));
        }
    }
    return receivers;
}

}

void ShadowMap::Fit(const Camera& camera, Vec3 sunDirection, int resolution)
{
    // With the map's sides along the camera's, a tall view fills it in place of lying across it.
    const Vec3 mapUp = glm::cross(sunDirection, camera.Host().Right());
    const Mat4 toSun = glm::mat4_cast(glm::inverse(LookRotation(sunDirection, mapUp)));
    const Bounds receivers = ReceiversSeenBy(camera, toSun);

    const Vec2 sides = (glm::ceil(Vec2(receivers.Size()) / SideStep) + 0.5f) * SideStep;
    const Vec2 texel = sides / static_cast<float>(resolution);
    // Moving by whole texels keeps the shadows' edges from crawling.
    const Vec2 min = glm::floor((Vec2(receivers.Center()) - sides * 0.5f) / texel) * texel;
    const Vec2 max = min + sides;
    _viewProjection = glm::ortho(min.x, max.x, min.y, max.y, receivers.min.z - CasterReach, receivers.max.z) * toSun;
    _texelSize = std::max(texel.x, texel.y);
    _resolution = resolution;
    _sunDirection = sunDirection;
}

Vec3 ShadowMap::ShadowSweep(const Bounds& caster) const
{
    constexpr float LowestSun = 0.05f;
    const float drop = std::max(caster.max.y - ReceiverHeights[0], 0.0f);
    return _sunDirection * (drop / std::max(-_sunDirection.y, LowestSun));
}

Mat4 ShadowMap::LookupMatrix() const
{
    return Compose(Vec3(0.5f), Quat(), Vec3(0.5f)) * _viewProjection;
}

void ShadowMap::BeginDrawing()
{
    if (!_framebuffer.Exists() || _allocatedResolution != _resolution) {
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Get());
    glViewport(0, 0, _resolution, _resolution);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The outermost texels stay clear, so whatever lies beyond the map is in the sun.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, _resolution - 2, _resolution - 2);
}

void ShadowMap::BindDepths(int unit)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _depths.Get());
}

void ShadowMap::Allocate()
{
    _allocatedResolution = _resolution;
    _depths.Reset();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Get());
    BindDepths(0);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, _resolution, _resolution);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depths.Get(), 0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}
