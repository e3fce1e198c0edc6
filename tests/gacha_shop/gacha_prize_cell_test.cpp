// Every prize of every banner in its result cell and on the reveal, with the baked models and pictures: what it
// draws stays inside its card and clear of its name.
#include <gtest/gtest.h>

#include <set>

#include "base/files.h"
#include "engine/animation/model.h"
#include "engine/platform/textures.h"
#include "engine/scene/world.h"
#include "gacha_fixture.h"
#include "gacha_shop/gacha_paform.h"
#include "shell/app_package.h"
#include "shell/asset_lists.h"
#include "shell/error_window.h"
#include "shell/load_asset.h"

namespace {

using engine::render::Rect;
using Gacha_main::Gacha_paform_new;
using Gacha_main::GACHA_WIN_DAT_T;
using Gacha_main::Gacha_win_frame;

// The baked pack lies next to the build directory.
std::string pack_dir() {
    return std::string(VIRELLE_BUILD_DIR) + "/../pack";
}

// Every prize kind of the catalogue once, as a drawn prize.
std::vector<Gacha_main::WinPtr> every_prize() {
    std::vector<Gacha_main::WinPtr> out;
    std::set<std::string> seen;
    for (const auto& [knd, dat] : Gacha_DATA::Out_Gacha_dat_LIST())
        for (const auto& [band, list] : dat->GACHA_LIST)
            for (const auto& p : list) {
                // The band is not part of this key, unlike in a drawn prize's statistics: a
                // picture looks the same in any band. A prize found in several banners is kept
                // once, with the band it was first met in.
                const std::string key =
                    fmt::format("{}/{}/{}/{}/{}/{}/{}", base::enum_int(p.Unit_knd), base::enum_int(p.Worker_knd),
                                base::enum_int(p.Item_knd), base::enum_int(p.Dish_knd), base::enum_int(p.Floor_knd),
                                base::enum_int(p.Wall_knd), base::enum_int(p.Furniture_knd));
                if (!seen.insert(key).second) continue;
                out.push_back(std::make_shared<GACHA_WIN_DAT_T>(GACHA_WIN_DAT_T{.rare_knd = band,
                                                                                .unit_knd = p.Unit_knd,
                                                                                .worker_knd = p.Worker_knd,
                                                                                .item_knd = p.Item_knd,
                                                                                .furniture_knd = p.Furniture_knd,
                                                                                .floor_knd = p.Floor_knd,
                                                                                .wall_knd = p.Wall_knd,
                                                                                .dish_knd = p.Dish_knd}));
            }
    return out;
}

// An object's rectangle (its size about its pivot) or a model's drawn area, in the units of `frame`.
Rect in_units_of(const engine::Object& frame, const engine::Object& o, const Rect& own) {
    // Out of the object's own space into the world, then back into the space of `frame`, so scales
    // and shifts of all parents in between are counted.
    const glm::mat4 m = glm::inverse(frame.world_matrix()) * o.world_matrix();
    // Starts inside out, so the first corner replaces both ends.
    Rect out{glm::vec2(1e9f), glm::vec2(-1e9f)};
    // All four corners are needed: once an object is turned, the lowest and highest points may
    // come from the other two.
    for (const glm::vec2 c : {own.min, own.max, glm::vec2{own.min.x, own.max.y}, glm::vec2{own.max.x, own.min.y}}) {
        const glm::vec2 q{m * glm::vec4(c, 0.0f, 1.0f)};
        out.min = glm::min(out.min, q);
        out.max = glm::max(out.max, q);
    }
    return out;
}
// The pivot is the origin. A size of 100 × 40 with pivot (0.5, 0) spans -50 to 50 across and 0 to
// 40 upwards.
Rect own_rect(const engine::Object& o) {
    return {-o.pivot * o.size, (glm::vec2(1.0f) - o.pivot) * o.size};
}
// Grows `to` until it covers `r` as well. An empty optional means that nothing has been drawn yet,
// which a rectangle of size zero could not tell apart.
void add(std::optional<Rect>& to, const Rect& r) {
    if (!to) to = r;
    to->min = glm::min(to->min, r.min);
    to->max = glm::max(to->max, r.max);
}

// Fills the asset caches from the baked pack on disk, then opens the performance scene, so that
// cells and reveal show real models and pictures that can be measured.
class PrizeCellTest : public GachaTest {
protected:
    Gacha_paform_new* p = nullptr;

