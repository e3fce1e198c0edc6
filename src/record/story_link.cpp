/*
 * Keeps one StoryLink per process, its functions empty until start-up assigns them.
 */
#include "record/story_link.h"

namespace record {

StoryLink& story_link() {
    static StoryLink link;
    return link;
}

}  // namespace record
