/*
 * Runs one field list per record type (the cfgfields functions) through two visitors with matching
 * methods: HeaderWriter turns the calls into column headers, RowWriter turns them into cells.
 * Because both follow the same list, headers and cells line up by call order alone. MakeSheet
 * joins the two for one table, and Sheets does so for the tables in kExcelTables order. A single
 * problem string is passed through the visitors; it keeps the first fault, and Sheets checks it
 * once at the end. WriteWorkbooks saves the sheets, loads them again through ExcelTool and
 * compares both configurations as JSON.
 */
#include "ExcelSheets.h"

#include <charconv>
#include <map>
#include <string_view>
#include <system_error>

#include "config/ExcelTool.h"
#include "config/GameExcelCfgFields.h"
#include "config/GameExcelCfgJson.h"

namespace {

// Header descriptions by "Sheet.field"; "*.field" serves every sheet.
const std::map<std::string_view, std::string_view>& Descriptions() {
    // Keys and values are views of string literals, so they stay valid for the whole run. A field
    // added to a field list needs an entry here, or Sheets fails for the whole configuration.
    static const std::map<std::string_view, std::string_view> d = {
        {"*.nameEng", "英文名 / English name"},
        {"*.nameChs", "中文名 / Chinese name"},
        {"*.des", "说明 / Description"},
        {"Item.id", "道具类型 (ItemType) / Item kind (ItemType)"},
        {"Item.space", "占用格数（游戏不读取） / Cells taken (not read by the game)"},
        {"Item.if_down", "1 下落，2 上升，其他不动 / 1 falls, 2 rises, other values stay"},
        {"Item.clean_type",
         "0 不可消除，3 任意颜色，6 同色，5 面板随方块消除 / 0 never, 3 any colour, 6 own "
         "colour, 5 panel hit with its cube"},
        {"Item.if_superpose", "可叠加（游戏不读取） / Stackable (not read by the game)"},
        {"Item.clean_time", "被摧毁前承受的次数 / Hits taken before it is destroyed"},
        {"Item.if_pass_through",
         "可穿过：0 无，1 非方块，2 方块和特殊道具，3 全部 / Falls through it: 0 nothing, 1 "
         "non-cubes, 2 cubes and specials, 3 everything"},
        {"Item.if_destory", "1 可被击毁 / 1: hits destroy it"},
        {"Item.isMatchable", "1 不可匹配 / 1: a group search stops at it"},
        {"ItemPanel.isAffectItemDown",
         "影响下落（游戏不读取） / Affects falls (not read by the game)"},
        {"Monster.id", "怪物类型 / Attacker kind"},
        {"Monster.nameChs", "中文名（血条显示） / Chinese name (shown on the health bar)"},
        {"Monster.hp", "生命值 / Health"},
        {"Monster.speed", "移动速度 / Walking speed"},
        {"Monster.defense", "护盾 / Shield"},
        {"Monster.iconPath", "外观资源名 / Look (resource name)"},
        {"Boss.id", "首领类型 / Boss kind"},
        {"Boss.nameChs", "中文名（血条显示） / Chinese name (shown on the health bar)"},
        {"Boss.hp", "生命值（由首领波次覆盖） / Health (replaced by the boss wave's)"},
        {"Boss.speed", "移动速度 / Walking speed"},
        {"Boss.defense", "护盾 / Shield"},
        {"Boss.iconPath", "外观图片名 / Look (sprite name)"},
        {"Buff.id", "效果编号 / Buff id"},
        {"Buff.effect", "效果说明 / Effect"},
        {"Buff.number", "数值 / Value"},
        {"Buff.buffTime", "持续时间（秒） / Duration (s)"},
        {"Buff.buffOverlapType",
         "叠加：1 加时，2 重置，3 加层，4 无 / Overlap: 1 add time, 2 restart, 3 add layer, 4 "
         "none"},
        {"Buff.buffCalculateType",
         "计算：1 一次，2 周期，3 缓存 / Calculation: 1 once, 2 frequency, 3 cache"},
        {"BossSkillCard.id", "技能卡类型 / Card kind"},
        {"BossSkillCard.skillCardName", "卡名 / Card name"},
        {"BossSkillCard.Ad", "首领波次每次命中的伤害 / Damage per hit in boss waves"},
        {"BossSkillCard.release_position",
         "释放位置（游戏不读取） / Release position (not read by the game)"},
        {"GameDetail.id", "常量编号 / Constant id"},
        {"GameDetail.number", "数值 / Value"},
        {"PropItem.id", "道具编号 / Prop id"},
        {"PropItem.type",
         "效果：2 体力，3-5 限时加成 / Effect kind: 2 energy, 3 to 5 timed boosts"},
        {"PropItem.useType", "0 放入背包，其他立即使用 / 0 into the stock, other values at once"},
        {"PropItem.price", "价格（游戏不读取） / Price (not read by the game)"},
        {"PropItem.propLists", "道具 id-数量|id-数量 / Props id-count|id-count"},
        {"PropItem.rewardStageNum", "奖励倍数 / Reward multiplier"},
        {"PropItem.rewardTime", "持续时间（小时） / Duration (hours)"},
        {"PropItem.prop_num", "每份增加的体力 / Energy per unit"},
        {"PropItem.imageId", "图标编号 / Icon id"},
        {"PropItem.nameId", "名称文本编号 / Name text id"},
        {"Activity.id", "条目编号 / Entry id"},
        {"Activity.type",
         "活动：1 连胜，2 任务，3 奖励，9 关卡 / Activity: 1 win, 2 quest, 3 reward, 9 stage"},
        {"Activity.goalTime", "任务时限（分钟） / Quest time limit (minutes)"},
        {"Activity.goalType", "任务计数的对象 / What a quest counts"},
        {"Activity.goalNum", "目标数量 / Count to reach"},
        {"Activity.rewardGold", "奖励金币 / Gold granted"},
        {"Activity.propLists", "奖励道具 id-数量|id-数量 / Props granted id-count|id-count"},
        {"Activity.titleNameId", "标题文本编号 / Title text id"},
        {"Activity.acivityDesId", "说明文本编号 / Description text id"},
        {"Language.Id", "文本编号 / Text id"},
        {"Language.languageLst[0]", "中文 / Chinese"},
        {"Language.languageLst[1]", "英文 / English"},
        {"Guide.curLevel", "关卡编号 / Level number"},
        {"Guide.targetLevel", "使用的关卡布局和引导 / Level layout and guide used"},
        {"Guide.dialogMsgIdList", "对话文本编号 a#b#c / Dialogue text ids a#b#c"},
    };
    return d;
}

// Unread columns have no key to look up, so they share this text instead of an entry in
// Descriptions().
constexpr std::string_view kUnread = "未使用（游戏不读取） / Unused (not read by the game)";

// A float cell holding the float's shortest decimal form (0.3, not 0.30000001192...).
CellValue FloatCell(float value) {
    // Widening 0.3f directly to double would give 0.30000001192. Printing the float first gives
    // "0.3", and parsing that as a double gives the double nearest to 0.3. The shortest form of a
    // float fits easily in 32 characters.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    double d = 0;
    std::from_chars(buf, res.ptr, d);
    return CellValue(d);
}

// Empty text becomes a default cell, the same kind that UnreadColumns appends, so an absent value
// still takes up its column.
CellValue TextCell(std::string text) {
    return text.empty() ? CellValue() : CellValue(std::move(text));
}

// Writes one record's cells in column order.
class RowWriter {
public:
    // Both references must outlive the writer. Every method appends at the end of the row, so a
    // cell's column is decided only by the order of the calls.
    RowWriter(Row& row, std::string& problem) : row_(row), problem_(problem) {}

