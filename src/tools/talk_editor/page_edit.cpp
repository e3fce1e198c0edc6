/*
 * Edits the page list and the per-slot entries inside the pages as plain data, without touching a
 * screen object. The caller hands in its own page vector, changed in place, with the size of its
 * cast; adding or deleting returns an index to store as the current page. When the cast changes,
 * the new cast is built first and the pages are then fitted to its size. The number parsers answer
 * with an empty optional, so the caller decides whether to keep the old value or use a default.
 */
#include "tools/talk_editor/page_edit.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/strings.h"

namespace talk_editor {

using CHAR_DATA_talk::TALK_CHAR_KND;

talk::Talk_dat_T default_page(std::size_t cast_size) {
    talk::Talk_dat_T page;
    for (std::size_t i = 0; i < cast_size; ++i)
        page.Char_dat.push_back({.obj_index = static_cast<int>(i), .char_num = static_cast<int>(i)});
    return page;
}

int add_page(Pages& pages, std::size_t cast_size, int now, bool next_flag) {
    if (pages.empty()) {
        pages.push_back(default_page(cast_size));
        return 0;
    }
    // A stale index is pulled into range: with 3 pages, `now` = 7 copies page 2. The empty case
    // has to return first, because std::clamp needs an upper bound not below the lower one.
    const auto current = static_cast<std::size_t>(std::clamp(now, 0, static_cast<int>(pages.size()) - 1));
    auto page = pages.at(current).Clone();
    page.talk_text.clear();
    page.bgm_num = -1;
    for (auto& e : page.Char_dat) {
        e.face_num = -1;
        e.Anim_knd.clear();
        e.Active_flag = false;
    }
    // Inserting before shifts the source page back by one. From page 2, the new page is 3 with
    // `next_flag` and 2 without it.
    const auto at = next_flag ? current + 1 : current;
    pages.insert(pages.begin() + static_cast<std::ptrdiff_t>(at), std::move(page));
    return static_cast<int>(at);
}

int delete_page(Pages& pages, std::size_t cast_size, int now) {
    if (pages.empty()) return 0;
    const int current = std::clamp(now, 0, static_cast<int>(pages.size()) - 1);
    pages.erase(pages.begin() + current);
    if (pages.empty()) pages.push_back(default_page(cast_size));
    return std::max(current - 1, 0);
}

talk::Cast cast_from_choices(const std::vector<TALK_CHAR_KND>& choices) {
    talk::Cast cast;
    for (auto c : choices)
        if (c != TALK_CHAR_KND::None && c != TALK_CHAR_KND::Num) cast.push_back(c);
    return cast;
}

void fit_pages_to_cast(Pages& pages, std::size_t cast_size) {
    for (auto& page : pages) {
        while (page.Char_dat.size() < cast_size) {
            const int i = static_cast<int>(page.Char_dat.size());
            page.Char_dat.push_back({.obj_index = i, .char_num = i});
        }
        // Short pages were filled above, so this can only cut a longer one.
        page.Char_dat.resize(cast_size);
        for (std::size_t i = 0; i < page.Char_dat.size(); ++i) {
            auto& e = page.Char_dat[i];
            if (e.char_num < 0 || static_cast<std::size_t>(e.char_num) >= cast_size) e.char_num = static_cast<int>(i);
        }
    }
}

std::string without_commas(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ',') out += c;
    return out;
}

namespace {

// The text of a number without blanks and without a leading "+" (which from_chars does not take).
std::string_view number_text(std::string_view text) {
    auto t = base::trim(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    return t;
}

}  // namespace

std::optional<int> parse_int(std::string_view text) {
    const auto t = number_text(text);
    int v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "12a" or "1.5".
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

std::optional<float> parse_float(std::string_view text) {
    const auto t = number_text(text);
    float v = 0.0f;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    // from_chars accepts "nan" and "inf" as floats; isfinite turns them away.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace talk_editor
