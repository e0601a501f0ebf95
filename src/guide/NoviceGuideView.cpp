/*
 * Draws the tutorial overlay in screen pixels and turns the player's one permitted tap into a
 * callback. Lifting a target adds its rectangle to litRects_, and RebuildMask dims everything
 * outside those rectangles. The finger methods lay the catching button over the target, record
 * clickPoint_ and arm a one-time listener. InitView has to run first because it fills the Refs
 * used everywhere else. Within a step, OpenGuide comes before the lifting, since it clears the
 * rectangles, and the lifting comes before OpenFinger_New3D, which reads them. CloseView undoes it
 * all.
 */
#include "guide/NoviceGuideView.h"

#include <algorithm>

#include "config/ResourcesMgr.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentTweens.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/TweenShortcuts.h"
#include "guide/GuideFinger.h"
#include "ui/LanguageMgr.h"
#include "util/CommonTool.h"

namespace {

// Shared by both animations: the box grows from this scale when it opens and shrinks back to it
// when it closes.
constexpr float kOpenStartScale = 0.3f;
constexpr float kOpenSeconds = 0.5f;
constexpr float kCloseFadeSeconds = 0.4f;
constexpr engine::Color kDim{0, 0, 0, 0.62f};
// Below this share of the screen's height the finger's hand comes from above.
constexpr float kFingerFlipHeight = 0.15f;

// A null root or a path that is not found gives null, so InitView can look up parts below a part
// that may itself be absent.
template <class T>
T* Part(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Each object carries its own layer, so the walk has to visit every descendant; setting only the
// root would leave its child pictures under the dimming.
void SetLayerRecursive(engine::Transform* t, int layer) {
    if (!t) return;
    t->gameObject()->layer = layer;
    for (int i = 0; i < t->childCount(); ++i)
        SetLayerRecursive(t->GetChild(i), layer);
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// Takes the smallest and largest x and y of the four corners, which gives an upright bounding box
// even when the element is rotated or mirrored.
engine::Rect ScreenRectOf(engine::RectTransform* rect) {
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // The root canvas is a screen overlay: its world space is screen pixels.
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const auto& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// A scene object is lit as a fixed square around its position, not by its real outline. With a
// half size of 0.5, an object at (2, 3) covers world x 1.5 to 2.5 and y 2.5 to 3.5, and those two
// corners are projected to pixels. The min and max keep the rectangle ordered if the projection
// swaps them. Without a main camera the result is a default rectangle.
engine::Rect ScreenRectOf(const engine::Transform* t) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    const engine::Vector3 p = t->position();
    const float h = NoviceGuideView::kLiftHalfSize;
    const engine::Vector3 a = camera->WorldToScreenPoint({p.x - h, p.y - h, p.z});
    const engine::Vector3 b = camera->WorldToScreenPoint({p.x + h, p.y + h, p.z});
    return engine::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                    std::max(a.y, b.y));
}

}  // namespace

void NoviceGuideView::InitView() {
    engine::Transform* root = transform();
    // The lookup order matters: the anchors, the message box and the close button are found below
    // the tips root, and the box is in turn the root for its texts and next button.
    go_Tips = root->Find(kTipsPath);
    engine::Transform* tips = go_Tips.get();
    tr_DialogTop = tips ? tips->Find(kTopPath) : nullptr;
    tr_DialogDown = tips ? tips->Find(kDownPath) : nullptr;
    if (engine::Transform* f = root->Find(kFingerPath)) fingerAnim = f->gameObject();
    Middle = root->Find(kMiddlePath);
    if (engine::Transform* m = root->Find(kMaskPath)) GuideMask = m->gameObject();
    btn_Guide = Part<engine::Button>(root, kGuideButtonPath);
    btn_Skip = Part<engine::Button>(root, kSkipPath);
    tr_DialogMessage = tips ? tips->Find(kMessagePath) : nullptr;
    txt_DialogMessage = Part<engine::Text>(tr_DialogMessage.get(), kTextPath);
    txt_Speaker = Part<engine::Text>(tr_DialogMessage.get(), kSpeakerPath);
    btn_NextMessage = Part<engine::Button>(tr_DialogMessage.get(), kNextPath);
    btn_Close = Part<engine::Button>(tips, kClosePath);

    // The catching button and the finger stay above every lifted UI target.
    if (engine::Button* b = btn_Guide.get()) {
        // Lifted UI sorts at 10, so this button gets 11 and the finger 12: the button takes the
        // tap in front of the target, and the finger is drawn over both.
        if (auto* canvas = CommonTool::GetOrAddComponet<engine::Canvas>(b->gameObject())) {
            canvas->overrideSorting = true;
            canvas->sortingOrder = kLiftSortingOrder + 1;
        }
    }
    if (engine::GameObject* finger = fingerAnim.get()) {
        if (auto* canvas = CommonTool::GetOrAddComponet<engine::Canvas>(finger)) {
            canvas->overrideSorting = true;
            canvas->sortingOrder = kLiftSortingOrder + 2;
        }
    }
    if (engine::Transform* box = tr_DialogMessage.get()) box->gameObject()->SetActive(false);
    if (engine::Button* skip = btn_Skip.get()) skip->onClick.ReplaceListeners([] {});
    SetActive(fingerAnim.get(), false);
    SetActive(GuideMask.get(), false);
    if (engine::Button* b = btn_Guide.get()) b->gameObject()->SetActive(false);
    RefreshTexts();
}

// Runs again at every OpenGuide, so a language changed between two steps shows up in the speaker
// name and the close button.
void NoviceGuideView::RefreshTexts() {
    LanguageMgr* language = LanguageMgr::getInst();
    if (!language) return;
    if (engine::Text* t = txt_Speaker.get()) t->text = language->getLanguageTxt(kSpeakerTextId);
    if (engine::Text* t = Part<engine::Text>(btn_Close ? btn_Close->transform() : nullptr, "Text"))
        t->text = language->getLanguageTxt(kCloseTextId);
}

bool NoviceGuideView::IsMaskShown() const {
    const engine::GameObject* mask = GuideMask.get();
    return mask && mask->activeSelf();
}

// Starts a step with an entirely dimmed screen: with no lit rectangles, RebuildMask makes one
// piece covering everything. Calling this after a target was lifted would close the hole cut for
// it.
void NoviceGuideView::OpenGuide() {
    RefreshTexts();
    SetActive(GuideMask.get(), true);
    if (engine::Button* b = btn_Guide.get()) b->gameObject()->SetActive(true);
    litRects_.clear();
    RebuildMask();
}

// The dim pieces are not destroyed here. They are children of the mask and vanish with it, and the
// next RebuildMask replaces them. Clearing waitingClick_ also makes a listener that is still wired
// ignore a late tap.
void NoviceGuideView::CloseView() {
    CloseFinger();
    CloseDialogue();
    hideTargetHightLight();
    if (engine::Button* b = btn_Guide.get()) b->gameObject()->SetActive(false);
    SetActive(GuideMask.get(), false);
    litRects_.clear();
    waitingClick_ = false;
    clickPoint_ = {};
}

// Lifts scene objects by moving them to the layer drawn above the mask. The lit rectangle is
// measured once, now, so a target that moves afterwards leaves its hole behind. Calls add to
// earlier ones, null entries are skipped, and the mask is rebuilt once after the loop.
void NoviceGuideView::setTargetHightLight(const std::vector<engine::Transform*>& trArray) {
    for (engine::Transform* t : trArray) {
        if (!t) continue;
        SetLayerRecursive(t, kLiftLayer);
        hightLightTargetLst.emplace_back(t);
        litRects_.push_back(ScreenRectOf(t));
    }
    RebuildMask();
}

// UI elements are lifted through sorting instead of a layer: each gets a Canvas of its own whose
// order overrides that of its parents. The Ref is kept so that hideTargetHightLight can take the
// Canvas away again.
void NoviceGuideView::setTargetHightLight(const std::vector<engine::RectTransform*>& rectArray) {
    for (engine::RectTransform* rect : rectArray) {
        if (!rect) continue;
        auto* canvas = CommonTool::GetOrAddComponet<engine::Canvas>(rect->gameObject());
        if (canvas) {
            canvas->overrideSorting = true;
            canvas->sortingOrder = kLiftSortingOrder;
        }
        hightLightRectTargetLst.emplace_back(rect);
        litRects_.push_back(ScreenRectOf(rect));
    }
    RebuildMask();
}

// Ends the lifting only. The holes in the dimming stay until litRects_ is cleared by CloseView or
// OpenGuide.
void NoviceGuideView::hideTargetHightLight() {
    // Board targets may have been blasted by the forwarded tap: Refs read as none then.
    for (auto& ref : hightLightTargetLst) {
        // The layer a target had before is not stored; it and its children go to layer 0.
        if (engine::Transform* t = ref.get()) SetLayerRecursive(t, 0);
    }
    for (auto& ref : hightLightRectTargetLst) {
        engine::RectTransform* rect = ref.get();
        if (!rect) continue;
        if (auto* canvas = rect->gameObject()->GetComponent<engine::Canvas>()) {
            // Turning the override off first puts the element back in its normal order no matter
            // when the destruction takes effect.
            canvas->overrideSorting = false;
            engine::Destroy(canvas);
        }
    }
    hightLightTargetLst.clear();
    hightLightRectTargetLst.clear();
}

// Sizes are set in the parent's units, so pixels are divided by the parent's scale: 200 pixels
// under a scale of 2 become a size of 100. The anchors are collapsed to one point first, because
// only then does the size delta equal the full size. The centred pivot lets the position be the
// rectangle's centre.
void NoviceGuideView::PlaceOnScreen(engine::RectTransform* rect, const engine::Rect& screen) const {
    if (!rect) return;
    const engine::Vector3 scale = rect->transform()->parent()
                                      ? rect->transform()->parent()->lossyScale()
                                      : engine::Vector3{1, 1, 1};
    // A parent scaled to zero counts as scale 1, which avoids dividing by zero.
    const float sx = scale.x != 0 ? scale.x : 1;
    const float sy = scale.y != 0 ? scale.y : 1;
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({screen.width / sx, screen.height / sy});
    const engine::Vector2 c = screen.center();
    rect->transform()->SetPosition({c.x, c.y, rect->transform()->position().z});
}

void NoviceGuideView::RebuildMask() {
    for (auto& piece : dimPieces_) {
        // Hidden before being destroyed, so an old piece cannot darken the screen together with
        // its replacement.
        if (engine::GameObject* go = piece.get()) {
            go->SetActive(false);
            engine::Destroy(go);
        }
    }
    dimPieces_.clear();
    engine::GameObject* mask = GuideMask.get();
    if (!mask) return;
    // The dimming is cut into a grid along the edges of the lit rectangles; every grid
    // cell outside them is dimmed.
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    // The screen borders are always grid lines, and clamping keeps targets that reach past the
    // screen from adding lines outside it. On a 1000 by 2000 screen, a target at x 400 to 600 and
    // y 900 to 1100 gives xs 0, 400, 600, 1000 and ys 0, 900, 1100, 2000. The rows below and above
    // it become one piece each and the middle row two, 0 to 400 and 600 to 1000.
    std::vector<float> xs{0, w}, ys{0, h};
    for (const engine::Rect& r : litRects_) {
        xs.push_back(std::clamp(r.xMin(), 0.0f, w));
        xs.push_back(std::clamp(r.xMax(), 0.0f, w));
        ys.push_back(std::clamp(r.yMin(), 0.0f, h));
        ys.push_back(std::clamp(r.yMax(), 0.0f, h));
    }
    std::sort(xs.begin(), xs.end());
    // unique drops only neighbouring equals, hence the sort before it. Removing shared edges
    // avoids cells without width.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        // Neighbouring dimmed cells of a row are joined into one piece.
        float runStart = -1;
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            // Every edge of a lit rectangle is a grid line, so a cell lies wholly inside or wholly
            // outside it. Testing the centre settles which, without ties on the borders.
            const engine::Vector2 centre{(xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2};
            const bool lit = std::any_of(litRects_.begin(), litRects_.end(),
                                         [&](const engine::Rect& r) { return r.Contains(centre); });
            if (!lit && runStart < 0) runStart = xs[i];
            // A run ends at a lit cell, whose left edge closes it, or at the last cell of the row,
            // whose right edge does. The clamped grid has no negative x, so -1 can stand for "no
            // run open".
            const bool endRun = runStart >= 0 && (lit || i + 2 == xs.size());
            if (!endRun) continue;
            const float runEnd = lit ? xs[i] : xs[i + 1];
            engine::GameObject* piece = engine::GameObject::Create("Dim", mask->transform());
            auto* rect = piece->AddComponent<engine::RectTransform>();
            auto* image = piece->AddComponent<engine::Image>();
            image->color = kDim;
            image->raycastTarget = false;
            PlaceOnScreen(rect, engine::Rect::MinMaxRect(runStart, ys[j], runEnd, ys[j + 1]));
            dimPieces_.emplace_back(piece);
            runStart = -1;
        }
    }
}

