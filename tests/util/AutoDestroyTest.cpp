/*
 * Counts frames of 1/60 s to pin down when AutoDestroy removes its object: two seconds of scaled
 * time after its first run, even if the object is hidden meanwhile.
 */
#include "util/AutoDestroy.h"

#include "engine/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

class AutoDestroyTest : public testsupport::EngineFixture {
protected:
    static Ref<GameObject> MakeEffect() {
        GameObject* go = GameObject::Create("effect");
        go->AddComponent<AutoDestroy>();
        return go;
    }
};

TEST_F(AutoDestroyTest, RemovesItsObjectTwoSecondsAfterItFirstRuns) {
    Ref<GameObject> effect = MakeEffect();
    // It first runs on frame 1, so it goes on frame 121.
    Step(120);
    EXPECT_TRUE(effect);
    Step();
    EXPECT_FALSE(effect);
}

TEST_F(AutoDestroyTest, CreatedDuringAPauseWaitsForTwoSecondsOfGameTime) {
    engine::Time::timeScale = 0;
    Ref<GameObject> effect = MakeEffect();
    Step(600);
    EXPECT_TRUE(effect);
    engine::Time::timeScale = 1;
    // The first run already happened during the pause, so 120 frames at normal speed are enough
    // here: 119 leave the effect alive and one more removes it.
    Step(119);
    EXPECT_TRUE(effect);
    Step();
    EXPECT_FALSE(effect);
}

TEST_F(AutoDestroyTest, HiddenEffectIsStillRemoved) {
    Ref<GameObject> effect = MakeEffect();
    Step();
    effect->SetActive(false);
    Step(120);
    EXPECT_FALSE(effect);
}

}  // namespace
