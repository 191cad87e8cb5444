/*
 * Keeps listeners sorted by priority and carries an event down through the ancestors, to the
 * target and, if it bubbles, back up. Entries are shared so that a dispatch can watch them weakly
 * while listeners add and remove others. The process-wide count has to follow every change to the
 * entries.
 */
#include "platform/Core/EventDispatcher.h"

#include "platform/Core/Run.h"

#include <algorithm>

namespace Platform {
namespace {

std::size_t liveListenerCount = 0;

} // namespace

EventDispatcher::~EventDispatcher()
{
    liveListenerCount -= _entries.size();
}

std::size_t EventDispatcher::LiveListenerCount()
{
    return liveListenerCount;
}

void EventDispatcher::EraseIf(const auto& isGone)
{
    liveListenerCount -= std::erase_if(_entries, isGone);
}

void EventDispatcher::AddListener(std::string_view type, Listener listener, int priority, Phase phase)
{
    EraseIf([](const auto& entry) { return entry->listener.IsSpent(); });
    const bool isKnown = std::any_of(_entries.begin(), _entries.end(), [&](const auto& entry) {
        return entry->type == type && entry->phase == phase && entry->listener == listener;
    });
    // A listener that is known keeps its old place, even when it comes with another priority.
    if (isKnown || listener.IsSpent())
        return;

    // Stops at the first lower priority, so equals run in the order they were added: a new 5 among
    // 9, 5, 0 lands just before the 0.
    const auto place =
        std::find_if(_entries.begin(), _entries.end(), [&](const auto& entry) { return entry->priority < priority; });
    _entries.insert(place, std::make_shared<Entry>(Entry{std::string(type), std::move(listener), priority, phase}));
    ++liveListenerCount;
    ListenerAdded(type);
}

void EventDispatcher::RemoveListener(std::string_view type, const Listener& listener, Phase phase)
{
    EraseIf(
        [&](const auto& entry) { return entry->type == type && entry->phase == phase && entry->listener == listener; });
}

bool EventDispatcher::HasListener(std::string_view type) const
{
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const auto& entry) { return entry->type == type && entry->listener; });
}

void EventDispatcher::Dispatch(Event& event)
{
    // The way is fixed before anyone hears the event, since listeners rearrange the tree.
    std::vector<Ref<EventDispatcher>> ancestors;
    for (EventDispatcher* parent = EventParent(); parent; parent = parent->EventParent())
        ancestors.emplace_back(parent);

    event._target = this;
    // Lets an event that was stopped be dispatched again. A prevented default stays prevented.
    event._isStopped = false;
    for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor)
        (*ancestor)->Notify(event, Phase::Capture);
    // The target takes part in this phase alone, so its own capture listeners do not run.
    Notify(event, Phase::Bubble);
    if (event.Bubbles()) {
        for (const auto& ancestor : ancestors)
            ancestor->Notify(event, Phase::Bubble);
    }
}

void EventDispatcher::Notify(Event& event, Phase phase)
{
    // Tested once per object and phase: the remaining listeners of the object where the event was
    // stopped still hear it.
    if (event._isStopped)
        return;

    // An entry that an earlier listener removes can no longer be locked and is skipped; one added
    // meanwhile is not in this list.
    std::vector<std::weak_ptr<const Entry>> hearers;
    for (const auto& entry : _entries) {
        if (entry->phase == phase && entry->type == event.Type())
            hearers.push_back(entry);
    }
    for (const auto& hearer : hearers) {
        if (const auto entry = hearer.lock()) {
            event._currentTarget = this;
            Run::Guard([&] { entry->listener(event); });
            // Takes the request back at once, or the next listener would be removed for it too.
            // Guard has caught any standard exception, so a listener that raised one is still
            // removed if it asked.
            if (std::exchange(event._removesListener, false))
                EraseIf([&](const auto& kept) { return kept == entry; });
        }
    }
}

} // namespace Platform
