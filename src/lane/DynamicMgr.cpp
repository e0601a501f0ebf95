/*
 * Creates health bars under one shared root. Awake registers the instance and makes sure the root
 * exists, so it has to run before bars are added. The two public Add methods differ only in their
 * template path and share AddBar, which loads, checks and initialises the bar.
 */
#include "lane/DynamicMgr.h"

#include "config/ResourcesMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "lane/EnemyHpBar.h"

DynamicMgr::~DynamicMgr() {
    if (inst.get() == this) inst.reset();
}

DynamicMgr* DynamicMgr::getInst() {
    return inst.get();
}

void DynamicMgr::Awake() {
    inst = this;
    // A root set by the scene keeps its own position, order and scale; the values below apply only
    // to one made here.
    if (hpItemRoot) return;
    engine::GameObject* root = engine::GameObject::Create("HpItemRoot", Canvas.get());
    root->transform()->SetPosition({0, 0, 0});
    root->transform()->SetAsFirstSibling();
    root->transform()->localScale = {1, 1, 1};
    hpItemRoot = root->transform();
}

EnemyHpBar* DynamicMgr::AddBar(const char* templatePath, engine::Transform* tran, float hp,
                               const std::string& barName) {
    ResourcesMgr* resources = ResourcesMgr::getInst();
    engine::GameObject* go =
        resources ? resources->getPrefab(templatePath, hpItemRoot.get()) : nullptr;
    EnemyHpBar* bar = go ? go->GetComponent<EnemyHpBar>() : nullptr;
    // A missing ResourcesMgr, a failed load and a template without EnemyHpBar all end here. In the
    // last case the object already exists and is destroyed, so no dead bar stays under the root.
    // Callers must expect null.
    if (!bar) {
        engine::Log::Error(std::string("DynamicMgr: no health bar template ") + templatePath);
        if (go) engine::Destroy(go);
        return nullptr;
    }
    go->transform()->localScale = {1, 1, 1};
    bar->InitDynamicBarInfo(tran, hp, barName);
    return bar;
}

EnemyHpBar* DynamicMgr::AddEnemyHpBarItem(engine::Transform* tran, float hp,
                                          const std::string& barName) {
    return AddBar("EntityBar/HpBarEnemy", tran, hp, barName);
}

EnemyHpBar* DynamicMgr::AddBossHpBarItem(engine::Transform* tran, float hp,
                                         const std::string& barName) {
    return AddBar("EntityBar/HpBarBoss", tran, hp, barName);
}
