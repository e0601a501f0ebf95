/*
 * Keeps fixed labels and pictures in step with the chosen language. A component listens for
 * language switches while enabled, and on enabling compares preLanguageId with the current
 * language to catch up on a switch it missed. The two Localise functions register entries, which
 * updateLanguage walks to fill the widgets.
 */
#include "ui/LanguageBase.h"

#include "config/ResourcesMgr.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "ui/LanguageMgr.h"
#include "util/EventManager.h"

namespace {
// Without a LanguageMgr this gives -1, the same as a fresh preLanguageId, so OnEnable then skips
// the update.
int CurrentLanguage() {
    const LanguageMgr* language = LanguageMgr::getInst();
    return language ? language->languageId : -1;
}
}  // namespace

// Adding and removing both build the listener here, so the two are made from the same object, name
// and method.
EventManager::LanguageEvent LanguageListener(LanguageBase* self) {
    return EventManager::LanguageEvent::Member(self, "updateLanguage",
                                               &LanguageBase::updateLanguage);
}

void LanguageBase::OnEnable() {
    EventManager::getInst()->languageEvent += LanguageListener(this);
    if (preLanguageId != CurrentLanguage()) updateLanguage("");
}

void LanguageBase::OnDisable() {
    EventManager::getInst()->languageEvent -= LanguageListener(this);
}

void LanguageTxt::updateLanguage(const std::string& data) {
    (void)data;
    LanguageMgr* language = LanguageMgr::getInst();
    // Returning before preLanguageId is set leaves the mismatch in place, so a later enable tries
    // again.
    if (!language || language->languageId < 0) return;
    for (const MLanguageInfoTxt& info : languageInfos) {
        if (engine::Text* label = info.text.get())
            label->text = language->getLanguageTxt(info.keyID);
    }
    preLanguageId = language->languageId;
}

void LanguageImage::updateLanguage(const std::string& data) {
    (void)data;
    LanguageMgr* language = LanguageMgr::getInst();
    if (!language || language->languageId < 0) return;
    ResourcesMgr* res = ResourcesMgr::getInst();
    for (const MLanguageInfoImg& info : languageInfos) {
        engine::Image* image = info.img.get();
        if (!image || !res) continue;
        const std::string name = language->getLanguageTxt(info.keyID);
        if (auto sprite = res->loadSprite(name)) {
            image->sprite = *sprite;
        } else {
            // The image keeps its previous sprite, and the loop goes on to the next entry.
            engine::Log::Error("LanguageImage: no sprite " + name);
        }
    }
    preLanguageId = language->languageId;
}

void LocaliseText(engine::Text* label, int keyID) {
    if (!label) return;
    engine::GameObject* go = label->gameObject();
    LanguageTxt* localiser = go->GetComponent<LanguageTxt>();
    if (!localiser) localiser = go->AddComponent<LanguageTxt>();
    MLanguageInfoTxt info;
    info.keyID = keyID;
    // Entries are appended without a check for duplicates: if a label is registered twice, the
    // later key is written last and stands.
    info.text = label;
    localiser->languageInfos.push_back(info);
}

void LocaliseImage(engine::Image* image, int keyID) {
    if (!image) return;
    engine::GameObject* go = image->gameObject();
    LanguageImage* localiser = go->GetComponent<LanguageImage>();
    if (!localiser) localiser = go->AddComponent<LanguageImage>();
    MLanguageInfoImg info;
    info.keyID = keyID;
    info.img = image;
    localiser->languageInfos.push_back(info);
}
