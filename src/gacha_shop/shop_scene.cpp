/*
 * Runs the shop screens: it builds goods frames and tabs from a shop list, lets the player select
 * a frame, and sells its goods through the purchase window. Taps mostly write shared state (the
 * selected number, the tab filters, the refresh flags), and Shop_Scene::update redraws what was
 * flagged and clears the flag. A purchase goes from Click_Buy_button to the window's SetUp, then
 * to Buy, and ends in Reset_Calc, which drops the selection and asks for fresh figures. The gem
 * goods screen reuses the frames as a plain price list.
 */
#include "gacha_shop/shop_scene.h"

#include <cmath>
#include <numbers>

#include "base/log.h"
#include "base/text_format.h"
#include "catalog/items/item_catalog.h"
#include "engine/scene/time.h"
#include "engine/widgets/button.h"
#include "record/game_clock.h"
#include "record/store.h"
#include "shell/asset_lists.h"
#include "shell/bgm_control.h"
#include "shell/se_control.h"
#include "ui/refs.h"
#include "ui/theme.h"

namespace Shop_main {
namespace {

using ITEM_DATA::ITEM_CATEGORY;
using Color = engine::render::Color;

using ui::set_text;
using ui::show;

// An overload for text parts, which are switched through the object that carries them. A part that
// was not found is passed over.
void show(const engine::Ref<engine::Text>& t, bool on) {
    if (auto* p = t.get()) p->object().set_active(on);
}

// Frame tints by working role, as (red, green, blue) with the frames' common alpha.
constexpr float tint_alpha = 200.0f / 255.0f;
constexpr Color tint(float r, float g, float b) {
    return Color{r, g, b, tint_alpha};
}

// Furniture without one of these five roles gives no colour, and Set_Category then leaves the
// frame's border as it is.
std::optional<Color> Furniture_tint(ITEM_DATA::GIMMICK_KND g) {
    using G = ITEM_DATA::GIMMICK_KND;
    switch (g) {
        case G::KITCHEN: return tint(0.0f, 1.0f, 0.0f);
        case G::CATERING: return tint(0.0f, 174.0f / 255.0f, 239.0f / 255.0f);
        case G::TABLE: return tint(1.0f, 0.0f, 0.0f);
        case G::CHAIR: return tint(0.0f, 0.0f, 1.0f);
        case G::SINK: return tint(1.0f, 0.0f, 1.0f);
        default: return std::nullopt;
    }
}

}  // namespace

ITEM_DATA::ITEM_KND Currency_item(COST_KND knd) {
    switch (knd) {
        case COST_KND::CAFE_MONEY: return ITEM_DATA::ITEM_KND::CAFE_MONEY;
        case COST_KND::BATTLE_MONEY: return ITEM_DATA::ITEM_KND::BATTLE_MONEY;
        case COST_KND::GEM: return ITEM_DATA::ITEM_KND::GEM_STONE;
        case COST_KND::AD_POWER: return ITEM_DATA::ITEM_KND::AD_POWER;
    }
    return ITEM_DATA::ITEM_KND::None;
}

std::string Next_reset_text(const base::DateTime& now, const base::DateTime& next_monday) {
    // "dd.hh:mm:ss", no sign: a time already passed reads as zero.
    auto left = next_monday - now;
    if (left.ticks() < 0) left = base::TimeSpan{};
    // The days are divided out of the whole span, and the other three fields are the rest within a
    // day. For 183845 seconds that is 2 days, 3 hours, 4 minutes and 5 seconds, shown as
    // "02.03:04:05".
    const auto days = static_cast<std::int64_t>(left.total_seconds()) / 86400;
    return base::cformat("{0:D2}.{1:D2}:{2:D2}:{3:D2}", days, left.hours(), left.minutes(), left.seconds());
}

// A selection of -1 makes selected() return null. The two flags have no effect until the next
// Shop_Scene::update, which then redraws the wallets, the info panel and the frames.
void Reset_Calc() {
    Sel_Item_num = -1;
    Refresh_flag_ItemFrame = true;
    Refresh_Now_money = true;
}

// ---- Goods frame ----

void Shop_ItemFrame::Find_parts() {
    auto& o = object();
    // The type of the field decides what is stored: the object itself for an engine::Object field,
    // else the component of that type on it. A missing part leaves an empty reference, which is
    // why users test get() before they write.
    auto find = [&o]<class T>(engine::Ref<T>& field, std::string_view name) {
        auto* part = o.find_descendant(name);
        if constexpr (std::is_same_v<T, engine::Object>)
            field = engine::Ref<engine::Object>(part);
        else
            field = engine::Ref<T>(part ? part->get<T>() : nullptr);
    };
    find(item_img, "item_img");
    find(Name_text, "item_name");
    find(Price_img, "Price_img");
    find(Price_text, "Price_text");
    find(Limit_num_text, "Limit_num_text");
    find(Seal_img, "Seal_img");
    find(Seal_text, "Seal_text");
    find(Sel_img, "Sel_img");
    auto* frame = o.find_descendant("Frame_img");
    Frame_img = engine::Ref<ui::PanelSkin>(frame ? frame->get<ui::PanelSkin>() : nullptr);
    if (auto* b = o.get<engine::Button>()) {
        // Clearing first keeps the button at one handler, so a tap cannot run Click_Frame twice if
        // this is called again or the clone brought a listener with it.
        b->remove_all_listeners();
        b->add_listener([this] { Click_Frame(); });
    }
}

// Expects the goods kinds to be set already, because Set_Category derives the category from them
// and Set_Img_and_Name switches on that category. The currency has to be stored before the last
// two calls: one picks the price picture by it, the other reads its wallet.
void Shop_ItemFrame::Set_Goods(COST_KND cost_knd, std::int32_t cost, ITEM_DATA::LIMIT_ITEM_KND limit) {
    Limit_item_knd = limit;
    Set_Category();
    Cost_knd = cost_knd;
    Cost = cost;
    set_text(Price_text, base::cformat("{0:#,0}", Cost));
    // With category None the name, picture and price icon stay as they are. Gem goods take this
    // path, and Gem_Shop::SetUp_Shop fills those parts in itself.
    if (Item_category != ITEM_CATEGORY::None) Set_Img_and_Name();
    Reflesh();
}

void Shop_ItemFrame::SetUp(ITEM_DATA::ITEM_KND item, ITEM_DATA::FURNITURE_KND furniture, ITEM_DATA::FLOOR_KND floor,
                           ITEM_DATA::WALL_KND wall, COST_KND cost_knd, std::int32_t cost,
                           ITEM_DATA::LIMIT_ITEM_KND limit) {
    Cost_knd = COST_KND::CAFE_MONEY;
    Cost = 0;
    Item_knd = item;
    Furniture_knd = furniture;
    Floor_knd = floor;
    Wall_knd = wall;
    Set_Goods(cost_knd, cost, limit);
}

void Shop_ItemFrame::SetUp(Gem_Shop::GEM_GOODS_KND gem, COST_KND cost_knd, std::int32_t cost,
                           ITEM_DATA::LIMIT_ITEM_KND limit) {
    Cost_knd = COST_KND::CAFE_MONEY;
    Cost = 0;
    Gem_knd = gem;
    // With the four kinds at None the frame counts as selling nothing, so Check_buy refuses it
    // even though it carries a price.
    Item_knd = ITEM_DATA::ITEM_KND::None;
    Furniture_knd = ITEM_DATA::FURNITURE_KND::None;
    Floor_knd = ITEM_DATA::FLOOR_KND::None;
    Wall_knd = ITEM_DATA::WALL_KND::None;
    Set_Goods(cost_knd, cost, limit);
}

void Shop_ItemFrame::Set_Category() {
    // Stays empty for furniture without a tinted role and for a frame without goods; the border is
    // then not touched.
    std::optional<Color> c;
    if (Item_knd != ITEM_DATA::ITEM_KND::None) {
        auto rec = ITEM_DATA::Out_Item_knd_dat(Item_knd);
        Item_category = rec ? rec->category : ITEM_CATEGORY::None;
        c = tint(1.0f, 1.0f, 1.0f);
    } else if (Furniture_knd != ITEM_DATA::FURNITURE_KND::None) {
        Item_category = ITEM_CATEGORY::FURNITURE;
        if (auto rec = ITEM_DATA::Out_Furniture_knd_dat(Furniture_knd)) c = Furniture_tint(rec->gimmick_knd);
    } else if (Floor_knd != ITEM_DATA::FLOOR_KND::None) {
        Item_category = ITEM_CATEGORY::FLOOR;
        c = tint(1.0f, 1.0f, 1.0f);
    } else if (Wall_knd != ITEM_DATA::WALL_KND::None) {
        Item_category = ITEM_CATEGORY::WALL;
        c = tint(1.0f, 1.0f, 1.0f);
    } else {
        Item_category = ITEM_CATEGORY::None;
    }
    // The rule's tints drawn in the palette's accents, so that the edge reads on the list's panel.
    if (auto* f = Frame_img.get(); f && c) f->border_colour = theme::edge_on_panel(*c);
}

void Shop_ItemFrame::Set_Img_and_Name() {
    std::shared_ptr<const ITEM_DATA::ITEM_knd_dat_T> rec;
    engine::PictureRef img;
    switch (Item_category) {
        case ITEM_CATEGORY::FURNITURE:
            rec = ITEM_DATA::Out_Furniture_knd_dat(Furniture_knd);
            img = Load_Asset::Get_Furniture_img(Furniture_knd, 0, 0);
            break;
        case ITEM_CATEGORY::FLOOR:
            rec = ITEM_DATA::Out_Floor_knd_dat(Floor_knd);
            img = Load_Asset::Get_Floor_img(Floor_knd, 0);
            break;
        case ITEM_CATEGORY::WALL:
            rec = ITEM_DATA::Out_Wall_knd_dat(Wall_knd);
            img = Load_Asset::Get_Wall_img(Wall_knd);
            break;
        // Neither a record nor a picture is looked up here, so the steps below hide the picture
        // and keep the name.
        case ITEM_CATEGORY::None:
        case ITEM_CATEGORY::Num: break;
        default:
            rec = ITEM_DATA::Out_Item_knd_dat(Item_knd);
            img = Load_Asset::Get_Item_img(Item_knd);
            break;
    }
    if (auto* i = item_img.get()) {
        // Visibility is worked out before the picture is moved into the part, since img can no
        // longer be relied on after the move.
        i->visible = img != nullptr;
        i->picture = std::move(img);
    }
    if (rec) {
        set_text(Name_text, rec->name);
        Info_text = rec->info_text;
    }
    Set_Price_img(Load_Asset::Get_Item_img(Currency_item(Cost_knd)));
}

// An empty picture hides the icon. The gem goods screen calls this directly, because Set_Goods
// sets no icon for a frame of category None.
void Shop_ItemFrame::Set_Price_img(engine::PictureRef img) {
    if (auto* i = Price_img.get()) {
        i->visible = img != nullptr;
        i->picture = std::move(img);
    }
}

void Shop_ItemFrame::Reflesh() {
    // Now_Cost is the balance of the wallet this frame is paid from, not a price. The scene
    // compares it with Cost to colour the price and to offer the buy button, and it is only as
    // fresh as the last call of this method.
    Now_Cost = Wallet(Cost_knd);
    const auto* rule = ITEM_DATA::Out_Limit_Item_dat(Limit_item_knd);
    const auto left = Limit_remaining(*this);
    // A count is shown when there is a rule, its limit is above zero and a remainder is known: 3
    // pieces left out of 5 read "残り:3/5".
    const bool limited = rule && rule->limit_num > 0 && left;
    set_text(Limit_num_text, limited ? base::cformat("残り:{0}/{1}", *left, rule->limit_num) : "");
    // Without a count the price stands alone, in the middle of its column.
    if (auto* t = Limit_num_text.get()) t->object().set_active(limited);
}

// The on or off state of Seal_img is also the record of whether the frame is sealed; Out_Seal_flag
// reads it back, so hiding the seal for looks alone would release the goods in the info panel.
void Shop_ItemFrame::Set_Seal_img(bool flag, std::string moji) {
    show(Seal_img, flag);
    set_text(Seal_text, std::move(moji));
}

// Asks for the seal's own switch. A frame without a seal part counts as not sealed.
bool Shop_ItemFrame::Out_Seal_flag() const {
    const auto* s = Seal_img.get();
    return s && s->active_self();
}

void Shop_ItemFrame::Reset_calc() {
    Item_knd = ITEM_DATA::ITEM_KND::None;
    Furniture_knd = ITEM_DATA::FURNITURE_KND::None;
    Floor_knd = ITEM_DATA::FLOOR_KND::None;
    Wall_knd = ITEM_DATA::WALL_KND::None;
    Cost_knd = COST_KND::CAFE_MONEY;
    Cost = 0;
}

void Shop_ItemFrame::Click_Frame() {
    SE_control::Start_SE(SE_control::SE_KND::SELECT_03);
    // The gem goods are a price list: a tap on one selects nothing of the shop list behind it.
    if (gem_goods) return;
    // NUM must equal the frame's place in Shop_Scene's list, since selected() uses this number as
    // the index.
    Sel_Item_num = NUM;
    Refresh_flag_ItemFrame = true;
}

// ---- Tabs ----

void Shop_ItemTab::Click_Tab() {
    using G = ITEM_DATA::GIMMICK_KND;
    using F = ITEM_DATA::FURNITURE_CATEGORY;
    SE_control::Start_SE(SE_control::SE_KND::BUTTON_01);
    // The filters are shared with Sort_Item_Category, which shows the full list when the three are
    // empty. They are cleared first so that the previous tab's filter does not stay in force
    // beside the new one.
    Sort_knd.clear();
    Sort_gimick.clear();
    Sort_F_category.clear();
    if (Shop_knd == SHOP_KND::INTERIOR) {
        switch (static_cast<INTERIOR_TAB>(NUM)) {
            case INTERIOR_TAB::FURNITURE: Sort_knd.push_back(ITEM_CATEGORY::FURNITURE); break;
            case INTERIOR_TAB::TABLE: Sort_gimick.push_back(G::TABLE); break;
            case INTERIOR_TAB::CHAIR: Sort_gimick.push_back(G::CHAIR); break;
            case INTERIOR_TAB::KITCHIN: Sort_gimick.push_back(G::KITCHEN); break;
            case INTERIOR_TAB::SINK: Sort_gimick.push_back(G::SINK); break;
            case INTERIOR_TAB::CATERING: Sort_gimick.push_back(G::CATERING); break;
            case INTERIOR_TAB::FLOOR: Sort_knd.push_back(ITEM_CATEGORY::FLOOR); break;
            // Two filters are filled because a match in either is enough: wallpaper comes in by
            // its category, and wall furniture, which has the category FURNITURE, by its furniture
            // category.
            case INTERIOR_TAB::WALL:
                Sort_knd.push_back(ITEM_CATEGORY::WALL);
                Sort_F_category.push_back(F::WALL_FURNITURE);
                break;
            case INTERIOR_TAB::DECORATION:
                Sort_F_category.push_back(F::ETC);
                Sort_F_category.push_back(F::DECORATION);
                break;
            case INTERIOR_TAB::ETC: Sort_knd.push_back(ITEM_CATEGORY::SPECIAL); break;
            case INTERIOR_TAB::Num: break;
        }
        // The filtering itself waits for Shop_Scene::update, which also highlights the tab whose
        // number equals Sort_NUM.
        Refresh_Sort = true;
        Sort_NUM = NUM;
    } else if (Shop_knd == SHOP_KND::NORMAL && NUM == 0) {
        Refresh_Sort = true;
        Sort_NUM = 0;
    }
}

void Shop_ItemTab::Sel_calc(bool flag) {
    if (auto* f = Frame.get()) f->look = flag ? theme::valued : theme::quiet;
}

// ---- Purchase window ----

void Shop_Buy_window::SetUp(Shop_ItemFrame& frame) {
    // The reference has to be set before the two calls, as both read the frame through it.
    // Reset_calc comes first because Set_Text ends by writing Now_Price, which Reset_calc takes
    // over.
    Item_frame_dat = engine::Ref<Shop_ItemFrame>(&frame);
    Reset_calc();
    Set_Text();
}

void Shop_Buy_window::Reset_calc() {
    Buy_num = 0;
    auto* f = Item_frame_dat.get();
    // A copy of the balance the frame last read. The window shows its "before → after" line from
    // this copy, while the limits are worked out from the player's record by Step_count and Buy.
    Now_Price = f ? f->Now_Cost : 0;
    // The frame's price icon already shows the right currency, so it is reused for both the cost
    // and the cash line; without a frame both are emptied.
    const auto icon = f && f->Price_img ? f->Price_img->picture : nullptr;
    for (auto* i : {Cost_img.get(), Now_Cost_img.get()})
        if (i) i->picture = icon;
}

void Shop_Buy_window::Set_Text() {
    Buy_num = 0;
    auto* f = Item_frame_dat.get();
    if (!f) return;
    auto name_and_img = [this](const std::shared_ptr<const ITEM_DATA::ITEM_knd_dat_T>& rec, engine::PictureRef img) {
        if (rec) set_text(Item_name_text, rec->name);
        if (auto* i = Item_img.get()) i->picture = std::move(img);
    };
    // Every item is bought as an item, whatever its catalogue category, until the list is built again.
    if (f->Item_knd != ITEM_DATA::ITEM_KND::None) {
        name_and_img(ITEM_DATA::Out_Item_knd_dat(f->Item_knd), Load_Asset::Get_Item_img(f->Item_knd));
        f->Item_category = ITEM_CATEGORY::ITEM;
    } else if (f->Furniture_knd != ITEM_DATA::FURNITURE_KND::None) {
        name_and_img(ITEM_DATA::Out_Furniture_knd_dat(f->Furniture_knd),
                     Load_Asset::Get_Furniture_img(f->Furniture_knd, 0, 0));
        f->Item_category = ITEM_CATEGORY::FURNITURE;
    } else if (f->Floor_knd != ITEM_DATA::FLOOR_KND::None) {
        name_and_img(ITEM_DATA::Out_Floor_knd_dat(f->Floor_knd), Load_Asset::Get_Floor_img(f->Floor_knd, 0));
        f->Item_category = ITEM_CATEGORY::FLOOR;
    } else if (f->Wall_knd != ITEM_DATA::WALL_KND::None) {
        name_and_img(ITEM_DATA::Out_Wall_knd_dat(f->Wall_knd), Load_Asset::Get_Wall_img(f->Wall_knd));
        f->Item_category = ITEM_CATEGORY::WALL;
    }
    // The member Have_num hides the function of the same name, hence the full name for the call.
    if (f->sells_something()) Have_num = Shop_main::Have_num(*f);
    Write_Text();
}

void Shop_Buy_window::Write_Text() {
    // The product is taken in 64 bits, as price times count can exceed 32. With price 300, count
    // 3, 5 pieces held and a balance of 1000, the lines read "3", "5→8", "900" and "1,000→100".
    const std::int64_t cost = Item_frame_dat ? std::int64_t{Item_frame_dat->Cost} * Buy_num : 0;
    set_text(buy_num_text, base::cformat("{0}", Buy_num));
    set_text(have_num_text, base::cformat("{0}→{1}", Have_num, Have_num + Buy_num));
    set_text(cost_text, base::cformat("{0:#,0}", cost));
    set_text(have_cash_text, base::cformat("{0:#,0}→{1:#,0}", Now_Price, Now_Price - cost));
}

void Shop_Buy_window::update() {
    // Several steps of the count between two updates lead to one rewrite of the texts.
    if (!Refresh_text_flag) return;
    Write_Text();
    Refresh_text_flag = false;
}

void Shop_Buy_window::Click_AddSub_Button(int val) {
    const auto* f = Item_frame_dat.get();
    if (!f) return;
    // Step_count keeps the result between 0 and what can be bought, so a step at either end
    // returns the old count and the sound below stays silent.
    const int n = Step_count(*f, Buy_num, val);
    if (n != Buy_num) SE_control::Start_SE(val >= 1 ? SE_control::SE_KND::BUTTON_03 : SE_control::SE_KND::BUTTON_02);
    Buy_num = n;
    Refresh_text_flag = true;
}

void Shop_Buy_window::Click_Buy_Button() {
    const auto* f = Item_frame_dat.get();
    // Buy checks the purchase again and returns false without changing anything if it is refused;
    // the window then stays open with its count.
    if (!f || Buy_num < 1 || !Buy(*f, Buy_num)) return;
    Refresh_Now_money = true;
    Refresh_flag_ItemFrame = true;
    SE_control::Start_SE(SE_control::SE_KND::SHOP_BUY);
    End_calc();
}

void Shop_Buy_window::Click_Cancel_Button() {
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
    End_calc();
}

void Shop_Buy_window::End_calc() {
    // This is the shared Reset_Calc of the namespace, not the window's own Reset_calc, which
    // differs by one capital letter. It drops the selection, so buying and cancelling both return
    // to a list with nothing selected.
    Shop_main::Reset_Calc();
    Buy_num = 0;
    object().set_active(false);
}

// ---- The scene ----

void Shop_Scene::start() {
    BGM_control::Start_BGM(BGM_control::BGM_KND::MENU_ETC);
    // Opened is the state before a shop was entered. Refresh_wallets neither shows nor hides the
    // cost frame in it, so the frame is hidden here by hand.
    Shop_Step = SHOP_STEP::Opened;
    show(Front_Screen, true);
    show(Shop_Screen, false);
    show(Gem_Shop_Screen, false);
    if (auto* w = Buy_Window.get()) w->object().set_active(false);
    // Raises the refresh flags, so the first update fills in the wallet texts.
    Reset_Calc();
    show(Return_button, false);
    show(Now_Cost_frame, false);
    SAVE_DAT_scr::set_New_Flag(SAVE_DAT_scr::NEW_FLAG::SHOP, false);
}

// The selected number is shared and can outlive the list it was taken from, so both ends are
// checked. Callers must expect null for no selection and for a frame that is gone.
Shop_ItemFrame* Shop_Scene::selected() const {
    if (Sel_Item_num < 0 || Sel_Item_num >= static_cast<int>(Item_frame_list.size())) return nullptr;
    return Item_frame_list[static_cast<std::size_t>(Sel_Item_num)].get();
}

void Shop_Scene::Enter_Shop(SHOP_STEP step, SHOP_KND knd) {
    // The step must be set before the next wallet refresh, which chooses the currency to show from
    // it.
    Shop_Step = step;
    SetUp_Shop(knd);
    Sort_knd.clear();
    Sort_gimick.clear();
    Sort_F_category.clear();
    Refresh_Sort = true;
    // Comes after the rebuild because a number selected in the previous shop would now point at an
    // unrelated frame.
    Reset_Calc();
    SE_control::Start_SE(SE_control::SE_KND::SHOP_IN);
    show(Return_button, true);
    show(Now_Cost_frame, true);
    // Each shop but the interior shop sells limited goods, and shows its own countdown to their weekly change.
    show(Next_Time_NORMAL_text, knd == SHOP_KND::NORMAL);
    show(Next_Time_GEM_text, knd == SHOP_KND::GEM);
    show(Next_Time_AD_text, knd == SHOP_KND::AD);
    if (auto* c = Next_Time_caption.get()) c->set_active(knd != SHOP_KND::INTERIOR);
}

void Shop_Scene::SetUp_Shop(SHOP_KND knd) {
    show(Front_Screen, false);
    show(Shop_Screen, true);
    // Shared with the tabs: Click_Tab reads it to decide which filters a tab number stands for.
    Shop_knd = knd;
    // The old objects are destroyed before the lists are cleared, since these references are what
    // finds them; clearing first would leave the old tabs and frames on the screen.
    for (auto& t : Tab_list)
        if (t) t->object().destroy();
    Tab_list.clear();
    for (auto& f : Item_frame_list)
        if (f) f->object().destroy();
    Item_frame_list.clear();
    if (!base::enum_contains<SHOP_KND>(base::enum_int(knd))) {
        base::log::error("無効なショップ種類です");
        return;
    }
    auto* content = Shop_Content.get();
    const auto* tmpl = Item_frame_obj.get();
    const auto list = Load_Shop_list(knd);
    // A list that could not be read leaves the shop empty, and says so where a selection would show.
    const bool empty = !list || list->rows.empty();
    set_text(Select_hint, empty ? "商品がありません" : "商品を選んでください");
    // Leaves before the tabs are made, so a shop without goods has no tabs either.
    if (empty || !content || !tmpl) return;
    for (const auto& r : list->rows) {
        auto& o = tmpl->clone(*content);
        o.set_active(true);
        auto* f = o.get<Shop_ItemFrame>();
        Item_frame_list.emplace_back(f);
        // The frame is already in the list, so size minus one is its own index, as selected()
        // needs.
        f->NUM = static_cast<int>(Item_frame_list.size()) - 1;
        o.name = "Item_frame_" + std::to_string(f->NUM);
        // Must come before SetUp, which writes the name, price and pictures into the parts found
        // here.
        f->Find_parts();
        // A row of no category, or of spell chips, sells nothing and keeps the template's empty frame.
        if (r.Item_category != ITEM_CATEGORY::None && r.Item_category != ITEM_CATEGORY::SPELL_CHIP)
            f->SetUp(r.Item_knd, r.Furniture_knd, r.Floor_knd, r.Wall_knd, r.Cost_knd, r.Cost, r.Limit_item_knd);
        else
            f->Item_category = ITEM_CATEGORY::None;
        // The size already includes this frame, so the first lands at 25 - 100 = -75 and the
        // second at -175, the same places Sort_Item_Category gives when nothing is filtered out.
        o.position = {0.0f, 25.0f - 100.0f * static_cast<float>(Item_frame_list.size()), 0.0f};
        // SetUp does not touch the level, and the seal that depends on it is worked out later, in
        // Reflesh_ItemFrame.
        f->LV = r.LV;
    }
    // One row of 100 per frame plus 100 of margin: three goods give 400.
    content->size.y = 100.0f * static_cast<float>(Item_frame_list.size()) + 100.0f;
    if (auto* v = Shop_Scroll_View.get()) v->vertical_position(1.0f);
    Refresh_Now_money = true;

    std::vector<std::string> labels;
    // The ten interior tabs follow the order of the enum, so a tab's index can be cast back to
    // INTERIOR_TAB in Click_Tab. Num is the count of the tabs and gets no label.
    if (knd == SHOP_KND::INTERIOR)
        for (auto t : base::enum_values<INTERIOR_TAB>())
            if (t != INTERIOR_TAB::Num) labels.push_back(INTERIOR_TAB_Name(t));
    if (knd == SHOP_KND::NORMAL || knd == SHOP_KND::GEM) labels.push_back(NORMAL_TAB_Name(NORMAL_TAB::ALL));
    // The strip takes as many rows as the tabs need, at least one, and the list takes the rest.
    auto* strip = Tab_frame.get();
    const auto* tab_tmpl = Tab_obj.get();
    // Five tabs fit in a row and the division rounds up: 10 labels give 2 rows and 1 label gives
    // 1. The advertisement shop has none and still gets one row, which its title uses.
    const auto rows = static_cast<float>(std::max<std::size_t>(1, (labels.size() + 4) / 5));
    // Centres the rows on the strip: with one row the offset is 0, with two the rows lie half a
    // tab_row above and below the middle.
    const float top = (rows - 1.0f) * tab_row / 2.0f;
    if (strip) strip->size.y = rows * tab_row;
    if (auto* v = Shop_Scroll_View.get()) v->object().size.y = list_inside_height - list_gap - rows * tab_row;
    if (auto* t = Shop_title.get()) {
        // A strip with more than one tab has no room for the title, so it is hidden in the
        // interior shop.
        t->object().set_active(labels.size() <= 1);
        t->text(knd == SHOP_KND::NORMAL ? "ノーマルショップ"
                : knd == SHOP_KND::GEM  ? "墨石ショップ"
                : knd == SHOP_KND::AD   ? "広告ポイントショップ"
                                        : "");
    }
    for (std::size_t i = 0; strip && tab_tmpl && i < labels.size(); ++i) {
        auto& o = tab_tmpl->clone(*strip);
        o.set_active(true);
        o.name = "Tab_" + std::to_string(i);
        // Tab 7, for example, goes to row 1, column 2.
        const std::size_t row = i / 5, column = i % 5;
        o.position = {tab_x0 + tab_step * static_cast<float>(column), top - tab_row * static_cast<float>(row), 0.0f};
        if (auto* t = o.get_in_children<engine::Text>(true)) t->text(labels[i]);
        auto* tab = o.get<Shop_ItemTab>();
        tab->NUM = static_cast<int>(i);
        tab->Frame = engine::Ref<ui::ButtonSkin>(o.get<ui::ButtonSkin>());
        if (auto* b = o.get<engine::Button>()) {
            // As with the goods frames, the handlers are cleared first so that a tap runs
            // Click_Tab once.
            b->remove_all_listeners();
            b->add_listener([tab] { tab->Click_Tab(); });
        }
        Tab_list.emplace_back(tab);
    }
    // Tab 0 is the one highlighted after entering a shop, until another tab is tapped.
    Sort_NUM = 0;
}

// Shows the frames that pass the tab filters and closes the gaps between them. Hidden frames stay
// in the list and keep their NUM, so filtering does not disturb the selection.
void Shop_Scene::Sort_Item_Category() {
    int n = 0;
    const bool all = Sort_knd.empty() && Sort_gimick.empty() && Sort_F_category.empty();
    for (auto& ref : Item_frame_list) {
        auto* f = ref.get();
        if (!f) continue;
        auto& o = f->object();
        bool shown = all;
        if (!all) {
            const auto rec = ITEM_DATA::Out_Furniture_knd_dat(f->Furniture_knd);
            // A frame without a furniture record reads as None here. Click_Tab puts None in
            // neither list, so such a frame can match by item category alone.
            const auto g = rec ? rec->gimmick_knd : ITEM_DATA::GIMMICK_KND::None;
            const auto fc = rec ? rec->F_category : ITEM_DATA::FURNITURE_CATEGORY::None;
            // One match in one of the three lists is enough; a frame does not have to pass them
            // all.
            shown = std::find(Sort_knd.begin(), Sort_knd.end(), f->Item_category) != Sort_knd.end() ||
                    std::find(Sort_gimick.begin(), Sort_gimick.end(), g) != Sort_gimick.end() ||
                    std::find(Sort_F_category.begin(), Sort_F_category.end(), fc) != Sort_F_category.end();
        }
        o.set_active(shown);
        // The counter moves on for shown frames alone: if frames 0, 3 and 7 pass, they stand at
        // -75, -175 and -275.
        if (shown) o.position = {0.0f, -75.0f - 100.0f * static_cast<float>(n++), 0.0f};
    }
    // The height follows the shown frames, so a filtered list does not scroll into empty space.
    if (auto* c = Shop_Content.get()) c->size.y = 100.0f * static_cast<float>(n) + 100.0f;
    if (auto* v = Shop_Scroll_View.get()) v->vertical_position(1.0f);
}

// Fills the info panel for the selected frame, then renews the figures, seal and selection mark of
// the frames. The panel uses the balance and seal stored by the pass before. A purchase does not
// leave it with old figures, because End_calc clears the selection.
void Shop_Scene::Reflesh_ItemFrame() {
    auto* sel = selected();
    // Red when the wallet falls short or a seal holds the goods back; only white goods can be bought.
    const bool white = sel && sel->Now_Cost >= sel->Cost && !sel->Out_Seal_flag();
    set_text(Item_info_name, sel ? sel->Name_text ? sel->Name_text->text() : "" : "");
    if (auto* t = Item_info_name.get()) t->style().color = !sel || white ? theme::text : theme::coral;
    set_text(Item_info_text, sel ? sel->Info_text : "");
    show(Select_hint, !sel);
    if (auto* i = Item_info_img.get()) {
        i->picture = sel && sel->item_img ? sel->item_img->picture : nullptr;
        i->object().set_active(sel != nullptr);
    }
    // A frame with too little money behind it or with a seal can still be selected and read; it
    // just gets no buy button.
    show(Buy_button, white);

    for (auto& ref : Item_frame_list) {
        auto* f = ref.get();
        if (!f) continue;
        f->Reflesh();
        // The holding cap, then the period cap, then the café level: a later seal replaces the text of an earlier one.
        const auto seal = Seal_of(*f);
        f->Set_Seal_img(!seal.empty(), seal);
        // The price turns red on money alone, whatever the seal: a balance of 200 against a price
        // of 300 is drawn in coral.
        if (auto* t = f->Price_text.get()) t->style().color = f->Now_Cost < f->Cost ? theme::coral : theme::text;
        show(f->Sel_img, f->NUM == Sel_Item_num);
    }
}

void Shop_Scene::Refresh_wallets() {
    // Back at the front there is no single currency to show. The four wallet texts at the end are
    // written in each state.
    if (Shop_Step == SHOP_STEP::FRONT) show(Now_Cost_frame, false);
    if (Shop_Step != SHOP_STEP::FRONT && Shop_Step != SHOP_STEP::Opened) {
        // The last branch takes the steps not named before it, so a new shop step would show the
        // advertisement points until it gets a branch of its own.
        const COST_KND cur = Shop_Step == SHOP_STEP::NORMAL_SHOP     ? COST_KND::BATTLE_MONEY
                             : Shop_Step == SHOP_STEP::INTERIOR_SHOP ? COST_KND::CAFE_MONEY
                             : Shop_Step == SHOP_STEP::GEM_SHOP      ? COST_KND::GEM
                                                                     : COST_KND::AD_POWER;
        show(Now_Cost_frame, true);
        set_text(Now_Cost_text, base::cformat("{0:#,0}", Wallet(cur)));
        if (auto* i = Cost_img.get()) i->picture = Load_Asset::Get_Item_img(Currency_item(cur));
    }
    set_text(Cafe_Money_text, base::cformat("{0:#,0}", SAVE_DAT_scr::CAFE_MONEY()));
    set_text(Battle_Money_text, base::cformat("{0:#,0}", SAVE_DAT_scr::BATTLE_MONEY()));
    set_text(Gem_text, base::cformat("{0:#,0}", SAVE_DAT_scr::GEM()));
    set_text(Ad_Power_text, base::cformat("{0:#,0}", SAVE_DAT_scr::AD_POWER()));
}

void Shop_Scene::Turn_BackGround(float dt) {
    constexpr float pi = std::numbers::pi_v<float>;
    BackGround_cnt += dt;
    const float c = BackGround_cnt;
    if (auto* b = BackGround_img_00.get()) {
        // The angle swings between -270 and 270 and repeats after 120 units of the counter, with a
        // peak at 30. The scale moves between 0.9 and 1.1 and repeats after 400.
        b->rotation.z = std::sin(c * pi / 60.0f) * 270.0f;
        b->scale = glm::vec3(1.0f + 0.1f * std::sin(c * pi / 200.0f));
    }
    if (auto* b = BackGround_img_01.get()) {
        // The second picture runs ahead of the first: its angle peaks at 15 and not 30, its scale
        // at 50 and not 100. The minus sign in the y scale below also mirrors it.
        b->rotation.z = std::cos((c - 15.0f) * pi / 60.0f) * 270.0f;
        const float s = 1.0f + 0.1f * std::cos((c - 50.0f) * pi / 200.0f);
        b->scale = {s, -s, s};
    }
}

void Shop_Scene::update() {
    Turn_BackGround(engine::time::delta());
    // Each flag is cleared after its redraw, so the work is done once however many handlers asked
    // for it since the last update.
    if (Refresh_Now_money) {
        Refresh_wallets();
        Refresh_Now_money = false;
    }
    if (Refresh_Sort) {
        for (auto& t : Tab_list)
            if (t) t->Sel_calc(t->NUM == Sort_NUM);
        Sort_Item_Category();
        Refresh_Sort = false;
    }
    if (Refresh_flag_ItemFrame) {
        Reflesh_ItemFrame();
        Refresh_flag_ItemFrame = false;
    }
    // The weekly change of limited goods comes with the café's first day change of the week.
    const auto left = Next_reset_text(GAME_DATA::SERVER_TIME(), SAVE_DAT_scr::NEXT_MONDAY());
    // The countdown is written on each update without a flag, as it changes with time alone. The
    // three texts get the same value, and Enter_Shop decides which one is seen.
    for (const auto* t : {&Next_Time_NORMAL_text, &Next_Time_GEM_text, &Next_Time_AD_text})
        set_text(*t, base::cformat("{0}", left));
}

void Shop_Scene::Click_Buy_button() {
    auto* f = selected();
    // Repeats the money test behind the buy button. The seal is not asked here; the hidden button
    // covers it, and Buy applies the caps and the level itself.
    if (!f || f->Now_Cost < f->Cost) return;
    auto* w = Buy_Window.get();
    if (!w) return;
    w->object().set_active(true);
    w->SetUp(*f);
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
}

void Shop_Scene::Click_Return_Button() {
    show(Front_Screen, true);
    show(Shop_Screen, false);
    // The frames and tabs are only hidden with their screen; the next SetUp_Shop destroys them.
    // The FRONT step keeps a later wallet refresh from showing the cost frame again.
    Shop_Step = SHOP_STEP::FRONT;
    show(Return_button, false);
    show(Now_Cost_frame, false);
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
}

}  // namespace Shop_main

