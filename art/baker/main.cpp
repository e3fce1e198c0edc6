// virelle_bake: draws and synthesises the asset pack.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <map>
#include <set>

#include "baker/assets.h"
#include "baker/render.h"
#include "baker/svg_kit.h"
#include "base/program.h"
#include "catalog/items/item_asset_addresses.h"
#include "catalog/spells/asset_addresses.h"
#include "catalog/spells/effect_catalog.h"
#include "catalog/stages/stage_catalog.h"
#include "catalog/units/menu_art.h"
#include "catalog/units/unit_assets.h"
#include "catalog/units/unit_catalog.h"
#include "catalog/units/worker_catalog.h"

namespace {

// Every address the game's catalogues name; the bake fails when a recipe misses one.
std::vector<std::string> catalogue_addresses() {
    // The list is built up from one catalogue after another, and the fill calls stand before the
    // listings that follow them. The same address may occur twice; the caller only looks each one
    // up in a set.
    std::vector<std::string> all = ITEM_DATA::catalogue_asset_addresses();
    Effect_dat::fill_effect_catalog();
    for (auto& a : Spell_State::asset_addresses()) all.push_back(a);
    // Filled only if nothing has done so yet, since the recipes run before this list is made.
    if (!CHAR_DATA_battle::is_filled()) CHAR_DATA_battle::Set_Unit_base_dat();
    for (auto& a : CHAR_DATA_battle::unit_asset_paths()) all.push_back(a);
    CHAR_DATA_cafe::Set_Worker_base_dat();
    for (auto& a : CHAR_DATA_cafe::worker_asset_paths()) all.push_back(a);
    STAGE_DAT::Fill_Stage_Catalogue();
    for (auto& a : STAGE_DAT::stage_asset_addresses()) all.push_back(a);
    for (auto& a : Menu_art::all_asset_addresses()) all.push_back(a);
    return all;
}

// Returns 2 when no output folder is given, 1 when a recipe is missing or the bake throws, and 0
// when it is done. Sheets are written last, because they are put together from the pack on disk.
int run(int argc, char** argv) {
    CLI::App app{"Bakes the asset pack from the sources under art/"};
    std::string out_dir, sheets_dir, art = bake::art_dir(), only;
    int jobs = 3;
    app.add_option("--out", out_dir, "pack folder");
    app.add_option("--sheets", sheets_dir, "write contact sheets of the pictures into this folder");
    app.add_option("--art", art, "the art/ source folder");
    app.add_option("--jobs", jobs, "threads");
    app.add_option("--only", only, "bake only addresses starting with this (for trying a recipe)");
    // The macro returns from run by itself on a bad option or on --help, with CLI11's own exit
    // code.
    CLI11_PARSE(app, argc, argv);
    if (out_dir.empty() && sheets_dir.empty()) {
        std::fprintf(stderr, "give --out DIR and/or --sheets DIR\n");
        return 2;
    }
    // Contact sheets need baked pictures, so --sheets alone bakes a pack into a subfolder of the
    // sheets folder.
    if (out_dir.empty()) out_dir = sheets_dir + "/pack";
    // Both folders are set before the first recipe runs, so that --art holds for all of them.
    bake::set_art_dir(art);
    bake::svg::set_parts_dir(art + "/parts");

    const auto start = std::chrono::steady_clock::now();
    std::vector<bake::Asset> assets;
    try {
        bake::add_item_icons(assets);
        bake::add_battle_icons(assets);
        bake::add_cafe_pictures(assets);
        bake::add_menu_pictures(assets);
        bake::add_scene_pictures(assets);
        bake::add_battle_pictures(assets);
        bake::add_battle_backgrounds(assets);
        bake::add_characters(assets);
        bake::add_effects(assets);
        bake::add_menu_art(assets);
        bake::add_gacha_art(assets);
        bake::add_sounds(assets);
        bake::add_music(assets);
        {
            // The check runs before --only cuts the list, so a trial of one recipe still proves
            // the whole catalogue covered. It goes one way: a recipe may make an address that no
            // catalogue names.
            std::set<std::string> have;
            for (const auto& a : assets) have.insert(a.address);
            std::vector<std::string> missing;
            for (const auto& a : catalogue_addresses())
                if (!have.count(a)) missing.push_back(a);
            if (!missing.empty()) {
                for (const auto& m : missing) std::fprintf(stderr, "virelle_bake: no recipe makes %s\n", m.c_str());
                return 1;
            }
        }
        if (!only.empty()) std::erase_if(assets, [&](const bake::Asset& a) { return a.address.rfind(only, 0) != 0; });
        // Long jobs first, so the pool ends together.
        std::stable_sort(assets.begin(), assets.end(), [](const bake::Asset& a, const bake::Asset& b) {
            // Music gets weight 0 and goes to the front. The sort is stable, so the other assets
            // keep the order in which the recipes added them.
            auto weight = [](const std::string& s) { return s.rfind("Sound/BGM/", 0) == 0 ? 0 : 1; };
            return weight(a.address) < weight(b.address);
        });
        const auto result = bake::bake_pack(assets, out_dir, jobs, !only.empty());
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("virelle_bake: %zu assets, %d made, %d unchanged, %.1f MB, %.1f s\n", assets.size(), result.made,
                    result.kept, result.bytes / 1e6, secs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "virelle_bake: %s\n", e.what());
        return 1;
    }
    if (!sheets_dir.empty()) {
        std::map<std::string, std::vector<bake::SheetItem>> groups;
        for (const auto& a : assets) {
            const auto& s = a.address;
            // Models (.fbx) are shown on the sheets too; addresses holding "_sheet.png" and other
            // kinds such as sounds are left out.
            const bool pic = s.ends_with(".png") || s.ends_with(".jpg") || s.ends_with(".fbx");
            if (!pic || s.find("_sheet.png") != std::string::npos) continue;
            // The search from position 4 skips "Img/". "Img/Item/Spell_Chip_R.png" has a further
            // slash and falls in group "Img/Item", while a picture directly under Img/ goes to
            // "Img_Misc".
            std::string group = s.find('/', 4) == std::string::npos ? std::string("Img_Misc")
                                                                    : s.substr(0, s.find('/', s.find('/') + 1));
            // These folders are split further by the first four characters after the folder: in
            // "Img/Battle/CHAR..." the slash is at 10, so 15 characters are kept and the group is
            // "Img/Battle/CHAR".
            if (s.rfind("Img/Battle/CHAR", 0) == 0 || s.rfind("Img/Cafe/CHAR", 0) == 0 ||
                s.rfind("Img/Talk_img", 0) == 0)
                group = s.substr(0, s.find('/', 4) + 5);
            // The group becomes the start of a file name in the sheets folder, so it may hold no
            // slashes.
            std::replace(group.begin(), group.end(), '/', '_');
            std::string label = s.substr(s.rfind('/') + 1);
            groups[group].push_back({label, out_dir + "/" + s});
        }
        std::filesystem::create_directories(sheets_dir);
        groups["Staff_views"] = bake::write_character_previews(sheets_dir + "/views");
        groups["Effect_stills"] = bake::write_effect_previews(sheets_dir + "/effects");
        for (const auto& [g, items] : groups) bake::write_contact_sheets(items, sheets_dir + "/" + g, 200, 8, 48);
        std::printf("virelle_bake: sheets in %s\n", sheets_dir.c_str());
    }
    return 0;
}

}  // namespace

// What escapes a bake (a failed sheet or file write included) is reported and fails the run.
int main(int argc, char** argv) {
    return base::run_program("virelle_bake", run, argc, argv);
}
