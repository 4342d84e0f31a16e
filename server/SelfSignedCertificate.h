#pragma once

#include <filesystem>

namespace Dustreach::Server {

/// Writes `certificate.pem` and `private-key.pem` into the folder: an elliptic-curve key, and a certificate for
/// 127.0.0.1 and localhost that it signs itself, good for a day either side of now. For servers run on loopback.
void MakeSelfSignedCertificate(const std::filesystem::path& folder);

}
