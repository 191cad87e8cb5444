#pragma once

#include "platform/Clips/ClipDefinition.h"
#include "platform/Core/Time.h"
#include "platform/Display/Sprite.h"

namespace Platform {

/// A sprite built from an asset: named children and, if it is animated, a timeline, which plays from the start.
class Clip : public Sprite
{
public:
    /// Raises an error for an unknown class, and for a broken file one that names the file and the field.
    static Ref<Clip> Create(std::string_view className);
    static bool Exists(std::string_view className);

    explicit Clip(std::shared_ptr<const ClipDefinition> definition);
    /// A clip that goes while it plays takes its beat with it, or the stage would keep it for nothing.
    ~Clip() override;

    std::string ClassName() const override { return _definition->className; }

    bool IsAnimated() const { return !_definition->frames.empty(); }
    int FrameCount() const { return std::max(static_cast<int>(_definition->frames.size()), 1); }
    const std::vector<FrameLabel>& Labels() const { return _definition->labels; }
    /// The label on the very frame that shows; empty when it has none.
    std::string_view CurrentLabel() const;

    bool IsPlaying() const { return _isPlaying; }
    void Play();
    void Stop();

    /// These raise an error for a frame or a label that the clip lacks.
    void PlayFrom(int frame);
    void PlayFrom(std::string_view label) { PlayFrom(FrameOf(label)); }
    void StopAt(int frame);
    void StopAt(std::string_view label) { StopAt(FrameOf(label)); }

protected:
    Rect BoundsUnder(const Matrix& matrix) const override;

private:
    int FrameOf(std::string_view label) const;
    void Show(int frame);
    void Advance();

    std::shared_ptr<const ClipDefinition> _definition;
    std::vector<Weak<DisplayObject>> _parts; ///< One for each track.
    int _frame = 1;
    Millis _shownAt = 0;
    bool _isPlaying = false;
};

/// The object that a track's path leads to.
DisplayObject& PartAt(Sprite& clip, const std::vector<std::size_t>& path);

} // namespace Platform