    void SetUp() override {
        GachaTest::SetUp();
        // Without a pack there is nothing to measure. Skipping leaves SetUp here, but TearDown
        // still runs and has to cope with a world and caches that were not filled.
        if (!base::files::read(pack_dir() + "/catalogue.json")) GTEST_SKIP() << "the pack is not baked";
        shell::package::set_textures(&engine::platform::memory_textures());
        Load_Asset::reset();
        // Stands in for the gacha screen's loads: its list, the item pictures and every prize's model.
        std::vector<CHAR_DATA_battle::UNIT_KND> units;
        std::vector<CHAR_DATA_cafe::WORKER_KND> workers;
        // Model paths are asked for by kind, so units and staff are collected first; the other
        // prizes need pictures only.
        for (const auto& w : every_prize()) {
            if (w->unit_knd != CHAR_DATA_battle::UNIT_KND::None) units.push_back(w->unit_knd);
            if (w->worker_knd != CHAR_DATA_cafe::WORKER_KND::None) workers.push_back(w->worker_knd);
        }
        auto addresses = Gacha_DATA::Banner_picture_addresses();
        for (auto* list : {&Load_Asset::Get_Asset_Address_GACHA, &Load_Asset::Get_Asset_Address_COMMON}) {
            auto more = (*list)();
            addresses.insert(addresses.end(), more.begin(), more.end());
        }
        for (const auto& more : {Load_Asset::Get_Unit_Path(units), Load_Asset::Get_Worker_Path(workers)})
            addresses.insert(addresses.end(), more.begin(), more.end());
        for (const auto& a : addresses) {
            // An address without a file still gets an entry, with neither picture nor bytes.
            auto asset = std::make_shared<Load_Asset::Asset>();
            if (auto bytes = base::files::read(pack_dir() + "/" + a)) {
                // Pictures are decoded into a texture and cover it whole, at the size read back
                // from the store. Everything else stays as raw bytes.
                if (a.ends_with(".png")) {
                    auto& tex = engine::platform::memory_textures();
                    const auto id =
                        tex.create_from_image({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
                    const auto info = tex.info(id);
                    asset->picture = std::make_shared<const engine::render::Picture>(engine::render::Picture::whole(
                        id, {static_cast<float>(info.width), static_cast<float>(info.height)}));
                } else {
                    asset->bytes = std::make_shared<const std::string>(std::move(*bytes));
                }
            }
            // The address itself decides which cache the asset belongs to.
            Load_Asset::cache_of(a)[a] = asset;
        }
        auto& world = engine::World::get();
        world.reset();
        world.register_scene(Gacha_main::PAFORM_SCENE, [this](engine::Scene& s) {
            Gacha_main::build_gacha_paform_scene(s);
            p = s.find("Canvas")->get<Gacha_paform_new>();
        });
        world.register_scene("Gacha_scene", [](engine::Scene&) {});
        // The flag is global; it is cleared here so that the checks at the end of each test see
        // only errors raised from now on.
        Error_Window::Error_flag = false;
    }
    void TearDown() override {
        // The world goes first, while the textures and assets its objects use are still in place.
        engine::World::get().reset();
        shell::package::set_textures(nullptr);
        Load_Asset::reset();
        GachaTest::TearDown();
    }
    // Needs at least one prize, since the performance goes back at once on an empty list. The one
    // frame also prepares the first prize.
    void open(std::vector<Gacha_main::WinPtr> wins) {
        Gacha_main::Gacha_win_list = std::move(wins);
        Gacha_main::sel_Gacha_knd = Gacha_DATA::GACHA_KND::UNIT_BETA;
        Gacha_main::Gacha_Screen_Step = Gacha_main::GACHA_SCREEN_STEP::ANIMATION;
        engine::World::get().load_scene(Gacha_main::PAFORM_SCENE);
        engine::World::get().frame(1.0 / 60);
    }
};

// Shown within `root` (the grid or the display itself may be hidden).
bool shown_in(const engine::Object& root, const engine::Object& o) {
    // Walks up from the object and stops before `root`, whose own switch is left out on purpose.
    for (const engine::Object* at = &o; at && at != &root; at = at->parent())
        if (!at->active_self()) return false;
    return true;
}

// What a picture or a model shows, in the units of `root`; a model over one run of its motion, stepped as the
// frames step it.
void add_drawn(std::optional<Rect>& to, const engine::Object& root, engine::Object* o) {
    // A missing or hidden object adds nothing, so a prize that shows nothing leaves `to` empty and
    // the caller's assertion fails.
    if (!o || !shown_in(root, *o)) return;
    if (auto* m = o->get<engine::animation::Model>()) {
        const auto* motion = m->current_motion();
        // Without a motion the length is 0 and the loop still runs once, measuring the still pose.
        // A motion of one second gives about 31 samples. The area grows over all of them, so a
        // limb that leaves the card for a moment is caught.
        const float length = motion ? motion->duration : 0.0f;
        for (float t = 0.0f; t <= length; t += 1.0f / 30.0f) {
            if (auto b = m->bounds()) add(to, in_units_of(root, *o, *b));
            // This moves the model itself on, so it is left at the end of its motion.
            m->advance(1.0f / 30.0f);
        }
    } else if (auto* i = o->get<engine::Image>(); i && i->picture) {
        // An image object without a picture is not counted as drawn.
        add(to, in_units_of(root, *o, own_rect(*o)));
    }
}

// One Setup overload for each of units, staff and dishes; items, furniture, floors and walls share
// the last one, which gets all four kinds at once.
void set_up(Gacha_win_frame& f, const GACHA_WIN_DAT_T& w) {
    if (w.unit_knd != CHAR_DATA_battle::UNIT_KND::None)
        f.Setup(w.unit_knd, w.change_flag);
    else if (w.worker_knd != CHAR_DATA_cafe::WORKER_KND::None) {
        f.Setup(w.worker_knd, w.change_flag);
        f.Set_Animation_worker(CHAR_DATA_cafe::CHAR_ANIM_KND::STANBY);  // as the scene does every frame
    } else if (w.dish_knd != DISH_DATA::DISH_KND::None)
        f.Setup(w.dish_knd, w.change_flag);
    else
        f.Setup(w.item_knd, w.furniture_knd, w.floor_knd, w.wall_knd, w.change_flag);
}

// Inside the card's edges and above the name's box.
void expect_inside(const Rect& drawn, const Rect& card, const Rect& name, const std::string& what) {
    // The three rectangles must be in the same units, with y growing upwards.
    EXPECT_GE(drawn.min.x, card.min.x) << what;
    EXPECT_LE(drawn.max.x, card.max.x) << what;
    EXPECT_LE(drawn.max.y, card.max.y) << what;
    // The lower limit is the top of the name, not the card's edge, since the name stands at the
    // foot.
    EXPECT_GE(drawn.min.y, name.max.y) << what;
}

TEST_F(PrizeCellTest, EveryPrizeStandsInsideItsCardAboveItsName) {
    const auto prizes = every_prize();
    // Guards against a catalogue that failed to fill: the loop below would then pass without
    // checking much.
    ASSERT_GT(prizes.size(), 100u);
    // One prize is enough to bring up the scene; the cells to be measured are made one by one
    // below.
    open({prizes.front()});
    ASSERT_NE(p, nullptr);
    auto* grid = p->Gacha_Result_screen.get();
    ASSERT_NE(grid, nullptr);
    std::set<std::string> kinds;
    for (const auto& w : prizes) {
        // A new cell for each prize, so nothing is left over from the one before; it is destroyed
        // at the end of the turn.
        auto& f = p->Win_frame_obj(*grid);
        set_up(f, *w);
        const std::string name = f.Name_text->text();
        std::optional<Rect> drawn;
        // Model and picture are both offered, and whichever is shown counts.
        add_drawn(drawn, f.object(), f.anim_obj.get());
        if (auto* i = f.Win_img.get()) add_drawn(drawn, f.object(), &i->object());
        ASSERT_TRUE(drawn) << name;
        // Taken without conversion, which holds as long as the frame sits unmoved and unscaled at
        // the cell's origin.
        const Rect card = own_rect(*f.object().find("Frame"));
        const Rect label = in_units_of(f.object(), f.Name_text->object(), own_rect(f.Name_text->object()));
        expect_inside(*drawn, card, label, name);
        EXPECT_GE(label.min.y, card.min.y) << name;  // the name at the card's foot
        if (w->unit_knd != CHAR_DATA_battle::UNIT_KND::None || w->worker_knd != CHAR_DATA_cafe::WORKER_KND::None) {
            ASSERT_NE(f.anim_obj.get(), nullptr) << name;  // the model itself, not the icon standing in
        }
        if (w->unit_knd != CHAR_DATA_battle::UNIT_KND::None) {
            // The figure keeps its own scale within its holder; only the holder fits it to the card.
            const float s = CHAR_DATA_battle::Out_Unit_base_dat(w->unit_knd).img_scale * 350.0f;
            EXPECT_FLOAT_EQ(f.anim_obj->scale.x, s) << name;
        }
        kinds.insert(w->unit_knd != CHAR_DATA_battle::UNIT_KND::None      ? "unit"
                     : w->worker_knd != CHAR_DATA_cafe::WORKER_KND::None  ? "staff"
                     : w->dish_knd != DISH_DATA::DISH_KND::None           ? "dish"
                     : w->furniture_knd != ITEM_DATA::FURNITURE_KND::None ? "furniture"
                     : w->floor_knd != ITEM_DATA::FLOOR_KND::None         ? "floor"
                     : w->wall_knd != ITEM_DATA::WALL_KND::None           ? "wall"
                                                                          : "item");
        f.object().destroy();
    }
    // All seven kinds must have come by, or a layout would have gone unmeasured.
    EXPECT_EQ(kinds.size(), 7u);

    // A converted prize's after-image as the reveal leaves it.
    auto converted = *prizes.front();
    // Set on a copy; the prize in the list is shared and stays as it was.
    converted.change_flag = true;
    auto& f = p->Win_frame_obj(*grid);
    set_up(f, converted);
    // One second in a single step, past the 0.75 s at which the change item is fully grown, so the
    // picture is measured at its final size.
    f.Result_Update(1.0f);
    std::optional<Rect> after;
    add_drawn(after, f.object(), &f.Win_img_after->object());
    ASSERT_TRUE(after);
    expect_inside(*after, own_rect(*f.object().find("Frame")),
                  in_units_of(f.object(), f.Name_text->object(), own_rect(f.Name_text->object())), "after-image");
    EXPECT_FALSE(Error_Window::Error_flag);
}

TEST_F(PrizeCellTest, EveryPrizeStandsOnTheRevealsStageAboveItsName) {
    const auto prizes = every_prize();
    open({prizes.front()});
    ASSERT_NE(p, nullptr);
    // Replaced after the scene is up: the loop below picks prizes by index and never plays the
    // performance through.
    Gacha_main::Gacha_win_list = prizes;
    auto& display = *p->Gacha_Win_frame.get();
    auto* stage = display.find("Stage");
    ASSERT_NE(stage, nullptr);
    // The stage is a child of the display, so its rectangle is converted like everything compared
    // with it.
    const Rect stage_rect = in_units_of(display, *stage, own_rect(*stage));
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        p->Gacha_Eff_num = static_cast<int>(i);
        // Prepares the prize at Gacha_Eff_num, which must be set before. The same display serves
        // every prize, so this call also has to put away the last one's model and picture, or they
        // would be measured along with the new ones.
        p->Ini_Gacha_Animation();
        std::optional<Rect> drawn;
        add_drawn(drawn, display, p->Win_anim_obj.get());
        if (auto* im = p->Win_img.get()) add_drawn(drawn, display, &im->object());
        const std::string name = p->Win_name->text();
        ASSERT_TRUE(drawn) << name;
        expect_inside(*drawn, stage_rect, in_units_of(display, p->Win_name->object(), own_rect(p->Win_name->object())),
                      name);
    }
    EXPECT_FALSE(Error_Window::Error_flag);
}

}  // namespace
