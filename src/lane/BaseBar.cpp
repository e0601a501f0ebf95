/*
 * Draws a health bar by resizing sprites: Init finds the parts by child path and records the full
 * width, ReduceBarValue lowers curVal, and SetForwardFill turns the share left into a width. Each
 * change of the fill also lays out the shield, whose place depends on the fill's right end. Parts
 * the template lacks stay null and are skipped. Init must run before the other calls, as it sets
 * maxVal and the full width they divide by or scale.
 */
#include "lane/BaseBar.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace {
// Rounds to the nearest whole number, halves away from zero: 2.5 shows as 3.
std::string Whole(float v) {
    return std::to_string(static_cast<long long>(std::lround(v)));
}
}  // namespace

void BaseBar::Init(engine::Transform* rootTr, int val, const std::string& BarName) {
    engine::Transform* t = transform();
    auto renderer = [t](const char* path) -> engine::SpriteRenderer* {
        engine::Transform* c = t->Find(path);
        return c ? c->GetComponent<engine::SpriteRenderer>() : nullptr;
    };
    auto text = [t](const char* path) -> engine::TextMesh* {
        engine::Transform* c = t->Find(path);
        return c ? c->GetComponent<engine::TextMesh>() : nullptr;
    };
    imgBarGray = renderer("HpBar/imgBarGray");
    imgBarForward = renderer("HpBar/imgBarForward");
    imgBarShield = renderer("HpBar/imgBarShield");
    // Cleared before SetForwardFill below lays out the shield, so a bar set up again doesn't show
    // its former shield. A caller that wants one calls SetShieldValue after Init.
    shieldVal_ = 0;
    barTipText = text("HpBar/barTipText");
    barNameText = text("barNameText");
    rect = t;
    rootTrans = rootTr;
    maxVal = curVal = static_cast<float>(val);
    if (engine::SpriteRenderer* fill = imgBarForward.get()) {
        // Must be read before SetForwardFill, which overwrites both the size and the position.
        fullWidth_ = fill->size.x;
        fullCentreX_ = fill->transform()->localPosition.x;
    }
    SetForwardFill(1);
    if (engine::TextMesh* tip = barTipText.get()) tip->text = Whole(static_cast<float>(val));
    if (engine::TextMesh* name = barNameText.get()) name->text = BarName;
    if (rootTr) t->SetPosition(rootTr->position());
    gameObject()->SetActive(true);
}

// The value is cut to a whole number on its way to Init: 12.7 gives a bar of 12.
void BaseBar::InitDynamicBarInfo(engine::Transform* tran, float val, const std::string& name) {
    Init(tran, static_cast<int>(val), name);
    isDynamic = true;
}

void BaseBar::InitStaticBarInfo(float val, const std::string& name) {
    Init(nullptr, static_cast<int>(val), name);
    isDynamic = false;
}

void BaseBar::ReduceBarValue(float val, int type) {
    (void)type;
    // Damage beyond the value left stops at 0, so the number doesn't go negative.
    curVal = std::max(0.0f, curVal - val);
    SetForwardFill(maxVal > 0 ? curVal / maxVal : 0);
    if (engine::TextMesh* tip = barTipText.get()) tip->text = Whole(curVal);
}

void BaseBar::SetForwardFill(float amount) {
    forwardFill_ = std::clamp(amount, 0.0f, 1.0f);
    engine::SpriteRenderer* fill = imgBarForward.get();
    if (!fill || fullWidth_ <= 0) return;
    // Filled from the left edge.
    const float w = fullWidth_ * forwardFill_;
    fill->size.x = w;
    // Shrinking about the centre would move both ends, so the centre shifts left by half the lost
    // width. With full width 2, centre 0 and amount 0.25, w is 0.5 and x is -0.75: the left edge
    // stays at -1.
    fill->transform()->localPosition.x = fullCentreX_ - (fullWidth_ - w) / 2;
    fill->SetEnabled(w > 0);
    LayOutShield();
}

void BaseBar::SetShieldValue(float shield) {
    shieldVal_ = std::max(0.0f, shield);
    LayOutShield();
}

void BaseBar::LayOutShield() {
    // The shield can't exceed the value left. With maxVal 100 and shield 20, a curVal of 80 shows
    // 0.2, and a curVal of 10 shows 0.1, the whole remaining fill.
    const float shown = maxVal > 0 ? std::min(shieldVal_, curVal) / maxVal : 0;
    shieldFill_ = std::clamp(shown, 0.0f, forwardFill_);
    engine::SpriteRenderer* shield = imgBarShield.get();
    if (!shield || fullWidth_ <= 0) return;
    // The right end of the health fill.
    const float w = fullWidth_ * shieldFill_;
    const float right = fullCentreX_ - fullWidth_ / 2 + fullWidth_ * forwardFill_;
    shield->size.x = w;
    shield->transform()->localPosition.x = right - w / 2;
    const engine::SpriteRenderer* fill = imgBarForward.get();
    shield->SetEnabled(w > 0 && (!fill || fill->enabled()));
}

void BaseBar::SetFillsShown(bool shown) {
    // Empty fills stay off even when the bar is shown again.
    if (engine::SpriteRenderer* fill = imgBarForward.get())
        fill->SetEnabled(shown && forwardFill_ > 0);
    if (engine::SpriteRenderer* shield = imgBarShield.get())
        shield->SetEnabled(shown && shieldFill_ > 0);
    if (engine::SpriteRenderer* gray = imgBarGray.get()) gray->SetEnabled(shown);
    if (engine::Transform* bg = transform()->Find("HpBar/bg")) bg->gameObject()->SetActive(shown);
}

void BaseBar::CloseHpBarShow() {
    SetFillsShown(false);
}

void BaseBar::setHpBarShow() {
    SetFillsShown(true);
}

// Runs after the frame's Update calls, so the bar takes the place its anchor moved to in them.
// When the anchor is gone the bar stays where it was.
void BaseBar::LateUpdate() {
    if (!isDynamic) return;
    if (engine::Transform* anchor = rootTrans.get()) transform()->SetPosition(anchor->position());
}
