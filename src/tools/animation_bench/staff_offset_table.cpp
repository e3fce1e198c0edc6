/*
 * Maps twelve typed numbers onto the six offset pairs of a staff record, and turns the records of
 * every staff kind into the CSV text that is written to disk. One index from 0 to 5 ties this
 * together: pair() picks the field for it, and the labels, the inputs and the file's columns all
 * go through pair(), so its cases have to keep the order of PAIR_NAMES and of the header row.
 */
#include "tools/animation_bench/staff_offset_table.h"

#include <charconv>

#include "base/enum.h"
#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "base/text_format.h"
#include "catalog/units/worker_catalog.h"
#include "record/common/text_resource.h"

namespace staff_offsets {

using CHAR_DATA_cafe::Worker_base_T;

glm::vec2& pair(Worker_base_T& r, std::size_t index) {
    switch (index) {
        case 0: return r.correct_Stand_Front_XY;
        case 1: return r.correct_Stand_Back_XY;
        case 2: return r.correct_Sit_Front_XY;
        case 3: return r.correct_Sit_Back_XY;
        case 4: return r.correct_Dish_XY_F;
        case 5: return r.correct_Dish_XY_B;
        default: throw std::out_of_range("offset pair " + std::to_string(index));
    }
}

const glm::vec2& pair(const Worker_base_T& r, std::size_t index) {
    return pair(const_cast<Worker_base_T&>(r), index);
}

std::optional<float> parse_number(std::string_view text) {
    text = base::trim(text);
    // from_chars accepts no leading plus sign.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // from_chars would also read "nan" and "inf", so letters other than the exponent's are refused
    // first. "1.2.3" passes this test, but parsing stops at the second point and the end check
    // below returns nothing.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+')) return std::nullopt;
    float v = 0.0f;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return v;
}

void apply_inputs(Worker_base_T& record, const std::array<std::string, 12>& inputs) {
    // Input 7, for example, goes to pair 3, component 1: the Y of Sit_B.
    for (std::size_t i = 0; i < 12; ++i)
        if (auto v = parse_number(inputs[i])) pair(record, i / 2)[static_cast<int>(i % 2)] = *v;
}

std::string pair_label(const Worker_base_T& record, std::size_t index) {
    const auto& v = pair(record, index);
    return std::string(PAIR_NAMES.at(index)) + "\n" + base::cformat("{0:F2} , {1:F2}", v.x, v.y);
}

std::string table_text() {
    std::string out = "//WORKER_NAME,Stand_F,,Stand_B,,Sit_F,,Sit_B,,Dish_F,,Dish_B,,\n";
    for (auto knd : base::enum_values<CHAR_DATA_cafe::WORKER_KND>()) {
        out += base::enum_name(knd);
        const auto record = CHAR_DATA_cafe::Out_Worker_base_dat(knd);
        // A kind without a record still gets its row, filled from a record built from the kind
        // alone.
        const Worker_base_T blank(knd);
        const Worker_base_T& r = record ? *record : blank;
        for (std::size_t i = 0; i < 6; ++i) {
            const auto& v = pair(r, i);
            out += "," + base::float_text(v.x) + "," + base::float_text(v.y);
        }
        out += "\n";
    }
    return out + "\n";
}

bool write_table(const std::string& path) {
    if (!base::files::write_atomic(path, table_text())) {
        base::log::errorf("Worker_XY を書き出せません：{}", path);
        return false;
    }
    base::log::infof("Worker_XY を書き出しました：{}", path);
    return true;
}

std::string table_path() {
    return base::files::join(My_Library::resource_folder(), "Output_dat/Worker_XY.csv");
}

}  // namespace staff_offsets
