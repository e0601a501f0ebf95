#pragma once

#include <map>
#include <string>

#include "engine/Object.h"

class AdPanel;

// The desktop's ad network: it behaves like a phone's (initialise, load a
// placement, readiness, show, notifications) without leaving the machine. A load
// is ready after a short delay of real time; a shown ad answers as the chosen mode
// says: at once with a watched or closed ad or a failure, or through the full-screen
// ad panel with its countdown and close button. In the fail mode every load fails,
// so no ad ever becomes ready. Ticked by the ad manager on the main loop.
class LocalAdNetwork {
public:
    enum class Answer { Reward, Close, Fail, Panel };

    // Notifications, as a phone network delivers them (from any thread).
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnInitialized() {}
        virtual void OnAdReady(const std::string& placement) = 0;
        virtual void OnAdError(const std::string& placement, const std::string& message) = 0;
        virtual void OnAdStart(const std::string& placement) = 0;
        // `completed`: watched to the end; false when closed early or failed.
        virtual void OnAdFinish(const std::string& placement, bool completed, bool failed) = 0;
    };

    // The answer of every local network; set from the command line ("--ads").
    static inline Answer answer = Answer::Reward;
    // Parses "reward", "close", "fail" or "panel"; false for anything else.
    static bool ParseAnswer(const std::string& text, Answer& out);
    // Template of the full-screen ad panel.
    static constexpr const char* kPanelTemplate = "Prefabs/UI/AdPanel";

    LocalAdNetwork(std::string name, float loadSeconds, float showSeconds);
    ~LocalAdNetwork();

    const std::string& name() const { return name_; }
    bool initialized() const { return initialized_; }
    float showSeconds() const { return showSeconds_; }

    void Initialize(const std::string& appId, Listener* listener);
    // Starts loading the placement; nothing when it is ready or already loading.
    void Load(const std::string& placement);
    bool IsReady(const std::string& placement) const;
    // Shows the placement when ready (the ad is used up); false otherwise.
    bool Show(const std::string& placement);
    // The shown ad ended (the panel calls it).
    void Finish(bool completed);
    // Advances pending loads by real seconds.
    void Tick(float seconds);

private:
    enum class State { Loading, Ready };
    struct Slot {
        State state = State::Loading;
        float left = 0;
    };

    std::string name_;
    float loadSeconds_;
    float showSeconds_;
    bool initialized_ = false;
    Listener* listener_ = nullptr;
    std::map<std::string, Slot> slots_;
    std::string showing_;
    engine::Ref<AdPanel> panel_;
};
