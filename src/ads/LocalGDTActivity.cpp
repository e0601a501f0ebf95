/*
 * Answers the bridge calls GDTAdSdk makes from a LocalAdNetwork and sends the results back as text
 * messages. Install must run before any call is answered, and Tick must run for loads to become
 * ready.
 */
#include "ads/LocalGDTActivity.h"

#include "ads/GDTAdSdk.h"
#include "engine/AndroidBridge.h"
#include "engine/Log.h"

LocalGDTActivity::LocalGDTActivity(float loadSeconds, float showSeconds)
    : network_("GDTAdSdk", loadSeconds, showSeconds) {
    network_.Initialize("GDT", this);
}

LocalGDTActivity::~LocalGDTActivity() {
    // The responders capture this object, so they must go before it does. An instance that was
    // never installed leaves the bridge's responders alone.
    if (!installed_) return;
    engine::AndroidBridge::SetResponder(nullptr);
    engine::AndroidBridge::SetBoolResponder(nullptr);
}

void LocalGDTActivity::Install() {
    installed_ = true;
    using Call = engine::AndroidBridge::Call;
    engine::AndroidBridge::SetResponder([this](const Call& call) {
        if (!call.target.empty()) return;
        if (call.method == GDTAdSdk::kLoadMethod) {
            network_.Load(kPlacement);
        } else if (call.method == GDTAdSdk::kShowMethod) {
            // False means the show never started and no OnAdFinish will come, so the failure is
            // sent here. A show that starts and then fails is sent from OnAdFinish.
            if (!network_.Show(kPlacement)) Send("failed");
        }
    });
    engine::AndroidBridge::SetBoolResponder([this](const Call& call) {
        return call.target.empty() && call.method == GDTAdSdk::kIsReadyMethod &&
               network_.IsReady(kPlacement);
    });
}

void LocalGDTActivity::Send(const char* text) {
    engine::AndroidBridge::SendMessage(kReceiver, kReceiveMethod, text);
}

void LocalGDTActivity::OnAdReady(const std::string& placement) {
    engine::Log::Info("GDT video loaded: " + placement);
}

void LocalGDTActivity::OnAdError(const std::string& placement, const std::string& message) {
    engine::Log::Info("GDT video load error: " + placement + " " + message);
}

void LocalGDTActivity::OnAdStart(const std::string& placement) {
    engine::Log::Info("GDT video shown: " + placement);
}

void LocalGDTActivity::OnAdFinish(const std::string& placement, bool completed, bool failed) {
    (void)placement;
    if (failed) {
        Send("failed");
        return;
    }
    // The reward goes first and the close follows in both cases; a failure has returned above
    // without a close.
    if (completed) Send("reward");
    Send("close");
}
