#pragma once
// The control codes by name, once for every layer: the codes the screen
// acts on, and the bytes a terminal sends for the editing keys.

#include <cstdint>

namespace psychotype::control {

inline constexpr std::uint8_t kBell = 7;
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kLineFeed = 10;
inline constexpr std::uint8_t kHome = 11;
inline constexpr std::uint8_t kFormFeed = 12;
inline constexpr std::uint8_t kCarriageReturn = 13;
inline constexpr std::uint8_t kEscape = 27;
inline constexpr std::uint8_t kCursorRight = 28;
inline constexpr std::uint8_t kCursorLeft = 29;
inline constexpr std::uint8_t kCursorUp = 30;
inline constexpr std::uint8_t kCursorDown = 31;
inline constexpr std::uint8_t kDelete = 127;

}  // namespace psychotype::control
