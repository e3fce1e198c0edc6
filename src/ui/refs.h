// Null-safe changes through the references a screen keeps to its pieces: a piece its layout left out, or one already
// destroyed, is passed over.
#pragma once
#include <string>
#include <utility>

#include "engine/scene/object.h"
#include "engine/widgets/text.h"

namespace ui {

inline void show(const engine::Ref<engine::Object>& o, bool on) {
    if (auto* p = o.get()) p->set_active(on);
}

inline bool shown(const engine::Ref<engine::Object>& o) {
    const auto* p = o.get();
    return p && p->active_self();
}

// Destroys the piece, if it still stands, and forgets it.
inline void drop(engine::Ref<engine::Object>& o) {
    if (auto* p = o.get()) p->destroy();
    o.reset();
}

inline void set_text(const engine::Ref<engine::Text>& t, std::string value) {
    if (auto* p = t.get()) p->text(std::move(value));
}

}  // namespace ui
