/*
 * Chooses the camera that draws the world, tests what cameras have in view, and converts points
 * between world and screen. The projection and its frustum are built together and reused until the
 * pose, the lens, the clip range or the screen's aspect differs from what was stored with them.
 * Enabling and disabling keep the list that Main searches. They also raise a counter shared by the
 * cameras of a run, as the setters of the lens and priority do, so a reader can compare two values
 * of it to notice a change.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/EnabledList.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

/// Keeps the projection of a point in the camera's own plane finite.
constexpr float SmallestDistance = 1e-5f;

struct ViewsVersions {
    std::uint64_t last = 0;
};

// Until a version is read, there is none to change.
void ChangeViews()
{
    if (auto* versions = PerRun<ViewsVersions>::Find()) {
        ++versions->last;
    }
}

}

void Camera::Describe(Fields& fields)
{
    fields.Optional("fieldOfView", _fieldOfView).AtLeast(1).AtMost(170);
    fields.Optional("isOrthographic", _isOrthographic);
    fields.Optional("orthographicSize", _orthographicSize).AtLeast(0.01);
    fields.Optional("near", _near);
    fields.Optional("far", _far);
    fields.Optional("priority", _priority);
    fields.Optional("layers", _layers);
    fields.Optional("isOverlay", _isOverlay);
}

Camera* Camera::Main()
{
    Camera* main = nullptr;
    for (Camera* camera : EnabledList<Camera>::All()) {
        // The list runs from the oldest to the newest, so >= gives a tie to the later one:
        // priorities 0, 5, 5 choose the third camera.
        if (!camera->_isOverlay && (!main || camera->_priority >= main->_priority)) {
            main = camera;
        }
    }
    return main;
}

bool Camera::AnySees(const Bounds& bounds, Layer layer)
{
    const Camera* main = Main();
    return main && main->StackSees(bounds, layer);
}

bool Camera::StackSees(const Bounds& bounds, std::optional<Layer> layer) const
{
    const auto sees = [&](const Camera* camera) {
        return (!layer || camera->_layers.Contains(*layer)) && camera->Sees(bounds);
    };
    // A disabled overlay keeps its place in the stack and is passed over here and in Stack, so it
    // counts again once it is enabled.
    const auto overlaySees = [&](const Handle<Camera>& overlay) {
        return overlay && overlay->IsActiveAndEnabled() && sees(overlay.Get());
    };
    return sees(this) || std::ranges::any_of(_stack, overlaySees);
}

std::uint64_t Camera::ViewsVersion()
{
    return PerRun<ViewsVersions>::Get().last;
}

void Camera::SetFieldOfView(float degrees)
{
    _fieldOfView = degrees;
    ChangeViews();
}

void Camera::SetOrthographic(bool isOrthographic)
{
    _isOrthographic = isOrthographic;
    ChangeViews();
}

void Camera::SetOrthographicSize(float size)
{
    _orthographicSize = size;
    ChangeViews();
}

void Camera::SetClipRange(float near, float far)
{
    _near = near;
    _far = far;
    ChangeViews();
}

void Camera::SetPriority(int priority)
{
    _priority = priority;
    ChangeViews();
}

void Camera::AddToStack(Camera& overlay)
{
    if (std::ranges::find(_stack, &overlay, &Handle<Camera>::Get) == _stack.end()) {
        _stack.emplace_back(overlay);
        ChangeViews();
    }
}

std::vector<Camera*> Camera::Stack() const
{
    std::vector<Camera*> enabled;
    for (const Handle<Camera>& overlay : _stack) {
        if (overlay && overlay->IsActiveAndEnabled()) {
            enabled.push_back(overlay.Get());
        }
    }
    return enabled;
}

Mat4 Camera::EyeMatrix() const
{
    // A scale here would pass into the view matrix and change how large the world appears.
    return Compose(Host().Position(), Host().Rotation(), Vec3(1.0f));
}

const Camera::ViewCache& Camera::CachedView() const
{
    const std::uint32_t poseVersion = Host().PoseVersion();
    const Vec4 lens{_fieldOfView, _orthographicSize, Screen::Aspect(), 0.0f};
    const Vec2 clipRange{_near, _far};
    // Exact comparison of floats is enough, since these are copies of the same inputs and not
    // results of separate sums.
    if (_view && _view->poseVersion == poseVersion && _view->lens == lens && _view->clipRange == clipRange
        && _view->isOrthographic == _isOrthographic) {
        return *_view;
    }
    // Used by the orthographic branch alone, where the distance passed in makes no difference.
    const Vec2 half = HalfViewAt(_near);
    const Mat4 projection = _isOrthographic
        ? glm::ortho(-half.x, half.x, -half.y, half.y, _near, _far)
        : glm::perspective(glm::radians(_fieldOfView), Screen::Aspect(), _near, _far);
    // The eye matrix holds just a rotation and a position, so the cheaper affine inverse will do.
    const Mat4 viewProjection = projection * glm::affineInverse(EyeMatrix());
    return _view.emplace(poseVersion, lens, clipRange, _isOrthographic, viewProjection, Frustum(viewProjection));
}

Vec3 Camera::WorldToScreen(Vec3 world) const
{
    const Vec3 local = glm::inverse(Host().Rotation()) * (world - Host().Position());
    // Dividing by half the view gives -1 to 1 across the screen. With a field of view of 90
    // degrees, a point 10 ahead and 5 up has a half height of 10, so 0.5, which lands at three
    // quarters of the screen's height.
    const Vec2 centered = Vec2(local) / HalfViewAt(std::abs(local.z) < SmallestDistance ? SmallestDistance : local.z);
    return {(centered + 1.0f) * 0.5f * Screen::Size(), local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const
{
    // Undoes WorldToScreen from its last step to its first, so z must be the distance ahead and
    // not a depth buffer value.
    const Vec2 centered = Vec2(screen) / Screen::Size() * 2.0f - 1.0f;
    return EyeMatrix() * Vec4(centered * HalfViewAt(screen.z), screen.z, 1.0f);
}

void Camera::OnEnable()
{
    EnabledList<Camera>::Add(*this);
    ChangeViews();
}

void Camera::OnDisable()
{
    EnabledList<Camera>::Remove(*this);
    ChangeViews();
}

Vec2 Camera::HalfViewAt(float distance) const
{
    // An orthographic view is equally large at each distance; a perspective one grows in
    // proportion to it.
    const float height = _isOrthographic ? _orthographicSize : distance * std::tan(glm::radians(_fieldOfView) * 0.5f);
    return {height * Screen::Aspect(), height};
}

}