// An empty list shows an empty line; otherwise curTxtIndex must already be a valid index into
// desLst. The callback is not called here but handed to the opening animation.
void NoviceGuideView::ShowDialogueTxt(const std::vector<std::string>& desLst,
                                      std::function<void()> overCallBack, bool immediately) {
    engine::Text* label = txt_DialogMessage.get();
    engine::Transform* box = tr_DialogMessage.get();
    if (label) label->gameObject()->SetActive(true);
    if (box) box->gameObject()->SetActive(true);
    // Lines always show at once here; the guide never asks for the letter-by-letter display.
    (void)immediately;
    if (label)
        label->text =
            desLst.empty() ? std::string() : desLst[static_cast<std::size_t>(curTxtIndex)];
    OpenDialogueAnim(std::move(overCallBack));
}

void NoviceGuideView::OpenDialogueAnim(std::function<void()> overCallBack) {
    engine::Transform* box = tr_DialogMessage.get();
    // Without a box there is nothing to animate, but the callback still runs, since the guide's
    // next action may hang on it.
    if (!box) {
        if (overCallBack) overCallBack();
        return;
    }
    box->localScale = {kOpenStartScale, kOpenStartScale, kOpenStartScale};
    // CloseDialogueAnim leaves the group faded to 0, so the box would grow invisibly unless its
    // alpha is restored.
    if (auto* group = CommonTool::GetOrAddComponet<engine::CanvasGroup>(box->gameObject()))
        group->alpha = 1;
    // SetUpdate(true) runs the tween on unscaled time. A step freezes the game, and on game time
    // the box would never finish opening and the callback would never come.
    engine::DOScale(box, 1.0f, kOpenSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .OnComplete([cb = std::move(overCallBack)] {
            if (cb) cb();
        });
}

// The fade takes 0.4 seconds and the shrinking 0.5, so the box is already transparent when the
// completion switches it off. A Ref is captured because the box may be gone by then.
void NoviceGuideView::CloseDialogueAnim() {
    engine::Transform* box = tr_DialogMessage.get();
    if (!box) return;
    if (auto* group = CommonTool::GetOrAddComponet<engine::CanvasGroup>(box->gameObject())) {
        group->alpha = 1;
        engine::DOFade(group, 0.0f, kCloseFadeSeconds);
    }
    engine::Ref<engine::Transform> ref(box);
    engine::DOScale(box, kOpenStartScale, kOpenSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([ref] {
            if (engine::Transform* t = ref.get()) t->gameObject()->SetActive(false);
        });
}

// Type 1 puts the box at the top anchor and type 2 at the bottom one. The box is hidden first, so
// any other type, or a missing anchor, leaves it hidden.
void NoviceGuideView::LoadDialogStyle(int type) {
    engine::Transform* box = tr_DialogMessage.get();
    if (!box) return;
    box->gameObject()->SetActive(false);
    engine::Transform* anchor = type == 2   ? tr_DialogDown.get()
                                : type == 1 ? tr_DialogTop.get()
                                            : nullptr;
    if (!anchor) return;
    box->SetPosition(anchor->position());
    box->gameObject()->SetActive(true);
}

void NoviceGuideView::CloseDialogue() {
    if (engine::Transform* box = tr_DialogMessage.get()) box->gameObject()->SetActive(false);
}

// Arms the button for a single tap. The listener holds a Ref because it may outlive the view, and
// it checks waitingClick_ so that a tap after CloseView does nothing.
void NoviceGuideView::WireGuideButton(std::function<void()> clickAction) {
    engine::Button* button = btn_Guide.get();
    if (!button) return;
    button->gameObject()->SetActive(true);
    button->transform()->SetAsLastSibling();
    waitingClick_ = true;
    engine::Ref<NoviceGuideView> self(this);
    button->onClick.ReplaceListeners([self, action = std::move(clickAction)] {
        NoviceGuideView* view = self.get();
        if (!view || !view->waitingClick_) return;
        // The flag and the listeners are cleared before the action runs. The action may open
        // another step that arms this button again, and clearing afterwards would wipe out that
        // new wiring.
        view->waitingClick_ = false;
        // Each step takes exactly one click.
        if (engine::Button* b = view->btn_Guide.get()) b->onClick.RemoveAllListeners();
        if (action) action();
    });
}

// On a screen 2000 pixels high the limit is 300, so a target at y 250 gets the hand from above and
// one at y 400 does not.
void NoviceGuideView::ShowFinger(engine::GameObject* finger, engine::Vector2 screen) {
    if (!finger) return;
    finger->SetActive(true);
    finger->transform()->SetAsLastSibling();
    // A target low on the screen (the hand of cards) gets the hand from above.
    if (auto* motion = finger->GetComponent<GuideFinger>())
        motion->SetAbove(screen.y < kFingerFlipHeight * static_cast<float>(engine::Screen::height));
    finger->transform()->SetPosition({screen.x, screen.y, finger->transform()->position().z});
}

// The button takes the size of the lit rectangle under the point; where several overlap, the one
// lifted last wins.
void NoviceGuideView::OpenFinger_New3D(engine::Vector2 UIlocalPos, engine::Vector3 targetPos,
                                       std::function<void()> clickAction) {
    (void)targetPos;
    engine::Button* button = btn_Guide.get();
    if (button) {
        auto* rect = button->gameObject()->GetComponent<engine::RectTransform>();
        engine::Rect cell{UIlocalPos.x, UIlocalPos.y, 0, 0};
        for (const engine::Rect& r : litRects_) {
            if (r.Contains(UIlocalPos)) cell = r;
        }
        // No lit rectangle contains the point, so an 80 pixel square is centred on it: (300, 500)
        // gives x 260 to 340 and y 460 to 540.
        if (cell.width <= 0) cell = {UIlocalPos.x - 40, UIlocalPos.y - 40, 80, 80};
        PlaceOnScreen(rect, cell);
    }
    clickPoint_ = UIlocalPos;
    WireGuideButton(std::move(clickAction));
    // The previous board finger goes first, so at most one spawned finger is kept.
    if (engine::GameObject* old = fingerTr3D.get()) engine::Destroy(old);
    fingerTr3D = nullptr;
    // The board finger lives on the overlay so that the dimming never covers it.
    ResourcesMgr* resources = ResourcesMgr::getInst();
    engine::GameObject* finger =
        resources ? resources->getPrefab("Effect/FingerAnim", transform(), false) : nullptr;
    if (finger) {
        // InitView set up sorting only for the finger in the template, so each spawned one needs
        // its own Canvas.
        if (auto* canvas = CommonTool::GetOrAddComponet<engine::Canvas>(finger)) {
            canvas->overrideSorting = true;
            canvas->sortingOrder = kLiftSortingOrder + 2;
        }
        fingerTr3D = finger;
        ShowFinger(finger, UIlocalPos);
    }
}

// The button is laid exactly over the target and the finger points at its centre. With a null
// target nothing is armed and the action is dropped.
void NoviceGuideView::OpenFinger_UI(engine::RectTransform* target,
                                    std::function<void()> clickAction) {
    if (!target) return;
    // A part of the overlay (the dialogue's close button) is drawn above the dimming
    // already; a hole cut for it would show the board through its transparent edges.
    if (!target->transform()->IsChildOf(transform()))
        setTargetHightLight(std::vector<engine::RectTransform*>{target});
    const engine::Rect screen = ScreenRectOf(target);
    if (engine::Button* button = btn_Guide.get())
        PlaceOnScreen(button->gameObject()->GetComponent<engine::RectTransform>(), screen);
    clickPoint_ = screen.center();
    WireGuideButton(std::move(clickAction));
    ShowFinger(fingerAnim.get(), screen.center());
}

void NoviceGuideView::OpenFinger_UI_Close(std::function<void()> clickAction) {
    engine::Button* close = btn_Close.get();
    if (!close) return;
    // The button is switched on before it is measured and armed. It sits inside the message box,
    // so the box has to be open for it to be seen.
    close->gameObject()->SetActive(true);
    OpenFinger_UI(close->gameObject()->GetComponent<engine::RectTransform>(),
                  std::move(clickAction));
}

// The template's finger is only hidden because it is reused; the spawned board finger is
// destroyed.
void NoviceGuideView::CloseFinger() {
    SetActive(fingerAnim.get(), false);
    if (engine::GameObject* finger = fingerTr3D.get()) engine::Destroy(finger);
    fingerTr3D = nullptr;
}
