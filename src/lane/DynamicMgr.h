#pragma once

#include <string>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class EnemyHpBar;

// Places the floating health bars of attackers and bosses. One in the level scene,
// reached through getInst().
class DynamicMgr : public engine::Component {
public:
    ~DynamicMgr() override;

    static DynamicMgr* getInst();
    static inline engine::Ref<DynamicMgr> inst;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Transform> Canvas;
    // The parent of every bar; made at creation when the scene sets none.
    engine::Ref<engine::Transform> hpItemRoot;

    void Awake() override;

    // A bar following `tran`, full at `hp`, labelled `barName`; none without its
    // template.
    EnemyHpBar* AddEnemyHpBarItem(engine::Transform* tran, float hp, const std::string& barName);
    EnemyHpBar* AddBossHpBarItem(engine::Transform* tran, float hp, const std::string& barName);

private:
    EnemyHpBar* AddBar(const char* templatePath, engine::Transform* tran, float hp,
                       const std::string& barName);
};
