/*
 * Turns the text of the server's start-up file into the INI_ globals and hands its posts to the
 * player. INI_BAAS starts the fetch, and the answer goes through On_INI_Answer to Load_Ini_BAAS,
 * which reads it row by row. Once Finish_BAAS_flag is set, start_file_allows_play can judge the
 * result, and Input_INI_post_dat moves the posts into the player's box. Cell readers report bad
 * input by throwing, and the row loop catches this, so one bad row does not cost the others.
 */
#include "record/startup_file.h"

#include <charconv>
#include <stdexcept>

#include "base/log.h"
#include "base/strings.h"
#include "base/text_format.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "record/backend_port.h"
#include "record/game_clock.h"
#include "record/store.h"

namespace GAME_DATA {

namespace {

// The number must fill the whole text: "12x", " 12" and an empty cell all throw. The label in the
// message tells which cell was wrong.
std::int32_t whole(std::string_view text, const char* what) {
    std::int32_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || p != text.data() + text.size())
        throw std::invalid_argument(std::string(what) + ": " + std::string(text));
    return v;
}

const std::string& cell(const std::vector<std::string>& cells, std::size_t i) {
    if (i >= cells.size()) throw std::invalid_argument("cell missing: " + std::to_string(i));
    return cells[i];
}

base::DateTime until_time(const std::vector<std::string>& cells) {
    const auto& text = cell(cells, static_cast<std::size_t>(POST_CSV::UNTIL_TIME));
    auto t = base::DateTime::parse_exact(text, "yyyy/MM/dd-HH:mm:ss");
    if (!t) throw std::invalid_argument("bad until time: " + text);
    return *t;
}

// Expects exactly three parts, which the caller has checked. The count is read before the kind is
// looked at, so a bad count throws even for a kind that would be skipped.
SAVE_DAT_scr::GiftPtr gift(const std::vector<std::string>& parts) {
    using SAVE_DAT_scr::GIFT_T_0_2_50;
    const std::string& kind = parts[0];
    const std::string& key = parts[1];
    const std::int32_t count = whole(parts[2], "gift count");
    if (kind == "ITEM") return std::make_shared<GIFT_T_0_2_50>(ITEM_DATA::ITEM_KND_toString(key), count);
    if (kind == "DISH") return std::make_shared<GIFT_T_0_2_50>(DISH_DATA::DISH_KND_toString(key), count);
    if (kind == "WORKER") return std::make_shared<GIFT_T_0_2_50>(CHAR_DATA_cafe::WORKER_KND_toString(key), count);
    if (kind == "UNIT") {
        const auto unit = CHAR_DATA_battle::UNIT_KND_toString(key);
        // The parser also accepts numbers; a kind without a master record would fail whenever it is listed.
        if (!base::enum_contains<CHAR_DATA_battle::UNIT_KND>(static_cast<std::int64_t>(unit)) ||
            (unit == CHAR_DATA_battle::UNIT_KND::None && base::trim(key) != "None" && base::trim(key) != "0"))
            throw std::invalid_argument("unknown unit: " + key);
        return std::make_shared<GIFT_T_0_2_50>(unit, count);
    }
    return nullptr;  // other kinds are skipped
}

}  // namespace

SAVE_DAT_scr::PostPtr Change_Post_dat(const std::vector<std::string>& cells) {
    auto post = std::make_shared<SAVE_DAT_scr::POST_BOX_T_0_2_50>();
    post->name = cell(cells, static_cast<std::size_t>(POST_CSV::NAME));
    post->text = base::at_to_newline(cell(cells, static_cast<std::size_t>(POST_CSV::MAIN_TEXT)));
    const auto& span_text = cell(cells, static_cast<std::size_t>(POST_CSV::LIMIT_TIME));
    auto span = base::TimeSpan::parse(span_text);
    if (!span || span->ticks() < 0) throw std::invalid_argument("bad limit: " + span_text);
    // The limit is a span counted from the moment the row is read, unlike the fixed until time,
    // which ends the offer of the post itself.
    post->limit_time = SAVE_DAT_scr::make_time(SERVER_TIME() + *span);
    post->index = whole(cell(cells, static_cast<std::size_t>(POST_CSV::INDEX)), "post index");
    const auto& gifts = cell(cells, static_cast<std::size_t>(POST_CSV::ITEM));
    auto pieces = base::split_copy(gifts, '@');
    // An empty first piece means a post without gifts. Empty pieces further on, such as after a
    // trailing '@', are passed over below.
    if (pieces.empty() || pieces[0].empty()) return post;
    for (const auto& piece : pieces) {
        if (piece.empty()) continue;
        auto parts = base::split_copy(piece, '=');
        if (parts.size() != 3) throw std::invalid_argument("bad gift: " + piece);
        if (auto g = gift(parts)) post->gift_list.push_back(g);
    }
    return post;
}

