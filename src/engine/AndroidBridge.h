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
// "activity" are recorded (and handed to an optional responder, which tests and
// the desktop ad simulation use to answer); messages back to the game are queued
// and delivered on the main thread at the start of the next frame.
class AndroidBridge {
public:
    struct Call {
        std::string method;
        std::string argument;
    };

    static void CallActivity(std::string_view method, std::string_view argument);
    static const std::vector<Call>& calls();
    static void ClearCalls();
    static void SetResponder(std::function<void(const Call&)> responder);

    // Safe from any thread.
    static void SendMessage(std::string_view objectName, std::string_view method,
                            std::string_view text);
    // Delivers queued messages now; returns how many found a receiver.
    static int DeliverPending();
    static void Reset();
};

}  // namespace engine
