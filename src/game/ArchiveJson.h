#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Archive.h"

// The save file's form: one JSON object with the record's fields under their own
// names. Activity records are written once, in "activityRecords", and the activity
// list and the reward queue name them by their index there, so shared records come
// back shared.
//
// Reading is strict about types (a field of the wrong kind makes the whole file
// unreadable) and lenient about absence (a field the file does not have keeps the
// value of a new record), so a save from a build that knew fewer fields still loads.
class ArchiveJson {
public:
    static constexpr int kVersion = 1;

    static nlohmann::ordered_json ToJson(const Archive& archive);
    static std::string ToText(const Archive& archive);

    // The record, or none with the reason in `problem` (the field and what is wrong).
    static std::unique_ptr<Archive> FromJson(const nlohmann::json& doc, std::string* problem);
    static std::unique_ptr<Archive> FromText(const std::string& text, std::string* problem);
};