// Notices and posts are replaced on each load, while the maintenance flag, its text and the
// version keep their earlier values when the file has no valid row for them.
void Load_Ini_BAAS(std::string_view text) {
    INI_Notice_dat.clear();
    INI_Post_dat.clear();
    INI_Post_Until_dat.clear();
    // A UTF-8 byte order mark would otherwise stick to the first row's name and keep it from
    // matching.
    if (base::starts_with(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
    int line_no = 0;
    for (auto line : base::split_lines(text)) {
        // Counted before blank lines and comments are skipped, so the logged number matches the
        // file.
        ++line_no;
        if (line.empty() || base::starts_with(line, "//")) continue;
        const auto cells = base::split_copy(line, ',');
        try {
            const std::string& row = cells.at(0);
            if (row == "Maint_flag") {
                const auto v = base::to_lower_ascii(cell(cells, 1));
                if (v == "true")
                    INI_Maint_flag = true;
                else if (v == "false")
                    INI_Maint_flag = false;  // maintenance that ended lets START through again
                else
                    throw std::invalid_argument("bad Maint_flag: " + cells[1]);
            } else if (row == "Maint_text") {
                INI_Maint_text = base::at_to_newline(cell(cells, 1));
            } else if (row == "Notice") {
                INI_Notice_dat.push_back({cell(cells, 1), base::at_to_newline(cell(cells, 2))});
            } else if (row == "Post") {
                const auto until = until_time(cells);
                // Expired posts are left out before their other cells are read, so an old row
                // causes no warning about its gifts.
                if (!(SERVER_TIME() < until)) continue;
                auto post = Change_Post_dat(cells);
                // The first post with an index wins; a later one is logged and skipped.
                if (INI_Post_Until_dat.contains(post->index))
                    throw std::invalid_argument("repeated post index " + std::to_string(post->index));
                INI_Post_dat.push_back(post);
                INI_Post_Until_dat.insert_or_assign(post->index, until);
            } else if (row == "GAME_ver") {
                INI_GAME_ver = whole(cell(cells, 1), "GAME_ver");
            }
        } catch (const std::exception& e) {
            base::log::warningf("INI_State.txt {}行目を読み飛ばしました: {}", line_no, e.what());
        }
    }
}

// A null pointer stands for a failed fetch; the lists from an earlier load then stay as they were.
void On_INI_Answer(const std::string* bytes) {
    if (!bytes) {
        Success_INI_Maint_flag = false;
    } else {
        try {
            Load_Ini_BAAS(*bytes);
            Success_INI_Maint_flag = true;
        } catch (const std::exception& e) {
            base::log::warningf("INI_State.txt：失敗 {}", e.what());
            Success_INI_Maint_flag = false;
        }
    }
    // Set last, so whoever waits for it finds the success flag already settled.
    Finish_BAAS_flag = true;
}

void INI_BAAS() {
    // Cleared before the request, so an answer that arrives during the call is not overwritten.
    Finish_BAAS_flag = false;
    record::backend().fetch_file("INI_State.txt", [](record::Answer<std::string> a) {
        if (a.ok()) {
            base::log::info("INI_State.txt：成功");
            On_INI_Answer(&*a.value);
        } else {
            base::log::warningf("INI_State.txt：失敗 {}", a.error.message);
            On_INI_Answer(nullptr);
        }
    });
}

bool start_file_allows_play() {
    // Checked first, because without a successful read the maintenance flag may be left from an
    // earlier load.
    if (!Success_INI_Maint_flag) {
        base::log::warning("サーバー初期データ取得：失敗");
        return false;
    }
    if (INI_Maint_flag) {
        base::log::warning("メンテナンス中です");
        return false;
    }
    return true;
}

// Gives each start-up post once. Indexes already received are filtered out, the rest go to the
// front of the box, and their indexes are then noted, so a second call with the same file adds
// nothing.
void Input_INI_post_dat() {
    auto& received = SAVE_DAT_scr::out_POST_INDEX();
    std::erase_if(INI_Post_dat, [&](const SAVE_DAT_scr::PostPtr& p) { return received.contains(p->index); });
    auto& box = SAVE_DAT_scr::out_POST_BOX_DAT();
    box.insert(box.begin(), INI_Post_dat.begin(), INI_Post_dat.end());
    for (const auto& [index, until] : INI_Post_Until_dat)
        if (!received.contains(index)) received.insert_or_assign(index, until);
    const auto now = SERVER_TIME();
    std::vector<std::int32_t> gone;
    // An index is forgotten once its until time has passed. The loader refuses the row from that
    // very moment on, so the post cannot come back.
    for (const auto& [index, until] : received)
        if (until < now) gone.push_back(index);
    // Erased in a second pass, since removing entries during the loop above would disturb its
    // iteration.
    for (auto index : gone) received.erase(index);
}

}  // namespace GAME_DATA
