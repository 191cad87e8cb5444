/*
 * Builds a sprite from a shared, read-only definition and moves its parts through the definition's
 * frames. The constructor makes the children, then finds the part for each track, and starts an
 * animated clip at frame 1. While the clip plays, the ADVANCE event takes it to the frame that the
 * current one names as its next, and Show writes the tracks' values into the parts.
 */
#include "platform/Clips/Clip.h"

#include "platform/Clips/ClipLibrary.h"
#include "platform/Core/Assets.h"
#include "platform/Core/Frames.h"
#include "platform/Core/Run.h"

#include <algorithm>

namespace Platform {

DisplayObject& PartAt(Sprite& clip, const std::vector<std::size_t>& path)
{
    // An empty path gives the clip itself, and {2, 0} the first child of its third child. Only the
    // last object on the path may be something other than a Sprite.
    DisplayObject* part = &clip;
    for (const std::size_t index : path)
        part = &Cast<Sprite>(*part).ChildAt(index);
    return *part;
}

Ref<Clip> Clip::Create(std::string_view className)
{
    return New<Clip>(PerRun<ClipLibrary>().Definition(className));
}

bool Clip::Exists(std::string_view className)
{
    return Assets::Current().ClipClasses().contains(className);
}

Clip::Clip(std::shared_ptr<const ClipDefinition> definition) : _definition(std::move(definition))
{
    for (const auto& makeChild : _definition->children)
        AddChild(makeChild());
    for (const auto& track : _definition->tracks) {
        DisplayObject& part = PartAt(*this, track.path);
        part.SetSnapping(Snapping::Never);
        // Show pairs _parts[i] with tracks[i], so the order must match. The reference is weak, as
        // a part may go before the clip does.
        _parts.emplace_back(&part);
    }
    if (IsAnimated())
        PlayFrom(1);
}

Clip::~Clip()
{
    Stop();
}

std::string_view Clip::CurrentLabel() const
{
    const auto label = std::find_if(Labels().begin(), Labels().end(), [&](auto& l) { return l.frame == _frame; });
    return label == Labels().end() ? std::string_view() : label->name;
}

void Clip::Play()
{
    // The exchange keeps a second Play from adding the listener again.
    if (IsAnimated() && !std::exchange(_isPlaying, true))
        Frames::Current().AddListener(Frames::ADVANCE, {this, &Clip::Advance});
}

void Clip::Stop()
{
    if (std::exchange(_isPlaying, false))
        Frames::Current().RemoveListener(Frames::ADVANCE, {this, &Clip::Advance});
}

void Clip::PlayFrom(int frame)
{
    Show(frame);
    Play();
}

void Clip::StopAt(int frame)
{
    Show(frame);
    Stop();
}

Rect Clip::BoundsUnder(const Matrix& matrix) const
{
    // Declared bounds win over the children's, so the size stays the same while parts move.
    return _definition->bounds ? matrix.BoundsOf(*_definition->bounds) : Sprite::BoundsUnder(matrix);
}

int Clip::FrameOf(std::string_view label) const
{
    const auto found = std::find_if(Labels().begin(), Labels().end(), [&](auto& l) { return l.name == label; });
    if (found == Labels().end())
        throw Error(ClassName() + " has no label \"" + std::string(label) + "\".");
    return found->frame;
}

void Clip::Show(int frame)
{
    if (frame < 1 || frame > FrameCount())
        throw Error(ClassName() + " has no frame " + std::to_string(frame) + ".");
    _frame = frame;
    // Every jump comes through here, so Advance can tell from this time whether the frame is new.
    _shownAt = Now();
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        const ClipDefinition::Track& track = _definition->tracks[i];
        if (_parts[i])
            track.property.Set(*_parts[i], track.values[frame - 1]);
    }
}

void Clip::Advance()
{
    // A frame that a timer or a tween has jumped to at this very moment has yet to be seen.
    if (_shownAt == Now())
        return;
    if (const int next = _definition->frames[_frame - 1].next)
        Show(next);
    else
        Stop();
}

} // namespace Platform
