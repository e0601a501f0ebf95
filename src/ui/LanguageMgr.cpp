/*
 * Keeps the current language id and hands out the texts stored under it. Awake registers the
 * instance and fills the device-language map; Start fetches the table and begins a coroutine that
 * settles the id at the end of the frame. The first choice and later changes both end in
 * switchLanguageEvent, which notifies the listeners.
 */
#include "ui/LanguageMgr.h"

#include "config/LanguageInfo.h"
#include "config/ResourcesMgr.h"
#include "engine/Log.h"
#include "util/EventManager.h"

LanguageMgr::~LanguageMgr() {
    // Clears the pointer only while it still names this object, so a newer manager stays
    // registered when an older one is destroyed.
    if (instance_.get() == this) instance_.reset();
}

LanguageMgr* LanguageMgr::getInst() {
    return instance_.get();
}

void LanguageMgr::Awake() {
    instance_ = this;
    const int cn = static_cast<int>(MyLanguage::CN);
    languageNameValue[engine::SystemLanguage::Chinese] = cn;
    languageNameValue[engine::SystemLanguage::ChineseSimplified] = cn;
    languageNameValue[engine::SystemLanguage::ChineseTraditional] = cn;
    languageNameValue[engine::SystemLanguage::English] = static_cast<int>(MyLanguage::EN);
}

void LanguageMgr::Start() {
    if (ResourcesMgr* res = ResourcesMgr::getInst()) data = res->GetLanguageData();
    StartCoroutine(ChooseLanguageAtEndOfFrame());
}

engine::Coroutine LanguageMgr::ChooseLanguageAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    // An id that is no longer -1 is kept, so a saved choice wins over the device language. The
    // event below is raised in either case.
    if (languageId == -1) {
        auto it = languageNameValue.find(engine::Application::systemLanguage());
        languageId = it != languageNameValue.end() ? it->second : static_cast<int>(MyLanguage::EN);
    }
    switchLanguageEvent();
}

std::string LanguageMgr::getLanguageTxt(int id) {
    // Retries the fetch made in Start, for callers that come earlier or when the resource manager
    // was not there yet.
    if (!data) {
        if (ResourcesMgr* res = ResourcesMgr::getInst()) data = res->GetLanguageData();
    }
    if (!data) return {};
    const LanguageInfo* info = data->getConfigByID(id);
    if (!info) {
        // Text ids start at 1: 0 is a record's "no text".
        if (id != 0 && missingTextIds.insert(id).second)
            engine::Log::Warning("getLanguageTxt: the language table has no text " +
                                 std::to_string(id));
        return {};
    }
    // With two translations, ids 0 and 1 pass; id 2 is logged and gives an empty text.
    if (languageId < 0 || languageId >= static_cast<int>(info->languageLst.size())) {
        // Before the language is chosen there is nothing to show yet.
        if (languageId >= 0) {
            engine::Log::Error("getLanguageTxt: text " + std::to_string(id) +
                               " has no translation for language " + std::to_string(languageId));
        }
        return {};
    }
    return info->languageLst[static_cast<std::size_t>(languageId)];
}

void LanguageMgr::setLanguageId(int id) {
    languageId = id;
    switchLanguageEvent();
}

void LanguageMgr::switchLanguageEvent() {
    EventManager::LanguageEvent& event = EventManager::getInst()->languageEvent;
    if (event.empty()) return;
    // Widgets freed without unsubscribing are skipped; drop them afterwards.
    if (!event.Invoke(std::string())) event.PruneDead();
}
