// Flat listing of an object's descendants.
#pragma once
#include <vector>

#include "engine/scene/object.h"

namespace My_Library::GetAllChildren {

// Every descendant, depth first, each child followed at once by its own; inactive ones included; not the object.
inline std::vector<engine::Object*> GetAll(const engine::Object& object) {
    return engine::all_children(object);
}

inline void GetChildren(const engine::Object& object, std::vector<engine::Object*>& out) {
    for (const auto& c : object.children()) {
        out.push_back(c.get());
        GetChildren(*c, out);
    }
}

}  // namespace My_Library::GetAllChildren
