#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "lane/Attacker.h"
#include "lane/AttackerSpawner.h"
#include "lane/RunWayPanel.h"

namespace testsupport {

// Every attacker still in play sits in its own lane's list and in the field's list,
// once each; one that died or broke through is in neither.
inline void ExpectAttackerListsConsistent(const RunWayPanel& panel, int frame) {
    for (const auto& go : engine::Engine::Get().objects()) {
        if (!go || go->IsDestroying()) continue;
        const Attacker* a = go->GetComponent<Attacker>();
        if (!a) continue;
        const bool inPlay = !a->IsDead() && !a->isChangedCube;
        int inLanes = 0;
        for (const AttackerSpawner* s : panel.allSpawner) {
            const int n =
                static_cast<int>(std::count(s->attackList.begin(), s->attackList.end(), a));
            if (n > 0) {
                ASSERT_EQ(s, a->attackerSpawner.get()) << "frame " << frame << ": in another lane";
            }
            inLanes += n;
        }
        const auto inField = std::count(panel.allAttackers.begin(), panel.allAttackers.end(), a);
        ASSERT_EQ(inLanes, inPlay ? 1 : 0) << "frame " << frame;
        ASSERT_EQ(inField, inPlay ? 1 : 0) << "frame " << frame;
    }
}

}  // namespace testsupport
