#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A component that accepts text messages addressed to one of its operations by
// name (what the phone runtime's "send message to object" delivers).
class IMessageReceiver {
public:
    virtual ~IMessageReceiver() = default;
    // Returns false when the component has no operation of that name.
    virtual bool ReceiveMessage(std::string_view method, const std::string& text) = 0;
};

// Desktop stand-in for the bridge to the phone's app runtime. Calls made to the
// "activity" (or to another object of the runtime) are recorded and handed to an
// optional responder, which tests and the desktop ad simulation use to answer;
// a call that returns a boolean gets its answer from the boolean responder (false
// when none is set). Messages back to the game are queued and delivered on the
// main thread at the start of the next frame.
class AndroidBridge {
public:
    struct Call {
        std::string method;
        std::string argument;
        // The object called: empty for the current activity, otherwise the class
        // of a static call or the handle of an object an earlier call returned.
        std::string target;
    };

    // Handle of the app's current activity.
    static constexpr const char* kCurrentActivity = "currentActivity";

    static void CallActivity(std::string_view method, std::string_view argument);
    static bool CallActivityBool(std::string_view method, std::string_view argument);
    // Calls the static method of a class of the runtime; returns the handle of the
    // object it returned ("Class.method").
    static std::string CallStatic(std::string_view className, std::string_view method);
    // Calls a method on an object of the runtime by its handle.
    static void CallObject(std::string_view handle, std::string_view method,
                           std::string_view argument);
    static const std::vector<Call>& calls();
    static void ClearCalls();
    static void SetResponder(std::function<void(const Call&)> responder);
    static void SetBoolResponder(std::function<bool(const Call&)> responder);

    // Safe from any thread.
    static void SendMessage(std::string_view objectName, std::string_view method,
                            std::string_view text);
    // Delivers queued messages now; returns how many found a receiver.
    static int DeliverPending();
    static void Reset();
};

}  // namespace engine
