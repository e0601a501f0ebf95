#include "util/EventManager.h"

EventManager* EventManager::getInst() {
    // Created on first use and kept for the whole process.
    static EventManager eventManager;
    return &eventManager;
}

EventArg* EventManager::Find(std::string_view eventName) {
    for (EventArg& arg : callbackList) {
        if (arg.ArgName == eventName) return &arg;
    }
    return nullptr;
}

void EventManager::StartListening(std::string_view eventName, const Event_CallBack& listener) {
    if (EventArg* arg = Find(eventName)) {
        arg->CallBack += listener;
        return;
    }
    callbackList.push_back({std::string(eventName), listener});
}

void EventManager::StopListening(std::string_view eventName, const Event_CallBack& listener) {
    EventArg* arg = Find(eventName);
    if (!arg) return;
    arg->CallBack -= listener;
    if (arg->CallBack.empty()) {
        callbackList.erase(callbackList.begin() + (arg - callbackList.data()));
    }
}

void EventManager::TriggerEvent(std::string_view eventName, engine::Object* sender) {
    EventArg* arg = Find(eventName);
    if (!arg) return;
    // A copy shares the listener list, and listeners may reshape callbackList.
    Event_CallBack listeners = arg->CallBack;
    if (listeners.Invoke(sender)) return;
    // Some owner was freed without unsubscribing: drop its listeners.
    arg = Find(eventName);
    if (!arg) return;
    arg->CallBack.PruneDead();
    if (arg->CallBack.empty()) {
        callbackList.erase(callbackList.begin() + (arg - callbackList.data()));
    }
}
