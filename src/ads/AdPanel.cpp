#include "ads/AdPanel.h"

#include <cmath>
#include <string>

#include "ads/LocalAdNetwork.h"
#include "config/LanguageInfo.h"
#include "config/ResourcesMgr.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/GameScreens.h"

namespace {
template <class T>
T* Part(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void AdPanel::Awake() {
    countdownTxt = Part<engine::Text>(transform(), kCountdownPath);
    closeBtn = Part<engine::Button>(transform(), kCloseButtonPath);
    progress = Part<engine::Image>(transform(), kProgressPath);
    if (engine::Button* close = closeBtn.get()) {
        // Closing with time left counts as not completed.
        close->onClick.ReplaceListeners([this] { End(left_ <= 0); });
    }
}

void AdPanel::FillTexts() {
    ResourcesMgr* res = ResourcesMgr::getInst();
    const LanguageData* data = res ? res->GetLanguageData() : nullptr;
    const int language = GameScreens::Get().GetLanguageId();
    auto set = [&](const char* path, int id) {
        const LanguageInfo* info = data ? data->getConfigByID(id) : nullptr;
        engine::Text* text = Part<engine::Text>(transform(), path);
        // An unknown language or a missing entry leaves the text as it is.
        if (!info || !text || language < 0 ||
            language >= static_cast<int>(info->languageLst.size()))
            return;
        text->text = info->languageLst[static_cast<std::size_t>(language)];
    };
    set("bg/title/Text", kTitleId);
    set("bg/caption", kCaptionId);
}

void AdPanel::Begin(float seconds) {
    FillTexts();
    // Zero, negative and NaN lengths all become 0, so the ad completes at the next Update.
    length_ = seconds > 0 ? seconds : 0;
    left_ = length_;
    running_ = true;
    Show();
}

void AdPanel::Update() {
    if (!running_) return;
    left_ -= engine::Time::unscaledDeltaTime;
    if (left_ <= 0) {
        left_ = 0;
        End(true);
        return;
    }
    Show();
}

void AdPanel::Show() {
    if (engine::Text* t = countdownTxt.get()) {
        // Rounded up, so 4.2 seconds left shows 5 and 0 appears only at the end.
        t->text = std::to_string(static_cast<int>(std::ceil(left_)));
    }
    if (engine::Image* fill = progress.get()) {
        // With 4.2 of 5 seconds left the bar is at 0.16; a zero length is shown full to avoid
        // dividing by zero.
        fill->fillAmount = length_ > 0 ? 1 - left_ / length_ : 1;
    }
}

void AdPanel::End(bool completed) {
    if (!running_) return;
    running_ = false;
    // Finish comes last, when the panel already counts as ended, so a call back into End does
    // nothing.
    LocalAdNetwork* owner = network;
    network = nullptr;
    engine::Destroy(gameObject());
    if (owner) owner->Finish(completed);
}
