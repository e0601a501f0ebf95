/*
 * Asks fontconfig for fonts and copies the findings into FontFile, so no result points into a
 * fontconfig object that has been freed. FindDefaultFont tries named families in order of
 * preference through FindFontFamily, then falls back to listing fonts by language. Each pattern
 * and set is destroyed by the function that obtained it.
 */
#include "FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <strings.h>

namespace platform::sdl {

namespace {
// A font without a file path yields none, while a missing index or family just leaves the default.
// The strings belong to `font`, so they are copied before the caller destroys it.
std::optional<FontFile> FileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    FontFile out;
    out.path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch) out.index = index;
    FcChar8* family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch && family) {
        out.family = reinterpret_cast<const char*>(family);
    }
    return out;
}

// A font can carry several family names, often one per language, so they are compared in turn,
// ignoring case.
bool HasFamily(FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (name && strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0)
            return true;
    }
    return false;
}

std::optional<FontFile> AnyChineseFont() {
    FcPattern* pattern = FcPatternCreate();
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    // The listed patterns hold only these properties; anything more that FileOf is to read must be
    // named here too.
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    std::optional<FontFile> out;
    if (set) {
        for (int i = 0; i < set->nfont && !out; ++i)
            out = FileOf(set->fonts[i]);
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcLangSetDestroy(langs);
    FcPatternDestroy(pattern);
    return out;
}
}  // namespace

std::optional<FontFile> FindFontFamily(const std::vector<std::string>& families) {
    if (!FcInit()) return std::nullopt;
    for (const std::string& family : families) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
        if (!pattern) continue;
        // FcFontMatch expects both substitutions to have been applied to the pattern first.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        std::optional<FontFile> out;
        // Fontconfig answers with its closest font even when the family is absent, so a match
        // alone proves nothing until the name is checked.
        if (match && result == FcResultMatch && HasFamily(match, family)) out = FileOf(match);
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
        if (out) return out;
    }
    return std::nullopt;
}

std::optional<FontFile> FindDefaultFont() {
    if (auto f = FindFontFamily({"WenQuanYi Micro Hei", "Noto Sans CJK SC"})) return f;
    // FindFontFamily also returns none when fontconfig cannot start, so that case is ruled out
    // before listing.
    if (!FcInit()) return std::nullopt;
    return AnyChineseFont();
}

std::string MissingFontMessage() {
    return std::string(
               "no font with Chinese characters is installed (looked for \"WenQuanYi "
               "Micro Hei\" and \"Noto Sans CJK SC\" through fontconfig); install the "
               "Debian package ") +
           kFontPackage + " (apt-get install " + kFontPackage + ")";
}

}  // namespace platform::sdl
