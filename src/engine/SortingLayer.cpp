/*
 * Keeps the ordered list of layer names and turns a name into its index, which is its place in the
 * drawing order. Define swaps the list and bumps the generation, since an index obtained earlier
 * may no longer fit.
 */
#include "SortingLayer.h"

#include <algorithm>
#include <set>

#include "Log.h"

namespace engine {

namespace {
struct SortingLayerState {
    std::vector<std::string> names{"Default"};
    std::set<std::string, std::less<>> warned;
    int generation = 0;
};

SortingLayerState& State() {
    static SortingLayerState s;
    return s;
}
}  // namespace

void SortingLayer::Define(std::vector<std::string> names) {
    auto& s = State();
    if (std::find(names.begin(), names.end(), "Default") == names.end()) {
        names.insert(names.begin(), "Default");
    }
    s.names = std::move(names);
    // A new list starts the warnings over, so a name that is still unknown is logged again.
    s.warned.clear();
    ++s.generation;
}

const std::vector<std::string>& SortingLayer::layers() {
    return State().names;
}

int SortingLayer::generation() {
    return State().generation;
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    auto& s = State();
    // Default can sit anywhere in the list, so its index is noted on the way: with Back, Default,
    // Front an unknown name yields 1.
    int defaultValue = 0;
    for (std::size_t i = 0; i < s.names.size(); ++i) {
        if (s.names[i] == name) return static_cast<int>(i);
        if (s.names[i] == "Default") defaultValue = static_cast<int>(i);
    }
    // The insert reports true only for a name not yet in the set, which limits the warning to one
    // per name.
    if (s.warned.insert(std::string(name)).second) {
        Log::Warning("unknown sorting layer \"" + std::string(name) + "\"; drawn on Default");
    }
    return defaultValue;
}

}  // namespace engine
