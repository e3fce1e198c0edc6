// The source tree these tests were built from, whatever folder they are started in: the shipped resources, the art
// lists, the baked pack and the tests' own sample files are read from it.
#pragma once
#include <fstream>
#include <sstream>
#include <string>

namespace test_support {

inline std::string source_dir() {
    return VIRELLE_SOURCE_TREE;
}

// A file's whole content; empty when it cannot be read.
inline std::string read_whole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace test_support
