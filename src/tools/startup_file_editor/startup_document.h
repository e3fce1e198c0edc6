// The start-up file editor's document: header values, notices and posts with their gifts, as loaded from and written
// to "INI_State.txt". The screen holds one of these and only shows it; every rule lives here.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "record/record_parts.h"

namespace startup_editor {

// A notice; titles and texts hold real line breaks.
struct NoticeRow {
    std::string Title;
    std::string text;
};

// A timed post. `post_dat.name` keeps an "@" as read; `Title` and `text` are its display copies.
struct PostRow {
    SAVE_DAT_scr::PostPtr post_dat = std::make_shared<SAVE_DAT_scr::POST_BOX_T_0_2_50>();
    base::DateTime Until_time;
    std::string Limit_day = "07:00:00:00";
    std::int32_t index = 0;
    std::string Title;
    std::string text;
};

struct StartupDocument {
    bool Maint_flag = false;
    std::string Maint_text;
    bool Server_flag = false;
    std::string GAME_ver = "0";
    std::vector<NoticeRow> notices;
    std::vector<PostRow> posts;
};

// Reads a start-up file. A malformed row is logged with its text and left out.
StartupDocument load_document(std::string_view text);

// Why the game could not read the document back as it stands (a comma in a text, a bad version or span, two open
// posts with one index); nothing when it can. `now` decides which posts are still open.
std::optional<std::string> check_document(const StartupDocument& doc, base::DateTime now);
// The whole file text, ending in an empty line.
std::string write_text(const StartupDocument& doc);
// Checks, backs up the file at `path` to `path` + "_BackUp", then writes it. On any failure the reason is logged, the
// file and its backup stay as they were and false is returned.
bool write_file(const StartupDocument& doc, const std::string& path, base::DateTime now);
// "Output_dat/INI_State.txt" in the resource folder.
std::string output_path();

// a * 1000000 + b * 1000 + c of an app version "a.b.c"; nothing (logged) for fewer than three whole numbers.
std::optional<std::int32_t> version_number(std::string_view app_version);

// Notice list operations; positions out of range change nothing.
void add_notice(StartupDocument& doc);
bool move_up(std::vector<NoticeRow>& rows, int num);
bool move_down(std::vector<NoticeRow>& rows, int num);
bool move_up(std::vector<PostRow>& rows, int num);
bool move_down(std::vector<PostRow>& rows, int num);
bool remove_at(std::vector<NoticeRow>& rows, int num);
bool remove_at(std::vector<PostRow>& rows, int num);

// A new post at the top: today's index numbers count up from D * 100 to the first one that no post holds.
void add_post(StartupDocument& doc, base::DateTime now);

// The five inputs of the post window.
struct PostInputs {
    std::string title;
    std::string body;
    std::string until;  // "yyyy/MM/dd HH:mm:ss"
    std::string span;
    std::string index;
};
PostInputs post_inputs(const PostRow& row);
// Takes the inputs over in order; stops at a bad until date or index (logged, false), keeping what came before.
bool confirm_post(PostRow& row, const PostInputs& in);

// One line of the gift editor: a category, a kind value of that category's enumeration and the typed count.
struct GiftLine {
    SAVE_DAT_scr::GIFT_CATEGORY category = SAVE_DAT_scr::GIFT_CATEGORY::None;
    std::int64_t kind = 0;
    std::string count = "1";
};
// Whether a category has a kind list, and its options (member names in value order with their values).
bool has_kind_list(SAVE_DAT_scr::GIFT_CATEGORY category);
std::vector<std::pair<std::string, std::int64_t>> kind_options(SAVE_DAT_scr::GIFT_CATEGORY category);
std::vector<GiftLine> gift_lines(const PostRow& row);
// The post's new gift list built aside from the lines; nothing (logged) at the first bad count, the post untouched.
std::optional<std::vector<std::shared_ptr<SAVE_DAT_scr::GIFT_T_0_2_50>>> build_gifts(
    const std::vector<GiftLine>& lines);

}  // namespace startup_editor
