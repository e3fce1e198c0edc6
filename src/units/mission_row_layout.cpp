// Layout of the stage-mission row.
#include <algorithm>

#include "ui/skins.h"
#include "units/mission_row.h"

namespace units {

// Positions are measured from the row's centre, with the reward and the mark tied to the right
// edge. A wider row therefore gives its extra width to the name.
ui::Element mission_row(float width, float height) {
    return ui::Element(
        "Common_Mission_frame", [width, height](engine::Object& parent, const std::string& name) -> engine::Object& {
            auto& row = parent.add_child(name);
            row.size = {width, height};
            auto& skin = row.add<ui::PanelSkin>(theme::well, 12.0f);
            skin.shadow = false;
            skin.raycast_target = false;
            auto& m = row.add<Common_Mission_frame>();
            // At the default width the name is 480 wide and centred at -380 + 16 + 240 = -124. It
            // starts 16 inside the left edge and ends at 116, before the icon's holder begins at
            // 132.
            ui::label(
                theme::body, "",
                {.width = width - 280.0f, .height = height - 16.0f, .align = engine::render::HorizontalAlign::Left})
                .at(-width / 2.0f + 16.0f + (width - 280.0f) / 2.0f, 0.0f)
                .into(m.Mission_name, "Mission_name")
                .mount(row);
            // The reward icon keeps its native size under a holder of fixed size.
            auto& holder = row.add_child("Item_holder");
            // A row 88 high gives a 64 holder; one 60 high gives 52, so the holder stays inside a
            // low row.
            holder.size = glm::vec2(std::min(64.0f, height - 8.0f));
            holder.position = {width / 2.0f - 216.0f, 0.0f, 0.0f};
            auto& icon = holder.add_child("Item_img");
            auto& img = icon.add<engine::Image>();
            img.raycast_target = false;
            img.preserve_aspect = true;
            m.Item_img = engine::Ref<engine::Image>(&img);
            ui::label(theme::value, "",
                      {.width = 88.0f, .height = 56.0f, .align = engine::render::HorizontalAlign::Left})
                .at(width / 2.0f - 136.0f, 0.0f)
                .into(m.Reward_Num_text, "Reward_Num_text")
                .mount(row);
            auto& clear = row.add_child("Clear_img");
            // The same guard for the mark: 56 high in the default row, 48 in a row 60 high.
            clear.size = {96.0f, std::min(56.0f, height - 12.0f)};
            clear.position = {width / 2.0f - 56.0f, 0.0f, 0.0f};
            auto& clear_img = clear.add<engine::Image>();
            // The palette's red, rimmed dark so that it stands off a red-tinted row as well.
            clear_img.color = theme::coral;
            clear_img.corner_radius = 12.0f;
            clear_img.outline_width = 3.0f;
            clear_img.outline = theme::outline;
            clear_img.raycast_target = false;
            m.Clear_img = engine::Ref<engine::Image>(&clear_img);
            // The caption is a child of the mark, so it hides and scales with it. SetUp() changes
            // this text for a mission cleared earlier, and Set_Clear_Mission() puts it back.
            ui::label(theme::small, "達成", {.width = 92.0f, .height = 52.0f})
                .into(m.Clear_text, "Clear_text")
                .with([](engine::Object& o) {
                    if (auto* t = o.get<engine::Text>()) {
                        t->style().color = theme::text;
                    }
                })
                .mount(clear);
            // The mark stays hidden until SetUp() finds the mission cleared or Set_Clear_Mission()
            // is called.
            clear.set_active(false);
            return row;
        });
}

}  // namespace units
