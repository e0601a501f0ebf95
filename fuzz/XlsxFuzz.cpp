// The workbook reader and the table builders of cubesiege-import: any file gives rows
// and records or a reason, never a crash.
//
// An input starting with "PK" is taken as a workbook file as it stands. Any other
// input is a list of parts, each "@@NAME\n" followed by its contents, stored without
// compression into a fresh workbook: so the fuzzer works on the XML itself rather
// than on compressed bytes whose checksums would refuse nearly every change.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <zip.h>

#include "config/ExcelTool.h"
#include "engine/Log.h"

namespace {

const std::string& WorkbookPath() {
    static const std::string path = "/tmp/cs-fuzz-xlsx-" + std::to_string(getpid()) + ".xlsx";
    return path;
}

bool WriteRaw(std::string_view bytes) {
    std::FILE* f = std::fopen(WorkbookPath().c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// "@@NAME\n..." parts into a stored zip; false when the input names no part.
bool WriteParts(std::string_view text) {
    struct Part {
        std::string name;
        std::string_view body;
    };
    std::vector<Part> parts;
    std::size_t at = text.find("@@");
    while (at != std::string_view::npos) {
        const std::size_t eol = text.find('\n', at);
        if (eol == std::string_view::npos) break;
        const std::size_t next = text.find("\n@@", eol);
        const std::size_t end = next == std::string_view::npos ? text.size() : next;
        parts.push_back(
            {std::string(text.substr(at + 2, eol - at - 2)), text.substr(eol + 1, end - eol - 1)});
        at = next == std::string_view::npos ? next : next + 1;
    }
    if (parts.empty()) return false;
    int code = 0;
    zip_t* zip = zip_open(WorkbookPath().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) return false;
    for (const Part& part : parts) {
        if (part.name.empty()) continue;
        zip_source_t* src = zip_source_buffer(zip, part.body.data(), part.body.size(), 0);
        if (!src) continue;
        const zip_int64_t index =
            zip_file_add(zip, part.name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(src);
            continue;
        }
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        return false;
    }
    return true;
}

// A builder that refuses a workbook always says why.
template <typename Result>
void Expect(const std::optional<Result>& result, const std::string& error) {
    if (!result && error.empty()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::remove(WorkbookPath().c_str());
    const bool written = input.starts_with("PK") ? WriteRaw(input) : WriteParts(input);
    if (!written) return 0;
    const std::string& path = WorkbookPath();

    std::string error;
    int columns = 0;
    int rows = 0;
    Expect(ExcelTool::ReadExcel(path, columns, rows, &error), error);
    // Every builder against the sheet of its own table: the input's sheet name picks
    // the one that gets past the lookup.
    for (const ExcelTable& table : kExcelTables) {
        const std::string field = table.field;
        const std::string sheet = table.sheet;
        error.clear();
        if (field == "itemPropsData") {
            Expect(ExcelTool::CreateItemData(path, sheet, &error), error);
        } else if (field == "itemPanelPropsData") {
            Expect(ExcelTool::CreateItemPanelData(path, sheet, &error), error);
        } else if (field == "monsterPropsData" || field == "bossPropsData") {
            Expect(ExcelTool::CreateMonsterData(path, sheet, &error), error);
        } else if (field == "buffPropsData") {
            Expect(ExcelTool::CreateBuffData(path, sheet, &error), error);
        } else if (field == "bossSkillCardPropsData") {
            Expect(ExcelTool::CreateBossSkillCardData(path, sheet, &error), error);
        } else if (field == "gameDetailPropsData") {
            Expect(ExcelTool::CreateGameDetailData(path, sheet, &error), error);
        } else if (field == "propItemExcelPropsData") {
            Expect(ExcelTool::CreatePropItemPropsData(path, sheet, &error), error);
        } else if (field == "activityExcelPropsData") {
            Expect(ExcelTool::CreateActivityExcelData(path, sheet, &error), error);
        } else if (field == "languageData") {
            Expect(ExcelTool::CreateLanguageInfoData(path, sheet, &error), error);
        } else if (field == "guideData") {
            Expect(ExcelTool::CreateGuideInfoData(path, sheet, &error), error);
        }
    }
    std::remove(path.c_str());
    engine::Log::Clear();
    return 0;
}
