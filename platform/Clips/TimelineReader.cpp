/*
 * Works moves out into a list of frames and, for each part and property that has keys, a track
 * with one value per frame. The moves get their frames and labels first, and keys are read only
 * afterwards, because a track is created at the length of the whole timeline. Values at rest come
 * from a clip that is built before there are frames. Problems are reported through the field that
 * caused them, so the message tells its place.
 */
#include "platform/Clips/TimelineReader.h"

#include "platform/Clips/Clip.h"
#include "platform/Tweens/Ease.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// Limits one move, not the whole timeline.
constexpr int LONGEST_MOVE = 3600;
constexpr std::string_view VISIBLE = "visible";

const std::map<std::string_view, Property>& Properties()
{
    static const std::map<std::string_view, Property> PROPERTIES{
        {"x", Property::X},
        {"y", Property::Y},
        {"scaleX", Property::SCALE_X},
        {"scaleY", Property::SCALE_Y},
        {"rotation", Property::ROTATION},
        {"alpha", Property::ALPHA},
        {VISIBLE, {&DisplayObject::IsVisible, &DisplayObject::SetVisible}},
    };
    return PROPERTIES;
}

// Stays 0 until t reaches 1, so the old value holds up to the key's own frame.
double Step(double t)
{
    return std::floor(t);
}

Easing ReadEasing(const ClipField& ease)
{
    if (!ease)
        return Ease::QuadInOut;
    return ease.Choice<Easing>({{"inOut", Ease::QuadInOut},
                                {"in", Ease::QuadIn},
                                {"out", Ease::QuadOut},
                                {"linear", Ease::Linear},
                                {"elastic", Ease::ElasticOut},
                                {"bounce", Ease::BounceOut},
                                {"step", Step}});
}

/// A move's place on the timeline.
struct Move
{
    int start;    ///< The frames before it.
    int duration; ///< The frame that its last key may be on.
    int shown;    ///< A loop leaves out its last frame, which is its first again.
};

class TimelineReader
{
public:
    // The definition must have its children but no frames yet: the clip made from this copy then
    // does not play, and its parts keep the values they were made with.
    TimelineReader(const PartPaths& parts, ClipDefinition& definition)
        : _parts(parts), _definition(definition), _atRest(New<Clip>(std::make_shared<ClipDefinition>(definition)))
    {}

    void Read(const ClipField& timeline)
    {
        const std::vector<ClipField> fields = timeline.Elements();
        if (fields.empty())
            timeline.Fail("expected at least one move");
        std::vector<Move> moves;
        moves.reserve(fields.size());
        for (const ClipField& field : fields)
            moves.push_back(ReadFrames(field));
        // A last frame that neither loops nor stops points one past the end, and goes back to
        // frame 1 instead. With 11 frames, its 12 becomes 1.
        if (int& last = _definition.frames.back().next; last > FrameCount())
            last = 1;

        for (std::size_t i = 0; i < moves.size(); ++i) {
            const ClipField keys = fields[i]["keys"];
            for (const std::string& part : keys ? keys.Keys() : std::vector<std::string>())
                ReadKeys(keys[part], part, moves[i]);
        }
    }

private:
    int FrameCount() const { return static_cast<int>(_definition.frames.size()); }

    Move ReadFrames(const ClipField& field)
    {
        field.Allow({"label", "endLabel", "frames", "loop", "stop", "keys"});
        const int duration = field["frames"].Integer(1, LONGEST_MOVE);
        const bool loops = field["loop"].Flag();
        // Ten frames without a loop show 11, for keys 0 to 10, and the next move starts after
        // them. With a loop they show 10.
        const Move move{FrameCount(), duration, loops ? duration : duration + 1};
        // With n frames in the list, the new one is number n + 1 and its follower n + 2.
        while (FrameCount() < move.start + move.shown)
            _definition.frames.push_back({FrameCount() + 2});
        // A loop goes back to the move's first frame, and wins if stop is set too.
        if (loops || field["stop"].Flag())
            _definition.frames.back().next = loops ? move.start + 1 : 0;
        AddLabel(field["label"], move.start + 1);
        // A move that shows a single frame cannot have both labels, as they would clash on it.
        AddLabel(field["endLabel"], FrameCount());
        return move;
    }

