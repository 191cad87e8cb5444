#pragma once

#include "platform/Core/Event.h"

#include <vector>

namespace Platform {

/// An object that others can listen to.
///
/// A listener may do anything: one added during a dispatch first hears the next event, one removed hears no more,
/// and an error ends only the listener that raised it.
class EventDispatcher : public Object
{
public:
    ~EventDispatcher() override;

    enum class Phase
    {
        Bubble,  ///< At the target, and on the way up from it.
        Capture, ///< On the way down to the target.
    };

    /// Adding a listener that is there already changes nothing. A higher priority runs earlier.
    void AddListener(std::string_view type, Listener listener, int priority = 0, Phase phase = Phase::Bubble);
    void RemoveListener(std::string_view type, const Listener& listener, Phase phase = Phase::Bubble);
    bool HasListener(std::string_view type) const;
    /// Of every type and phase, also those whose owners have gone but that no later change has swept away yet.
    std::size_t ListenerCount() const { return _entries.size(); }
    /// The same, of all dispatchers together.
    static std::size_t LiveListenerCount();

    void Dispatch(Event& event);
    void Dispatch(Event&& event) { Dispatch(event); }
    void Dispatch(std::string_view type) { Dispatch(Event(type)); }

protected:
    /// Where this object's events bubble to.
    virtual EventDispatcher* EventParent() const { return nullptr; }
    virtual void ListenerAdded(std::string_view /*type*/) {}

private:
    struct Entry
    {
        std::string type;
        Listener listener;
        int priority;
        Phase phase;
    };

    void Notify(Event& event, Phase phase);
    void EraseIf(const auto& isGone);

    std::vector<std::shared_ptr<const Entry>> _entries;
};

} // namespace Platform
