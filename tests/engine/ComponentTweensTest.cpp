/*
 * Runs component tweens through simulated frames and checks where they land, how they end early
 * and what a null target gives. Step(n) advances n frames of 1/60 s, so a 0.5 s tween takes 30 of
 * them. One test loops over a table of start and check functions; the others read the tween
 * manager's active count and the error log.
 */
#include <functional>

#include "EngineTestSupport.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentTweens.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"

using namespace engine;

namespace {

class TweenComponentTest : public enginetest::EngineTest {};

TEST_F(TweenComponentTest, FadesColoursAndFillsLandOnTheirEnds) {
    // start adds the component and returns its running tween; check finds the component again
    // through the same object, so no pointer passes between them.
    struct Case {
        const char* name;
        std::function<Tween(GameObject*)> start;
        std::function<void(GameObject*)> check;
    };
    const Color tint{0.2f, 0.4f, 0.6f, 0.8f};
    const Case cases[] = {
        {"canvas group",
         [](GameObject* go) { return DOFade(go->AddComponent<CanvasGroup>(), 0.3f, 0.5f); },
         [](GameObject* go) { EXPECT_EQ(go->GetComponent<CanvasGroup>()->alpha, 0.3f); }},
        {"image", [](GameObject* go) { return DOFade(go->AddComponent<Image>(), 0.3f, 0.5f); },
         [](GameObject* go) {
             EXPECT_EQ(go->GetComponent<Image>()->color, (Color{1, 1, 1, 0.3f}));
         }},
        {"text", [](GameObject* go) { return DOFade(go->AddComponent<Text>(), 0, 0.5f); },
         [](GameObject* go) { EXPECT_EQ(go->GetComponent<Text>()->color.a, 0); }},
        {"sprite",
         [](GameObject* go) { return DOFade(go->AddComponent<SpriteRenderer>(), 0.3f, 0.5f); },
         [](GameObject* go) { EXPECT_EQ(go->GetComponent<SpriteRenderer>()->color.a, 0.3f); }},
        {"image colour",
         [&](GameObject* go) { return DOColor(go->AddComponent<Image>(), tint, 0.5f); },
         [&](GameObject* go) { EXPECT_EQ(go->GetComponent<Image>()->color, tint); }},
        {"sprite colour",
         [&](GameObject* go) { return DOColor(go->AddComponent<SpriteRenderer>(), tint, 0.5f); },
         [&](GameObject* go) { EXPECT_EQ(go->GetComponent<SpriteRenderer>()->color, tint); }},
        {"fill amount",
         [](GameObject* go) {
             auto* image = go->AddComponent<Image>();
             image->fillAmount = 0;
             // OutBack overshoots its target before it settles, so this case shows that the tween
             // ends on exactly 0.65.
             return DOFillAmount(image, 0.65f, 0.5f).SetEase(Ease::OutBack);
         },
         [](GameObject* go) { EXPECT_EQ(go->GetComponent<Image>()->fillAmount, 0.65f); }},
        {"fill amount past full",
         [](GameObject* go) { return DOFillAmount(go->AddComponent<Image>(), 3, 0.5f); },
         [](GameObject* go) { EXPECT_EQ(go->GetComponent<Image>()->fillAmount, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create(c.name);
        Tween t = c.start(go);
        // Twice 15 frames make up the 0.5 s: still active at 0.25 s, over at 0.5 s. The fill that
        // was asked to reach 3 ends at 1.
        Step(15);
        EXPECT_TRUE(t.IsActive());
        Step(15);
        EXPECT_FALSE(t.IsActive());
        c.check(go);
    }
}

TEST_F(TweenComponentTest, AFadeDiesWithItsComponent) {
    GameObject* popup = GameObject::Create("popup");
    auto* group = popup->AddComponent<CanvasGroup>();
    int completions = 0;
    Tween fade = DOFade(group, 0, 1).OnComplete([&completions] { ++completions; });
    Step(10);
    EXPECT_LT(group->alpha, 1);
    Destroy(group);
    // 60 more frames go past the 1 s mark, so the completion callback would have run by now had
    // the tween outlived its group.
    Step(60);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(TweenManager::Get().activeCount(), 0u);
}

TEST_F(TweenComponentTest, NothingToTweenLogsAndGivesNone) {
    // DOFade is overloaded by component type, so a bare nullptr would be ambiguous; DOFillAmount
    // takes one without a cast.
    EXPECT_FALSE(DOFade(static_cast<CanvasGroup*>(nullptr), 0, 1).IsActive());
    EXPECT_FALSE(DOFillAmount(nullptr, 1, 1).IsActive());
    EXPECT_EQ(Log::Count(LogLevel::Error), 2u);
}

}  // namespace
