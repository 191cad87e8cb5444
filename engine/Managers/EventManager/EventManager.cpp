/*
 * Runs two separate things, each with one state per run: a bus for events sent by name alone, and
 * a registry that notes which listeners were added to which dispatcher. Bus calls go straight to a
 * private dispatcher. Registry calls first change the dispatcher itself, if asked to, and then the
 * records, which are reached through `getMap`. That function sweeps out dead and empty records on
 * each call, so a pointer into the records holds only until the next one. Functions that remove
 * while walking therefore work on copies.
 */
#include "engine/Managers/EventManager/EventManager.h"

#include "platform/Core/Run.h"

#include <algorithm>

namespace TidbitEngine::EventManager {
namespace {

struct Bus : EventDispatcher
{};

struct Registry : Object
{
    std::vector<DispatcherRecord> records;
};

// The flag picks the phase handed to the dispatcher, so adding and removing a listener must use
// the same flag to mean the same registration.
EventDispatcher::Phase PhaseOf(bool useCapture)
{
    return useCapture ? EventDispatcher::Phase::Capture : EventDispatcher::Phase::Bubble;
}

// The result points into the run's vector. A later `getMap` call or an added record can move or
// erase what it points to, so use it before either happens.
DispatcherRecord* FindRecord(const EventDispatcher& dispatcher)
{
    const Ref<const EventDispatcher> held(&dispatcher); // It may be between two parents.
    auto& records = getMap();
    const auto found =
        std::find_if(records.begin(), records.end(), [&](auto& r) { return r.dispatcher == &dispatcher; });
    return found == records.end() ? nullptr : &*found;
}

// Accepts null, so the result of `FindRecord` can be passed on unchecked. An unknown dispatcher
// and an unknown type both give null.
TypeRecord* FindType(DispatcherRecord* record, std::string_view type)
{
    if (!record)
        return nullptr;
    const auto found =
        std::find_if(record->types.begin(), record->types.end(), [&](auto& t) { return t.type == type; });
    return found == record->types.end() ? nullptr : &*found;
}

/// Copies of one dispatcher's record or of all, so that listeners can be removed while they are walked.
std::vector<DispatcherRecord> CopyRecords(const EventDispatcher* dispatcher)
{
    std::vector<DispatcherRecord> copies;
    for (const DispatcherRecord& record : getMap()) {
        // Null selects all dispatchers, but a record whose dispatcher can't be reached is left
        // out, since callers dereference it.
        if (record.dispatcher && (!dispatcher || record.dispatcher == dispatcher))
            copies.push_back(record);
    }
    return copies;
}

} // namespace

void addStaticListener(std::string_view name, Listener listener, bool useCapture, int priority)
{
    PerRun<Bus>().AddListener(name, std::move(listener), priority, PhaseOf(useCapture));
}

void removeStaticListener(std::string_view name, const Listener& listener, bool useCapture)
{
    PerRun<Bus>().RemoveListener(name, listener, PhaseOf(useCapture));
}

void StaticDispatchEvent(std::string_view name)
{
    PerRun<Bus>().Dispatch(name);
}

void ResultsDispatchEvent(Value result)
{
    // The value travels in an `ObjectEvent`, so its receivers must listen for
    // `ObjectEvent::RESULT`.
    PerRun<Bus>().Dispatch(ObjectEvent(ObjectEvent::RESULT, std::move(result)));
}

std::size_t staticListenerCount()
{
    return PerRun<Bus>().ListenerCount();
}

// The record holds only the type and the listener, not the phase or priority, so a later removal
// has to be given the phase again.
void addEventListener(EventDispatcher& dispatcher, std::string_view type, const Listener& listener, bool useCapture,
                      int priority, bool registers)
{
    if (registers)
        dispatcher.AddListener(type, listener, priority, PhaseOf(useCapture));
    DispatcherRecord* record = FindRecord(dispatcher);
    // A new record has no types yet, and `getMap` erases such records. The type must be added
    // below before anything calls `getMap` again.
    if (!record)
        record = &getMap().emplace_back(DispatcherRecord{&dispatcher});
    TypeRecord* list = FindType(record, type);
    if (!list)
        list = &record->types.emplace_back(TypeRecord{std::string(type)});
    // Spent listeners are swept only from the list being added to, which keeps a type that is used
    // again and again from growing without end.
    std::erase_if(list->listeners, [](const Listener& recorded) { return recorded.IsSpent(); });
    list->listeners.push_back(listener);
}

void addEventListeners(EventDispatcher& dispatcher, const std::vector<std::pair<std::string_view, Listener>>& listeners,
                       bool useCapture, int priority, bool registers)
{
    for (const auto& [type, listener] : listeners)
        addEventListener(dispatcher, type, listener, useCapture, priority, registers);
}

void removeEventListener(EventDispatcher& dispatcher, std::string_view type, const Listener& listener, bool useCapture,
                         bool unregisters)
{
    if (unregisters)
        dispatcher.RemoveListener(type, listener, PhaseOf(useCapture));
    DispatcherRecord* record = FindRecord(dispatcher);
    TypeRecord* list = FindType(record, type);
    if (!list)
        return;
    // Strikes every equal entry, so a listener recorded twice is gone after one call. The copy
    // keeps the compared value intact if the caller's reference points into this list, whose
    // elements move during the erase.
    std::erase(list->listeners, Listener(listener));
    // A dispatcher left without types keeps its empty record until the next `getMap` call.
    std::erase_if(record->types, [](const TypeRecord& t) { return t.listeners.empty(); });
}

void removeAllListeners(const EventDispatcher* dispatcher, std::string_view type, const Listener& listener)
{
    // A default listener stands for any, as null and the default argument both produce one.
    const bool isAnyListener = listener == Listener();
    for (const DispatcherRecord& record : CopyRecords(dispatcher)) {
        for (const TypeRecord& list : record.types) {
            // An empty type matches all types. The copied lists are never empty, because
            // `removeEventListener` drops a type with its last listener, so `front` is valid.
            if ((!type.empty() && list.type != type) || (!isAnyListener && list.listeners.front() != listener))
                continue;
            for (const Listener& recorded : isAnyListener ? list.listeners : std::vector{listener})
                removeEventListener(*record.dispatcher, list.type, recorded);
        }
    }
}

void cleanUpObject(EventDispatcher& dispatcher)
{
    for (const DispatcherRecord& record : CopyRecords(&dispatcher)) {
        for (const TypeRecord& list : record.types) {
            // The dispatcher is asked by type: a type for which it still has a listener is left as
            // it is.
            if (!dispatcher.HasListener(list.type))
                removeEventListener(dispatcher, list.type, list.listeners.front());
        }
    }
}

void cleanUp()
{
    for (const DispatcherRecord& record : CopyRecords(nullptr))
        cleanUpObject(*record.dispatcher);
}

std::string objectTrace(EventDispatcher& dispatcher)
{
    // Cleaning comes before the lookup because it can erase the record, which would leave an
    // earlier pointer dangling.
    cleanUpObject(dispatcher);
    const DispatcherRecord* record = FindRecord(dispatcher);
    if (!record)
        return dispatcher.ClassName() + " has no listeners in EventManager (or gc got it)\n";
    std::string types;
    for (const TypeRecord& list : record->types)
        types += (types.empty() ? "" : ", ") + std::to_string(list.listeners.size()) + " listeners of " + list.type;
    return dispatcher.ClassName() + " has " + std::to_string(record->numListeners()) + " listeners \n\t" + types;
}

std::string deepTrace()
{
    std::string text;
    std::size_t total = 0;
    for (const DispatcherRecord& before : CopyRecords(nullptr)) {
        text += objectTrace(*before.dispatcher) + "\n";
        // Looked up afresh, since `objectTrace` may have struck types or the whole record after
        // the copy was made.
        if (const DispatcherRecord* record = FindRecord(*before.dispatcher))
            total += record->numListeners();
    }
    return text + "\nTotal Listeners: " + std::to_string(total);
}

std::vector<DispatcherRecord>& getMap()
{
    auto& records = PerRun<Registry>().records;
    std::erase_if(records, [](const DispatcherRecord& record) {
        return record.dispatcher.IsGoneForGood() || record.types.empty();
    });
    return records;
}

std::size_t recordedListenerCount()
{
    std::size_t count = 0;
    for (const DispatcherRecord& record : getMap()) {
        // Counts entries, not types: two listeners under one type and one under another give 3,
        // and a listener recorded twice counts twice.
        for (const TypeRecord& list : record.types)
            count += list.listeners.size();
    }
    return count;
}

} // namespace TidbitEngine::EventManager
