// The turn order's sort: highest speed first, equal speeds ordered by this procedure and nothing else (it is not
// stable for 3 units or for 17 and more, and battles depend on the exact result).
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

// Sorts L in place: fixed swaps for 2 or 3 entries, insertion up to 16, quicksort above. An empty
// list gives hi = -1 and ends at once.
template <class T, class Speed>
void turn_order_sort(std::vector<T>& L, Speed speed) {
    auto faster = [&](const T& a, const T& b) { return speed(a) > speed(b); };
    auto order = [&](std::int32_t i, std::int32_t j) {
        if (i != j && faster(L.at(j), L.at(i))) std::swap(L.at(i), L.at(j));
    };
    auto sort = [&](auto&& self, std::int32_t lo, std::int32_t hi) -> void {
        while (hi > lo) {
            const std::int32_t size = hi - lo + 1;
            if (size == 2) {
                order(lo, hi);
                return;
            }
            if (size == 3) {
                // The order of these three swaps settles ties: A5 B5 C7 becomes C7 B5 A5, turning
                // A and B round.
                order(lo, lo + 1);
                order(lo, hi);
                order(lo + 1, hi);
                return;
            }
            if (size <= 16) {
                for (std::int32_t i = lo; i < hi; ++i) {
                    T t = L.at(i + 1);
                    std::int32_t j = i;
                    // The strict test stops at an equal speed, so ties keep their order here.
                    while (j >= lo && faster(t, L.at(j))) {
                        L.at(j + 1) = L.at(j);
                        --j;
                    }
                    L.at(j + 1) = t;
                }
                return;
            }
            const std::int32_t mid = lo + (hi - lo) / 2;
            // Leaves the fastest of the three at lo and the slowest at hi, which with the pivot at
            // hi - 1 stop both scans below inside the range.
            order(lo, mid);
            order(lo, hi);
            order(mid, hi);
            T pivot = L.at(mid);
            std::swap(L.at(mid), L.at(hi - 1));
            std::int32_t left = lo, right = hi - 1;
            for (;;) {
                ++left;
                while (faster(L.at(left), pivot)) ++left;
                --right;
                while (faster(pivot, L.at(right))) --right;
                if (left >= right) break;
                std::swap(L.at(left), L.at(right));
            }
            // Puts the pivot in its final place; the slower part is sorted by recursion, the
            // faster by the loop.
            std::swap(L.at(left), L.at(hi - 1));
            const std::int32_t p = left;
            self(self, p + 1, hi);
            hi = p - 1;
        }
    };
    sort(sort, 0, static_cast<std::int32_t>(L.size()) - 1);
}
