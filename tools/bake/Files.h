#pragma once

#include "bake/Job.h"

namespace Bake {

/// The files below a folder with that extension (".svg", or "" for all), sorted; none if there is no such folder.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension = "");

std::string ReadFile(const Path& file);

/// Creates the file's folders as needed.
void WriteFile(const Path& file, std::string_view bytes);

/// Runs a program found on the PATH, without a shell. Throws with what it printed if it fails, else returns that.
std::string RunProgram(const std::vector<std::string>& arguments);

}