namespace Gem_Shop {

std::string GEM_GOODS_KND_Name(GEM_GOODS_KND knd) {
    switch (knd) {
        case GEM_GOODS_KND::UNIT_CHEAM_UP: return "戦闘編成のプリセット数+1";
        case GEM_GOODS_KND::CAFE_EXPANSION: return "カフェ敷地面積拡張";
        case GEM_GOODS_KND::VIP_PASS: return "ＶＩＰパス";
        default: return "";
    }
}

GEM_GOODS_KND GEM_GOODS_KND_toString(std::string_view text) {
    auto k = base::enum_parse<GEM_GOODS_KND>(text);
    // "Num" is a valid member name to the parser but stands for the count, so it is turned into
    // None, as is unknown text.
    return k && *k != GEM_GOODS_KND::Num ? *k : GEM_GOODS_KND::None;
}

// None and Num cost 0. SetUp_Shop puts these prices into the frames.
std::int32_t Price(GEM_GOODS_KND knd) {
    switch (knd) {
        case GEM_GOODS_KND::UNIT_CHEAM_UP: return 500;
        case GEM_GOODS_KND::CAFE_EXPANSION:
        case GEM_GOODS_KND::VIP_PASS: return 1000;
        default: return 0;
    }
}

void Gem_Shop::SetUp_Shop() {
    SE_control::Start_SE(SE_control::SE_KND::SELECT_01);
    if (auto* f = Front_Screen.get()) f->set_active(false);
    object().set_active(true);
    for (auto& f : Item_frame_list)
        if (f) f->object().destroy();
    Item_frame_list.clear();
    auto* content = Shop_Content.get();
    const auto* tmpl = Item_frame_obj.get();
    if (!content || !tmpl) return;
    // The goods are written out here one by one, so a new kind has to be added to this list as
    // well as to Price and GEM_GOODS_KND_Name.
    for (auto k : {GEM_GOODS_KND::UNIT_CHEAM_UP, GEM_GOODS_KND::CAFE_EXPANSION, GEM_GOODS_KND::VIP_PASS}) {
        auto& o = tmpl->clone(*content);
        o.set_active(true);
        auto* f = o.get<Shop_main::Shop_ItemFrame>();
        Item_frame_list.emplace_back(f);
        f->NUM = static_cast<int>(Item_frame_list.size()) - 1;
        // Without this mark a tap would write the frame's number into the shared selection and
        // select a row of the ordinary shop list.
        f->gem_goods = true;
        o.name = std::string("Gem_") + std::string(base::enum_name(k));
        f->Find_parts();
        // For these goods SetUp fills in the price and reads the gem balance but sets no name or
        // picture. The lines below do that and rely on the parts found by Find_parts.
        f->SetUp(k, Shop_main::COST_KND::GEM, Price(k), ITEM_DATA::LIMIT_ITEM_KND::None);
        if (auto* t = f->Name_text.get()) t->text(GEM_GOODS_KND_Name(k));
        // Gem goods have no catalogue record: the gem itself stands for each of them.
        const auto gem = Load_Asset::Get_Item_img(ITEM_DATA::ITEM_KND::GEM_STONE);
        f->Set_Price_img(gem);
        if (auto* i = f->item_img.get()) {
            i->picture = gem;
            i->visible = true;
        }
        // The three frames land at -100, -250 and -400, and the content height below comes to 3 *
        // 150 + 150 = 600.
        o.position = {0.0f, 50.0f - 150.0f * static_cast<float>(Item_frame_list.size()), 0.0f};
    }
    content->size.y = 150.0f * static_cast<float>(Item_frame_list.size()) + 150.0f;
    if (auto* v = Shop_Scroll_View.get()) v->vertical_position(1.0f);
    // The balance text is left to the next update, which writes it once and clears the flag; a
    // change of the gem balance shows here only after the flag is raised again.
    Reflash_Now_gem = true;
}

void Gem_Shop::update() {
    if (!Reflash_Now_gem) return;
    if (auto* t = Now_Gem.get()) t->text(base::cformat("所持墨石:{0:#,0}", SAVE_DAT_scr::GEM()));
    Reflash_Now_gem = false;
}

void Gem_Shop::Click_Return_Button() {
    SE_control::Start_SE(SE_control::SE_KND::CANCEL_01);
    if (auto* f = Front_Screen.get()) f->set_active(true);
    object().set_active(false);
    // The step is shared with Shop_Scene, so its next wallet refresh takes the front screen as the
    // current state and hides the cost frame.
    Shop_main::Shop_Step = Shop_main::SHOP_STEP::FRONT;
}

}  // namespace Gem_Shop
