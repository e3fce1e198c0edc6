/*
 * Turns the start-up file's CSV text into an editable document and back, and holds the edits made
 * in between. load_document reads row by row; the list, post and gift functions change the
 * document; write_file runs check_document, then write_text, then makes the backup and writes.
 * write_text does no quoting, so line breaks travel as "@" and a text with a comma is refused
 * beforehand. Gifts take their own path: gift_lines makes editable lines from a post, and
 * build_gifts makes a new list that the caller puts into the post.
 */
#include "tools/startup_file_editor/startup_document.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <stdexcept>

#include "base/enum.h"
#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "base/text_format.h"
#include "catalog/items/dish_kinds.h"
#include "catalog/items/item_kinds.h"
#include "catalog/units/unit_kinds.h"
#include "catalog/units/worker_kinds.h"
#include "record/common/csv.h"
#include "record/common/text_resource.h"
#include "record/startup_file.h"

namespace startup_editor {

using SAVE_DAT_scr::GIFT_CATEGORY;
using SAVE_DAT_scr::GIFT_T_0_2_50;

namespace {

// Files join date and time with a dash, input fields with a space: 2024/01/31-00:00:00 against
// 2024/01/31 00:00:00. Each place must parse and format with its own pattern.
constexpr const char* FILE_PATTERN = "yyyy/MM/dd-HH:mm:ss";
constexpr const char* INPUT_PATTERN = "yyyy/MM/dd HH:mm:ss";

// Gives a whole 32-bit number or nothing. Outer blanks and one leading plus are dropped, since
// from_chars takes no plus. The end pointer must reach the end of the text, so "12a" gives
// nothing, as do an empty text and a value beyond 32 bits.
std::optional<std::int32_t> whole(std::string_view text) {
    text = base::trim(text);
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    std::int32_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<bool> boolean(std::string_view text) {
    const auto v = base::to_lower_ascii(std::string(text));
    if (v == "true") return true;
    if (v == "false") return false;
    return std::nullopt;
}

// Throws for a short row; load_document catches that and drops just the one row.
const std::string& cell(const std::vector<std::string>& cells, std::size_t i) {
    if (i >= cells.size()) throw std::invalid_argument("too few cells");
    return cells[i];
}

std::string to_at(std::string_view text) {
    return base::replace_all(std::string(text), "\n", "@");
}

// "dd:hh:mm:ss" exactly as the game's reader takes it.
bool span_ok(std::string_view text) {
    const auto parts = base::split_copy(text, ':');
    if (parts.size() != 4) return false;
    const int limits[4] = {1 << 30, 24, 60, 60};
    for (std::size_t i = 0; i < 4; ++i) {
        // Each part needs at least two digits: "07:00:00:00" passes, "7:00:00:00" does not, and
        // "07:24:00:00" fails because hours must stay below 24. The digit test comes before
        // whole(), which would also take signs and blanks.
        const auto& p = parts[i];
        if (p.size() < 2 || !std::all_of(p.begin(), p.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
        auto v = whole(p);
        if (!v || *v >= limits[i]) return false;
    }
    return true;
}

template <class Row>
bool swap_rows(std::vector<Row>& rows, int a, int b) {
    // The bounds are tested while still signed; the -1 from moving the first row up would become a
    // huge index after the cast.
    if (a < 0 || b < 0 || a >= static_cast<int>(rows.size()) || b >= static_cast<int>(rows.size())) return false;
    std::swap(rows.at(static_cast<std::size_t>(a)), rows.at(static_cast<std::size_t>(b)));
    return true;
}

template <class Row>
bool erase_row(std::vector<Row>& rows, int num) {
    if (num < 0 || num >= static_cast<int>(rows.size())) return false;
    rows.erase(rows.begin() + num);
    return true;
}

// The POST_CSV values serve as cell numbers, with "Post" itself in cell 0. A missing cell, bad
// date or bad index throws before the row is returned, so the document never gets a half-read
// post.
PostRow post_from_cells(const std::vector<std::string>& cells) {
    using GAME_DATA::POST_CSV;
    PostRow row;
    row.post_dat = GAME_DATA::Change_Post_dat(cells);
    row.Title = base::at_to_newline(cell(cells, static_cast<std::size_t>(POST_CSV::NAME)));
    row.text = base::at_to_newline(cell(cells, static_cast<std::size_t>(POST_CSV::MAIN_TEXT)));
    const auto& until = cell(cells, static_cast<std::size_t>(POST_CSV::UNTIL_TIME));
    auto t = base::DateTime::parse_exact(until, FILE_PATTERN);
    if (!t) throw std::invalid_argument("bad until date");
    row.Until_time = *t;
    row.Limit_day = cell(cells, static_cast<std::size_t>(POST_CSV::LIMIT_TIME));
    auto index = whole(cell(cells, static_cast<std::size_t>(POST_CSV::INDEX)));
    if (!index) throw std::invalid_argument("bad index");
    row.index = *index;
    return row;
}

}  // namespace

// Starts from the defaults, so a missing header row keeps its default, and of repeated header rows
// the last one wins. Rows of an unknown kind are passed over without a log entry.
StartupDocument load_document(std::string_view text) {
    StartupDocument doc;
    for (const auto& cells : My_Library::my_CSV::Parse_CSV(text)) {
        try {
            const std::string& kind = cell(cells, 0);
            if (kind == "Maint_flag") {
                auto v = boolean(cell(cells, 1));
                if (!v) throw std::invalid_argument("bad boolean");
                doc.Maint_flag = *v;
            } else if (kind == "Maint_text") {
                doc.Maint_text = base::at_to_newline(cell(cells, 1));
            } else if (kind == "Server_flag") {
                auto v = boolean(cell(cells, 1));
                if (!v) throw std::invalid_argument("bad boolean");
                doc.Server_flag = *v;
            } else if (kind == "GAME_ver") {
                doc.GAME_ver = cell(cells, 1);
            } else if (kind == "Notice") {
                doc.notices.push_back({base::at_to_newline(cell(cells, 1)), base::at_to_newline(cell(cells, 2))});
            } else if (kind == "Post") {
                doc.posts.push_back(post_from_cells(cells));
            }
        } catch (const std::exception& e) {
            std::string line;
            for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cells[i];
            base::log::warningf("起動ファイルの行を読み飛ばしました（{}）：{}", e.what(), line);
        }
    }
    return doc;
}

// Stops at the first problem, going through header, notices and posts in turn. Row numbers in the
// messages count from 0.
std::optional<std::string> check_document(const StartupDocument& doc, base::DateTime now) {
    auto comma = [](std::string_view t) { return t.find(',') != std::string_view::npos; };
    if (comma(doc.Maint_text)) return "Maint_text: カンマは使えません";
    if (!whole(doc.GAME_ver) || base::trim(doc.GAME_ver) != doc.GAME_ver)
        return "GAME_ver: 整数ではありません：" + doc.GAME_ver;
    for (std::size_t i = 0; i < doc.notices.size(); ++i) {
        const auto& n = doc.notices[i];
        if (comma(n.Title) || comma(n.text))
            return base::cformat("Notice {0}（{1}）: カンマは使えません", i, to_at(n.Title));
    }
    std::set<std::int32_t> open;
    for (std::size_t i = 0; i < doc.posts.size(); ++i) {
        const auto& p = doc.posts[i];
        const std::string where = base::cformat("Post {0}（{1}）", i, p.post_dat->name);
        if (comma(p.post_dat->name) || comma(p.post_dat->text)) return where + ": カンマは使えません";
        // In the gift cell "=" parts the fields of a gift and "@" parts the gifts, so a name
        // holding either would be cut in the wrong place on reading.
        for (const auto& g : p.post_dat->gift_list)
            if (comma(g->knd_name) || g->knd_name.find('=') != std::string::npos ||
                g->knd_name.find('@') != std::string::npos)
                return where + ": 贈り物の名前が不正です：" + g->knd_name;
        if (!span_ok(p.Limit_day)) return where + ": 期間は dd:hh:mm:ss で書きます：" + p.Limit_day;
        // Just open posts enter the set, as the && skips the insert for a closed one. Two posts
        // with index 50001 pass if one has run out; if both are open, the second insert finds the
        // number taken. A post whose until time equals `now` counts as closed.
        if (now < p.Until_time && !open.insert(p.index).second)
            return where + ": 同じ番号の郵便物があります：" + std::to_string(p.index);
    }
    return std::nullopt;
}

std::string write_text(const StartupDocument& doc) {
    std::string out;
    out += "Maint_flag,";
    out += doc.Maint_flag ? "True" : "False";
    out += "\nMaint_text," + to_at(doc.Maint_text);
    out += "\nServer_flag,";
    out += doc.Server_flag ? "True" : "False";
    out += "\nGAME_ver," + doc.GAME_ver + "\n";
    for (const auto& n : doc.notices) out += "Notice," + to_at(n.Title) + "," + to_at(n.text) + "\n";
    for (const auto& p : doc.posts) {
        out += "Post";
        // Reading uses a member's value as its cell number, so this order must put each member
        // into that same cell. A member without a case still gets its comma, which keeps the later
        // cells in place.
        for (auto member : base::enum_values<GAME_DATA::POST_CSV>()) {
            out += ",";
            switch (member) {
                case GAME_DATA::POST_CSV::NAME: out += to_at(p.post_dat->name); break;
                case GAME_DATA::POST_CSV::MAIN_TEXT: out += to_at(p.post_dat->text); break;
                case GAME_DATA::POST_CSV::UNTIL_TIME: out += p.Until_time.format(FILE_PATTERN); break;
                case GAME_DATA::POST_CSV::LIMIT_TIME: out += p.Limit_day; break;
                case GAME_DATA::POST_CSV::INDEX: out += std::to_string(p.index); break;
                // Two gifts come out as category=name=count@category=name=count; no gifts leave
                // the cell empty.
                case GAME_DATA::POST_CSV::ITEM:
                    for (std::size_t i = 0; i < p.post_dat->gift_list.size(); ++i) {
                        const auto& g = *p.post_dat->gift_list[i];
                        if (i) out += "@";
                        out +=
                            std::string(base::enum_name(g.category)) + "=" + g.knd_name + "=" + std::to_string(g.num);
                    }
                    break;
            }
        }
        out += "\n";
    }
    return out + "\n";
}

// The tests that change nothing on disk come first, so a refused document or a missing folder is
// reported before the old file or its backup is touched.
bool write_file(const StartupDocument& doc, const std::string& path, base::DateTime now) {
    if (auto why = check_document(doc, now)) {
        base::log::errorf("初期データを書き出せません：{}", *why);
        return false;
    }
    if (path.empty()) {
        base::log::error("初期データを書き出せません：保存先がありません");
        return false;
    }
    const auto folder = base::files::parent(path);
    if (!folder.empty() && !base::files::is_directory(folder)) {
        base::log::errorf("初期データを書き出せません：フォルダがありません：{}", folder);
        return false;
    }
    const auto text = write_text(doc);
    // On a first save there is nothing to copy. If the copy fails, the write is given up, since
    // the old content would have no backup.
    if (base::files::exists(path) && !base::files::copy(path, path + "_BackUp")) {
        base::log::errorf("初期データを書き出せません：控えを作れません：{}_BackUp", path);
        return false;
    }
    if (!base::files::write_atomic(path, text)) {
        base::log::errorf("初期データを書き出せません：{}", path);
        return false;
    }
    base::log::info("初期データを描きだしました！");
    return true;
}

std::string output_path() {
    return base::files::join(My_Library::resource_folder(), "Output_dat/INI_State.txt");
}

std::optional<std::int32_t> version_number(std::string_view app_version) {
    const auto parts = base::split_copy(app_version, '.');
    if (parts.size() >= 3) {
        auto a = whole(parts[0]), b = whole(parts[1]), c = whole(parts[2]);
        if (a && b && c) {
            // 32-bit arithmetic as the game compares it; wraps like the game's own sum.
            const auto v = static_cast<std::uint32_t>(*a) * 1000000u + static_cast<std::uint32_t>(*b) * 1000u +
                           static_cast<std::uint32_t>(*c);
            // The unsigned sum wraps without undefined behaviour: "2148.0.0" makes 2148000000,
            // which becomes -2146967296 here.
            return static_cast<std::int32_t>(v);
        }
    }
    base::log::warningf("アプリの版が a.b.c の形ではありません：{}", app_version);
    return std::nullopt;
}

void add_notice(StartupDocument& doc) {
    doc.notices.insert(doc.notices.begin(), {"新規お知らせ", "お知らせの内容です"});
}

// For row 0 the pair is -1 and 0, which swap_rows refuses, so the top row stays; move_down is
// stopped the same way at the last row.
bool move_up(std::vector<NoticeRow>& rows, int num) {
    return swap_rows(rows, num - 1, num);
}
bool move_down(std::vector<NoticeRow>& rows, int num) {
    return swap_rows(rows, num, num + 1);
}
bool move_up(std::vector<PostRow>& rows, int num) {
    return swap_rows(rows, num - 1, num);
}
bool move_down(std::vector<PostRow>& rows, int num) {
    return swap_rows(rows, num, num + 1);
}
bool remove_at(std::vector<NoticeRow>& rows, int num) {
    return erase_row(rows, num);
}
bool remove_at(std::vector<PostRow>& rows, int num) {
    return erase_row(rows, num);
}

void add_post(StartupDocument& doc, base::DateTime now) {
    // A default PostRow makes its own post object, so this post shares nothing with the others.
    // Copying a PostRow would copy just the pointer, and edits through the copy would change the
    // same post.
    PostRow row;
    row.Title = "新規郵便物";
    row.post_dat->name = "新規郵便物";
    row.post_dat->text = "新規の郵便物の本文です";
    row.text = row.post_dat->text;
    // The time of day is dropped, so a post added on 2024/01/01 at 15:00 runs until 2024/01/31
    // 00:00:00.
    const auto today = *base::DateTime::from_civil(now.year(), now.month(), now.day());
    row.Until_time = today.add_days(30);
    row.Limit_day = "07:00:00:00";
    const std::int32_t d = now.date_number();
    std::set<std::int32_t> taken;
    std::int32_t n = 0;
    for (const auto& p : doc.posts) {
        taken.insert(p.index);
        if (p.index / 100 == d) ++n;
    }
    // With d = 500 and posts 50000 and 50002, n is 2, the first try 50002 is taken and 50003 is
    // used; the gap at 50001 is not filled. The set holds the numbers of all posts, whatever their
    // day, so the loop passes over each one in use.
    std::int32_t index = d * 100 + n;
    while (taken.contains(index)) ++index;
    row.index = index;
    doc.posts.insert(doc.posts.begin(), std::move(row));
}

PostInputs post_inputs(const PostRow& row) {
    return {row.post_dat->name, row.post_dat->text, row.Until_time.format(INPUT_PATTERN), row.Limit_day,
            std::to_string(row.index)};
}

bool confirm_post(PostRow& row, const PostInputs& in) {
    row.Title = in.title;
    row.post_dat->name = in.title;
    row.text = in.body;
    row.post_dat->text = in.body;
    auto until = base::DateTime::parse_exact(in.until, INPUT_PATTERN);
    if (!until) {
        base::log::errorf("期限の日時が読めません：{}", in.until);
        return false;
    }
    row.Until_time = *until;
    // Any text is taken as a span here; check_document judges it at saving.
    row.Limit_day = in.span;
    auto index = whole(in.index);
    if (!index) {
        base::log::errorf("番号が読めません：{}", in.index);
        return false;
    }
    row.index = *index;
    return true;
}

// Must agree with the cases of kind_options and build_gifts when a category is added.
bool has_kind_list(GIFT_CATEGORY category) {
    return category == GIFT_CATEGORY::ITEM || category == GIFT_CATEGORY::DISH || category == GIFT_CATEGORY::WORKER ||
           category == GIFT_CATEGORY::UNIT;
}

namespace {
// Keeps each value beside its name, because a position in the list need not equal the enumerator's
// value.
template <class E>
std::vector<std::pair<std::string, std::int64_t>> options_of() {
    std::vector<std::pair<std::string, std::int64_t>> out;
    for (auto v : base::enum_values<E>())
        out.emplace_back(std::string(base::enum_name(v)), static_cast<std::int64_t>(v));
    return out;
}
}  // namespace

std::vector<std::pair<std::string, std::int64_t>> kind_options(GIFT_CATEGORY category) {
    switch (category) {
        case GIFT_CATEGORY::ITEM: return options_of<ITEM_DATA::ITEM_KND>();
        case GIFT_CATEGORY::DISH: return options_of<DISH_DATA::DISH_KND>();
        case GIFT_CATEGORY::WORKER: return options_of<CHAR_DATA_cafe::WORKER_KND>();
        case GIFT_CATEGORY::UNIT: return options_of<CHAR_DATA_battle::UNIT_KND>();
        default: return {};
    }
}

std::vector<GiftLine> gift_lines(const PostRow& row) {
    std::vector<GiftLine> lines;
    for (const auto& g : row.post_dat->gift_list) {
        GiftLine line;
        line.count = std::to_string(g->num);
        // The tests run in turn and a later hit overwrites an earlier one, so with several kinds
        // set the precedence is unit, worker, dish, item. With none set the line keeps category
        // None and kind 0, which build_gifts skips.
        if (g->item_knd != ITEM_DATA::ITEM_KND::None) {
            line.category = GIFT_CATEGORY::ITEM;
            line.kind = static_cast<std::int64_t>(g->item_knd);
        }
        if (g->dish_knd != DISH_DATA::DISH_KND::None) {
            line.category = GIFT_CATEGORY::DISH;
            line.kind = static_cast<std::int64_t>(g->dish_knd);
        }
        if (g->server_knd != CHAR_DATA_cafe::WORKER_KND::None) {
            line.category = GIFT_CATEGORY::WORKER;
            line.kind = static_cast<std::int64_t>(g->server_knd);
        }
        if (g->unit_knd != CHAR_DATA_battle::UNIT_KND::None) {
            line.category = GIFT_CATEGORY::UNIT;
            line.kind = static_cast<std::int64_t>(g->unit_knd);
        }
        lines.push_back(line);
    }
    return lines;
}

std::optional<std::vector<std::shared_ptr<GIFT_T_0_2_50>>> build_gifts(const std::vector<GiftLine>& lines) {
    std::vector<std::shared_ptr<GIFT_T_0_2_50>> gifts;
    for (const auto& line : lines) {
        // Skipped before the count is read, so an unfinished line with a bad count does not stop
        // the rest.
        if (!has_kind_list(line.category) || line.kind == 0) continue;
        auto count = whole(line.count);
        if (!count) {
            base::log::errorf("贈り物の数が読めません：{}", line.count);
            return std::nullopt;
        }
        switch (line.category) {
            case GIFT_CATEGORY::ITEM:
                gifts.push_back(std::make_shared<GIFT_T_0_2_50>(static_cast<ITEM_DATA::ITEM_KND>(line.kind), *count));
                break;
            case GIFT_CATEGORY::DISH:
                gifts.push_back(std::make_shared<GIFT_T_0_2_50>(static_cast<DISH_DATA::DISH_KND>(line.kind), *count));
                break;
            case GIFT_CATEGORY::WORKER:
                gifts.push_back(
                    std::make_shared<GIFT_T_0_2_50>(static_cast<CHAR_DATA_cafe::WORKER_KND>(line.kind), *count));
                break;
            // has_kind_list let four categories through, so this is UNIT. A category added there
            // needs its own case here, or its kind would be cast to a unit.
            default:
                gifts.push_back(
                    std::make_shared<GIFT_T_0_2_50>(static_cast<CHAR_DATA_battle::UNIT_KND>(line.kind), *count));
                break;
        }
    }
    // The list may be empty, which clears the post's gifts when taken over; a failure is nullopt
    // instead.
    return gifts;
}

}  // namespace startup_editor
