/*
 * Reads the lines of a clip into keys, sways, events and reach origins. A line starts with a time
 * or with loop, sway, like or all. A key starts from the values of the key before, so its line
 * names only what changes. One ScriptReader serves one clip: nested poses and clips write into the
 * same script, and Read completes it once all lines are in.
 */
#include "bake/models/ClipScript.h"

#include "bake/models/Arguments.h"

#include <algorithm>

namespace Bake {

namespace {

using Kind = Channel::Kind;
using Ease = ClipScript::Ease;

constexpr int DeepestNesting = 16;
constexpr float LongestClip = 120.0f;

const std::map<std::string, Ease> Eases = {
    {"in", Ease::In}, {"out", Ease::Out}, {"linear", Ease::Linear}, {"snap", Ease::Snap}};

// Mirrors left and right, across the plane where x is 0: a turn of 30,10,5 becomes 30,-10,-5, and
// a move of .1,.2,.3 becomes -.1,.2,.3.
vec3 MirroredValue(Kind kind, vec3 value)
{
    if (kind == Kind::Scale) {
        return value;
    }
    return value * (kind == Kind::Turn || kind == Kind::Facing ? vec3(1, -1, -1) : vec3(-1, 1, 1));
}

class ScriptReader {
public:
    ScriptReader(const ClipSources& sources, const Skeleton& skeleton, const Scope& scope)
        : _sources(sources)
        , _skeleton(skeleton)
        , _scope(scope)
    {
    }

    ClipScript Read(const std::vector<Line>& lines)
    {
        ReadLines(lines);
        if (_script.keys.empty()) {
            // The sampler needs at least one key, if only to hold the rest pose under a sway.
            _script.keys.push_back({0.0f, Ease::Flow, {}});
        }
        for (auto& key : _script.keys) {
            // What "all" lines set replaces what the keys say, wherever those lines stood. It has
            // to go in before the closing key below copies the first one.
            std::ranges::for_each(_overlay, [&](const auto& entry) { key.values[entry.first] = entry.second; });
        }
        // A loop whose keys stop early returns to its first: with a length of 1 and keys at 0 and
        // .5, a third at 1 repeats the one at 0.
        if (_script.loops && _script.keys.back().time < _script.length) {
            _script.keys.push_back({_script.length, _script.keys.front().ease, _script.keys.front().values});
        }
        // Events may come out of order, as a line that holds nothing else skips the check for
        // rising times.
        std::ranges::stable_sort(_script.events, {}, &ClipEvent::time);
        return _script;
    }

private:
    void ReadLines(const std::vector<Line>& lines)
    {
        for (const Line& line : lines) {
            Arguments words(line.words, _scope, line);
            ReadLine(words.Word("a time"), words);
            words.Finish();
        }
    }

    void ReadLine(const std::string& first, Arguments& words)
    {
        if (first == "loop") {
            // Length and flag are cleared first, since Extend holds a loop to the length it has: a
            // clip that is like a loop of 1 second could not become one of 2 otherwise.
            _script.length = 0.0f;
            _script.loops = false;
            Extend(words.Number(), words.GetLine());
            _script.loops = true;
        } else if (first == "sway") {
            ClipScript::Sway& sway = _script.sways.emplace_back();
            ReadChannel(words.Word("a bone"), words, sway.amplitudes);
            sway.cycles = words.NumberOr(1.0f);
            sway.phase = words.NumberOr(0.0f);
        } else if (first == "like") {
            const std::string name = words.Word("a clip");
            if (!_sources.clips.contains(name)) {
                words.GetLine().Mismatch("a clip", name);
            }
            // The other clip's lines act as if they stood here, so keys written after this line
            // must come later than its last one.
            Nested(words.GetLine(), [&] { ReadLines(*_sources.clips.at(name)); });
        } else if (first == "all") {
            ClipScript::Key key{0.0f, Ease::Flow, _overlay};
            ReadChanges(words, key);
            _overlay = key.values;
        } else {
            ReadKey(_scope.Number(first, words.GetLine()), words);
        }
    }

    void ReadKey(float time, Arguments& words)
    {
        const Line& line = words.GetLine();
        Extend(time, line);
        auto& keys = _script.keys;
        ClipScript::Key key{time, Ease::Flow, keys.empty() ? ChannelValues() : keys.back().values};
        ReadChanges(words, key);

        const auto isEvent = [](const std::string& word) { return word.starts_with('!'); };
        // A line of events alone adds no key and so does not pin the pose at that time;
        // ReadChanges has already stored the events. A time with nothing after it does make a key,
        // which holds the pose before.
        if (line.words.size() > 1 && std::all_of(line.words.begin() + 1, line.words.end(), isEvent)) {
            return;
        }
        // Times must rise strictly, as the sampler divides by the gap between two keys.
        if (!keys.empty() && time <= keys.back().time) {
            line.Mismatch("a time after that of the key before", line.words[0]);
        }
        keys.push_back(std::move(key));
    }

    void Extend(float time, const Line& line)
    {
        if (time < 0.0f || time > (_script.loops ? _script.length : LongestClip)) {
            line.Mismatch("a time within the clip", line.words[0]);
        }
        _script.length = std::max(_script.length, time);
    }

