/*
 * Supplies the track types that content can name: shots of a temporary camera, and moves, clips,
 * switches and effects on scene objects. Continuous changes are worked out in `Show` from the two
 * keys around the time, while one-off changes happen in `Reach`, when a key comes due. A field
 * that a key leaves out is taken from the latest key that has it. Tracks that change an object
 * note its state in `Begin` where they need it, and `End` either restores that or settles on the
 * last key.
 */
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/KeyedTrack.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {

namespace {

/// A rotation that stays as written, unlike a `Quat`, so that a track can spin past 360. One number is a yaw.
struct Angles {
    Vec3 degrees{0.0f};
};

}

// A template can be specialized only in a namespace that encloses it, so the unnamed namespace
// closes before this and opens again after it.
template <>
struct Codec<Angles> {
    static void Read(Angles& angles, const Json& json, Reader& reader)
    {
        if (json.IsNumber()) {
            angles.degrees = Axis::Up * json.AsFloat();
        } else {
            Codec<Vec3>::Read(angles.degrees, json, reader);
        }
    }
};

namespace {

struct CameraKey {
    void Describe(Fields& fields)
    {
        fields.Optional("position", position);
        fields.Optional("lookAt", lookAt);
        fields.Optional("fieldOfView", fieldOfView);
        fields.Optional("ease", ease);
        fields.Optional("cut", isCut);
        fields.Optional("shake", shake).AtLeast(0.0);
    }

    std::optional<StagePlace> position;
    std::optional<StagePlace> lookAt;
    std::optional<float> fieldOfView;
    Ease ease = Ease::InOutSine;
    bool isCut = false;
    float shake = 0.0f;
};

/// Takes over the scene's camera from its first key to the timeline's end.
class CameraTrack final : public KeyedTrack<CameraKey> {
public:
    void Describe(Fields& fields) override
    {
        KeyedTrack::Describe(fields);
        fields.Optional("blendIn", _blendIn).AtLeast(0.0);
        fields.Optional("blendOut", _blendOut).AtLeast(0.0);
    }

    void AfterRead() override
    {
        KeyedTrack::AfterRead();
        // `Show` dereferences what `Latest` finds for both fields without a check. With both on
        // the first key, the search back always finds something.
        if (!KeyAt(0).position || !KeyAt(0).lookAt) {
            throw ContentError("a camera's first key needs a position and a lookAt");
        }
    }

    void Show(float time) override
    {
        // Stored before the base call, because `Reach` stamps the start of a shake with it.
        _now = time;
        KeyedTrack::Show(time);
        // There is no camera until the first key has been reached.
        if (!_camera) {
            return;
        }
        const auto [from, to, evenShare] = SpanAt(time);
        // A cut holds the earlier shot for the whole span instead of blending. With keys at 2 and
        // 4 seconds and the second a cut, 3 seconds still shows the first key's shot.
        const float share = KeyAt(to).isCut ? 0.0f : Evaluate(KeyAt(to).ease, evenShare);
        const auto placeOf = [&, from = from, to = to](std::optional<StagePlace> CameraKey::*field) {
            return LerpUnclamped(Latest(from, field)->InWorld(Stage()), Latest(to, field)->InWorld(Stage()), share);
        };
        const Vec3 position = placeOf(&CameraKey::position);
        // The tremor moves the camera but is left out of the direction, so a shake shifts the
        // picture without turning the view.
        _camera->Place(position + Tremor(), LookRotation(placeOf(&CameraKey::lookAt) - position));
        _camera->SetFieldOfView(Lerp(FieldOfViewAt(from), FieldOfViewAt(to), share));
    }

    void End() override
    {
        if (_camera) {
            _camera->Host().Destroy();
        }
        // A replay starts its clock at zero while `_shakeStart` keeps the old time, so a leftover
        // strength would give the tremor a negative age.
        _shake = 0.0f;
    }

private:
    static constexpr int AboveGameplayCameras = 100;
    static constexpr float DefaultFieldOfView = 40.0f;
    static constexpr float ShakeSeconds = 0.6f;
    /// Radians a second on each axis; unrelated, so that the path never repeats.
    static constexpr Vec3 ShakeSpeeds{53.0f, 71.0f, 43.0f};

    void Reach(const CameraKey& key) override
    {
        // Made at the first key rather than in `Begin`, so that the scene keeps its own camera
        // until then.
        if (!_camera) {
            // At the scene's top, which is active even where the stage is not.
            _camera = SceneObject::Create("TimelineCamera", &Stage().Root()).Add<VirtualCamera>();
            _camera->SetPriority(AboveGameplayCameras);
            _camera->SetBlends(_blendIn, _blendOut);
        }
        // A key without a shake lets one that is still running fade out by itself.
        if (key.shake > 0.0f) {
            _shake = key.shake;
            _shakeStart = _now;
        }
    }

    [[nodiscard]] float FieldOfViewAt(size_t key) const
    {
        return Latest(key, &CameraKey::fieldOfView).value_or(DefaultFieldOfView);
    }

    // The sines are zero at age zero, so a shake sets in from rest. Its strength falls along
    // `OutQuad`: after 0.3 of the 0.6 seconds the ease gives 0.75, which leaves a quarter.
    [[nodiscard]] Vec3 Tremor() const
    {
        const float age = _now - _shakeStart;
        return glm::sin(ShakeSpeeds * age) * _shake * (1.0f - Evaluate(Ease::OutQuad, age / ShakeSeconds));
    }

    float _blendIn = 0.8f;
    float _blendOut = 0.8f;

    Handle<VirtualCamera> _camera;
    float _now = 0.0f;
    float _shake = 0.0f;
    float _shakeStart = 0.0f;
};

/// A track that changes one object, and puts it back at the end unless told to keep the change.
template <class Key>
class ObjectTrack : public KeyedTrack<Key> {
public:
    void Describe(Fields& fields) override
    {
        fields.Add("object", _object);
        KeyedTrack<Key>::Describe(fields);
        fields.Optional("keep", _keepsChange);
    }

    void End() final
    {
        if (!_object) {
            return;
        }
        if (!_keepsChange) {
            PutBack();
        } else {
            // Stopped early, the timeline still leaves the object as the last key has it, just as
            // a full run would.
            this->Show(this->Length());
        }
    }

protected:
    virtual void PutBack() = 0;

    Handle<SceneObject> _object;

private:
    bool _keepsChange = false;
};

// Every field may be missing. Before any key sets a field, the object's state from `Begin` stands
// in for it.
struct MoveKey {
    void Describe(Fields& fields)
    {
        fields.Optional("position", position);
        fields.Optional("rotation", angles);
        fields.Optional("scale", scale);
        fields.Optional("ease", ease);
        fields.Optional("arc", arc);
    }

    std::optional<StagePlace> position;
    std::optional<Angles> angles;
    std::optional<Vec3> scale;
    Ease ease = Ease::Linear;
    float arc = 0.0f;
};

class MoveTrack final : public ObjectTrack<MoveKey> {
public:
    void Describe(Fields& fields) override
    {
        ObjectTrack::Describe(fields);
        fields.Optional("facesPath", _facesPath);
    }

    void Begin(SceneObject& stage) override
    {
        ObjectTrack::Begin(stage);
        // Position and rotation are the world's but scale is local, matching the setters in `Show`
        // and `PutBack`.
        _before = {_object->Position(), _object->Rotation(), _object->LocalScale()};
        _shownTime = 0.0f;
    }

    void Show(float time) override
    {
        // The step since the last call, so `time - seconds` below is the previous time. With a
        // last key at 5 and calls at 4.9, 5.1 and 5.2, the second still moves the object, so that
        // the last key is not missed, and the third does nothing.
        const float seconds = time - std::exchange(_shownTime, time);
        // Before its first key and once its last has been shown, it leaves the object to other tracks.
        if (time < TimeOf(0) || time - seconds > Length() || !_object) {
            return;
        }
        const auto [from, to, evenShare] = SpanAt(time);
        const float share = Evaluate(KeyAt(to).ease, evenShare);
        // A parabola that is zero at both keys and reaches `arc` halfway: an arc of 2 gives 1.5 at
        // a quarter of the span. It uses the even share, so the hop stays symmetrical in time
        // whatever the ease.
        const Vec3 hop = Axis::Up * KeyAt(to).arc * 4.0f * evenShare * (1.0f - evenShare);
        const Vec3 way = PositionAt(to) - PositionAt(from);
        _object->SetPosition(PositionAt(from) + way * share + hop);
        _object->SetLocalScale(LerpUnclamped(ScaleAt(from), ScaleAt(to), share));

        // A span that stays in place or goes straight up has no heading. The object then turns to
        // the angles of the key ahead, if that key itself has them, and otherwise keeps its
        // rotation.
        if (_facesPath && Normalized(Flat(way)) != Vec3(0.0f)) {
            TurnTowards(LookRotation(Flat(way)), seconds);
        } else if (_facesPath && KeyAt(to).angles) {
            TurnTowards(RotationOf(KeyAt(to).angles->degrees), seconds);
        } else if (!_facesPath && Latest(to, &MoveKey::angles)) {
            // Blends the angles and not the finished rotations, so that going from 0 to 720 makes
            // two full turns. If no key so far has angles, the rotation is left alone.
            _object->SetRotation(RotationOf(LerpUnclamped(AnglesAt(from), AnglesAt(to), share)));
        }
    }

private:
    static constexpr float TurnDegreesPerSecond = 540.0f;

    void PutBack() override
    {
        _object->SetPosition(_before.position);
        _object->SetRotation(_before.rotation);
        _object->SetLocalScale(_before.scale);
    }

    // `Show` has already stored the new time, so zero here means the timeline's first moment,
    // where the object snaps to its direction instead of being seen turning. Later it turns at a
    // limited rate, 9 degrees in a step of a sixtieth of a second.
    void TurnTowards(Quat rotation, float seconds)
    {
        const bool isOpeningShot = _shownTime == 0.0f;
        _object->SetRotation(
            isOpeningShot ? rotation : RotateTowards(_object->Rotation(), rotation, TurnDegreesPerSecond * seconds));
    }

    [[nodiscard]] Vec3 PositionAt(size_t key) const
    {
        const std::optional<StagePlace> place = Latest(key, &MoveKey::position);
        return place ? place->InWorld(Stage()) : _before.position;
    }

    [[nodiscard]] Vec3 ScaleAt(size_t key) const { return Latest(key, &MoveKey::scale).value_or(_before.scale); }
    // Angles are written in the stage's space, and the stage's rotation carries them into the
    // world.
    [[nodiscard]] Quat RotationOf(Vec3 degrees) const { return Stage().Rotation() * FromEuler(degrees); }

    [[nodiscard]] Vec3 AnglesAt(size_t key) const
    {
        if (const std::optional<Angles> angles = Latest(key, &MoveKey::angles)) {
            return angles->degrees;
        }
        // The reverse of `RotationOf`, for an object whose rotation no key has set yet. Each angle
        // is then brought to its short form: 350 becomes -10, so a turn to 20 covers 30 degrees
        // forwards and not 330 back.
        const Vec3 found = ToEuler(glm::inverse(Stage().Rotation()) * _before.rotation);
        return {DeltaAngle(0.0f, found.x), DeltaAngle(0.0f, found.y), DeltaAngle(0.0f, found.z)};
    }

    bool _facesPath = false;

    BonePose _before;
    float _shownTime = 0.0f;
};

struct ClipKey {
    void Describe(Fields& fields)
    {
        fields.Add("clip", clip);
        fields.Optional("fade", fade).AtLeast(0.0);
    }

    std::string clip;
    float fade = Animator::DefaultFade;
};

class ClipTrack final : public ObjectTrack<ClipKey> {
    [[nodiscard]] Animator& FindAnimator() const
    {
        auto* animator = _object->FindInChildren<Animator>(Inactive::Include);
        return animator ? *animator : _object->Get<Animator>();
    }

    void Reach(const ClipKey& key) override
    {
        // Compares addresses, so a later key with the same clip is not taken for the first;
        // `Reach` must therefore be given the stored key and not a copy. A clip at time zero
        // starts without a fade, so the old pose does not show in the opening shot.
        const bool isOpeningShot = &key == &KeyAt(0) && TimeOf(0) == 0.0f;
        FindAnimator().PlayClip(key.clip, isOpeningShot ? 0.0f : key.fade);
    }

    void PutBack() override { FindAnimator().Resume(); }
};

class ActiveTrack final : public ObjectTrack<bool> {
public:
    void Begin(SceneObject& stage) override
    {
        ObjectTrack::Begin(stage);
        // Noted before any key is reached, because the keys overwrite this state.
        _wasActive = _object->IsActive();
    }

private:
    void Reach(const bool& isActive) override { _object->SetActive(isActive); }
    void PutBack() override { _object->SetActive(_wasActive); }

    bool _wasActive = false;
};

/// Sets off a copy of an effect's template at each key's place. The copies may outlast the timeline.
class EffectTrack final : public KeyedTrack<StagePlace> {
public:
    void Describe(Fields& fields) override
    {
        fields.Add("effect", _effect);
        KeyedTrack::Describe(fields);
        fields.Optional("scale", _scale).AtLeast(0.0);
        fields.Optional("seconds", _seconds).AtLeast(0.0);
    }

private:
    void Reach(const StagePlace& place) override
    {
        SceneObject& effect = _effect->Instantiate(place.InWorld(Stage()), Stage().Rotation(), &Stage().Root());
        // Multiplied, so the template's own scale still counts: 2 in the template and 0.5 here
        // give 1.
        effect.SetLocalScale(effect.LocalScale() * _scale);
        effect.SetActive(true);
        for (ParticleSystem* particles : effect.FindAllInChildren<ParticleSystem>()) {
            particles->Play();
        }
        // Counted from the key, not from the timeline's end. The whole copy goes then, so
        // `_seconds` has to cover the effect's longest particles.
        CallAfter(&effect, _seconds, [&effect] { effect.Destroy(); });
    }

    Asset<Template> _effect;
    float _scale = 1.0f;
    float _seconds = 4.0f;
};

}

// Content refers to these names in a track's "type", so renaming one breaks the content that uses
// it.
void RegisterTimelineTracks()
{
    Types::RegisterAs<CameraTrack>("Camera");
    Types::RegisterAs<MoveTrack>("Move");
    Types::RegisterAs<ClipTrack>("Clip");
    Types::RegisterAs<ActiveTrack>("Active");
    Types::RegisterAs<EffectTrack>("Effect");
}

}
