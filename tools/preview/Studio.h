#pragma once

#include "engine/render/Bounds.h"
#include "preview/ContactSheet.h"
#include "preview/PreviewOptions.h"
#include "preview/Subjects.h"

namespace Engine {
class Camera;
}

namespace Preview {

/// Sets subjects up one after another, and takes their pictures with the game's own renderer.
class Studio {
public:
    explicit Studio(const PreviewOptions& options);

    /// Every subject of the options, on one sheet.
    [[nodiscard]] Engine::Bitmap Run();

private:
    [[nodiscard]] int PicturesPerSubject() const;
    void ChooseSize(SubjectKind kind, int pictureCount) const;
    void Shoot(const Subject& subject);
    void ShootObject(const Subject& subject, Engine::SceneObject& stage);
    void ShootWindow(const Subject& subject, Engine::SceneObject& stage);
    void ShootScene(const Subject& subject, Engine::SceneObject& stage);
    void ShootMap(const Subject& subject, Engine::Vec3 center);

    /// Brings the object to the moment of one of its pictures, and returns that moment's time.
    float AdvanceTo(Engine::SceneObject& object, int frame) const;
    void Frame(const Engine::Bounds& bounds, float yaw);
    void Aim(Engine::Vec3 target, float pitch, float yaw, float distance);
    void Snap(std::string label);

    const PreviewOptions& _options;
    Engine::Handle<Engine::Camera> _camera;
    ContactSheet _sheet;
};

}
