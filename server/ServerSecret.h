#pragma once

#include <filesystem>
#include <string>

namespace Dustreach::Server {

/// The secret that signs tokens, read from the file, or made there on the first start. Only the file's owner may read
/// it; servers that share a database share this file too.
std::string LoadOrMakeTokenSecret(const std::filesystem::path& file);

}
