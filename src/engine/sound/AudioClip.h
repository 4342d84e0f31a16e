#pragma once

#include "engine/core/Asset.h"

#include <span>

struct sf_private_tag;

namespace Engine {

/// A WAV or Ogg file, named without its extension: "music/trail". Loading reads only its header; the samples are read
/// when there is a device to play them on.
class AudioClip {
public:
    [[nodiscard]] static std::shared_ptr<AudioClip> Load(const std::string& name);
    [[nodiscard]] static bool Exists(std::string_view name);

    explicit AudioClip(std::filesystem::path file);

    [[nodiscard]] const std::filesystem::path& File() const { return _file; }
    /// In seconds.
    [[nodiscard]] float Length() const { return _length; }
    /// Compressed clips are decoded as they play; the others are held in memory whole.
    [[nodiscard]] bool IsStreamed() const { return _file.extension() == ".ogg"; }

private:
    std::filesystem::path _file;
    float _length = 0.0f;
};

/// Reads a mono or stereo sound file as interleaved 16-bit samples. Throws a `ContentError` for anything else.
class AudioDecoder {
public:
    explicit AudioDecoder(const std::filesystem::path& file);

    [[nodiscard]] int Channels() const { return _channels; }
    [[nodiscard]] int SampleRate() const { return _sampleRate; }
    [[nodiscard]] std::int64_t FrameCount() const { return _frameCount; }

    void Seek(double seconds);
    /// Fills `samples` as far as the file goes, and returns how many it wrote.
    std::size_t Read(std::span<std::int16_t> samples);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> _file;
    int _channels = 0;
    int _sampleRate = 0;
    std::int64_t _frameCount = 0;
};

}
