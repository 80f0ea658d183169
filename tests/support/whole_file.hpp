#pragma once
// A file's bytes read or written whole, for tests that compare transcripts
// and keep what a run wrote.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace psychotype::testing {

inline std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

inline void writeWhole(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace psychotype::testing
