#include "AndroidBridge.h"

#include <mutex>

#include "Engine.h"
#include "EngineModule.h"
#include "GameObject.h"
#include "Log.h"

namespace engine {

namespace {
struct Message {
    std::string object, method, text;
};

struct BridgeState {
    std::vector<AndroidBridge::Call> calls;
    std::function<void(const AndroidBridge::Call&)> responder;
    std::function<bool(const AndroidBridge::Call&)> boolResponder;
    std::mutex mutex;
    std::vector<Message> inbox;
};

BridgeState& State() {
    static BridgeState s;
    return s;
}

class BridgeModule : public EngineModule {
public:
    void ProcessInput() override { AndroidBridge::DeliverPending(); }
    void OnReset() override { AndroidBridge::Reset(); }
};

void EnsureModule() {
    static BridgeModule module;
    static bool registered = false;
    if (!registered) {
        Engine::Get().RegisterModule(&module);
        registered = true;
    }
}
}  // namespace

namespace {
AndroidBridge::Call Record(std::string_view target, std::string_view method,
                           std::string_view argument) {
    AndroidBridge::Call call{std::string(method), std::string(argument), std::string(target)};
    State().calls.push_back(call);
    if (State().responder) State().responder(call);
    return call;
}
}  // namespace

void AndroidBridge::CallActivity(std::string_view method, std::string_view argument) {
    EnsureModule();
    Record({}, method, argument);
}

bool AndroidBridge::CallActivityBool(std::string_view method, std::string_view argument) {
    EnsureModule();
    const Call call = Record({}, method, argument);
    return State().boolResponder && State().boolResponder(call);
}

std::string AndroidBridge::CallStatic(std::string_view className, std::string_view method) {
    EnsureModule();
    Record(className, method, {});
    return std::string(className) + "." + std::string(method);
}

void AndroidBridge::CallObject(std::string_view handle, std::string_view method,
                               std::string_view argument) {
    EnsureModule();
    Record(handle, method, argument);
}

const std::vector<AndroidBridge::Call>& AndroidBridge::calls() {
    return State().calls;
}
void AndroidBridge::ClearCalls() {
    State().calls.clear();
}

void AndroidBridge::SetResponder(std::function<void(const Call&)> responder) {
    State().responder = std::move(responder);
}

void AndroidBridge::SetBoolResponder(std::function<bool(const Call&)> responder) {
    State().boolResponder = std::move(responder);
}

void AndroidBridge::SendMessage(std::string_view objectName, std::string_view method,
                                std::string_view text) {
    EnsureModule();
    std::lock_guard lock(State().mutex);
    State().inbox.push_back({std::string(objectName), std::string(method), std::string(text)});
}

int AndroidBridge::DeliverPending() {
    std::vector<Message> batch;
    {
        std::lock_guard lock(State().mutex);
        // Handlers run after the lock is released, because one that sends a message would
        // otherwise block on this same mutex. Its message waits for the next delivery.
        batch.swap(State().inbox);
    }
    int delivered = 0;
    for (const Message& m : batch) {
        GameObject* go = GameObject::Find(m.object);
        bool handled = false;
        if (go) {
            for (const auto& c : go->components()) {
                if (auto* r = dynamic_cast<IMessageReceiver*>(c.get())) {
                    // ReceiveMessage stands left of the || so that every receiver on the object
                    // gets the message, even after another has handled it. The message still
                    // counts once.
                    handled = r->ReceiveMessage(m.method, m.text) || handled;
                }
            }
        }
        if (handled) {
            ++delivered;
        } else {
            Log::Warning("message " + m.method + " for object '" + m.object + "' has no receiver");
        }
    }
    return delivered;
}

void AndroidBridge::Reset() {
    State().calls.clear();
    State().responder = nullptr;
    State().boolResponder = nullptr;
    std::lock_guard lock(State().mutex);
    State().inbox.clear();
}

}  // namespace engine
