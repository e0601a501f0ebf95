#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named sorting layers, drawn in the order they are defined (first at the back).
// "Default" always exists; renderers name their layer, and an unknown name draws
// on "Default" (logged once per name).
class SortingLayer {
public:
    // Replaces the layer list; "Default" is put first when the list lacks it.
    static void Define(std::vector<std::string> names);
    static const std::vector<std::string>& layers();
    // Position of the layer in the drawing order; Default's position when unknown.
    static int GetLayerValueFromName(std::string_view name);
    // Bumped by Define so renderers can refresh their cached layer value.
    static int generation();
};

}  // namespace engine