    void AddLabel(const ClipField& label, int frame)
    {
        if (!label)
            return;
        // Clip looks labels up by name and by frame and takes the first match, so both must be
        // unique.
        for (const FrameLabel& other : _definition.labels) {
            if (other.name == label.Text() || other.frame == frame)
                label.Fail("clashes with the label " + other.name);
        }
        _definition.labels.push_back({label.Text(), frame});
    }

    void ReadKeys(const ClipField& list, const std::string& part, const Move& move)
    {
        // The count is 0 for an unknown name and above 1 for a repeated one; neither tells which
        // part to move.
        if (_parts.count(part) != 1)
            list.Fail("expected exactly one child of this name");
        std::vector<std::string_view> allowed{"frame", "ease"};
        for (const auto& named : Properties())
            allowed.push_back(named.first);

        const std::vector<ClipField> keys = list.Elements();
        // Keys must rise strictly: after one on frame 4, the next may be on 5 at the earliest.
        // Interpolate relies on this order.
        int earliest = 0;
        for (const ClipField& key : keys) {
            key.Allow(allowed);
            earliest = key["frame"].Integer(earliest, move.duration) + 1;
        }
        for (const auto& named : Properties()) {
            // Only properties that a key mentions get a track; the others stay as the child was
            // made.
            if (std::any_of(keys.begin(), keys.end(), [&](const ClipField& key) { return bool(key[named.first]); }))
                Interpolate(keys, named.first, move, TrackOf(_parts.find(part)->second, named.second).values);
        }
    }

    /// Goes from the value at rest through each key, and holds the last.
    static void Interpolate(const std::vector<ClipField>& keys, std::string_view name, const Move& move,
                            std::vector<double>& values)
    {
        int fromFrame = 0;
        // A new track holds the value at rest throughout, and a move writes only its own frames.
        // So each move sets out from rest, not from where the move before it ended.
        double from = values[move.start];
        for (const ClipField& key : keys) {
            if (!key[name])
                continue;
            const int toFrame = key["frame"].Integer(0, move.duration);
            const double to = name == VISIBLE ? double(key[name].Flag()) : key[name].Number();
            // Visibility switches at its key and ignores any ease.
            const Easing easing = name == VISIBLE ? Step : ReadEasing(key["ease"]);
            // Writes to the end of the move, and a later key overwrites the part after this one.
            // From 0, a linear key of 8 on frame 4 gives 0, 2, 4, 6, 8 and then holds 8. The
            // division runs only when toFrame is above fromFrame, so a key on frame 0 does not
            // divide by zero.
            for (int frame = fromFrame; frame < move.shown; ++frame) {
                values[move.start + frame] =
                    frame < toFrame ? from + (to - from) * easing(double(frame - fromFrame) / (toFrame - fromFrame))
                                    : to;
            }
            fromFrame = toFrame;
            from = to;
        }
    }

    // The reference is good only until another track is added, since the vector may move its
    // elements.
    ClipDefinition::Track& TrackOf(const std::vector<std::size_t>& path, const Property& property)
    {
        for (ClipDefinition::Track& track : _definition.tracks) {
            if (track.path == path && track.property == property)
                return track;
        }
        // Read from the built clip, since sizing and posing have already been applied there.
        const double rest = property.Get(PartAt(*_atRest, path));
        _definition.tracks.push_back({path, property, std::vector<double>(_definition.frames.size(), rest)});
        return _definition.tracks.back();
    }

    const PartPaths& _parts;
    ClipDefinition& _definition;
    Ref<Clip> _atRest;
};

} // namespace

void ReadTimeline(const ClipField& timeline, const PartPaths& parts, ClipDefinition& definition)
{
    TimelineReader(parts, definition).Read(timeline);
}

} // namespace Platform
