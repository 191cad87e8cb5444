#pragma once

#include "engine/Managers/EventManager/ObjectEvent.h"
#include "platform/Core/EventDispatcher.h"

/// The static event bus, and a registry of listeners by dispatcher and type.
/// Like every callback, a listener here keeps neither its owner nor its dispatcher alive.
namespace TidbitEngine::EventManager {

constexpr bool SHOW_WARNING = false;

// The bus.

void addStaticListener(std::string_view name, Listener listener, bool useCapture = false, int priority = 0);
void removeStaticListener(std::string_view name, const Listener& listener, bool useCapture = false);
/// Every listener has run when this returns.
void StaticDispatchEvent(std::string_view name);
void ResultsDispatchEvent(Value result);
/// Also those whose owners have gone but that no later change has swept away yet.
std::size_t staticListenerCount();

// The registry.

struct TypeRecord
{
    std::string type;
    std::vector<Listener> listeners; ///< One recorded twice stands twice.
};

struct DispatcherRecord
{
    std::size_t numListeners() const { return types.size(); }

    Weak<EventDispatcher> dispatcher;
    std::vector<TypeRecord> types;
};

/// Without `registers`, the listener is only recorded.
void addEventListener(EventDispatcher& dispatcher, std::string_view type, const Listener& listener,
                      bool useCapture = false, int priority = 0, bool registers = true);
void addEventListeners(EventDispatcher& dispatcher, const std::vector<std::pair<std::string_view, Listener>>& listeners,
                       bool useCapture = false, int priority = 0, bool registers = true);
void removeEventListener(EventDispatcher& dispatcher, std::string_view type, const Listener& listener,
                         bool useCapture = false, bool unregisters = true);

/// What is left out means any. A given listener is removed only where it was the first to be recorded.
void removeAllListeners(const EventDispatcher* dispatcher = nullptr, std::string_view type = {},
                        const Listener& listener = nullptr);

// Diagnostics.

/// Strikes what is recorded but no longer registered.
void cleanUpObject(EventDispatcher& dispatcher);
void cleanUp();
std::string objectTrace(EventDispatcher& dispatcher);
std::string deepTrace();
std::vector<DispatcherRecord>& getMap();
/// Of every recorded dispatcher and type.
std::size_t recordedListenerCount();

} // namespace TidbitEngine::EventManager
