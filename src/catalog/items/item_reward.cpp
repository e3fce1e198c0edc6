/*
 * Grants one reward by turning its record into a single call on a hook that the player record
 * supplies. The hooks sit in one shared set, which has to be filled before the first grant; an
 * empty hook is logged and skipped.
 */
#include "catalog/items/item_reward.h"

#include "base/log.h"

namespace ITEM_DATA {

namespace {

// A grant that reaches an unwired record is lost, so say so loudly.
template <class F, class... A>
void call(const F& hook, const char* name, A... args) {
    if (!hook) {
        base::log::errorf("報酬の付与先がありません：{0}", name);
        return;
    }
    hook(args...);
}

}  // namespace

PlayerRewardHooks& player_reward_hooks() {
    // Built on the first call, so start-up code in another source file can fill it whatever the
    // initialisation order.
    static PlayerRewardHooks hooks;
    return hooks;
}

void ITEM_DAT_T::Get_Item() const {
    const auto& hooks = player_reward_hooks();
    if (Item_knd != ITEM_KND::None) {
        call(hooks.Add_ITEM_NORMAL, "Add_ITEM_NORMAL", Item_knd, Num);
    } else if (Spell_knd != Spell_State::SPELL_KND::None) {
        call(hooks.add_ITEM_SPELL_CHIP, "add_ITEM_SPELL_CHIP", Spell_knd, Slot_num, Num);
    } else if (Unit_knd != CHAR_DATA_battle::UNIT_KND::None) {
        if (DISC_flag)
            call(hooks.Add_DISC, "Add_DISC", Unit_knd, Num);
        else
            call(hooks.Add_Unit, "Add_Unit", Unit_knd, Num);
    } else {
        base::log::error("item_datにアイテム種類が設定されていません");
    }
}

}  // namespace ITEM_DATA
