// The main file's 73 keys, written in their order; lists of records become flat JSON elements.
#include "base/files.h"
#include "base/text_format.h"
#include "record/json_writer.h"
#include "record/paths.h"
#include "record/save_files.h"

namespace SAVE_DAT_scr {

namespace {

using record::JsonWriter;

std::string date_text(const TimePtr& t) {
    return t ? t->text() : TIME_SAVE_T().text();
}
std::string date_text(const base::DateTime& t) {
    return TIME_SAVE_T(t).text();
}

template <class E>
std::int64_t num(E e) {
    return static_cast<std::int64_t>(e);
}

template <class T, class F>
std::string array(const std::vector<T>& list, F&& each) {
    JsonWriter w;
    w.begin_array();
    for (const auto& e : list) each(w, e);
    w.end_array();
    return w.take();
}

template <class T>
std::string ints(const std::vector<T>& list) {
    return array(list, [](JsonWriter& w, const T& v) { w.value(num(v)); });
}

std::string bools(const std::vector<bool>& list) {
    JsonWriter w;
    w.begin_array();
    for (bool b : list) w.value(b);
    w.end_array();
    return w.take();
}

void gift(JsonWriter& w, const GIFT_T_0_2_50& g) {
    w.begin_object();
    w.member("unit_knd", num(g.unit_knd));
    w.member("server_knd", num(g.server_knd));
    w.member("item_knd", num(g.item_knd));
    w.member("dish_knd", num(g.dish_knd));
    w.member("num", num(g.num));
    w.member("category", num(g.category));
    w.member("knd_name", std::string_view(g.knd_name));
    w.end_object();
}

void post(JsonWriter& w, const PostPtr& p) {
    w.begin_object();
    w.member("name", std::string_view(p->name));
    w.member("text", std::string_view(p->text));
    w.member("index", num(p->index));
    w.member("limit_time", std::string_view(date_text(p->limit_time)));
    w.key("gift_list");
    w.begin_array();
    for (const auto& g : p->gift_list)
        if (g) gift(w, *g);
    w.end_array();
    w.end_object();
}

void unit(JsonWriter& w, const UnitPtr& u) {
    w.begin_object();
    w.member("Base_knd", num(u->Base_knd));
    w.member("App_knd", num(u->App_knd));
    w.member("Status_knd", num(u->Status_knd));
    w.member("custom_name", std::string_view(u->custom_name));
    w.member("get_flag", std::int64_t{u->get_flag ? 1 : 0});
    w.member("LV", num(u->LV()));
    w.member("LV_cap", num(u->LV_cap));
    w.member("EXP", num(u->EXP));
    w.member("nature", num(u->nature));
    w.member("role_knd", num(u->role_knd));
    w.key("ability_knd");
    w.begin_array();
    for (auto a : u->ability_knd) w.value(num(a));
    w.end_array();
    w.key("Spell_dat");
    w.begin_array();
    for (const auto& [frame, s] : u->Spell_dat) {
        if (!s) continue;
        w.begin_object();
        w.member("frame_num", num(frame));
        w.member("spell_knd", num(s->spell_knd));
        w.member("use_flag", std::int64_t{s->use_flag ? 1 : 0});
        w.member("LV", num(s->LV));
        w.member("EXP", num(s->EXP));
        w.end_object();
    }
    w.end_array();
    w.member("TIER", num(u->TIER()));
    w.member("DISC_NUM", num(u->DISC_NUM()));
    w.end_object();
}

void wall(JsonWriter& w, const std::shared_ptr<WALL_SAVE_T_0_2_30>& c) {
    w.begin_object();
    w.member("knd", num(c->knd));
    w.member("furniture_knd", num(c->furniture_knd));
    w.member("deco_knd", num(c->deco_knd));
    w.end_object();
}

void furniture(JsonWriter& w, const std::shared_ptr<FURNITURE_SAVE_T_0_2_30>& c) {
    w.begin_object();
    w.member("deco_knd", num(c->deco_knd));
    w.member("knd", num(c->knd));
    w.member("direction", num(c->direction));
    w.member("status", num(c->status));
    w.member("dish", num(c->dish));
    w.member("grenn_bar_val", c->grenn_bar_val);
    w.member("base_time", std::string_view(date_text(c->base_time)));
    w.end_object();
}

void floor(JsonWriter& w, const std::shared_ptr<FLOOR_SAVE_T>& c) {
    w.begin_object();
    w.member("knd", num(c->knd));
    w.member("direction", num(c->direction));
    w.end_object();
}

void pair(JsonWriter& w, const char* name, const std::array<std::int32_t, 2>& xy) {
    w.key(name);
    w.begin_array();
    w.value(num(xy[0]));
    w.value(num(xy[1]));
    w.end_array();
}

void worker_save(JsonWriter& w, const WorkerSavePtr& c) {
    w.begin_object();
    w.member("knd", num(c->knd));
    pair(w, "grid_XY", c->grid_XY);
    w.member("state", num(c->state));
    pair(w, "target_XY", c->target_XY);
    w.member("direction", num(c->direction));
    w.end_object();
}

void mission(JsonWriter& w, const MissionPtr& m) {
    w.begin_object();
    w.member("cnt", num(m->cnt));
    w.member("complete_flag", std::int64_t{m->complete_flag ? 1 : 0});
    w.member("get_flag", std::int64_t{m->get_flag ? 1 : 0});
    w.member("Limit", std::string_view(date_text(m->Limit)));
    w.end_object();
}

constexpr const char* MISSION_ROWS[] = {
    "mission_clear_flag_EASY",    "mission_clear_flag_NORMAL", "mission_clear_flag_HARD", "mission_clear_flag_UNREAL",
    "mission_clear_flag_EASY_EX", "mission_clear_flag_EXTRA",  "mission_clear_flag_AB_EX"};

void stage(JsonWriter& w, const StagePtr& s) {
    w.begin_object();
    w.key("clear_flag");
    w.begin_array();
    for (bool b : s->clear_flag) w.value(std::int64_t{b ? 1 : 0});
    w.end_array();
    for (int d = 0; d < 7; ++d) {
        w.key(MISSION_ROWS[d]);
        w.begin_array();
        for (bool b : s->mission_clear_flag[static_cast<std::size_t>(d)]) w.value(std::int64_t{b ? 1 : 0});
        w.end_array();
    }
    w.member("talk_skip_flag", std::int64_t{s->talk_skip_flag ? 1 : 0});
    w.end_object();
}

template <class T, class F>
void rows(record::SaveContainer& c, const std::string& prefix, const Grid<T>& g, F&& each) {
    for (std::size_t i = 0; i < g.size(); ++i) c.put_list(prefix + std::to_string(i), array(g[i], each));
}

}  // namespace

std::string versioned_name(const std::string& base_name, std::int32_t version) {
    return base::cformat("{0}_{1:D9}.bin", base_name, version);
}

namespace {

void fill(record::SaveContainer& c, const PLAYER_DAT_0_2_50_T& r) {
    c.clear();
    c.put_list("post_dat", array(r.post_dat, [](JsonWriter& w, const PostPtr& p) {
                   if (p) post(w, p);
               }));
    {
        JsonWriter w;
        w.begin_array();
        for (const auto& [index, limit] : r.post_index) {
            w.begin_object();
            w.member("index", num(index));
            w.member("Limit", std::string_view(date_text(limit)));
            w.end_object();
        }
        w.end_array();
        c.put_list("post_index", w.out());
    }
    {
        JsonWriter w;
        w.begin_array();
        for (const auto& [k, u] : r.Unit_dat)
            if (u) unit(w, u);
        w.end_array();
        c.put_list("Unit_dat", w.out());
    }
    rows(c, "Wall_X_dat_", r.Wall_X_dat, wall);
    rows(c, "Wall_Y_dat_", r.Wall_Y_dat, wall);
    rows(c, "Furniture_dat_", r.Furniture_dat, furniture);
    c.put_int("GAME_version", r.GAME_version);
    c.put_list("New_flag", bools(r.New_flag));
    c.put_list("Screen_Rotaion_flag", bools(r.Screen_Rotaion_flag));
    c.put_int("Battle_Speed", r.Battle_Speed);
    {
        JsonWriter w;
        w.begin_array();
        for (const auto& [k, v] : r.Limit_Item_num) w.value(num(v));
        w.end_array();
        c.put_list("Limit_Item_num", w.out());
    }
    c.put_list("stage_dat", array(r.stage_dat, [](JsonWriter& w, const StagePtr& s) {
                   if (s) stage(w, s);
               }));
    c.put_list("Worker_Cheam_list", array(r.Worker_Cheam_list, [](JsonWriter& w, const WorkerSavePtr& s) {
                   if (s) worker_save(w, s);
               }));
    rows(c, "Floor_dat_", r.Floor_dat, floor);
    c.put_int("Ad_Power", r.Ad_Power);
    c.put_int("Ad_cnt", r.Ad_cnt);
    c.put_list("Ad_Use_cnt", ints(r.Ad_Use_cnt));
    c.put_int("Gacha_Point", r.Gacha_Point);
    c.put_bool("first_flag", r.first_flag);
    c.put_bool("tutorial_cafe_main", r.tutorial_cafe_main);
    c.put_bool("tutorial_cafe_layout", r.tutorial_cafe_layout);
    c.put_float("BGM_val", r.BGM_val);
    c.put_float("SE_val", r.SE_val);
    c.put_bool("Day_change_flag", r.Day_change_flag);
    c.put_bool("Week_change_flag", r.Week_change_flag);
    c.put_bool("Month_change_flag", r.Month_change_flag);
    c.put_text("LastCafe_date", date_text(r.LastCafe_date));
    c.put_text("Next_Day", date_text(r.Next_Day));
    c.put_text("Next_Monday", date_text(r.Next_Monday));
    c.put_text("Next_Month", date_text(r.Next_Month));
    c.put_text("LastLogin_date", date_text(r.LastLogin_date));
    c.put_text("Stamina_update", date_text(r.Stamina_update));
    c.put_text("cafe_name", r.cafe_name);
    c.put_int("cafe_lv", r.cafe_lv);
    c.put_int("cafe_exp", r.cafe_exp);
    c.put_int("stamina_now", r.stamina_now);
    c.put_int("unit_exp", r.unit_exp);
    c.put_int("cafe_money", r.cafe_money);
    c.put_int("battle_money", r.battle_money);
    c.put_int("gem", r.gem);
    c.put_bool("cafe_lvup_flag", r.cafe_lvup_flag);
    c.put_int("plate_now", r.plate_now);
    c.put_int("Popular_now_val", r.Popular_now_val);
    auto missions = [](const std::vector<MissionPtr>& list) {
        return array(list, [](JsonWriter& w, const MissionPtr& m) {
            if (m) mission(w, m);
        });
    };
    c.put_list("Daily_mission_save_dat", missions(r.Daily_mission_save_dat));
    c.put_list("Weekly_mission_save_dat", missions(r.Weekly_mission_save_dat));
    c.put_list("Normal_mission_save_dat", missions(r.Normal_mission_save_dat));
    c.put_list("Item_Normal", ints(r.Item_Normal));
    c.put_list("Item_Spell_Chip", array(r.Item_Spell_Chip, [](JsonWriter& w, const ChipPtr& chip) {
                   w.begin_object();
                   w.key("frame_num");
                   w.begin_array();
                   if (chip)
                       for (auto n : chip->frame_num) w.value(num(n));
                   w.end_array();
                   w.end_object();
               }));
    c.put_list("have_Furniture", ints(r.have_Furniture));
    c.put_list("have_Floor", ints(r.have_Floor));
    c.put_list("have_Wall", ints(r.have_Wall));
    c.put_list("Worker_dat", array(r.Worker_dat, [](JsonWriter& w, const WorkerPtr& s) {
                   if (!s) return;
                   w.begin_object();
                   w.member("custom_name", std::string_view(s->custom_name));
                   w.member("LV", num(s->LV));
                   w.member("LV_cap", num(s->LV_cap));
                   w.member("Have_num", num(s->HAVE_NUM()));
                   w.member("exp", num(s->exp));
                   w.member("Lock_flag", s->Lock_flag);
                   w.member("app_flag", s->app_flag);
                   w.end_object();
               }));
    c.put_list("Dish_dat", array(r.Dish_dat, [](JsonWriter& w, const DishPtr& d) {
                   if (!d) return;
                   w.begin_object();
                   w.member("Have_num", num(d->Have_num));
                   w.member("LV", num(d->LV));
                   w.member("EXP", num(d->EXP));
                   w.end_object();
               }));
    c.put_list("Catering_dat", array(r.Catering_dat, [](JsonWriter& w, const CateringPtr& d) {
                   if (!d) return;
                   w.begin_object();
                   w.member("knd", num(d->knd));
                   w.member("NUM", num(d->NUM));
                   w.member("ORDER", num(d->ORDER));
                   w.end_object();
               }));
    c.put_bool("Catering_priority_Top_flag", r.Catering_priority_Top_flag);
    c.put_int("unit_formation_num", r.unit_formation_num);
    auto formations = [](const std::vector<FormationPtr>& list) {
        return array(list, [](JsonWriter& w, const FormationPtr& f) {
            if (!f) return;
            w.begin_object();
            w.member("name", std::string_view(f->name));
            w.key("Unit_knd");
            w.begin_array();
            for (auto k : f->Unit_knd) w.value(num(k));
            w.end_array();
            w.end_object();
        });
    };
    c.put_list("Unit_Formation_01", formations(r.Unit_Formation_01));
    c.put_list("Unit_Formation_02", formations(r.Unit_Formation_02));
    c.put_list("Unit_Formation_03", formations(r.Unit_Formation_03));
    c.put_list("Unit_Formation_04", formations(r.Unit_Formation_04));
    c.put_list("Unit_Formation_06", formations(r.Unit_Formation_06));
    c.put_list("Unit_Formation_09", formations(r.Unit_Formation_09));
    c.put_int("now_sel_formation_01", r.now_sel_formation_01);
    c.put_int("now_sel_formation_02", r.now_sel_formation_02);
    c.put_int("now_sel_formation_03", r.now_sel_formation_03);
    c.put_int("now_sel_formation_04", r.now_sel_formation_04);
    c.put_int("now_sel_formation_06", r.now_sel_formation_06);
    c.put_int("now_sel_formation_09", r.now_sel_formation_09);
    c.put_bool("Auto_Battle_flag", r.Auto_Battle_flag);
    c.put_bool("BATTLE_flag", r.BATTLE_flag);
    c.put_text("BATTLE_path", r.BATTLE_path);
    c.put_int("BATTLE_diff", num(r.BATTLE_diff));
    {
        JsonWriter w;
        w.begin_array();
        for (const auto& [name, cnt] : r.Stage_chalenge_num) {
            w.begin_object();
            w.member("name", std::string_view(name));
            w.member("cnt", num(cnt));
            w.end_object();
        }
        w.end_array();
        c.put_list("Stage_chalenge_num", w.out());
    }
}

}  // namespace

std::string Encode_SAVE_DAT(const PLAYER_DAT_0_2_50_T& rec) {
    record::SaveContainer c;
    fill(c, rec);
    return c.encode();
}

void Output_SAVE_DAT(const PLAYER_DAT_0_2_50_T& rec, const std::string& file_name) {
    record::SaveContainer c;
    fill(c, rec);
    c.save(record::save_path(file_name));
}

}  // namespace SAVE_DAT_scr
