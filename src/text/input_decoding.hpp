#pragma once
// Typed or piped text back into code page 866: UTF-8, or a single-byte
// encoding by a table of 256 code page bytes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace psychotype {

// For each byte of a single-byte encoding, its code page 866 byte (0 where
// the code page has no such character).
using SingleByteInput = std::array<std::uint8_t, 256>;

struct InputEncoding {
    std::optional<SingleByteInput> singleByte;  // none: UTF-8
};

// Each character becomes its code page 866 byte, control characters their
// own code; a character the code page lacks, and each broken part of
// invalid UTF-8, becomes code 0.
std::string decodeInput(std::string_view bytes, const InputEncoding& encoding);

}  // namespace psychotype