    void Int(const char*, int value) { row_.emplace_back(value); }
    void Float(const char*, float value) { row_.push_back(FloatCell(value)); }
    void Text(const char*, const std::string& value) { row_.push_back(TextCell(value)); }
    template <class E>
    void Enum(const char*, E value) {
        // The number is stored, not a name, to agree with the "int" type that HeaderWriter gives
        // enum columns.
        row_.emplace_back(static_cast<int>(value));
    }
    // Pairs (3, 2) and (5, 1) become "3-2|5-1". Null entries leave no trace, so a list holding
    // only nulls gives the same blank cell as an empty one.
    void PropList(const char* key, const PropItemList& list) {
        std::string text;
        for (const auto& info : list) {
            if (!info) continue;
            // "-" separates id and count, so a negative number cannot be written.
            if (info->id < 0 || info->num < 0) {
                // An id of -1 with a count of 5 would give "-1-5", which no longer splits into two
                // parts. The text is still built, but the recorded problem makes Sheets return
                // nothing.
                Problem(key, "holds a negative number, which the \"id-num\" format cannot hold");
            }
            // After the first pair the text holds at least the "-", so testing for empty text is
            // enough to place separators only between pairs.
            if (!text.empty()) text += '|';
            text += std::to_string(info->id) + "-" + std::to_string(info->num);
        }
        row_.push_back(TextCell(std::move(text)));
    }
    // The values 3, 5 and 8 become "3#5#8". Negative values are allowed here because "#" cannot be
    // confused with a sign.
    void IntList(const char*, const std::vector<int>& list) {
        std::string text;
        for (int v : list) {
            if (!text.empty()) text += '#';
            text += std::to_string(v);
        }
        row_.push_back(TextCell(std::move(text)));
    }
    // Appends exactly two cells whatever the list's length, to match the two columns HeaderWriter
    // declares. A shorter list is padded with blanks so that later fields do not shift left.
    void TextPair(const char*, const std::vector<std::string>& list) {
        for (std::size_t i = 0; i < 2; ++i)
            row_.push_back(TextCell(i < list.size() ? list[i] : std::string()));
    }
    // The new cells are default ones. The count is converted to an unsigned type, so n must not be
    // negative.
    void UnreadColumns(int n) { row_.resize(row_.size() + static_cast<std::size_t>(n)); }
    // Passing this same writer on puts the inner record's cells straight into the outer row, at
    // the place where the nested field stands.
    template <class R, class Fields>
    void Nested(const char*, const R& record, Fields fields) {
        fields(*this, record);
    }

