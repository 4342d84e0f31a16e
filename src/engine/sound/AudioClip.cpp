/*
 * Finds sound files by name and decodes them through libsndfile. A clip opens a decoder briefly to
 * learn its length, and playback opens its own.
 */
#include "engine/sound/AudioClip.h"

#include <sndfile.h>

namespace Engine {

namespace {

// A WAV file wins over an Ogg file of the same name.
std::optional<std::filesystem::path> FindFile(std::string_view name)
{
    const auto wav = Content::Find(fmt::format("{}.wav", name));
    return wav ? wav : Content::Find(fmt::format("{}.ogg", name));
}

}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name)
{
    const auto file = FindFile(name);
    if (!file) {
        throw ContentError(fmt::format("there is no sound file {0}.wav or {0}.ogg", name));
    }
    return std::make_shared<AudioClip>(*file);
}

bool AudioClip::Exists(std::string_view name)
{
    return FindFile(name).has_value();
}

AudioClip::AudioClip(std::filesystem::path file)
    : _file(std::move(file))
{
    const AudioDecoder decoder(_file);
    // 88200 frames at 44100 Hz make 2 seconds, whatever the number of channels.
    _length = static_cast<float>(decoder.FrameCount()) / static_cast<float>(decoder.SampleRate());
}

AudioDecoder::AudioDecoder(const std::filesystem::path& file)
    : _file(nullptr, &sf_close)
{
    SF_INFO info{};
    _file.reset(sf_open(file.c_str(), SFM_READ, &info));
    if (!_file) {
        // With no handle to ask, libsndfile reports why the last open failed when it is given
        // null.
        throw ContentError(fmt::format("{}: {}", file.string(), sf_strerror(nullptr)));
    }
    // Seek relies on there being at least one frame, as it clamps to the last one.
    if (info.channels > 2 || info.frames <= 0) {
        throw ContentError(fmt::format("{}: expected a mono or stereo sound that is not empty", file.string()));
    }
    _channels = info.channels;
    _sampleRate = info.samplerate;
    _frameCount = info.frames;
}

void AudioDecoder::Seek(double seconds)
{
    const auto frame = static_cast<sf_count_t>(seconds * _sampleRate);
    sf_seek(_file.get(), std::clamp<sf_count_t>(frame, 0, _frameCount - 1), SEEK_SET);
}

// Counts samples, not frames: one stereo frame fills two. The size of the span must be a multiple
// of the channel count.
std::size_t AudioDecoder::Read(std::span<std::int16_t> samples)
{
    return static_cast<std::size_t>(sf_read_short(_file.get(), samples.data(), std::ssize(samples)));
}

}
