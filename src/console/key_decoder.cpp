#include "console/key_decoder.hpp"

#include <ostream>

#include "text/codepage.hpp"
#include "text/control_codes.hpp"
#include "text/utf8.hpp"

namespace psychotype::console {

namespace {

using control::kCarriageReturn;
using control::kDelete;
using control::kEscape;
using control::kLineFeed;
constexpr std::uint8_t kBackspaceByte = control::kBackspace;

// No key sends a sequence anywhere near this long; longer ones are garbage
// and are cut off here so that they cannot make the decoder grow.
constexpr std::size_t kMaxSequenceBytes = 64;

constexpr Key kKeyWithoutCharacter = characterKey(0);

// The byte classes of escape sequences after ESC [ (and after ESC O).
constexpr bool isParameterByte(std::uint8_t byte) {
    return byte >= 0x30 && byte <= 0x3F;
}
constexpr bool isIntermediateByte(std::uint8_t byte) {
    return byte >= 0x20 && byte <= 0x2F;
}
constexpr bool isFinalByte(std::uint8_t byte) {
    return byte >= 0x40 && byte <= 0x7E;
}

const char* nameOf(KeyKind kind) {
    switch (kind) {
        case KeyKind::Character:
            return "Character";
        case KeyKind::Enter:
            return "Enter";
        case KeyKind::Backspace:
            return "Backspace";
        case KeyKind::Left:
            return "Left";
        case KeyKind::Esc:
            return "Esc";
    }
    return "?";
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Key& key) {
    const auto flags = os.flags();
    os << nameOf(key.kind) << " 0x" << std::hex << std::uppercase << int{key.code};
    os.flags(flags);
    return os;
}

void KeyDecoder::feed(std::string_view bytes, std::int64_t nowMs) {
    timeout(nowMs);
    for (char byte : bytes) {
        decodeByte(static_cast<std::uint8_t>(byte), nowMs);
    }
}

void KeyDecoder::timeout(std::int64_t nowMs) {
    const auto due = deadline();
    if (due && nowMs >= *due) resolvePending();
}

std::optional<std::int64_t> KeyDecoder::deadline() const {
    if (state_ == State::Ground) return std::nullopt;
    return pendingSinceMs_ + kEscTimeoutMs;
}

std::optional<Key> KeyDecoder::takeKey() {
    if (keys_.empty()) return std::nullopt;
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
}

void KeyDecoder::reset() {
    keys_.clear();
    state_ = State::Ground;
    pendingLength_ = 0;
    translatedBytesLeft_ = 0;
}

void KeyDecoder::translatedByTheTerminal(std::size_t count) {
    translatedBytesLeft_ = count;
}

void KeyDecoder::decodeByte(std::uint8_t byte, std::int64_t nowMs) {
    if (translatedBytesLeft_ > 0) {
        --translatedBytesLeft_;
        if (byte == kLineFeed) byte = kCarriageReturn;  // the Enter it was typed as
    }
    switch (state_) {
        case State::Ground:
            return decodeGround(byte, nowMs);
        case State::Escape:
            return decodeEscape(byte, nowMs);
        case State::Csi:
            return decodeCsi(byte, nowMs);
        case State::CsiIntermediate:
            return decodeCsiIntermediate(byte, nowMs);
        case State::LinuxFunctionKey:
            return decodeLinuxFunctionKey(byte, nowMs);
        case State::Ss3:
            return decodeSs3(byte, nowMs);
        case State::Utf8:
            return decodeUtf8(byte, nowMs);
        case State::DiscardSequence:
            return decodeDiscarded(byte, nowMs);
    }
}

void KeyDecoder::decodeGround(std::uint8_t byte, std::int64_t nowMs) {
    if (byte == kCarriageReturn) {
        emit(kEnter);
    } else if (byte == kBackspaceByte || byte == kDelete) {
        emit(kBackspace);
    } else if (byte == kEscape) {
        startPending(State::Escape, nowMs);
    } else if (byte < 0x80) {
        emit(characterKey(byte));
    } else if (singleByte_) {
        emit(characterKey((*singleByte_)[byte]));
    } else if (startUtf8(byte)) {
        altHeld_ = false;
        startPending(State::Utf8, nowMs);
    } else {
        emit(kKeyWithoutCharacter);  // a stray continuation byte or no UTF-8 at all
    }
}

void KeyDecoder::decodeEscape(std::uint8_t byte, std::int64_t nowMs) {
    if (byte == '[') {
        continuePending(State::Csi);
    } else if (byte == 'O') {
        continuePending(State::Ss3);
    } else if (byte == kEscape) {
        // ESC ESC is taken as two Esc presses rather than Alt+Esc: typed ahead
        // that is what it most likely is, and terminals that send ESC before a
        // key's own sequence for Alt+arrow then still give that key. The
        // first ESC is Esc, the second starts a sequence of its own.
        finishPending(kEsc);
        startPending(State::Escape, nowMs);
    } else if (!singleByte_ && startUtf8(byte)) {
        altHeld_ = true;
        continuePending(State::Utf8);
    } else if (byte == kCarriageReturn || byte == kBackspaceByte || byte == kDelete) {
        // Esc typed ahead of Enter or Backspace arrives in one read with it;
        // taking the pair as Alt+key would swallow the Enter. Alt+Enter and
        // Alt+Backspace therefore act as Esc followed by the key.
        finishPending(kEsc);
        decodeGround(byte, nowMs);
    } else {
        // Alt with any other byte, other control bytes included.
        finishPending(kKeyWithoutCharacter);
    }
}

void KeyDecoder::decodeCsi(std::uint8_t byte, std::int64_t nowMs) {
    const bool nothingAfterBracket = pendingLength_ == 2;
    if (isParameterByte(byte)) {
        continuePending(State::Csi);
    } else if (isIntermediateByte(byte)) {
        continuePending(State::CsiIntermediate);
    } else if (nothingAfterBracket && byte == '[') {
        continuePending(State::LinuxFunctionKey);
    } else if (nothingAfterBracket && byte == 'D') {
        finishPending(kLeft);
    } else if (isFinalByte(byte)) {
        finishPending(kKeyWithoutCharacter);  // also Ctrl+Left, ESC [ 1 ; 5 D
    } else {
        breakPending(byte, nowMs);
    }
}

void KeyDecoder::decodeCsiIntermediate(std::uint8_t byte, std::int64_t nowMs) {
    if (isIntermediateByte(byte)) {
        continuePending(State::CsiIntermediate);
    } else if (isFinalByte(byte)) {
        finishPending(kKeyWithoutCharacter);
    } else {
        breakPending(byte, nowMs);
    }
}

void KeyDecoder::decodeLinuxFunctionKey(std::uint8_t byte, std::int64_t nowMs) {
    if (isFinalByte(byte)) {
        finishPending(kKeyWithoutCharacter);  // F1 to F5 send A to E
    } else {
        breakPending(byte, nowMs);
    }
}

void KeyDecoder::decodeSs3(std::uint8_t byte, std::int64_t nowMs) {
    // Some terminals put a modifier digit between ESC O and the key's letter
    // (ESC O 5 D), so parameter bytes are taken here as after ESC [.
    if (isParameterByte(byte)) {
        continuePending(State::Ss3);
    } else if (pendingLength_ == 2 && byte == 'D') {
        finishPending(kLeft);
    } else if (isFinalByte(byte)) {
        finishPending(kKeyWithoutCharacter);
    } else {
        breakPending(byte, nowMs);
    }
}

void KeyDecoder::decodeUtf8(std::uint8_t byte, std::int64_t nowMs) {
    if (!utf8::isContinuation(byte)) {
        breakPending(byte, nowMs);
        return;
    }
    codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
    ++pendingLength_;
    if (--continuationBytesLeft_ == 0) finishPending(completedUtf8Key());
}

void KeyDecoder::decodeDiscarded(std::uint8_t byte, std::int64_t nowMs) {
    // The key of code 0 for this sequence has been given already: its
    // remaining bytes go, up to its final byte or a byte that cannot be in it.
    if (isParameterByte(byte) || isIntermediateByte(byte)) return;
    state_ = State::Ground;
    if (!isFinalByte(byte)) decodeGround(byte, nowMs);
}

bool KeyDecoder::startUtf8(std::uint8_t leadByte) {
    const auto lead = utf8::leadOf(leadByte);
    if (!lead) return false;
    utf8Length_ = lead->length;
    codePoint_ = lead->bits;
    continuationBytesLeft_ = utf8Length_ - 1;
    return true;
}

Key KeyDecoder::completedUtf8Key() const {
    if (altHeld_ || utf8::isOverlong(codePoint_, utf8Length_)) return kKeyWithoutCharacter;
    return characterKey(cp866ByteOf(codePoint_).value_or(0));
}

void KeyDecoder::startPending(State state, std::int64_t nowMs) {
    state_ = state;
    pendingSinceMs_ = nowMs;
    pendingLength_ = 1;
}

void KeyDecoder::continuePending(State state) {
    state_ = state;
    if (++pendingLength_ >= kMaxSequenceBytes) {
        emit(kKeyWithoutCharacter);
        state_ = State::DiscardSequence;
    }
}

void KeyDecoder::finishPending(Key key) {
    emit(key);
    state_ = State::Ground;
    pendingLength_ = 0;
}

// A byte that cannot continue the pending sequence ends it as one key of
// code 0 and is then decoded on its own, so that no typed key is lost.
void KeyDecoder::breakPending(std::uint8_t byte, std::int64_t nowMs) {
    finishPending(kKeyWithoutCharacter);
    decodeGround(byte, nowMs);
}

void KeyDecoder::resolvePending() {
    switch (state_) {
        case State::Ground:
            return;
        case State::Escape:
            finishPending(kEsc);
            return;
        case State::DiscardSequence:
            state_ = State::Ground;
            pendingLength_ = 0;
            return;
        default:
            finishPending(kKeyWithoutCharacter);
            return;
    }
}

}  // namespace psychotype::console
