/*
 * Once a frame, moves the playing sources on, drops the finished ones and turns the rest into
 * voice requests for the device. A request joins the source's own settings, its group's mix and
 * its place relative to the listener. Sources advance even without a device, so a silent run keeps
 * the same timing.
 */
#include "engine/sound/SoundSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/SoundDevice.h"

namespace Engine {

namespace {

constexpr float QuietestGain = 0.0001f;

// A lower priority number comes first; between equals, the louder one does.
bool IsMoreImportant(const VoiceRequest& a, const VoiceRequest& b)
{
    return a.priority != b.priority ? a.priority < b.priority : a.mix.gain > b.mix.gain;
}

}

SoundSystem& SoundSystem::Instance()
{
    return PerRun<SoundSystem>::Get();
}

SoundSystem::SoundSystem()
{
    Frame::On(Phase::Sound).Subscribe(this, &SoundSystem::Step);
    Application::Current().PauseChanged.Subscribe(this, [this](bool isPaused) {
        if (_device) {
            _device->SetSuspended(isPaused);
        }
    });
}

SoundSystem::~SoundSystem() = default;

bool SoundSystem::OpenSpeakers()
{
    // The old device is closed before another is opened, so a failed opening leaves none.
    _device.reset();
    _device = SoundDevice::OpenSpeakers();
    if (!_device) {
        Log::Warning("There is no sound device; the game runs silent.");
    }
    return _device != nullptr;
}

void SoundSystem::StartCapture()
{
    _device.reset();
    _device = SoundDevice::OpenLoopback(CaptureSampleRate);
    if (!_device) {
        throw std::runtime_error("OpenAL has no loopback device to capture from");
    }
}

std::vector<float> SoundSystem::TakeCapture()
{
    return _device ? _device->TakeCapture() : std::vector<float>();
}

std::uint64_t SoundSystem::Add(AudioSource& source)
{
    // A source that is played again keeps its one entry but gets a new number, so the device can
    // tell the restart from the playing before.
    if (std::find(_playing.begin(), _playing.end(), &source) == _playing.end()) {
        _playing.emplace_back(source);
    }
    return ++_lastPlayId;
}

void SoundSystem::Step()
{
    const float seconds = Time::UnscaledDelta();
    // This must come before the requests: RequestVoices dereferences the handles without checking
    // them.
    std::erase_if(_playing, [seconds](const Handle<AudioSource>& source) {
        if (source) {
            source->Advance(seconds);
        }
        return !source || !source->IsPlaying();
    });
    if (_device) {
        _device->Capture(seconds);
        _device->SetReverb(AudioMixer::Instance().Reverb());
        _device->Play(RequestVoices(seconds));
    }
}

std::vector<VoiceRequest> SoundSystem::RequestVoices(float seconds)
{
    std::vector<VoiceRequest> requests;
    for (const Handle<AudioSource>& source : _playing) {
        // Asked even for sources that are delayed or too quiet, because the call also records the
        // distance that the next frame's Doppler needs.
        const VoiceRequest request = RequestVoice(*source, seconds);
        if (source->_delay <= 0.0f && request.mix.gain >= QuietestGain && request.pitch > 0.0f) {
            requests.push_back(request);
        }
    }
    // Of 40 requests, the last 8 after sorting get no voice. Their sources still advance, and can
    // come back later at the right position.
    if (requests.size() > SoundDevice::VoiceCount) {
        std::ranges::stable_sort(requests, IsMoreImportant);
        requests.resize(SoundDevice::VoiceCount);
    }
    return requests;
}

VoiceRequest SoundSystem::RequestVoice(AudioSource& source, float seconds)
{
    const Vec3 offset = OffsetFromListener(source.Host().Position());
    const float distance = glm::length(offset);
    // Without an earlier distance the source counts as still. From 10 to 10.5 in 0.05 seconds is a
    // speed of 10, drawing away.
    const float travelled = distance - std::exchange(source._lastDistance, distance).value_or(distance);

    GroupMix mix = AudioMixer::Instance().MixOf(source._group);
    mix.gain *= source._volume * source._spatial.GainAt(distance);
    return {
        .playId = source._playId,
        .clip = source._clip.Get(),
        .position = source._position,
        .loop = source._loop,
        .priority = source._priority,
        .pitch = source._pitch * source._spatial.DopplerAt(distance, seconds > 0.0f ? travelled / seconds : 0.0f),
        .pan = source._spatial.PanAt(offset),
        .mix = mix,
    };
}

Vec3 SoundSystem::OffsetFromListener(Vec3 position) const
{
    // Without a listener, the ears are at the world's origin, unturned.
    if (_listeners.empty() || !_listeners.back()) {
        return position;
    }
    const SceneObject& ears = _listeners.back()->Host();
    return glm::inverse(ears.Rotation()) * (position - ears.Position());
}

}
