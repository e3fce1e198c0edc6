/*
 * Builds the page as three nested parts, each a little narrower than the one around it: a width of
 * 1100 gives a group of 1080 and a label of 1070. `field` is bound during the build, so it must
 * still exist when the element is mounted.
 */
#include "units/text_page.h"

namespace units {

ui::Element text_page(engine::Ref<engine::Text>& field, const std::string& name, float width, float height) {
    const float inner = width - 20.0f;
    return ui::scroll(
        width, height,
        ui::group(inner, height,
                  ui::label(theme::small, "",
                            {.width = inner - 10.0f, .height = height, .align = engine::render::HorizontalAlign::Left})
                      .into(field, name)
                      .anchor({0.5f, 1.0f})
                      .with([](engine::Object& o) {
                          // Matches the anchor, so the top edge stays put when the height changes.
                          o.pivot = {0.5f, 1.0f};
                          ui::palette_tags(o);
                          if (auto* t = o.get<engine::Text>()) {
                              t->style().color = theme::text;
                              // Long text keeps its size and scrolls instead of shrinking to fit.
                              t->style().best_fit = false;
                              t->style().vertical = engine::render::VerticalAlign::Top;
                          }
                      })));
}

}  // namespace units
