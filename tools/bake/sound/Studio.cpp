/*
 * Runs the outside audio programs and trades sound with them as raw floats in files in the scratch
 * folder. Perform turns a score into MIDI and then into samples; Process and Save both start from
 * the command that SoxReading builds. The file names are fixed and each call overwrites them, so
 * two calls must not share a scratch folder at the same time.
 */
#include "bake/sound/Studio.h"

#include "bake/Files.h"

#include <cstring>
#include <iterator>
#include <sstream>

namespace Bake {

namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr const char* OggQuality = "4";
/// sox clips between its effects, so resonant filters need room.
constexpr float PeakIntoEffects = 0.1f;
constexpr float PeakIntoOverdrive = 0.6f;
constexpr double EchoSeconds = 2.5;

// Bytes at the end that do not fill a whole float are dropped.
Samples ReadSamples(const Path& file)
{
    const std::string bytes = ReadFile(file);
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

}

Samples Studio::Perform(std::string_view score) const
{
    const Path text = _scratch / "score.abc";
    const Path midi = _scratch / "score.mid";
    const Path sound = _scratch / "score.f32";
    WriteFile(text, score);
    const std::string remarks = RunProgram({"abc2midi", text, "-o", midi});
    // The remarks are searched as text, so a mere warning stops the bake too, with everything
    // abc2midi said as the message.
    if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos) {
        throw std::runtime_error(remarks);
    }
    // Loading samples on demand spares every run the unpacking of the whole orchestra.
    RunProgram({"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "-o",
        "synth.reverb.room-size=0.7", "-o", "synth.reverb.damp=0.4", "-o", "synth.reverb.width=0.9", "-o",
        "synth.reverb.level=0.6", "-r", std::to_string(SampleRate), "-T", "raw", "-O", "float", "-F", sound, SoundFont,
        midi});
    return ReadSamples(sound);
}

Samples Studio::Process(Samples samples, const std::string& effects) const
{
    // Overdrive wants a full signal to bite on, and keeps it in range itself.
    const bool isOverdriven = effects.starts_with("overdrive");
    // The sound must not be silent, since its peak is the divisor. The old level is not restored
    // afterwards.
    Amplify(samples, (isOverdriven ? PeakIntoOverdrive : PeakIntoEffects) / PeakOf(samples));
    // Adds 2.5 seconds of silence for echoes to ring into, as the effects may outlast the sound.
    // TrimTail takes off what they leave unused.
    samples.resize(samples.size() + FramesIn(EchoSeconds));

    // Not the name that SoxReading writes to, because sox reads that file while it writes this
    // one.
    const Path sound = _scratch / "processed.f32";
    std::vector<std::string> command = SoxReading(samples, 1);
    command.insert(command.end(), {"-c", "1", sound});
    std::istringstream words(effects);
    // Splits at white space only, so quotes do not hold an argument together.
    command.insert(command.end(), std::istream_iterator<std::string>(words), {});
    RunProgram(command);

    samples = ReadSamples(sound);
    TrimTail(samples, 1);
    return samples;
}

void Studio::Save(const Samples& samples, int channels, const Path& file) const
{
    std::filesystem::create_directories(file.parent_path());
    std::vector<std::string> command = SoxReading(samples, channels);
    if (file.extension() == ".ogg") {
        command.insert(command.end(), {"-C", OggQuality, file});
    } else {
        command.insert(command.end(), {"-b", "16", "-e", "signed-integer", file});
    }
    RunProgram(command);
}

std::vector<std::string> Studio::SoxReading(const Samples& samples, int channels) const
{
    // To sox, this extension means bare floats with no header, so the rate and the channels have
    // to come before the file on the command line.
    const Path sound = _scratch / "input.f32";
    WriteFile(sound, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    // -R fixes the seed of everything that sox draws at random, an Ogg stream's serial number among it.
    return {"sox", "-R", "-D", "-r", std::to_string(SampleRate), "-c", std::to_string(channels), sound};
}

}
