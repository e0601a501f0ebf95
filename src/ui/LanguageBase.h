#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Fills texts or pictures fixed in a template from the language table, and again
// on every language switch while enabled.
class LanguageBase : public engine::Component {
public:
    int preLanguageId = -1;

    virtual void updateLanguage(const std::string& data) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

struct MLanguageInfo {
    int keyID = 0;
};

struct MLanguageInfoTxt : MLanguageInfo {
    engine::Ref<engine::Text> text;
};

struct MLanguageInfoImg : MLanguageInfo {
    engine::Ref<engine::Image> img;
};

class LanguageTxt : public LanguageBase {
public:
    std::vector<MLanguageInfoTxt> languageInfos;
    void updateLanguage(const std::string& data) override;
};

// The table text of keyID names the sprite to show.
class LanguageImage : public LanguageBase {
public:
    std::vector<MLanguageInfoImg> languageInfos;
    void updateLanguage(const std::string& data) override;
};

// Puts a LanguageTxt entry for `label` on its object (added when missing).
void LocaliseText(engine::Text* label, int keyID);
// Puts a LanguageImage entry for `image` on its object (added when missing).
void LocaliseImage(engine::Image* image, int keyID);
