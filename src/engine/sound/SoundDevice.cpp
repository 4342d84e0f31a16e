/*
 * Plays voice requests through OpenAL, on speakers or into a loopback device whose output is
 * captured. Play takes the complete set of sounds for the moment: it frees the voices whose play
 * id is gone, gives new ids a free voice and updates them all. Short clips share buffers that stay
 * in memory, while streamed ones refill a queue of their own from inside Play, which therefore has
 * to be called regularly. The reverb is one effect slot that voices send to.
 */
#include "engine/sound/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <array>

namespace Engine {

namespace {

/// About a second and a half is queued, which carries the music over the longest frame of a scene switch.
constexpr std::size_t StreamBufferCount = 8;
// At 44100 Hz, 8 buffers of this size hold 65536 frames, or 1.49 seconds.
constexpr std::size_t StreamBufferFrames = 8192;
/// OpenAL's low-pass takes no cut-off, only the gain that is left at this frequency.
constexpr float FilterReferenceHz = 5000.0f;
/// A sound at one side is still heard a little at the other.
constexpr float WidestPanDegrees = 45.0f;

// The response of a second-order low-pass at the reference frequency. A cut-off of 5000 Hz leaves
// 0.71, one of 500 Hz about 0.01, and 22000 Hz nearly 1. The lower bound of 1 Hz avoids a division
// by zero.
float GainAtFilterReference(float cutoff)
{
    return 1.0f / std::sqrt(1.0f + std::pow(FilterReferenceHz / std::max(cutoff, 1.0f), 4.0f));
}

// OpenAL copies the samples, so the caller may reuse or free its memory straight away.
void Upload(ALuint buffer, const AudioDecoder& decoder, std::span<const std::int16_t> samples)
{
    alBufferData(buffer, decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
        static_cast<ALsizei>(samples.size_bytes()), decoder.SampleRate());
}

/// Keeps the samples of every short clip that has been played.
class ClipBuffers {
public:
    ClipBuffers() = default;
    // A copy would delete the same OpenAL names a second time. The other owners of OpenAL objects
    // below can't be copied for the same reason.
    ClipBuffers(const ClipBuffers&) = delete;
    ~ClipBuffers()
    {
        for (const auto& [file, buffer] : _buffers) {
            alDeleteBuffers(1, &buffer);
        }
    }

    ALuint Of(const AudioClip& clip)
    {
        // A new entry starts at 0, which OpenAL doesn't give to a real buffer. If decoding throws,
        // the 0 stays and the next call tries again; deleting it at the end does nothing.
        ALuint& buffer = _buffers[clip.File().native()];
        if (buffer == 0) {
            AudioDecoder decoder(clip.File());
            std::vector<std::int16_t> samples(decoder.FrameCount() * decoder.Channels());
            // Drops the unread tail if the file yields fewer samples than its header promised.
            samples.resize(decoder.Read(samples));
            alGenBuffers(1, &buffer);
            Upload(buffer, decoder, samples);
        }
        return buffer;
    }

private:
    std::map<std::string, ALuint> _buffers;
};

/// Decodes a long clip, piece by piece, into a source's queue.
class Stream {
public:
    Stream(const AudioClip& clip, double position)
        : _decoder(clip.File())
        , _samples(StreamBufferFrames * _decoder.Channels())
    {
        _decoder.Seek(position);
        alGenBuffers(StreamBufferCount, _buffers.data());
        // All the buffers start idle, so the first Feed fills the whole queue.
        _idle.assign(_buffers.begin(), _buffers.end());
    }
    Stream(const Stream&) = delete;
    ~Stream() { alDeleteBuffers(StreamBufferCount, _buffers.data()); }

    // Takes back the buffers that have been played, refills them and queues them again. They must
    // be unqueued first, because OpenAL refuses new data for a buffer that is still in a queue.
    void Feed(ALuint source, bool loop)
    {
        ALint played = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            alSourceUnqueueBuffers(source, 1, &_idle.emplace_back());
        }
        // At the end of a clip that doesn't loop, Fill returns false and the buffers stay idle
        // while the queue plays out.
        while (!_idle.empty() && Fill(_idle.back(), loop)) {
            alSourceQueueBuffers(source, 1, &_idle.back());
            _idle.pop_back();
        }

        // Starts it, and starts it again when a long frame has let it run dry.
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        // With all buffers idle there is nothing to play, so a finished clip isn't started again.
        if (state != AL_PLAYING && _idle.size() < StreamBufferCount) {
            alSourcePlay(source);
        }
    }

private:
    bool Fill(ALuint buffer, bool loop)
    {
        std::size_t count = _decoder.Read(_samples);
        // Fills the rest of the buffer from the start of the clip, so that a loop has no gap. If a
        // stereo buffer of 16384 samples gets 6000 before the end, the other 10384 come from the
        // beginning.
        if (loop && count < _samples.size()) {
            _decoder.Seek(0.0);
            count += _decoder.Read(std::span(_samples).subspan(count));
        }
        if (count > 0) {
            Upload(buffer, _decoder, std::span(_samples).first(count));
        }
        return count > 0;
    }

