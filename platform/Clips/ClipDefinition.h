#pragma once

#include "platform/Display/DisplayObject.h"
#include "platform/Tweens/Property.h"

#include <functional>

namespace Platform {

struct FrameLabel
{
    std::string name;
    int frame; ///< From 1.
};

/// What all clips of one class share. docs/CLIPS.md describes the files that it is read from.
struct ClipDefinition
{
    using ChildMaker = std::function<Ref<DisplayObject>()>;

    struct Frame
    {
        int next; ///< The frame that follows; 0 where the clip stops.
    };

    /// One property of one part, through every frame.
    struct Track
    {
        std::vector<std::size_t> path; ///< The child indexes that lead to the part.
        Property property;
        std::vector<double> values;
    };

    std::string className = "Clip";
    std::optional<Rect> bounds;
    std::vector<ChildMaker> children;

    std::vector<Frame> frames; ///< Empty for a clip that is not animated.
    std::vector<FrameLabel> labels;
    std::vector<Track> tracks;
};

} // namespace Platform
