#pragma once

#include <filesystem>
#include <string>

namespace engine {

enum class SystemLanguage { English, Chinese, ChineseSimplified, ChineseTraditional, Unknown };

// Facts about the running app: where private data lives, the device language,
// and the quit request.
class Application {
public:
    // The app's private storage directory: --data-dir when given, else
    // $XDG_DATA_HOME/cubesiege, else ~/.local/share/cubesiege. Created on first use.
    static const std::filesystem::path& persistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path dir);

    // From LANGUAGE, LC_ALL, LC_MESSAGES or LANG ("zh_CN.UTF-8" → ChineseSimplified).
    static SystemLanguage systemLanguage();
    // Reads a locale name the way systemLanguage() does; exposed for tests.
    static SystemLanguage LanguageFromLocale(const std::string& locale);

    static void Quit();
};

}  // namespace engine
