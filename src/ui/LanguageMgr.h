#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

class LanguageData;

// The language ids: an index into each text's translations.
enum class MyLanguage : int {
    CN = 0,
    EN = 1,
    JP = 2,
    KR = 3,
    DE = 4,
    FR = 5,
    NED = 6,
    AR = 7,
    RU = 8
};

// The current language and the texts in it. On a fresh install (languageId still
// -1 at the end of the first frame, once the game manager has copied the save in)
// it takes the device's language; every change is announced on the event bus's
// language event, which every enabled widget listens to.
class LanguageMgr : public engine::Component {
public:
    ~LanguageMgr() override;

    static LanguageMgr* getInst();

    // -1 until chosen; saved with the progress.
    int languageId = -1;
    // Device language to language id (the Chinese variants to CN, English to EN).
    std::map<engine::SystemLanguage, int> languageNameValue;
    // The language table of the configuration asset (owned by the resource manager).
    const LanguageData* data = nullptr;
    // The text ids asked for that the table does not hold (each logged once).
    std::set<int> missingTextIds;

    void Awake() override;
    void Start() override;

    // The text `id` in the current language; empty when the table has no such text
    // (noted in missingTextIds) or no translation for the current language.
    std::string getLanguageTxt(int id);
    // Sets the language and announces the switch.
    void setLanguageId(int id);
    // Raises the language event with an empty text when it has listeners.
    void switchLanguageEvent();

private:
    engine::Coroutine ChooseLanguageAtEndOfFrame();

    static inline engine::Ref<LanguageMgr> instance_;
};