    // Names the record in problems.
    std::string where;

private:
    void Problem(const char* key, const char* what) {
        // Later problems are dropped, so the message names the earliest fault in sheet, row and
        // column order.
        if (problem_.empty()) problem_ = where + ": field \"" + key + "\" " + what;
    }

    Row& row_;
    std::string& problem_;
};

// Writes the three header rows of a sheet from a record's field list.
class HeaderWriter {
public:
    // The three rows are field names, types and descriptions. For the sub-writer made in Nested
    // the resize changes nothing, as the rows exist already. It would cut off data rows, so
    // headers must be written before any record.
    HeaderWriter(std::string sheet, std::vector<Row>& rows, std::string& problem)
        : sheet_(std::move(sheet)), rows_(rows), problem_(problem) {
        rows_.resize(3);
    }

    // The value arguments in this class are ignored; they exist so that the same field list can
    // drive either writer.
    void Int(const char* key, int) { Column(key, "int"); }
    void Float(const char* key, float) { Column(key, "float"); }
    void Text(const char* key, const std::string&) { Column(key, "text"); }
    template <class E>
    void Enum(const char* key, E) {
        Column(key, "int");
    }
    void PropList(const char* key, const PropItemList&) { Column(key, "prop list"); }
    void IntList(const char* key, const std::vector<int>&) { Column(key, "int list"); }
    void TextPair(const char* key, const std::vector<std::string>&) {
        // The index becomes part of the lookup key, so "languageLst" on the Language sheet finds
        // "Language.languageLst[0]" and "Language.languageLst[1]".
        Column(std::string(key) + "[0]", "text");
        Column(std::string(key) + "[1]", "text");
    }
    void UnreadColumns(int n) {
        for (int i = 0; i < n; ++i) {
            // Name and type stay blank, but a cell is still added to all three rows to keep them
            // equally long.
            rows_[0].emplace_back();
            rows_[1].emplace_back();
            rows_[2].emplace_back(std::string(kUnread));
        }
    }
    template <class R, class Fields>
    void Nested(const char* key, const R& record, Fields fields) {
        // A nested item record is described as on the item sheet.
        HeaderWriter sub("Item", rows_, problem_);
        // Only the visible name carries the prefix: under a nested key "k", the field "id" is
        // titled "k.id" but described by "Item.id". Prefixes add up when records nest deeper.
        sub.prefix_ = prefix_ + key + ".";
        fields(sub, record);
    }

private:
    // The sheet's own entry wins over the shared one: "Monster.nameChs" has its own text, while
    // "Item.nameChs" falls back to "*.nameChs".
    void Column(const std::string& key, const char* type) {
        const auto& d = Descriptions();
        auto it = d.find(sheet_ + "." + key);
        if (it == d.end()) it = d.find("*." + key);
        if (it == d.end() && problem_.empty()) {
            problem_ = "sheet \"" + sheet_ + "\": field \"" + key + "\" has no description";
        }
        // The column is added even when its description is missing, so the three header rows stay
        // aligned.
        rows_[0].emplace_back(prefix_ + key);
        rows_[1].emplace_back(type);
        rows_[2].push_back(it == d.end() ? CellValue() : CellValue(it->second));
    }

