#include "record/common/rate.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text_format.h"

namespace My_Library::My_Rate {

bool Judge_Rate(float rate) {
    const std::string text = base::float_text(rate);
    const auto dot = text.find('.');
    std::size_t d = (dot != std::string::npos && dot >= 1) ? text.size() - dot - 1 : 0;
    // Beyond seven decimals the draw range would not fit; the chance differs by less than 1e-7 percent.
    d = std::min<std::size_t>(d, 7);
    std::int32_t p = 1;
    for (std::size_t i = 0; i < d; ++i) p *= 10;
    const std::int32_t u = base::rng::range(0, p * 100);
    return u < base::f2i(rate * static_cast<float>(p));
}

bool Judge_Rate(std::int32_t rate) {
    return Judge_Rate(static_cast<float>(rate));
}

}  // namespace My_Library::My_Rate
