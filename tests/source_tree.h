// The source tree these tests were built from, whatever folder they are started in: the shipped resources, the art
// lists, the baked pack and the tests' own sample files are read from it.
#pragma once
#include <string>

namespace test_support {

inline std::string source_dir() {
    return VIRELLE_SOURCE_TREE;
}

}  // namespace test_support
