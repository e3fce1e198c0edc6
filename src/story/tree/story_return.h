// Raised by the battle result's next-stage button: the next story select opens the chapter of the stage just fought
// instead of the front page. Lives here so that the battle can raise it without knowing the story-select screens.
#pragma once

namespace story_links {
inline bool Battle_Return_flag = false;
}