    AudioDecoder _decoder;
    std::vector<std::int16_t> _samples;
    std::array<ALuint, StreamBufferCount> _buffers{};
    std::vector<ALuint> _idle;
};

// One OpenAL source with its own filter, used for one play after another. Start prepares the
// sound, Follow updates and plays it, and Release makes the voice free again.
class Voice {
public:
    Voice()
    {
        alGenSources(1, &_source);
        // Distance is already in the gain that a voice is given; OpenAL only pans.
        alSourcef(_source, AL_ROLLOFF_FACTOR, 0.0f);
        alGenFilters(1, &_filter);
        alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }
    Voice(const Voice&) = delete;
    // Deletes the source before the stream member goes, so that the stream's buffers are no longer
    // in use when they are deleted.
    ~Voice()
    {
        alDeleteSources(1, &_source);
        alDeleteFilters(1, &_filter);
    }

    /// 0 while it is free.
    [[nodiscard]] std::uint64_t PlayId() const { return _playId; }

    void Start(const VoiceRequest& request, ClipBuffers& buffers)
    {
        _playId = request.playId;
        if (request.clip->IsStreamed()) {
            _stream.emplace(*request.clip, request.position);
        } else {
            alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffers.Of(*request.clip)));
            alSourcef(_source, AL_SEC_OFFSET, static_cast<float>(request.position));
            // Playing waits for Follow, so that the first samples don't sound with the gain and
            // pitch of the voice's previous play.
            _isWaitingToPlay = true;
        }
    }

    void Follow(const VoiceRequest& request, ALuint reverbSlot)
    {
        const float angle = glm::radians(request.pan * WidestPanDegrees);
        // Places the sound on a circle of radius 1 around the listener, who looks along -z. A pan
        // of 0 is straight ahead, and a pan of 1 is 45 degrees to the right, at (0.71, 0, -0.71).
        alSource3f(_source, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
        alSourcef(_source, AL_GAIN, request.mix.gain);
        alSourcef(_source, AL_PITCH, request.pitch);
        // A stream loops in Fill instead. With this on, OpenAL would repeat the queue and not
        // report its buffers as processed.
        alSourcei(_source, AL_LOOPING, request.loop && !_stream);

        const auto filter = static_cast<ALint>(_filter);
        const auto send = static_cast<ALint>(request.mix.reverberates ? reverbSlot : AL_EFFECTSLOT_NULL);
        alFilterf(_filter, AL_LOWPASS_GAINHF, GainAtFilterReference(request.mix.cutoff));
        // OpenAL copies a filter's settings when it is attached, so it has to be attached again
        // after the change above.
        alSourcei(_source, AL_DIRECT_FILTER, filter);
        // The send gets the same filter, so the echo of a muffled sound is muffled too.
        alSource3i(_source, AL_AUXILIARY_SEND_FILTER, send, 0, filter);

        if (_stream) {
            _stream->Feed(_source, request.loop);
        } else if (std::exchange(_isWaitingToPlay, false)) {
            alSourcePlay(_source);
        }
    }

    // The order matters: rewinding stops the source, which lets the buffer or queue be detached,
    // and the stream can delete its buffers only after that.
    void Release()
    {
        alSourceRewind(_source);
        alSourcei(_source, AL_BUFFER, AL_NONE);
        _stream.reset();
        _playId = 0;
    }

private:
    ALuint _source = 0;
    ALuint _filter = 0;
    std::uint64_t _playId = 0;
    bool _isWaitingToPlay = false;
    std::optional<Stream> _stream;
};

class Reverb {
public:
    Reverb()
    {
        alGenAuxiliaryEffectSlots(1, &_slot);
        alGenEffects(1, &_effect);
        alEffecti(_effect, AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
    }
    Reverb(const Reverb&) = delete;
    ~Reverb()
    {
        alDeleteAuxiliaryEffectSlots(1, &_slot);
        alDeleteEffects(1, &_effect);
    }

    [[nodiscard]] ALuint Slot() const { return _slot; }

    void Set(const ReverbMix& mix)
    {
        // Stores the new mix and compares it with the old one. The initial mix has a gain of 0,
        // which matches a new slot without an effect.
        if (std::exchange(_mix, mix) == mix) {
            return;
        }
        // The effect takes a gain from 0 to 1, but levels above 0 dB can make the mix louder.
        alEffectf(_effect, AL_EAXREVERB_GAIN, Clamp01(mix.gain));
        alEffectf(_effect, AL_EAXREVERB_GAINHF, mix.highs);
        alEffectf(_effect, AL_EAXREVERB_GAINLF, mix.lows);
        alEffectf(_effect, AL_EAXREVERB_DECAY_TIME, mix.decaySeconds);
        // A silent reverb would cost as much as a loud one.
        const ALuint effect = mix.gain > 0.0f ? _effect : AL_EFFECT_NULL;
        // The slot holds a copy of the effect's settings, so a change is heard only once the
        // effect is loaded into it again.
        alAuxiliaryEffectSloti(_slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect));
    }

private:
    ALuint _slot = 0;
    ALuint _effect = 0;
    ReverbMix _mix;
};

