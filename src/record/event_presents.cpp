// The event record's preparation and its dated rules: the April 2022 presents and the April drop bonus.
#include "record/game_clock.h"
#include "record/store_life.h"

namespace SAVE_DAT_scr {

namespace {

// Creates the record on first use, so callers need no null check.
EVENT_SAVE_DAT_T& event() {
    if (!EVENT_SAVE_DAT) EVENT_SAVE_DAT = std::make_shared<EVENT_SAVE_DAT_T>();
    return *EVENT_SAVE_DAT;
}

// One clock reading serves both tests, so month and year belong to the same moment.
bool april_2022() {
    const auto now = GAME_DATA::SERVER_TIME();
    return now.month() == 4 && now.year() == 2022;
}

void present(const char* name, const char* text, std::initializer_list<std::pair<ITEM_DATA::ITEM_KND, int>> gifts) {
    auto post = std::make_shared<POST_BOX_T_0_2_50>();
    post->index = -1;
    post->name = name;
    post->text = text;
    // The limit counts from the moment of posting: given on 20 April, it falls on 27 April.
    post->limit_time = make_time(GAME_DATA::SERVER_TIME().add_days(7));
    for (const auto& [k, n] : gifts) post->gift_list.push_back(std::make_shared<GIFT_T_0_2_50>(k, n));
    out_POST_BOX_DAT().push_back(post);
}

// Gives the present only while its mark is false. The mark is set after the post is in the box, so
// an exception before that leaves the present still due; outside April 2022 not even the mark is
// created.
void once(EVENT_KND key, const char* name, const char* text,
          std::initializer_list<std::pair<ITEM_DATA::ITEM_KND, int>> gifts) {
    if (!april_2022()) return;
    auto& marks = event().bool_list;
    if (!marks.contains(key)) marks.insert_or_assign(key, false);
    if (marks.at(key)) return;
    present(name, text, gifts);
    marks.insert_or_assign(key, true);
}

}  // namespace

void Ini_Event_dat() {
    auto& e = event();
    // A newer version clears the counters but keeps the bool marks, so presents already given stay
    // given; the counter needed is put back at 0 below.
    if (e.Event_ver < Now_Event_ver) {
        e.int_list.clear();
        e.Event_ver = Now_Event_ver;
    }
    if (!e.bool_list.contains(EVENT_KND::XMAS_PRESENT)) e.bool_list.insert_or_assign(EVENT_KND::XMAS_PRESENT, false);
    if (!e.bool_list.contains(EVENT_KND::XMAS_FIX_01)) e.bool_list.insert_or_assign(EVENT_KND::XMAS_FIX_01, false);
    if (!e.int_list.contains(EVENT_KND::OSHOUGATSU_2022)) e.int_list.insert_or_assign(EVENT_KND::OSHOUGATSU_2022, 0);
}

void calc_EVENT_PRESENT() {
    using I = ITEM_DATA::ITEM_KND;
    // Separate keys, so one player can receive both presents.
    once(EVENT_KND::APRIL_FOOL_2022, "四月馬鹿", "四月馬鹿も今日で８日目ですね\n今年は長いわねー\nお詫び",
         {{I::STAMINU_50, 20},
          {I::GEM_STONE, 3000},
          {I::SU_RANK_01_ALL, 100},
          {I::SU_RANK_02_ALL, 100},
          {I::SU_RANK_03_ALL, 100}});
    once(EVENT_KND::APRIL_FOOL_2022_FIX, "不具合のお詫び",
         "レイくんがおバカだったりした不具合の\nおーわーびー\nゆるして", {{I::GEM_STONE, 500}});
}

void calc_EVENT_LOGIN() {}

}  // namespace SAVE_DAT_scr
