// The talk editor's edits of a script as plain functions over the cast and the pages, apart from the screen: pages
// added and deleted, the cast taken from the drop-down lists, and the numbers typed into its fields.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "story/talk/talk_script.h"

namespace talk_editor {

using Pages = std::vector<talk::Talk_dat_T>;

// A page for a script without pages: one entry per cast member, entry i on slot i showing member i.
talk::Talk_dat_T default_page(std::size_t cast_size);
// A copy of page `now` inserted after it (`next_flag`) or before it; without pages, a default page. The copy has an
// empty text, face -1 (keep the earlier face), no animations, every slot inactive and music -1. Returns the new
// current page: the added one.
int add_page(Pages& pages, std::size_t cast_size, int now, bool next_flag);
// Removes page `now` (nothing without pages); a script left without pages gets a default page. Returns the new
// current page: one back, not below 0.
int delete_page(Pages& pages, std::size_t cast_size, int now);

// The cast chosen by the drop-down lists, in screen order; `None` and the count member `Num` are left out.
talk::Cast cast_from_choices(const std::vector<CHAR_DATA_talk::TALK_CHAR_KND>& choices);
// Gives every page exactly one entry per cast member: missing entries are added on their own slot, surplus ones
// removed from the end, and an entry that shows a member beyond the cast shows the member of its own slot.
void fit_pages_to_cast(Pages& pages, std::size_t cast_size);

// What the text and name fields store: the text without commas (a cell cannot hold one).
std::string without_commas(std::string_view text);

// Whole-text numbers: blanks around and a sign allowed; no fraction for integers; no overflow, "nan", "inf" or hex.
std::optional<int> parse_int(std::string_view text);
std::optional<float> parse_float(std::string_view text);

}  // namespace talk_editor
