/*
 * Turns a cast and its pages into comma-separated text and puts that text on disk. Each page
 * becomes one row, its cells taken in the order of the `CSV_INDEX` values, and a cell that covers
 * several cast slots packs its items with "@" between them and "=" inside them. Saving runs the
 * content check first, then the path checks, and builds the whole text in memory before it touches
 * a file. Nothing is kept between calls.
 */
#include "tools/talk_editor/script_writer.h"

#include "base/enum.h"
#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "base/text_format.h"

namespace talk_editor {

namespace {

const char* flag(bool v) {
    return v ? "True" : "False";
}

// One item per slot entry, joined by "@".
template <class F>
std::string per_entry(const talk::Talk_dat_T& page, F item) {
    std::string out;
    for (std::size_t i = 0; i < page.Char_dat.size(); ++i) {
        // The separator goes before each item but the first: two entries give "0=True@1=False",
        // and a page without entries gives an empty cell.
        if (i) out += "@";
        out += item(page.Char_dat[i]);
    }
    return out;
}

std::string cell(const talk::Talk_dat_T& page, talk::CSV_INDEX column) {
    using talk::CSV_INDEX;
    using E = talk::Talk_dat_T::Char_dat_T;
    const auto f = [](float v) { return base::float_text(v); };
    switch (column) {
        case CSV_INDEX::NAME: return page.name;
        // A raw line break would split the row in two, so it is stored as "@".
        case CSV_INDEX::TALK_TEXT: return base::replace_all(page.talk_text, "\n", "@");
        case CSV_INDEX::FACE_KND:
            return per_entry(page, [](const E& e) {
                // Slot, cast member, face: "0=2=-1" is slot 0 showing member 2 with face -1.
                return std::to_string(e.obj_index) + "=" + std::to_string(e.char_num) + "=" +
                       std::to_string(e.face_num);
            });
        case CSV_INDEX::TALK_CHAR: return std::to_string(page.talk_char);
        case CSV_INDEX::ACTIVE:
            return per_entry(page, [](const E& e) { return std::to_string(e.obj_index) + "=" + flag(e.Active_flag); });
        case CSV_INDEX::STAND_XY:
            return per_entry(page, [&f](const E& e) {
                // Four parts per slot: slot number, x, y and the move time.
                return std::to_string(e.obj_index) + "=" + f(e.Stand_XY.x) + "=" + f(e.Stand_XY.y) + "=" +
                       f(e.Stand_Move_time);
            });
        case CSV_INDEX::STAND_FLIP:
            return per_entry(page, [](const E& e) { return std::to_string(e.obj_index) + "=" + flag(e.Stand_Flip); });
        case CSV_INDEX::STAND_SCALE:
            return per_entry(page, [&f](const E& e) { return std::to_string(e.obj_index) + "=" + f(e.Stand_Scale); });
        case CSV_INDEX::FACE_XY:
            return per_entry(page, [&f](const E& e) {
                return std::to_string(e.obj_index) + "=" + f(e.Face_XY.x) + "=" + f(e.Face_XY.y);
            });
        case CSV_INDEX::FACE_FLIP:
            return per_entry(page, [](const E& e) { return std::to_string(e.obj_index) + "=" + flag(e.Face_Flip); });
        case CSV_INDEX::FACE_ANIM: {
            // Items of every entry joined across entries: an entry without any adds nothing.
            std::string out;
            for (const auto& e : page.Char_dat)
                for (auto a : e.Anim_knd) {
                    // Testing the text rather than a loop index keeps a leading "@" out when the
                    // first slots have no animations. The slot number is repeated per animation,
                    // so two on slot 1 give two items that both start with "1=".
                    if (!out.empty()) out += "@";
                    out += std::to_string(e.obj_index) + "=" + std::string(base::enum_name(a));
                }
            return out;
        }
        case CSV_INDEX::TALK_SPD: return f(page.text_spd);
        case CSV_INDEX::BGM_FLAG: return std::to_string(page.bgm_num);
    }
    return {};
}

}  // namespace

std::string script_text(const talk::Cast& cast, const std::vector<talk::Talk_dat_T>& pages) {
    std::string out;
    for (auto member : cast) out += std::string(base::enum_name(member)) + ",";
    out += "\n";
    for (const auto& page : pages) {
        // A comma follows every cell, the last one too, so each row ends in a comma. Changing the
        // order of the enum changes the file's columns.
        for (auto column : base::enum_values<talk::CSV_INDEX>()) out += cell(page, column) + ",";
        out += "\n";
    }
    return out + "\n";
}

std::optional<std::string> check_script(const talk::Cast& cast, const std::vector<talk::Talk_dat_T>& pages) {
    // A cast without pages passes the check; a script without a cast does not.
    if (cast.empty()) return "登場人物がいません";
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto& p = pages[i];
        // The page number in the message counts from 0, as the editor's page list does.
        const std::string where = base::cformat("{0}ページ目", i);
        if (base::starts_with(p.name, "//")) return where + "：名前が // で始まっています";
        if (p.name.find(',') != std::string::npos || p.talk_text.find(',') != std::string::npos)
            return where + "：カンマは使えません";
    }
    return std::nullopt;
}

bool write_script(const std::string& path, const talk::Cast& cast, const std::vector<talk::Talk_dat_T>& pages) {
    // Logs the reason and returns false, so that each failing check can leave in one statement.
    auto refuse = [&path](const std::string& why) {
        base::log::errorf("会話データを書き出せません（{}）：{}", why, path);
        return false;
    };
    if (auto why = check_script(cast, pages)) return refuse(*why);
    if (path.empty()) return refuse("保存先がありません");
    const auto folder = base::files::parent(path);
    // An empty parent skips the folder test; a folder that does not exist is refused, not created.
    if (!folder.empty() && !base::files::is_directory(folder)) return refuse("フォルダがありません");
    const auto text = script_text(cast, pages);
    // The copy comes before the write, and a failed copy stops the save while the old file is
    // still untouched. The backup name is the same for each save.
    if (base::files::exists(path) && !base::files::copy(path, path + "_BackUp")) return refuse("控えを作れません");
    if (!base::files::write_atomic(path, text)) return refuse("書き込めません");
    base::log::infof("会話データを描きだしました！:{}", path);
    return true;
}

}  // namespace talk_editor
