#pragma once

#include "bake/Job.h"
#include "bake/sound/Samples.h"

namespace Bake {

/// The programs that do the heavy work: abc2midi and fluidsynth play scores, and sox has the effects and the codecs.
/// Each is run so that it gives the same bytes every time.
class Studio {
public:
    explicit Studio(Path scratchFolder)
        : _scratch(std::move(scratchFolder))
    {
    }

    /// In stereo, with the last notes left to ring. Whatever abc2midi complains of is an error.
    [[nodiscard]] Samples Perform(std::string_view score) const;
    /// Runs a mono sound through sox effects, written as on its command line: "lowpass 800 reverb 40".
    [[nodiscard]] Samples Process(Samples samples, const std::string& effects) const;
    /// As WAV or Ogg, by the file's extension.
    void Save(const Samples& samples, int channels, const Path& file) const;

private:
    /// Starts a sox command that reads these samples.
    [[nodiscard]] std::vector<std::string> SoxReading(const Samples& samples, int channels) const;

    Path _scratch;
};

}