    void ReadChanges(Arguments& words, ClipScript::Key& key)
    {
        // Words act from left to right: flip mirrors what has been set so far, and rest drops it.
        // Poses are looked up before bones, so a pose wins where both have the name.
        while (!words.Peek().empty()) {
            const std::string word = words.Word("");
            if (word.starts_with('!')) {
                _script.events.push_back({key.time, word.substr(1)});
            } else if (Eases.contains(word)) {
                key.ease = Eases.at(word);
            } else if (word == "rest") {
                key.values.clear();
            } else if (word == "flip") {
                key.values = Flipped(key.values);
            } else if (word == "from") {
                key.values = EarlierKey(words).values;
            } else if (const auto pose = _sources.poses.find(word); pose != _sources.poses.end()) {
                Arguments poseWords(pose->second->words, _scope, *pose->second);
                Nested(words.GetLine(), [&] { ReadChanges(poseWords, key); });
            } else {
                ReadChannel(word, words, key.values);
            }
        }
    }

    const ClipScript::Key& EarlierKey(Arguments& words) const
    {
        // Compares the time exactly, and finds only keys stored before this line.
        const auto key = std::ranges::find(_script.keys, words.Number(), &ClipScript::Key::time);
        if (key == _script.keys.end()) {
            words.GetLine().Mismatch("the time of an earlier key after \"from\"", "");
        }
        return *key;
    }

    /// Reads "Arm 30", "Hips+ 0,.1,0", "Eyes* 1,0,1" or "Hand>Chest 0,0,.3".
    void ReadChannel(const std::string& word, Arguments& words, ChannelValues& values)
    {
        // Without a mark this is the word's length, where a string's [] gives a null character, so
        // the last branch below reads a turn.
        const std::size_t mark = std::min(word.find_first_of("+*>"), word.size());
        const std::string name = word.substr(0, mark);
        // If there is no Arm but an ArmR, "Arm" means the pair: the values are read for the right
        // and mirrored to the left.
        const bool isPair = !_skeleton.Find(name) && _skeleton.Find(name + 'R');
        const std::size_t joint = FindJoint(isPair ? name + 'R' : name, words.GetLine());

        ChannelValues read;
        if (word[mark] == '>') {
            read = ReadReach(joint, word.substr(mark + 1), words);
        } else if (word[mark] == '+') {
            read[{joint, Kind::Move}] = words.Point();
        } else if (word[mark] == '*') {
            read[{joint, Kind::Scale}] = words.Size();
        } else {
            auto angles = words.Numbers(1, 3, "angles x[,y,z]");
            angles.resize(3);
            read[{joint, Kind::Turn}] = {angles[0], angles[1], angles[2]};
        }
        if (isPair) {
            // merge keeps what the target already has, so values as read win over their mirror
            // image here, and over the old values below.
            read.merge(Flipped(read));
        }
        read.merge(values);
        values = read;
    }

    ChannelValues ReadReach(std::size_t joint, const std::string& origin, Arguments& words)
    {
        if (!_skeleton.LimbEnd(joint)) {
            words.GetLine().Mismatch("the end of a limb of two bones", _skeleton.Joints()[joint].name);
        }
        // The origin belongs to the joint for the whole clip, not to one key. Each reach channel
        // needs an entry here, even an empty one, because the sampler and Flipped look it up with
        // at.
        _script.reachOrigins[joint] = origin.empty() ? std::nullopt : std::optional(FindJoint(origin, words.GetLine()));
        auto numbers = words.Numbers(3, 6, "x,y,z[,rx,ry,rz]");
        ChannelValues values = {{{joint, Kind::Reach}, {numbers[0], numbers[1], numbers[2]}}};
        if (numbers.size() > 3) {
            numbers.resize(6);
            values[{joint, Kind::Facing}] = {numbers[3], numbers[4], numbers[5]};
        }
        return values;
    }

    ChannelValues Flipped(const ChannelValues& values)
    {
        ChannelValues flipped;
        for (const auto& [channel, value] : values) {
            const std::size_t twin = Twin(channel.joint);
            flipped[{twin, channel.kind}] = MirroredValue(channel.kind, value);
            if (channel.kind == Kind::Reach) {
                const auto origin = _script.reachOrigins.at(channel.joint);
                _script.reachOrigins[twin] = origin ? std::optional(Twin(*origin)) : std::nullopt;
            }
        }
        return flipped;
    }

    [[nodiscard]] std::size_t Twin(std::size_t joint) const
    {
        // A joint whose mirrored name is not in the skeleton is its own twin, so a flip mirrors
        // its values in place.
        return _skeleton.Find(MirroredName(_skeleton.Joints()[joint].name)).value_or(joint);
    }

    [[nodiscard]] std::size_t FindJoint(const std::string& name, const Line& line) const
    {
        const auto joint = _skeleton.Find(name);
        if (!joint) {
            line.Mismatch("a bone, a socket or a pose", name);
        }
        return *joint;
    }

    template <class Action>
    void Nested(const Line& line, Action action)
    {
        // Going in circles is caught by depth: 16 levels of poses and clips together pass, and the
        // 17th fails.
        if (++_depth > DeepestNesting) {
            line.Fail("a pose or clip refers to itself");
        }
        action();
        --_depth;
    }

    const ClipSources& _sources;
    const Skeleton& _skeleton;
    const Scope& _scope;
    ClipScript _script;
    ChannelValues _overlay;
    int _depth = 0;
};

}

ClipScript ReadClipScript(
    const std::vector<Line>& lines, const ClipSources& sources, const Skeleton& skeleton, const Scope& scope)
{
    return ScriptReader(sources, skeleton, scope).Read(lines);
}

}
