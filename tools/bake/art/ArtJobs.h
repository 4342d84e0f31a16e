#pragma once

#include "bake/Job.h"

namespace Bake {

/// Renders every symbol of the SVG sheets in ui/art into the atlas "ui", and of those in a subfolder into an atlas of
/// that name. A PNG of a symbol's name takes its place.
std::vector<Job> PlanInterfaceArt(const Path& contentFolder);
/// Copies the system's fonts that the theme uses, so that the game finds them as content.
std::vector<Job> PlanFonts(const Path& contentFolder);
/// The game's own picture, as a file of its own.
std::vector<Job> PlanGameIcon(const Path& contentFolder);

}
