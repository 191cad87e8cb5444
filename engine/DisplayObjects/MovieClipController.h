#pragma once

#include "engine/Namespace.h"
#include "platform/Clips/Clip.h"

namespace TidbitEngine {

/// Plays a clip by its labels. When the clip lacks the label to start from, nothing happens at all.
class MovieClipController : public Object
{
public:
    explicit MovieClipController(Clip& clip) : _clip(&clip) {}

    void playFrameLabel(std::string_view label);

    /// Plays from one label, stops on the other and calls back. Playing something else in between does not call
    /// this off: it happens the first time that the end label shows.
    void playOnce(std::string_view startLabel, std::string_view endLabel, Callback<> callback = nullptr);

    // These two take no part in playing.
    void endOfAnimCallback(Callback<> callback) { _endOfAnimCallback = std::move(callback); }
    bool isPlaying() const { return false; }

private:
    bool PlayFrom(std::string_view label);

    Ref<Clip> _clip;
    Callback<> _endOfAnimCallback;
};

} // namespace TidbitEngine
