/*
 * Keeps values of any type in a static map, behind a check that the key is on a static list. Set
 * and the untyped Get both pass that check first, and the typed Get in the header builds on the
 * untyped one, reading an empty std::any as nothing stored.
 */
#include "game/PlayerprefsMg.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/Log.h"

std::map<std::string, std::any, std::less<>> PlayerprefsMg::m_Playerprefs_Dic;
std::vector<std::string> PlayerprefsMg::m_PlayerprefsKey_List;

namespace {
// The demangler returns a malloc'd buffer, hence std::free as the deleter; if it fails, the raw
// type name is used.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
}  // namespace

bool PlayerprefsMg::IsDeclared(std::string_view strKey) {
    // Filled on first use; a new PlayerprefsStr constant is rejected until it is added here too.
    if (m_PlayerprefsKey_List.empty()) {
        m_PlayerprefsKey_List = {PlayerprefsStr::OpenBuySkillInfo,
                                 PlayerprefsStr::RevivePopupsToShopInfo};
    }
    if (std::find(m_PlayerprefsKey_List.begin(), m_PlayerprefsKey_List.end(), strKey) !=
        m_PlayerprefsKey_List.end())
        return true;
    engine::Log::Error("PlayerprefsStr 不存在对应的Key值" + std::string(strKey));
    return false;
}

void PlayerprefsMg::Set(std::string_view strKey, std::any objValue) {
    if (!IsDeclared(strKey)) return;
    m_Playerprefs_Dic.insert_or_assign(std::string(strKey), std::move(objValue));
}

std::any PlayerprefsMg::Get(std::string_view strKey, std::any defaultValue) {
    if (!IsDeclared(strKey)) return defaultValue;
    auto it = m_Playerprefs_Dic.find(strKey);
    // A key whose stored std::any is empty counts as having no value.
    if (it == m_Playerprefs_Dic.end() || !it->second.has_value()) return defaultValue;
    return it->second;
}

void PlayerprefsMg::Clear() {
    m_Playerprefs_Dic.clear();
}

void PlayerprefsMg::ReportTypeMismatch(std::string_view strKey, const std::type_info& stored,
                                       const std::type_info& wanted) {
    engine::Log::Error("PlayerprefsMg Key值为" + std::string(strKey) + " 对应类型为" +
                       TypeName(stored) + " 但是获取类型为" + TypeName(wanted));
    // Only the exception's text is logged; nothing is thrown, so the typed Get goes on to return
    // its default.
    engine::Log::Error(std::bad_any_cast().what());
}
