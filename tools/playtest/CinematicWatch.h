#pragma once

#include "game/Prelude.h"

namespace Engine {
class Camera;
class Timeline;
}

namespace Playtest {

using namespace Dustreach;

class GameRun;

/// Watches the cinematic that plays, frame by frame, as a viewer would: who is in the picture between the letterbox's
/// bars, whose face shows, and whether the camera stands in scenery. It reads the game, and never writes it.
class CinematicWatch {
public:
    /// What a person looks like in the picture.
    enum class Sight { Face, Covered, Hidden, Part, Out };

    /// Looks at the frame that has just run.
    void Note(const GameRun& run);
    /// The cinematic that plays, or the last one that played; null before the first.
    [[nodiscard]] Json State() const;

private:
    struct Person {
        std::string name;
        Vec3 eyes{0.0f};
        /// The points that show whether any of the figure is in the picture: feet, hips, chest, head and hat.
        std::vector<Vec3> outline;
        /// Spheres, centre and radius, that hide what stands behind them: the head with its hat, and the chest.
        std::vector<Vec4> bulk;
    };

    struct Seen {
        Sight now = Sight::Out;
        /// The collider in front of the eyes, while it hides them.
        std::string hiddenBy;
        std::array<float, 5> seconds{};
    };

    void Begin(Timeline& timeline);
    [[nodiscard]] static std::vector<Person> PeopleOf(const SceneObject& stage, const SceneObject* hero);
    [[nodiscard]] static Sight SightOf(const Person& person, const std::vector<Person>& everyone, const Camera& camera,
        const std::pair<float, float>& picture, std::string* hidingScenery);
    [[nodiscard]] static bool IsInScenery(const Camera& camera);

    Handle<Timeline> _timeline;
    std::string _name;
    float _elapsed = 0.0f;
    bool _isPlaying = false;
    bool _isInScenery = false;
    int _sceneryFrames = 0;
    /// In the order in which they first came on.
    std::vector<std::pair<std::string, Seen>> _people;
};

}
