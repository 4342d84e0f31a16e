#pragma once

#include "engine/Engine.h"

namespace Preview {

/// What the command line asks for. Whatever is left out takes the value that suits the subject.
struct PreviewOptions {
    std::vector<std::string> subjects;
    std::string output = "preview.png";
    /// Of one picture.
    std::optional<std::pair<int, int>> size;
    std::optional<int> columns;

    std::optional<float> yaw;
    std::optional<float> pitch;
    float zoom = 1.0f;
    /// Pictures of each subject, taken from all around it.
    int sides = 1;

    std::string clip;
    std::optional<float> seconds;
    /// Pictures of each subject, taken along the clip or over the seconds.
    std::optional<int> frames;

    /// Points on the ground of a scene, each of which gives a picture.
    std::vector<std::pair<float, float>> points;
    /// The width of a scene's map, in metres.
    std::optional<float> mapWidth;
    /// Models and templates that are added to the subject.
    std::vector<std::string> extras;

    int quality = 2;
    bool measuresSpeed = false;
};

}
