/*
 * Turns label names into frames and starts the clip there; `playOnce` adds a frame listener that
 * waits for the end label.
 */
#include "engine/DisplayObjects/MovieClipController.h"

#include <algorithm>

namespace TidbitEngine {

void MovieClipController::playFrameLabel(std::string_view label)
{
    PlayFrom(label);
}

void MovieClipController::playOnce(std::string_view startLabel, std::string_view endLabel, Callback<> callback)
{
    if (!PlayFrom(startLabel))
        return;
    // Keeps its own copy of the end label, since the view passed in may be gone by the time a
    // frame arrives.
    const auto watch = [end = std::string(endLabel), callback = std::move(callback)](Event& event) {
        Clip& clip = event.Target<Clip>();
        if (end.empty() || clip.CurrentLabel() != end)
            return;
        clip.Stop();
        event.RemoveThisListener();
        // Comes last, so that an animation started by the callback is not stopped by the lines
        // above.
        callback();
    };
    _clip->AddListener(Events::FRAME, {_clip.Get(), watch});
}

bool MovieClipController::PlayFrom(std::string_view label)
{
    const std::vector<FrameLabel>& labels = _clip->Labels();
    // Searches from the back: where a name occurs twice, the later label counts.
    const auto found = std::find_if(labels.rbegin(), labels.rend(), [&](auto& l) { return l.name == label; });
    if (found != labels.rend())
        _clip->PlayFrom(found->frame);
    return found != labels.rend();
}

} // namespace TidbitEngine
