/*
 * Reads the command line into one set of options, starts the engine with the game's types and
 * saves the sheet that the studio composes. Options left out keep their defaults or stay empty,
 * and the studio then picks values for the empty ones. An exception from the engine or the studio
 * becomes a line on standard error and a failing exit code.
 */
#include "game/boot/GameTypes.h"
#include "preview/Studio.h"

#include <CLI/CLI.hpp>

namespace {

void DescribeOptions(CLI::App& line, Preview::PreviewOptions& options)
{
    line.add_option("subjects", options.subjects,
            "models/NAME, templates/NAME, ui/NAME or scenes/NAME; the beginning of a name stands for all that have it")
        ->required();
    line.add_option("-o,--output", options.output, "The PNG to write")->capture_default_str();
    line.add_option("--size", options.size, "WxH of one picture")->delimiter('x')->check(CLI::Range(16, 4096));
    line.add_option("--columns", options.columns, "Pictures to a row")->check(CLI::PositiveNumber);
    line.add_option("--yaw", options.yaw, "Where the camera looks: 180 at a model's face, 90 at its left");
    line.add_option("--pitch", options.pitch, "Degrees below the horizon");
    line.add_option("--zoom", options.zoom, "2 is twice as near")->check(CLI::PositiveNumber);
    line.add_option("--sides", options.sides, "Pictures from all around")->check(CLI::PositiveNumber);
    line.add_option("--clip", options.clip, "A strip of this clip");
    line.add_option("--seconds", options.seconds, "Let the subject run for this long");
    // Multiplies with --sides: 4 sides of 8 frames make 32 pictures of one model.
    line.add_option("--frames", options.frames, "Pictures along the clip, or the seconds")->check(CLI::PositiveNumber);
    // Each use of the flag takes a single pair, so the words after it still count as subjects.
    line.add_option("--at", options.points, "X,Z in a scene; may be repeated")->delimiter(',')->allow_extra_args(false);
    line.add_option("--map", options.mapWidth, "A scene from above, this many metres wide")->check(CLI::PositiveNumber);
    line.add_option(
            "--with", options.extras, "Add a model or template, once for each; a model wears the models added to it")
        ->allow_extra_args(false);
    line.add_option("--quality", options.quality, "0, 1 or 2")->check(CLI::Range(0, 2));
    line.add_flag("--speed", options.measuresSpeed, "Also print how fast the picture is drawn");
}

}

int main(int argumentCount, char** arguments)
{
    Preview::PreviewOptions options;
    CLI::App line("Takes pictures of the game's content.");
    DescribeOptions(line, options);
    // The macro returns from main on a parse error or --help, before the engine starts.
    CLI11_PARSE(line, argumentCount, arguments);

    try {
        // The application comes first because the studio creates scene objects as soon as it is
        // constructed. Logs go to standard error, apart from the measurements that the studio
        // prints to standard output.
        Engine::Application application({.seed = 1, .logSink = Engine::Log::WriteToStandardError});
        Dustreach::RegisterGameTypes();
        Preview::Studio(options).Run().SavePng(options.output);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
