#include "engine/widgets/draw_context.h"

#include <cmath>

#include "engine/render/sorting_layers.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/inspect.h"

namespace engine {

namespace {

struct WalkState {
    glm::mat3 matrix{1.0f};
    int layer = 0;
    std::int32_t order = 0;
    float alpha = 1.0f;
    bool in_canvas = false;
    bool interactable = true;
    bool blocks = true;
};

void walk(Object& o, DrawContext& ctx, WalkState st) {
    if (!o.active_self() || o.destroy_pending()) return;
    if (auto* canvas = o.get<Canvas>(); canvas && canvas->enabled()) {
        if (!st.in_canvas || canvas->override_sorting) {
            st.layer = render::sorting_layers::rank(canvas->sorting_layer);
            st.order = canvas->order;
        }
        if (!st.in_canvas) st.matrix = glm::mat3(1.0f);
        st.in_canvas = true;
    }
    if (auto* group = o.get<Group>(); group && group->enabled()) {
        st.alpha *= group->alpha;
        st.interactable = st.interactable && group->interactable;
        st.blocks = st.blocks && group->blocks_pointer;
    }
    if (st.in_canvas && o.get<Canvas>() == nullptr) st.matrix = st.matrix * local_to_parent_2d(o);
    const render::Rect rect = render::pivot_rect(o.size, o.pivot);
    ctx.collect_hits = st.blocks;
    ctx.set_state(st.matrix, rect, st.layer, st.order, st.alpha, st.in_canvas, st.interactable);
    for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        Component* comp = c.get();
        World::get().guarded("draw", [&] { comp->draw(ctx); });
        // A component may have changed the state (nested sorting); put it back for the next one.
        ctx.set_state(st.matrix, rect, st.layer, st.order, st.alpha, st.in_canvas, st.interactable);
        ctx.collect_hits = st.blocks;
    }
    auto* mask = o.get<Mask>();
    const bool clipping = mask && mask->enabled() && st.in_canvas;
    std::optional<render::Rect> outer_clip = ctx.clip;
    if (clipping) {
        glm::vec2 lo(1e9f), hi(-1e9f);
        const glm::vec2 corners[4] = {rect.min, rect.max, {rect.min.x, rect.max.y}, {rect.max.x, rect.min.y}};
        for (const auto& c : corners) {
            const glm::vec2 p = ctx.to_canvas(c);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        lo += glm::vec2(mask->insets.x, mask->insets.y);
        hi -= glm::vec2(mask->insets.z, mask->insets.w);
        render::Rect r{lo, hi};
        if (ctx.clip) r = r.intersect(*ctx.clip);
        ctx.list().push_clip(r);
        ctx.clip = r;
    }
    for (std::size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i], ctx, st);
    if (clipping) {
        ctx.list().pop_clip();
        ctx.clip = outer_clip;
    }
}

}  // namespace

glm::mat3 local_to_parent_2d(const Object& o) {
    return render::transform_2d(glm::vec2(o.position), o.rotation.z, glm::vec2(o.scale));
}

glm::vec2 DrawContext::to_canvas(glm::vec2 local) const {
    const glm::vec3 p = matrix_ * glm::vec3(local, 1.0f);
    return {p.x, p.y};
}

void DrawContext::hit_quad(Component* target, const glm::vec2 local_corners[4], bool drags, bool scrolls) {
    if (!collect_hits) return;
    HitArea a;
    a.target = Ref<Component>(target);
    for (int i = 0; i < 4; ++i) a.corners[i] = to_canvas(local_corners[i]);
    if (clip) {
        // Interface areas under a mask are upright rectangles: cut them to the mask.
        glm::vec2 lo = a.corners[0], hi = a.corners[0];
        for (const auto& c : a.corners) {
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
        const render::Rect cut = render::Rect{lo, hi}.intersect(*clip);
        if (cut.empty()) return;
        a.corners = {glm::vec2{cut.min.x, cut.max.y}, cut.max, glm::vec2{cut.max.x, cut.min.y}, cut.min};
    }
    a.sort_key = pointer::interface_key(layer_, order_, hit_sequence++);
    a.drags = drags;
    a.scrolls = scrolls;
    pointer::add(std::move(a));
}

void DrawContext::hit(Component& target, bool drags, bool scrolls) {
    const glm::vec2 c[4] = {{rect_.min.x, rect_.max.y}, rect_.max, {rect_.max.x, rect_.min.y}, rect_.min};
    hit_quad(&target, c, drags, scrolls);
}

void DrawContext::block() {
    const glm::vec2 c[4] = {{rect_.min.x, rect_.max.y}, rect_.max, {rect_.max.x, rect_.min.y}, rect_.min};
    hit_quad(nullptr, c);
}

void draw_world(World& world, render::DrawList& list) {
    list.clear();
    pointer::begin_collect();
    inspect::begin_frame();
    DrawContext ctx(list);
    render::OrthoCamera ortho;
    render::PerspectiveCamera persp;
    const render::OrthoCamera* o_ptr = nullptr;
    const render::PerspectiveCamera* p_ptr = nullptr;
    auto find_cameras = [&](Object& root) {
        if (!o_ptr)
            if (auto* oc = root.get_in_children<OrthoCameraComponent>()) {
                const glm::vec3 w = oc->object().world_position();
                ortho.centre = {w.x, w.y};
                ortho.size = oc->size;
                o_ptr = &ortho;
            }
        if (!p_ptr)
            if (auto* pc = root.get_in_children<PerspectiveCameraComponent>()) {
                persp.position = pc->object().world_position();
                persp.pitch = pc->pitch;
                persp.field_of_view = pc->field_of_view;
                persp.centre = pc->view_centre;
                p_ptr = &persp;
            }
    };
    find_cameras(world.active_scene().root());
    find_cameras(world.persistent().root());
    ctx.set_cameras(o_ptr, p_ptr);
    for (auto* root : {&world.persistent().root(), &world.active_scene().root()})
        for (std::size_t i = 0; i < root->children().size(); ++i) walk(*root->children()[i], ctx, WalkState{});
    pointer::end_collect();
}

}  // namespace engine
