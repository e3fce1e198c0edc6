/*
 * Builds the lists of asset addresses that each scene loads, and finds loaded assets again by
 * catalogue kind. The address text is the link between the two halves: a getter finds a picture
 * only under exactly the string that a list asked for, so a path changed in one must be changed in
 * the other. The scene lists combine catalogue kinds, sound-effect paths, one music track and
 * fixed pictures. Some are narrowed to what the record says the player owns.
 */
#include "shell/asset_lists.h"

#include "base/text_format.h"
#include "catalog/items/dish_catalog.h"
#include "catalog/items/item_asset_addresses.h"
#include "catalog/items/item_catalog.h"
#include "catalog/units/menu_art.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"
#include "record/store.h"
#include "shell/bgm_control.h"
#include "shell/se_control.h"

namespace Load_Asset {

namespace {

using CHAR_DATA_battle::UNIT_KND;
using CHAR_DATA_cafe::WORKER_KND;

// Repeats are kept, so a combined list can hold one address twice.
void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// A picture by catalogue kind: the placeholder for an address never asked for, nothing while it loads.
engine::PictureRef picture_or_placeholder(const std::string& address) {
    if (address.empty()) return None_img;
    auto it = Address_Sprite.find(address);
    if (it == Address_Sprite.end()) return None_img;
    return it->second ? it->second->picture : nullptr;
}

std::string unit_file(UNIT_KND knd) {
    return CHAR_DATA_battle::Out_Unit_base_dat(knd).file_name;
}
// A kind without a catalogue entry gives an empty name instead of a null access.
std::string worker_file(WORKER_KND knd) {
    auto w = CHAR_DATA_cafe::Out_Worker_base_dat(knd);
    return w ? w->file_name : std::string();
}

// Runs the set-up before each lookup, so a list can be built without its caller having prepared
// the music table.
std::string music(BGM_control::BGM_KND knd) {
    BGM_control::Setup_BGMdat();
    return BGM_control::address(knd);
}

// These five kinds are left out of the common list's staff pictures. Get_Asset_Address_CAFE names
// the same five as models to load whatever the team is, so a new one belongs in both places.
bool mob(WORKER_KND k) {
    return k == WORKER_KND::TEST_MOB_01 || k == WORKER_KND::TEST_MOB_02 || k == WORKER_KND::TEST_MOB_03 ||
           k == WORKER_KND::MOB_YABUSAME || k == WORKER_KND::MOB_TSUBAKURA;
}

}  // namespace

// Maps an element to its chip's letter, for example THUNDER to Spell_Chip_Y.png; a kind with no
// case gets the 00 chip. Get_Asset_Address_COMMON lists the same ten endings by hand, so a new
// letter must be added there as well.
std::string spell_chip_address(Spell_State::ELEMENT_KND knd) {
    using E = Spell_State::ELEMENT_KND;
    switch (knd) {
        case E::FIRE: return "Img/Item/Spell_Chip_R.png";
        case E::WATER: return "Img/Item/Spell_Chip_C.png";
        case E::THUNDER: return "Img/Item/Spell_Chip_Y.png";
        case E::EARTH: return "Img/Item/Spell_Chip_B.png";
        case E::WIND: return "Img/Item/Spell_Chip_G.png";
        case E::SAINT: return "Img/Item/Spell_Chip_W.png";
        case E::DARK: return "Img/Item/Spell_Chip_D.png";
        case E::SPIRIT: return "Img/Item/Spell_Chip_P.png";
        case E::NORMAL: return "Img/Item/Spell_Chip_N.png";
        default: return "Img/Item/Spell_Chip_00.png";
    }
}

engine::PictureRef Get_Item_img(ITEM_DATA::ITEM_KND knd) {
    return picture_or_placeholder(ITEM_DATA::item_icon_address(knd));
}
engine::PictureRef Get_Spell_Chip_img(Spell_State::ELEMENT_KND knd) {
    return Get_Asset_Sprite(spell_chip_address(knd));
}
// The enumerator's name is part of the file name: FIRE asks for Element_icon_FIRE.png. Renaming an
// enumerator therefore changes the address, here and in the common list.
engine::PictureRef Get_Spell_Element_img(Spell_State::ELEMENT_KND knd) {
    return picture_or_placeholder(
        base::cformat("Img/Etc/Element_icon/Element_icon_{0}.png", std::string(base::enum_name(knd))));
}
// The type's enumerator name comes first in this file name, with _icon.png after it.
engine::PictureRef Get_Spell_Type_img(Spell_State::TYPE_KND knd) {
    return picture_or_placeholder(base::cformat("Img/Etc/Type_icon/{0}_icon.png", std::string(base::enum_name(knd))));
}
// Folder and file share the catalogue's file name: a unit whose file_name is abc is found at
// Img/Battle/CHAR/abc/abc.prefab, the string Get_Unit_Path builds.
AssetPtr Get_Unit_obj(UNIT_KND knd) {
    return Get_Asset_Template(base::cformat("Img/Battle/CHAR/{0}/{0}.prefab", unit_file(knd)));
}
// The controller is asked for as a general object, not through the template lookup used for the
// prefab.
AssetPtr Get_Unit_anim(UNIT_KND knd) {
    return Get_Asset(base::cformat("Img/Battle/CHAR/{0}/{0}_anim.controller", unit_file(knd)), AssetType::Object);
}
engine::PictureRef Get_Unit_icon(UNIT_KND knd) {
    return picture_or_placeholder(base::cformat("Img/Battle/CHAR/{0}/{0}_icon.png", unit_file(knd)));
}
AssetPtr Get_Worker_obj(WORKER_KND knd) {
    return Get_Asset_Template(base::cformat("Img/Cafe/CHAR/{0}/{0}.prefab", worker_file(knd)));
}
AssetPtr Get_Worker_anim(WORKER_KND knd) {
    return Get_Asset(base::cformat("Img/Cafe/CHAR/{0}/{0}_anim.controller", worker_file(knd)), AssetType::Object);
}
// Icons come from the common list, which leaves out the mob kinds; a mob whose icon was never
// asked for gets the placeholder.
engine::PictureRef Get_Worker_Icon_img(WORKER_KND knd) {
    return picture_or_placeholder(base::cformat("Img/Cafe/CHAR/{0}/icon_{0}.png", worker_file(knd)));
}
engine::PictureRef Get_Furniture_img(ITEM_DATA::FURNITURE_KND knd, int anim, int dire) {
    return picture_or_placeholder(ITEM_DATA::furniture_picture_address(knd, anim, dire));
}
engine::PictureRef Get_Floor_img(ITEM_DATA::FLOOR_KND knd, int dire_num) {
    return picture_or_placeholder(ITEM_DATA::floor_picture_address(knd, dire_num));
}
engine::PictureRef Get_Wall_img(ITEM_DATA::WALL_KND knd) {
    return picture_or_placeholder(ITEM_DATA::wall_picture_address(knd));
}
engine::PictureRef Get_Dish_img(DISH_DATA::DISH_KND knd) {
    return picture_or_placeholder(DISH_DATA::dish_picture_address(knd));
}

// Gives two addresses per kind, prefab first and then its controller. None and Test add nothing,
// so a request for one of them alone gives an empty list. Icons are not included, as the common
// list has them.
std::vector<std::string> Get_Unit_Path(const std::vector<UNIT_KND>& kinds) {
    std::vector<std::string> out;
    for (auto k : kinds) {
        if (k == UNIT_KND::None || k == UNIT_KND::Test) continue;
        const auto f = unit_file(k);
        out.push_back(base::cformat("Img/Battle/CHAR/{0}/{1}.prefab", f, f));
        out.push_back(base::cformat("Img/Battle/CHAR/{0}/{1}_anim.controller", f, f));
    }
    return out;
}

// Repeated kinds are not merged: a kind given twice yields four addresses.
std::vector<std::string> Get_Worker_Path(const std::vector<WORKER_KND>& kinds) {
    std::vector<std::string> out;
    for (auto k : kinds) {
        if (k == WORKER_KND::None) continue;
        const auto f = worker_file(k);
        out.push_back(base::cformat("Img/Cafe/CHAR/{0}/{0}.prefab", f));
        out.push_back(base::cformat("Img/Cafe/CHAR/{0}/{0}_anim.controller", f));
    }
    return out;
}

std::vector<std::string> Get_Dish_Path(bool have_flag) {
    std::vector<std::string> out;
    for (auto k : base::enum_values<DISH_DATA::DISH_KND>()) {
        if (k == DISH_DATA::DISH_KND::None) continue;
        // With have_flag set, a dish needs a count of at least 1, except PLATE, which is listed
        // whatever the count. Without the flag the record is not read at all.
        if (have_flag && k != DISH_DATA::DISH_KND::PLATE && SAVE_DAT_scr::get_DISH_HAVE_NUM(k) < 1) continue;
        out.push_back(DISH_DATA::dish_picture_address(k));
    }
    return out;
}

// An empty list means either the None kind or, with have_flag set, a piece the player does not
// hold. The record is read only in the second case.
std::vector<std::string> Get_Furniture_Path(bool have_flag, ITEM_DATA::FURNITURE_KND knd) {
    if (knd == ITEM_DATA::FURNITURE_KND::None) return {};
    if (have_flag && SAVE_DAT_scr::Get_Furniture(knd) < 1) return {};
    return ITEM_DATA::furniture_picture_addresses(knd);
}

std::vector<std::string> Get_Interia_Path(bool have_flag) {
    std::vector<std::string> out;
    // None needs no test in this loop, because Get_Furniture_Path answers it with an empty list.
    for (auto k : base::enum_values<ITEM_DATA::FURNITURE_KND>()) append(out, Get_Furniture_Path(have_flag, k));
    for (auto k : base::enum_values<ITEM_DATA::FLOOR_KND>()) {
        if (k == ITEM_DATA::FLOOR_KND::None) continue;
        // The INI_FLOOR_00 floor is listed even with a count of 0, as is INI_WALL_00 below;
        // furniture has no such exception.
        if (have_flag && k != ITEM_DATA::FLOOR_KND::INI_FLOOR_00 && SAVE_DAT_scr::Get_Floor(k) < 1) continue;
        append(out, ITEM_DATA::floor_picture_addresses(k));
    }
    for (auto k : base::enum_values<ITEM_DATA::WALL_KND>()) {
        if (k == ITEM_DATA::WALL_KND::None) continue;
        if (have_flag && k != ITEM_DATA::WALL_KND::INI_WALL_00 && SAVE_DAT_scr::Get_Wall(k) < 1) continue;
        out.push_back(ITEM_DATA::wall_picture_address(k));
    }
    return out;
}

namespace {
// Tells two cases apart: nullopt means the kind has no model to load, while a list emptied by the
// filter still goes to LOAD_ADDRESS and gives a value. The emptiness test must therefore stay
// before the erase.
std::optional<std::vector<engine::assets::RequestPtr>> load_model(std::vector<std::string> list) {
    if (list.empty()) return std::nullopt;
    // An address with an entry in either map has been asked for already, even if it is still
    // loading, so it is not requested again.
    std::erase_if(list,
                  [](const std::string& a) { return Address_Template.contains(a) || Address_Sprite.contains(a); });
    return LOAD_ADDRESS(list);
}
}  // namespace

// None and Test give nullopt, since Get_Unit_Path leaves them out.
std::optional<std::vector<engine::assets::RequestPtr>> Load_Unit(UNIT_KND knd) {
    return load_model(Get_Unit_Path({knd}));
}
std::optional<std::vector<engine::assets::RequestPtr>> Load_Cafe_Worker(WORKER_KND knd) {
    return load_model(Get_Worker_Path({knd}));
}

// Collects the small pictures that the getters above look up by item, element, type, unit and
// staff kind, plus the common sounds. It does not depend on the record, so ownership does not
// matter here.
std::vector<std::string> Get_Asset_Address_COMMON() {
    std::vector<std::string> out;
    for (auto k : base::enum_values<ITEM_DATA::ITEM_KND>())
        if (k != ITEM_DATA::ITEM_KND::None)
            out.push_back(base::cformat("Img/Item/{0}.png", ITEM_DATA::Out_Item_knd_dat(k)->file_name));
    for (auto k : base::enum_values<Spell_State::TYPE_KND>())
        if (k != Spell_State::TYPE_KND::None)
            out.push_back(base::cformat("Img/Etc/Type_icon/{0}_icon.png", std::string(base::enum_name(k))));
    for (auto k : base::enum_values<Spell_State::ELEMENT_KND>())
        if (k != Spell_State::ELEMENT_KND::None)
            out.push_back(base::cformat("Img/Etc/Element_icon/Element_icon_{0}.png", std::string(base::enum_name(k))));
    // Must cover each ending that spell_chip_address can return, 00 included.
    for (const char* c : {"00", "R", "C", "Y", "B", "G", "W", "D", "P", "N"})
        out.push_back(base::cformat("Img/Item/Spell_Chip_{0}.png", c));
    for (auto k : base::enum_values<UNIT_KND>())
        if (k != UNIT_KND::None && k != UNIT_KND::Test)
            out.push_back(base::cformat("Img/Battle/CHAR/{0}/{0}_icon.png", unit_file(k)));
    for (auto k : base::enum_values<WORKER_KND>()) {
        if (k == WORKER_KND::None || mob(k)) continue;
        const auto f = worker_file(k);
        out.push_back(base::cformat("Img/Cafe/CHAR/{0}/icon_{0}.png", f));
        out.push_back(base::cformat("Img/Cafe/CHAR/{0}/stand_{0}.png", f));
    }
    // The sound-effect table is set up before its paths are read. The scene lists below read their
    // own paths without this call.
    SE_control::Setup_SEdat();
    append(out, SE_control::Get_SE_path_COMMON());
    return out;
}

// Works with or without a record. Without one it holds the five mobs, the fixed scene pictures,
// the sounds and the music; with one it adds the models of the staff team and the dishes and
// interior pieces the player owns.
std::vector<std::string> Get_Asset_Address_CAFE() {
    std::vector<WORKER_KND> staff{WORKER_KND::TEST_MOB_01, WORKER_KND::TEST_MOB_02, WORKER_KND::TEST_MOB_03,
                                  WORKER_KND::MOB_YABUSAME, WORKER_KND::MOB_TSUBAKURA};
    if (SAVE_DAT_scr::SAVE_DAT)
        for (const auto& w : SAVE_DAT_scr::WORKER_CHEAM_LIST())
            if (w && w->knd != WORKER_KND::None) staff.push_back(w->knd);
    auto out = Get_Worker_Path(staff);
    if (SAVE_DAT_scr::SAVE_DAT) {
        append(out, Get_Dish_Path(true));
        append(out, Get_Interia_Path(true));
    }
    for (const char* n : {"Balloon_excla", "Balloon_finish", "Balloon_cross", "Balloon_check", "WorkerUP"})
        out.push_back(base::cformat("Img/Cafe/UI/{0}.png", n));
    for (const char* n : {"Street", "Door", "Entrance_marker", "Floor_flash", "Wall_flash", "Facing_arrow",
                          "Select_marker", "Seal", "Tree_00", "Tree_01", "Floor_move_marker", "Wall_move_marker"})
        out.push_back(base::cformat("Img/Cafe/Scene/{0}.png", n));
    out.push_back("Img/Common/Pointer.png");
    out.push_back("Img/Common/Seal_cross.png");  // the layout editor's mark on a floor tile that refuses a piece
    append(out, SE_control::Get_SE_path_CAFE());
    out.push_back(music(BGM_control::BGM_KND::CAFE_MAIN));
    return out;
}

// The battle list is supplied through a function set elsewhere; until it is set, the answer is an
// empty list.
std::vector<std::string> Get_Asset_Address_BATTLE() {
    return Battle_address_list ? Battle_address_list() : std::vector<std::string>{};
}

// Dishes are limited to owned ones and left out altogether when there is no record. Interior
// pieces are not part of this list.
std::vector<std::string> Get_Asset_Address_STORY() {
    std::vector<std::string> out;
    if (SAVE_DAT_scr::SAVE_DAT) out = Get_Dish_Path(true);
    append(out, SE_control::Get_SE_path_STORY());
    append(out, Menu_art::level_up_asset_addresses());
    out.push_back(music(BGM_control::BGM_KND::MENU_ETC));
    return out;
}

// Passing false lists the whole dish and interior catalogue, owned or not, so this list does not
// need a record.
std::vector<std::string> Get_Asset_Address_SHOP() {
    auto out = Get_Dish_Path(false);
    append(out, Get_Interia_Path(false));
    append(out, SE_control::Get_SE_path_SHOP());
    out.push_back("Img/Shop/BackGround_00.png");
    out.push_back("Img/Shop/BackGround_01.png");
    out.push_back(music(BGM_control::BGM_KND::MENU_ETC));
    return out;
}

// Starts from the sound-effect list itself, so those paths come first and the pictures and music
// follow.
std::vector<std::string> Get_Asset_Address_ASSEM() {
    auto out = SE_control::Get_SE_path_ASSEM();
    out.push_back("Img/Common/DISC_00.png");
    append(out, Menu_art::menu_asset_addresses());
    out.push_back(music(BGM_control::BGM_KND::MENU_ETC));
    return out;
}

std::vector<std::string> Get_Asset_Address_GACHA() {
    std::vector<std::string> out;
    // The banners are optional: when no function has been set, the list starts with the dishes.
    if (Gacha_banner_addresses) out = Gacha_banner_addresses();
    append(out, Get_Dish_Path(false));
    append(out, Get_Interia_Path(false));
    out.push_back("Effect/Gacha_eff/Gacha_Open_Eff.asset");
    out.push_back("Effect/Gacha_eff/Gacha_Close_Eff.asset");
    append(out, SE_control::Get_SE_path_GACHA());
    out.push_back(music(BGM_control::BGM_KND::MENU_ETC));
    return out;
}

// Needs only sounds and music; the music is the MENU_ETC track that the other menu lists also
// name.
std::vector<std::string> Get_Asset_Address_CONFIG() {
    auto out = SE_control::Get_SE_path_CONFIG();
    out.push_back(music(BGM_control::BGM_KND::MENU_ETC));
    return out;
}

// Uses the same two background pictures as the shop list, so a renamed file must be changed in
// both.
std::vector<std::string> Get_Asset_Address_AD() {
    std::vector<std::string> out{music(BGM_control::BGM_KND::MENU_ETC), "Img/Shop/BackGround_00.png",
                                 "Img/Shop/BackGround_01.png"};
    append(out, SE_control::Get_SE_path_AD());
    return out;
}

// Shares the advertising list whole, so anything added there is loaded here too.
std::vector<std::string> Get_Asset_Address_TEST_ANIMA() {
    return Get_Asset_Address_AD();
}

}  // namespace Load_Asset
