#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// The keys PlayerprefsMg accepts; each value is its own name.
struct PlayerprefsStr {
    static constexpr const char* OpenBuySkillInfo = "OpenBuySkillInfo";
    // A map (std::map<std::string, std::any>) whose entry "CloseCB" holds the
    // callback (std::function<void()>) the shop runs when it is closed.
    static constexpr const char* RevivePopupsToShopInfo = "RevivePopupsToShopInfo";
};

// An in-memory key-value cache for handing a value from one screen to another. Only
// the keys declared in PlayerprefsStr are accepted; nothing is written to disk.
class PlayerprefsMg {
public:
    // Stores `objValue` under a declared key, replacing an older value. An undeclared
    // key logs "PlayerprefsStr 不存在对应的Key值" + key and stores nothing.
    static void Set(std::string_view strKey, std::any objValue);
    // The value stored under a declared key; `defaultValue` when nothing is stored or
    // the key is undeclared (which is logged as in Set).
    static std::any Get(std::string_view strKey, std::any defaultValue = {});
    // As Get, typed. A stored value of another type logs
    // "PlayerprefsMg Key值为{0} 对应类型为{1} 但是获取类型为{2}" and answers `defaultValue`.
    template <class T>
    static T Get(std::string_view strKey, T defaultValue) {
        std::any value = Get(strKey, std::any{});
        if (!value.has_value()) return defaultValue;
        if (const T* typed = std::any_cast<T>(&value)) return *typed;
        ReportTypeMismatch(strKey, value.type(), typeid(T));
        return defaultValue;
    }

    // Forgets every stored value.
    static void Clear();

    static std::map<std::string, std::any, std::less<>> m_Playerprefs_Dic;
    static std::vector<std::string> m_PlayerprefsKey_List;

private:
    static bool IsDeclared(std::string_view strKey);
    static void ReportTypeMismatch(std::string_view strKey, const std::type_info& stored,
                                   const std::type_info& wanted);
};
