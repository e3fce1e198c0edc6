// The talk editor's writer: a cast and its pages as a talk CSV that the dialogue player reads back unchanged.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "story/talk/talk_script.h"

namespace talk_editor {

// The whole file text: the cast line, one line per page, and an empty last line.
std::string script_text(const talk::Cast& cast, const std::vector<talk::Talk_dat_T>& pages);
// Why the text would not read back as written (no cast, a speaker label starting with "//", a comma in a label or
// text); nothing when it would.
std::optional<std::string> check_script(const talk::Cast& cast, const std::vector<talk::Talk_dat_T>& pages);
// Checks, copies an existing file to `path` + "_BackUp", then writes. On a failure the reason is logged, the file
// and its backup stay as they were, and false is returned.
bool write_script(const std::string& path, const talk::Cast& cast, const std::vector<talk::Talk_dat_T>& pages);

}  // namespace talk_editor