    std::string sheet_;
    std::string prefix_;
    std::vector<Row>& rows_;
    std::string& problem_;
};

// The header comes from a default-constructed record. A field list must therefore make the same
// calls for any record; a column that depended on a record's values would put headers and cells
// out of step.
template <class Record, class Fields>
XlsxSheet MakeSheet(const char* sheetName, const std::vector<Record>& records, Fields fields,
                    std::string& problem) {
    XlsxSheet sheet;
    sheet.name = sheetName;
    sheet.headerRows = 3;
    Record blank;
    HeaderWriter header(sheetName, sheet.rows, problem);
    fields(header, blank);
    for (std::size_t i = 0; i < records.size(); ++i) {
        Row row;
        RowWriter writer(row, problem);
        // The count includes the header rows already in the sheet, so the first record is reported
        // as row 4, as a spreadsheet program shows it.
        writer.where =
            std::string("sheet \"") + sheetName + "\" row " + std::to_string(sheet.rows.size() + 1);
        fields(writer, records[i]);
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

// The cfgfields functions accept different visitor types, so they cannot be passed as one plain
// function pointer. The generic lambda lets MakeSheet call the same list with HeaderWriter,
// RowWriter and const records.
#define CS_FIELDS(fn) [](auto& v, auto& r) { cfgfields::fn(v, r); }

}  // namespace

std::optional<std::vector<XlsxSheet>> ExcelSheets::Sheets(const GameExcelCfg& cfg,
                                                          std::string& error) {
    std::string problem;
    // The numbers below must follow kExcelTables. A wrong index would give a table another sheet's
    // name and also look up its descriptions under that name.
    auto name = [](std::size_t i) { return kExcelTables[i].sheet; };
    std::vector<XlsxSheet> sheets;
    sheets.push_back(
        MakeSheet(name(0), cfg.itemPropsData.allLst, CS_FIELDS(ItemPropsFields), problem));
    sheets.push_back(MakeSheet(name(1), cfg.itemPanelPropsData.allLst,
                               CS_FIELDS(ItemPanelPropsFields), problem));
    sheets.push_back(
        MakeSheet(name(2), cfg.monsterPropsData.allLst, CS_FIELDS(MonsterPropsFields), problem));
    // Bosses share the attackers' field list and columns; only the sheet name "Boss" makes the
    // header use the boss descriptions.
    sheets.push_back(
        MakeSheet(name(3), cfg.bossPropsData.allLst, CS_FIELDS(MonsterPropsFields), problem));
    sheets.push_back(
        MakeSheet(name(4), cfg.buffPropsData.allLst, CS_FIELDS(BuffPropsFields), problem));
    sheets.push_back(MakeSheet(name(5), cfg.bossSkillCardPropsData.allLst,
                               CS_FIELDS(BossSkillCardPropsFields), problem));
    sheets.push_back(MakeSheet(name(6), cfg.gameDetailPropsData.allLst,
                               CS_FIELDS(GameDetailPropsFields), problem));
    sheets.push_back(MakeSheet(name(7), cfg.propItemExcelPropsData.allLst,
                               CS_FIELDS(PropItemExcelPropsFields), problem));
    sheets.push_back(MakeSheet(name(8), cfg.activityExcelPropsData.allLst,
                               CS_FIELDS(ActivityExcelPropsFields), problem));
    sheets.push_back(MakeSheet(name(9), cfg.languageData.languageAllData,
                               CS_FIELDS(LanguageInfoFields), problem));
    sheets.push_back(
        MakeSheet(name(10), cfg.guideData.allLst, CS_FIELDS(GuideInfoFields), problem));
    // By now all the sheets have been built, and one recorded problem discards them all. `error`
    // is left untouched on success.
    if (!problem.empty()) {
        error = problem;
        return std::nullopt;
    }
    return sheets;
}

bool ExcelSheets::WriteWorkbooks(const GameExcelCfg& cfg, const std::filesystem::path& dir,
                                 std::string& error) {
    // Conversion happens before anything touches the disk, so a configuration that cannot be
    // written leaves the folder as it was.
    std::optional<std::vector<XlsxSheet>> sheets = Sheets(cfg, error);
    if (!sheets) return false;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The error code is tested, not the return value, because create_directories also returns
    // false when the folder already exists.
    if (ec) {
        error = dir.string() + ": cannot create the folder (" + ec.message() + ")";
        return false;
    }
    for (std::size_t i = 0; i < sheets->size(); ++i) {
        std::filesystem::path file = dir / kExcelTables[i].workbook;
        std::string problem;
        // Each workbook receives a one-sheet list. A failure here stops the loop, and the
        // workbooks written before it stay in the folder.
        if (!XlsxWriter::Write(file, {(*sheets)[i]}, problem)) {
            error = file.string() + ": " + problem;
            return false;
        }
    }
    std::unique_ptr<GameExcelCfg> back = ExcelTool::CreateGameExcelCfg(dir, &error);
    if (!back) return false;
    nlohmann::ordered_json want = GameExcelCfgJson::ToJson(cfg);
    nlohmann::ordered_json got = GameExcelCfgJson::ToJson(*back);
    for (const ExcelTable& table : kExcelTables) {
        // front() takes the first member of the table's object, which is compared as its record
        // list. This relies on ordered_json, which keeps members in the order they were added.
        const auto& a = want[table.field].front();
        const auto& b = got[table.field].front();
        // Running to the longer length makes a lost or extra record count as a difference. With 5
        // records written and 4 read back, r = 4 fails and row 3 + 4 + 1 = 8 is reported. The
        // length tests come first so that neither list is indexed past its end.
        for (std::size_t r = 0; r < std::max(a.size(), b.size()); ++r) {
            if (r < a.size() && r < b.size() && a[r] == b[r]) continue;
            error = (dir / table.workbook).string() + ": sheet \"" + table.sheet + "\": row " +
                    std::to_string(ExcelTool::StartRow + r + 1) +
                    " does not read back as the record it was written from";
            return false;
        }
    }
    return true;
}
#undef CS_FIELDS
