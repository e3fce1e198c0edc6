/*
 * Both functions have empty bodies, so the list passed stays unchanged.
 */
#include "baker/assets.h"
namespace bake {
void add_characters(std::vector<Asset>&) {}
void add_effects(std::vector<Asset>&) {}
}
