// A seated customer's legs reach under the table it faces, whichever way its chair is turned: the café's baked models
// drawn as the café poses them (motion, view and mirror), their feet measured against the table's place on screen.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/enum.h"
#include "cafe/ui/world_view_parts.h"
#include "cafe_fixture.h"
#include "engine/platform/textures.h"
#include "source_tree.h"

namespace {

using D = CAFE_DATA::DIRECTION;
using F = ITEM_DATA::FURNITURE_KND;

class SeatedLegs : public CafeSim {
protected:
    void SetUp() override {
        const std::string pack = test_support::source_dir() + "/build/pack/Img/Cafe/CHAR/";
        if (test_support::read_whole(pack + "Aoji_QZ/Aoji_QZ.prefab").empty()) GTEST_SKIP() << "the pack is not baked";
        CafeSim::SetUp();
        for (auto k : CHAR_DATA_cafe::WORKER_KND_ALL()) {
            if (k == CHAR_DATA_cafe::WORKER_KND::None) continue;
            const std::string file = CHAR_DATA_cafe::Out_Worker_base_dat(k)->file_name;
            cafe::ui_scene::Character_view::provide_model(
                k,
                engine::animation::load_model(test_support::read_whole(pack + file + "/" + file + ".prefab"),
                                              engine::platform::memory_textures()),
                engine::animation::load_controller(
                    test_support::read_whole(pack + file + "/" + file + "_anim.controller")));
        }
    }
};

// Where a seated customer's feet lie from its hips on screen, in world units along x.
float feet_reach(const Customer_scr& c) {
    engine::Object* anim = c.object().find_descendant("Anim");
    auto* m = anim ? anim->get<engine::animation::Model>() : nullptr;
    if (!m) return 0.0f;
    const auto& parts = m->model()->parts;
    for (const auto& p : parts)
        if (auto* s = m->part(p.name)) s->visible = p.name == "leg_L" || p.name == "leg_R";
    const auto legs = m->bounds();
    for (const auto& p : parts)
        if (auto* s = m->part(p.name)) s->visible = true;
    if (!legs) return 0.0f;
    const float hips = m->part_position(m->model()->part_index("leg_L")).x;
    return (legs->centre().x - hips) * anim->scale.x;
}

TEST_F(SeatedLegs, ASeatedCustomersFeetLieTowardTheTableItFaces) {
    // The full café, with one chair turned to each side of its table: the others face their tables from behind them
    // (BACK).
    headless::make_full_cafe_record();
    auto place = [](int x, int y, F f, D d) {
        SAVE_DAT_scr::set_Layout_Furniture(x, y, std::make_shared<SAVE_DAT_scr::FURNITURE_SAVE_T_0_2_30>(f, d));
        if (f != F::None) SAVE_DAT_scr::Add_Furniture(f, 1);
    };
    place(6, 1, F::None, D::FRONT), place(4, 1, F::WOOD_CHAIR, D::FRONT);  // table (5, 1) at x + 1
    place(9, 1, F::None, D::FRONT), place(8, 2, F::WOOD_CHAIR, D::RIGHT);  // table (8, 1) at y - 1
    place(6, 5, F::None, D::FRONT), place(5, 4, F::WOOD_CHAIR, D::LEFT);   // table (5, 5) at y + 1
    open_cafe();
    std::map<D, int> seen;
    std::vector<std::string> wrong;
    const bool all_sides = run_until(
        [&] {
            for (Customer_scr* c : Customer_base::Customer_dat) {
                // The café's drawing of the customer, as the scene on screen gives it.
                if (!c->object().get<cafe::ui_scene::Character_view>())
                    c->object().add<cafe::ui_scene::Character_view>();
                if (!c->Sit_flag || !c->Best_Chair || !c->Best_Chair->Target_Table) continue;
                const D d = c->Customer_direction;
                if (seen[d]++) continue;
                frames(4);  // the model shows the seated motion, and its mirror three steps after the turn
                const auto chair = c->Best_Chair->Grid_XY, table = c->Best_Chair->Target_Table->Grid_XY;
                const float toward = static_cast<float>((table.x - table.y) - (chair.x - chair.y));
                const float reach = feet_reach(*c);
                // A leg is about a third of a unit long on screen: the feet reach well past the hips.
                if (reach * toward <= 0.0f || std::abs(reach) < 0.1f)
                    wrong.push_back(fmt::format("facing {}: feet {:.2f} from the hips, the table {}",
                                                base::enum_name(d), reach, toward > 0 ? "right" : "left"));
            }
            return seen.size() == 4;
        },
        600);
    EXPECT_TRUE(all_sides) << seen.size() << " facings seen";
    EXPECT_TRUE(wrong.empty()) << fmt::format("{}", fmt::join(wrong, "\n"));
}

}  // namespace