/// Owns an open device and its current context.
struct Connection {
    Connection(ALCdevice* openDevice, std::vector<ALCint> attributes)
        : device(openDevice)
    {
        // The limiter is what keeps a crowd of loud sounds from clipping.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        // The attributes are pairs of name and value, and the 0 added above ends the list.
        context = device ? alcCreateContext(device, attributes.data()) : nullptr;
        alcMakeContextCurrent(context);
    }
    Connection(const Connection&) = delete;
    // A context must not be current when it is destroyed, and it has to go before its device is
    // closed.
    ~Connection()
    {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) {
            alcCloseDevice(device);
        }
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
};

class OpenAlDevice final : public SoundDevice {
public:
    // Takes over the device, which may be null. Returns null without a context, and the connection
    // then closes the device if there is one.
    static std::unique_ptr<SoundDevice> Open(ALCdevice* device, std::vector<ALCint> attributes, int captureRate)
    {
        auto connection = std::make_unique<Connection>(device, std::move(attributes));
        return connection->context ? std::make_unique<OpenAlDevice>(std::move(connection), captureRate) : nullptr;
    }

    OpenAlDevice(std::unique_ptr<Connection> connection, int captureRate)
        : _connection(std::move(connection))
        , _captureRate(captureRate)
    {
    }

    void Play(const std::vector<VoiceRequest>& requests) override
    {
        // Voices are released before new requests look for one, so a sound can take over a voice
        // that ended in the same call.
        for (Voice& voice : _voices) {
            if (voice.PlayId() != 0 && std::ranges::count(requests, voice.PlayId(), &VoiceRequest::playId) == 0) {
                voice.Release();
            }
        }
        for (const VoiceRequest& request : requests) {
            VoiceFor(request).Follow(request, _reverb.Slot());
        }
    }

    void SetReverb(const ReverbMix& reverb) override { _reverb.Set(reverb); }

    void SetSuspended(bool isSuspended) override
    {
        // A loopback device needs no pausing, as it renders only when Capture asks.
        if (_captureRate == 0) {
            (isSuspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_connection->device);
        }
    }

    void Capture(float seconds) override
    {
        // Carries the fraction of a frame over to the next call. At 44100 Hz, 0.0125 seconds are
        // 551.25 frames, so three calls render 551 and the fourth 552. For speakers the rate is 0
        // and nothing is rendered.
        _framesDue += static_cast<double>(seconds) * _captureRate;
        const auto frames = static_cast<ALCsizei>(_framesDue);
        if (frames > 0) {
            _framesDue -= frames;
            const std::size_t start = _captured.size();
            // Two floats per frame, which must match the stereo float format that OpenLoopback
            // asks for.
            _captured.resize(start + 2 * static_cast<std::size_t>(frames));
            alcRenderSamplesSOFT(_connection->device, &_captured[start], frames);
        }
    }

    std::vector<float> TakeCapture() override { return std::exchange(_captured, {}); }

private:
    // Requires at most VoiceCount requests with different ids other than 0. Since Play has
    // released the rest, a new id then finds a free voice.
    Voice& VoiceFor(const VoiceRequest& request)
    {
        auto voice = std::ranges::find(_voices, request.playId, &Voice::PlayId);
        if (voice == _voices.end()) {
            voice = std::ranges::find(_voices, 0u, &Voice::PlayId);
            voice->Start(request, _buffers);
        }
        return *voice;
    }

    // In this order, because voices use the buffers and the reverb, and all of them the connection.
    std::unique_ptr<Connection> _connection;
    ClipBuffers _buffers;
    Reverb _reverb;
    std::array<Voice, VoiceCount> _voices;

    /// 0 for speakers.
    int _captureRate;
    double _framesDue = 0.0;
    std::vector<float> _captured;
};

}

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers()
{
    // A null name opens the default device.
    return OpenAlDevice::Open(alcOpenDevice(nullptr), {}, 0);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int sampleRate)
{
    return OpenAlDevice::Open(alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT},
        sampleRate);
}

}
