#pragma once

#include "bake/models/Scope.h"
#include "bake/models/Skeleton.h"

namespace Bake {

struct ClipEvent {
    float time;
    std::string name;
};

struct Clip {
    std::string name;
    float length = 0.0f;
    bool loops = false;
    std::vector<ClipEvent> events;
    /// Evenly spaced, from the start to the very end.
    std::vector<Pose> frames;
};

/// The poses and clips of a recipe and of all that it uses.
struct ClipSources {
    std::map<std::string, const Line*> poses;
    std::map<std::string, const std::vector<Line>*> clips;

    /// Replaces those of the same name.
    void Add(const Recipe& recipe);
};

/// Clips whose name starts with an underscore are only there for others to be like.
std::vector<Clip> SampleClips(const ClipSources& sources, const Skeleton& skeleton, const Scope& scope);

}
