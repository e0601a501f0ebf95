/*
 * Drives the loading bar and the panel's way out. A load calls openPanel, which resets everything,
 * then setOverCB and setProgress, and at last closePanel, which ends in Finish either at once or
 * after the slide. The callback is cleared by openPanel, so it has to be set after that call. The
 * counter opens_ lets Finish notice that its own callback opened the panel again.
 */
#include "ui/LoadingPanel.h"

#include <utility>

#include "engine/ComponentTweens.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/TweenShortcuts.h"
#include "ui/LanguageMgr.h"

void LoadingPanel::Awake() {
    if (engine::Transform* bar = transform()->Find(kBarPath)) {
        img_Forward = bar->gameObject()->GetComponent<engine::Image>();
    }
    if (!img_Forward) engine::Log::Error(std::string("LoadingPanel: no bar image ") + kBarPath);
    if (engine::Transform* caption = transform()->Find(kCaptionPath)) {
        txt_Loading = caption->gameObject()->GetComponent<engine::Text>();
    }
    // The caption needs no data: it may be filled as soon as the panel shows.
    finishInit = true;
}

void LoadingPanel::updateLanguage(const std::string& data) {
    (void)data;
    LanguageMgr* language = LanguageMgr::getInst();
    if (txt_Loading && language) txt_Loading->text = language->getLanguageTxt(kCaptionTextId);
}

void LoadingPanel::openPanel() {
    // A panel still sliding away from the last load stays for this one.
    if (closing_) StopCoroutine(closing_);
    closing_ = {};
    // Without this the old slide would keep moving the panel and its completion would call Finish
    // during the new load.
    slideTween_.Kill();
    barTween_.Kill();
    overCB = nullptr;
    ++opens_;
    if (img_Forward) img_Forward->fillAmount = 0;
    curPrg = 0;
    transform()->localPosition = {0, 0, 0};
    gameObject()->SetActive(true);
}

void LoadingPanel::setProgress(float prg) {
    curPrg = prg;
    if (!img_Forward) return;
    // Only one tween may write fillAmount; the new one starts from the fill reached so far.
    barTween_.Kill();
    barTween_ = engine::DOFillAmount(img_Forward.get(), prg, kBarSeconds).SetUpdate(true);
}

void LoadingPanel::setOverCB(std::function<void()> cb) {
    overCB = std::move(cb);
}

void LoadingPanel::closePanel(bool showMainScene) {
    if (!showMainScene) {
        Finish();
        return;
    }
    // A repeated close restarts the wait instead of starting a second slide.
    if (closing_) StopCoroutine(closing_);
    closing_ = StartCoroutine(SlideAway());
}

engine::Coroutine LoadingPanel::SlideAway() {
    co_await engine::WaitForSecondsRealtime{kShowMainWait};
    // The wait is over, so there is no coroutine left to stop; from here openPanel cancels the
    // slide through slideTween_.
    closing_ = {};
    slideTween_ = engine::DOLocalMoveY(transform(), slideOutLocalY, kSlideSeconds)
                      .SetUpdate(true)
                      .OnComplete([this] { Finish(); });
}

void LoadingPanel::Finish() {
    // Taken out before the call, so a callback that sets a new overCB for the next load does not
    // have it wiped afterwards.
    std::function<void()> cb = std::move(overCB);
    overCB = nullptr;
    const int opens = opens_;
    if (cb) cb();
    // The callback may have started the next load, which keeps the panel up.
    if (opens_ == opens) gameObject()->SetActive(false);
}
