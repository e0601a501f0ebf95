/*
 * Keeps one stack's count, picture and queue of ball data, and turns a press into a fired card. A
 * press runs through useSkill and PointerEvent to the SkillCard on the card object, which receives
 * the front entry of the queue. Nothing here lowers the count: SkillCardPanel::RemoveUseCard does
 * that and then has the number and colour redrawn. Init serves both to set up a new stack and to
 * add a card to an existing one.
 */
#include "ui/SkillCardItem.h"

#include <algorithm>
#include <string>

#include "config/ResourcesMgr.h"
#include "engine/Animation.h"
#include "engine/AudioPlayer.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "lane/SkillCard.h"
#include "util/TimerTool.h"

namespace {

engine::Transform* FindPath(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    if (!t) engine::Log::Error(std::string("SkillCardItem: missing ") + path);
    return t;
}

// Null means either a missing node, which FindPath logs, or a node without the component, which
// passes without a message.
template <class T>
T* FindPart(engine::Transform* root, const char* path) {
    engine::Transform* t = FindPath(root, path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void SetShown(const engine::Ref<engine::Transform>& tr, bool shown) {
    if (engine::Transform* t = tr.get()) t->gameObject()->SetActive(shown);
}

bool CarriesBall(SkillCardType type) {
    return type == SkillCardType::Ball || type == SkillCardType::Rocket_Ball ||
           type == SkillCardType::Bomb_Ball || type == SkillCardType::Ball_Ball;
}

// A light wash of the ball's colour: the picture stays readable under it.
engine::Color BallWash(ItemColor color) {
    switch (color) {
        case ItemColor::Green:
            return {0.78f, 1.0f, 0.82f, 1};
        case ItemColor::Blue:
            return {0.78f, 0.88f, 1.0f, 1};
        case ItemColor::Red:
            return {1.0f, 0.80f, 0.80f, 1};
        case ItemColor::Yellow:
            return {1.0f, 0.95f, 0.74f, 1};
        default:
            return engine::Color::white();
    }
}

}  // namespace

void SkillCardItem::Awake() {
    skillImage = FindPart<engine::Image>(transform(), kImagePath);
    cardNumTxt = FindPart<engine::Text>(transform(), kTextPath);
    tr_Xing = FindPath(transform(), kXingPath);
    tr_Light = FindPath(transform(), kLightPath);
    tr_Mask = FindPath(transform(), kMaskPath);
    anim = FindPart<engine::Animation>(transform(), kAnimPath);
    SetShown(tr_Xing, false);
    SetShown(tr_Light, false);
    SetShown(tr_Mask, false);
}

// The count is added to, not set. Init(1, Ball, a) makes a stack of 1 with its picture, card
// object and click handler; Init(1, None, b) then raises it to 2 and queues b behind a. Passing
// None is what keeps a top-up from creating a second card object.
void SkillCardItem::Init(int num, SkillCardType type, std::optional<BallCombineInfo> info) {
    cardNum += num;
    SetNumShow();
    if (info) ballCombineInfos.push_back(*info);
    if (type != SkillCardType::None) {
        skillCardType = type;
        if (engine::Image* image = skillImage.get()) {
            image->sprite = std::string("Textures/cards/") + ToString(type);
            image->SetNativeSize();
        }
        InitDrag();
        registerClickEvent();
    }
    // Last, because the colour depends on both the kind and the queue updated above.
    ShowBallColor();
}

// skillCardType must be set before this call, since Prepare receives it. If no template is made,
// inistateObj stays empty and each later shot ends in PointerEvent's error message.
void SkillCardItem::InitDrag() {
    ResourcesMgr* res = ResourcesMgr::getInst();
    engine::GameObject* go = res ? res->getPrefab(kCardTemplate, transform(), false) : nullptr;
    if (!go) {
        engine::Log::Error("SkillCardItem: no card template \"Prefabs/card\"");
        return;
    }
    inistateObj = go;
    GetOrAddComponet<SkillCard>(go)->Prepare(skillCardType);
}

void SkillCardItem::registerClickEvent() {
    engine::Transform* click = FindPath(transform(), kClickPath);
    if (!click) return;
    OnClickDown(click->gameObject(), [this](engine::PointerEventData* e) { useSkill(e); });
}

void SkillCardItem::useSkill(engine::PointerEventData* event) {
    // A stack on its way out has nothing left to fire; a paused or finished level
    // takes no card.
    if (cardNum <= 0 || !SkillCard::LevelTakesCards()) return;
    engine::AudioPlayer::PlaySound("ButtonPress");
    if (engine::Animation* a = anim.get()) a->Play(kOpenAnim);
    SetShown(tr_Xing, true);
    SetShown(tr_Light, true);
    PointerEvent(event);
    // The callback uses the bare this pointer. That holds because showMask runs it only after
    // finding the item still alive.
    showMask(kMaskSeconds, [this] {
        if (engine::Animation* a = anim.get()) a->Play(kCloseAnim);
        SetShown(tr_Xing, false);
        SetShown(tr_Light, false);
    });
}

void SkillCardItem::PointerEvent(engine::PointerEventData* event) {
    (void)event;
    // Repeated here because OnPointerDownEvent arrives without passing useSkill's checks.
    if (cardNum <= 0) return;
    std::optional<BallCombineInfo> info;
    // The front entry is copied, so the shot keeps its data even if RemoveUseCard erases that
    // entry from the queue. A kind without ball data fires with an empty optional.
    if (!ballCombineInfos.empty()) info = ballCombineInfos.front();
    engine::GameObject* card = inistateObj.get();
    SkillCard* skill = Card();
    if (!card || !skill) {
        engine::Log::Error(std::string("SkillCardItem: the ") + ToString(skillCardType) +
                           " stack has no card object");
        return;
    }
    skill->UseSkill(card->transform()->position(), info);
}

void SkillCardItem::showMask(float time, std::function<void()> callback) {
    // A press while the mask is up extends the running timer and drops the new callback. With one
    // second each, presses at 0 and 0.4 hide the mask at 1.4, and the first callback does the
    // clean-up for both. Callers must therefore pass callbacks that are interchangeable.
    if (TimerTool* running = maskTimer.get(); running && running->IsOpen()) {
        running->RestartTime(time);
        return;
    }
    SetShown(tr_Mask, true);
    // The stack can be destroyed while this timer runs, for the panel removes a spent stack after
    // its own one-second wait. The reference lets the timer notice that and stop.
    engine::Ref<SkillCardItem> self(this);
    maskTimer = TimerTool::Open(
        time, false, 0,
        [self, callback = std::move(callback)] {
            SkillCardItem* item = self.get();
            if (!item) return;
            SetShown(item->tr_Mask, false);
            if (callback) callback();
        },
        nullptr);
}

void SkillCardItem::SetNumShow() {
    if (engine::Text* text = cardNumTxt.get()) text->text = std::to_string(cardNum);
}

void SkillCardItem::OnPointerDownEvent() {
    PointerEvent(nullptr);
}

SkillCard* SkillCardItem::Card() const {
    engine::GameObject* card = inistateObj.get();
    return card ? card->GetComponent<SkillCard>() : nullptr;
}

bool SkillCardItem::IsLeaving() const {
    return cardNum <= 0;
}

void SkillCardItem::ShowBallColor() {
    engine::Image* image = skillImage.get();
    if (!image) return;
    // White is the untinted state, used for kinds that carry no ball and for an empty queue, so a
    // colour from an earlier ball does not linger.
    image->color = CarriesBall(skillCardType) && !ballCombineInfos.empty()
                       ? BallWash(ballCombineInfos.front().ballEffectColor)
                       : engine::Color::white();
}
