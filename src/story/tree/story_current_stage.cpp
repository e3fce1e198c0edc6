// The current node's stage record, read throughout the battle.
#include <stdexcept>

#include "base/log.h"
#include "catalog/stages/stage_catalog.h"
#include "story/tree/story_tree.h"

namespace STORY_DAT {

std::shared_ptr<const STAGE_DAT::STAGE_DAT_T> Out_Now_STAGE() {
    // An unset path throws here, unlike an unknown one below; without this check the lookup would
    // dereference an empty optional, which is undefined behaviour in C++.
    if (!Story_now_path) throw std::out_of_range("story node: no current path");
    auto it = Story_tree().find(*Story_now_path);
    if (it == Story_tree().end()) {
        base::log::errorf("Error:Story_now_path={0}", *Story_now_path);
        return nullptr;
    }
    return STAGE_DAT::Out_Stage_dat(it->second->stage_knd);
}

}  // namespace STORY_DAT
