/*
 * Builds the image and asset paths that the art baker has to fetch, in one flat list. The icon
 * paths put an enumeration member's name into the file name, so renaming a member also changes the
 * file it asks for. The effect table must be filled before the list is built.
 */
#include "catalog/spells/asset_addresses.h"

#include "base/text_format.h"
#include "catalog/spells/effect_catalog.h"

namespace Spell_State {

std::string element_icon_address(ELEMENT_KND knd) {
    return base::cformat("Img/Etc/Element_icon/Element_icon_{0}.png", base::enum_name(knd));
}

std::string type_icon_address(TYPE_KND knd) {
    return base::cformat("Img/Etc/Type_icon/{0}_icon.png", base::enum_name(knd));
}

std::string buff_icon_address(BUFF_KND knd) {
    return base::cformat("Img/Battle/Buff/Buff_{0}.jpg", base::enum_name(knd));
}

std::vector<std::string> asset_addresses() {
    std::vector<std::string> out;
    // Stored paths lack the extension, and kinds without a path are passed over.
    for (const auto& [knd, record] : Effect_dat::EFFECT_KND_dat)
        if (record.path) out.push_back(*record.path + ".asset");
    for (auto knd : base::enum_values<BUFF_KND>())
        if (knd != BUFF_KND::None) out.push_back(buff_icon_address(knd));
    for (auto knd : base::enum_values<ELEMENT_KND>())
        if (knd != ELEMENT_KND::None) out.push_back(element_icon_address(knd));
    for (auto knd : base::enum_values<TYPE_KND>())
        if (knd != TYPE_KND::None) out.push_back(type_icon_address(knd));
    for (const char* chip : {"R", "C", "Y", "B", "G", "W", "D", "P", "N", "00"})
        out.push_back(base::cformat("Img/Item/Spell_Chip_{0}.png", chip));
    return out;
}

}  // namespace Spell_State
