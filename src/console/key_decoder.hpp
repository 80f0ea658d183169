#pragma once
// Turns the bytes a Unix terminal sends for key presses into keys.
//
// The decoder is pure: it does no I/O and reads no clock. The caller feeds it
// the bytes as they arrive, in chunks of any size, together with the time of
// arrival, and calls timeout() once deadline() has passed. That deadline is
// how a lone Esc press is told apart from the escape sequences that other
// keys send: a sequence arrives in one burst, a person does not type that fast.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <optional>
#include <string_view>
#include <utility>

#include "text/input_decoding.hpp"

namespace psychotype::console {

enum class KeyKind { Character, Enter, Backspace, Left, Esc };

struct Key {
    KeyKind kind;
    // For Character: the code page 866 byte, 0 for a key that gives no character.
    // For the editing keys: their traditional code (13, 8, 0 and 27).
    std::uint8_t code;

    friend bool operator==(const Key&, const Key&) = default;
};

constexpr Key characterKey(std::uint8_t code) {
    return Key{KeyKind::Character, code};
}

inline constexpr Key kEnter{KeyKind::Enter, 13};
inline constexpr Key kBackspace{KeyKind::Backspace, 8};
inline constexpr Key kLeft{KeyKind::Left, 0};
inline constexpr Key kEsc{KeyKind::Esc, 27};

// Writes a key as, for example, "Character 0x8F" (for logs and test output).
std::ostream& operator<<(std::ostream& os, const Key& key);

// What the decoder yields:
// - CR is Enter; DEL (127) and BS (8) are Backspace.
// - ESC [ D and ESC O D are Left; every other complete escape sequence (CSI,
//   SS3, the Linux console's ESC [ [ A to ESC [ [ E, and Alt+key, which is
//   ESC followed by one byte or one UTF-8 character) is one key of code 0.
//   ESC before CR, BS or DEL is Esc and that key, so that an Esc typed
//   ahead never swallows the Enter or Backspace that follows it.
// - ESC with nothing after it by the deadline is Esc. A sequence still
//   unfinished at its deadline, or broken by a byte that does not fit it,
//   becomes one key of code 0; the byte that broke it is decoded afresh.
// - UTF-8 characters become their code page 866 byte, or code 0 where the
//   code page has none. Invalid UTF-8 becomes code 0 for the broken part.
// - Every other byte from 0 to 126 is the character of that code.
// - With a single-byte encoding, every byte from 128 up is one character,
//   its code page 866 byte by the encoding's table, and Alt with such a
//   byte is one key of code 0; escape sequences are the same.
class KeyDecoder {
  public:
    static constexpr std::int64_t kEscTimeoutMs = 50;

    // Typed text in UTF-8 unless a single-byte table is given.
    explicit KeyDecoder(std::optional<SingleByteInput> singleByte = std::nullopt)
        : singleByte_(std::move(singleByte)) {}

    // Decodes bytes that arrived at nowMs. A sequence whose deadline is
    // already over by then is resolved first, so the new bytes start afresh.
    void feed(std::string_view bytes, std::int64_t nowMs);

    // Resolves the pending sequence if its deadline is reached at nowMs.
    void timeout(std::int64_t nowMs);

    // While bytes of an unfinished key are held: the moment at which they are
    // resolved, the arrival of the first of them plus kEscTimeoutMs.
    std::optional<std::int64_t> deadline() const;

    std::optional<Key> takeKey();
    bool hasKey() const { return !keys_.empty(); }

    // The next `count` bytes fed were typed while the terminal was in its
    // own modes (before the program took it, or while it was stopped),
    // which turn Enter into LF: an LF among them is Enter. Every other LF
    // is Ctrl+J, the character of code 10.
    void translatedByTheTerminal(std::size_t count);

    // Discards the decoded keys not yet taken and any unfinished key.
    void reset();

  private:
    enum class State {
        Ground,            // nothing pending
        Escape,            // ESC
        Csi,               // ESC [ and parameter bytes
        CsiIntermediate,   // ESC [ ... and intermediate bytes
        LinuxFunctionKey,  // ESC [ [
        Ss3,               // ESC O and parameter bytes
        Utf8,              // a UTF-8 lead byte and some of its continuation bytes
        DiscardSequence,   // the rest of an escape sequence too long to hold
    };

    void decodeByte(std::uint8_t byte, std::int64_t nowMs);
    void decodeGround(std::uint8_t byte, std::int64_t nowMs);
    void decodeEscape(std::uint8_t byte, std::int64_t nowMs);
    void decodeCsi(std::uint8_t byte, std::int64_t nowMs);
    void decodeCsiIntermediate(std::uint8_t byte, std::int64_t nowMs);
    void decodeLinuxFunctionKey(std::uint8_t byte, std::int64_t nowMs);
    void decodeSs3(std::uint8_t byte, std::int64_t nowMs);
    void decodeUtf8(std::uint8_t byte, std::int64_t nowMs);
    void decodeDiscarded(std::uint8_t byte, std::int64_t nowMs);

    bool startUtf8(std::uint8_t leadByte);
    Key completedUtf8Key() const;

    void startPending(State state, std::int64_t nowMs);
    void continuePending(State state);
    void finishPending(Key key);
    void breakPending(std::uint8_t byte, std::int64_t nowMs);
    void resolvePending();
    void emit(Key key) { keys_.push_back(key); }

    std::optional<SingleByteInput> singleByte_;
    std::deque<Key> keys_;

    State state_ = State::Ground;
    std::int64_t pendingSinceMs_ = 0;
    std::size_t pendingLength_ = 0;
    std::size_t translatedBytesLeft_ = 0;

    // The UTF-8 character being assembled.
    char32_t codePoint_ = 0;
    int utf8Length_ = 0;
    int continuationBytesLeft_ = 0;
    bool altHeld_ = false;  // an ESC came before it: Alt with that character
};

}  // namespace psychotype::console
