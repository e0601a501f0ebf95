#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "util/Multicast.h"

// A named event's listeners: each is called with the event's sender object, which
// may be none. Build one with `{owner, "Operation", call}` or Event_CallBack::Member;
// see Listener for when two listeners are the same.
using Event_CallBack = Multicast<engine::Object*>;

// One named event's subscription record.
struct EventArg {
    std::string ArgName;
    Event_CallBack CallBack;
};

// The process-wide publish-subscribe hub: named events carrying one sender object,
// and the language channel that every shown text listens to while it is enabled.
// Everything runs on the main thread.
class EventManager {
public:
    using LanguageEvent = Multicast<const std::string&>;

    static EventManager* getInst();

    // Adds `listener` to the event's record, creating the record at the end of
    // callbackList on the first subscription. Names compare exactly.
    void StartListening(std::string_view eventName, const Event_CallBack& listener);
    // Takes the last occurrence of `listener` out of the event's record; the record
    // goes once its last listener has. Unknown names and listeners change nothing.
    void StopListening(std::string_view eventName, const Event_CallBack& listener);
    // Calls the event's listeners, in the order they were added, with `sender`. The
    // listeners are those subscribed when the call begins: a listener that
    // subscribes or unsubscribes one (itself included) takes effect from the next
    // trigger. Listeners whose owner object has been freed are skipped and dropped.
    void TriggerEvent(std::string_view eventName, engine::Object* sender);

    // Text widgets add their updateLanguage operation when enabled and remove it
    // when disabled (`languageEvent += ...`, `-=`); the language service raises it
    // with an empty text after a switch when it has listeners.
    LanguageEvent languageEvent;
    // In order of first subscription.
    std::vector<EventArg> callbackList;

private:
    EventManager() = default;
    EventArg* Find(std::string_view eventName);
};
