// The key decoder on any bytes, checked for its invariants: any split of the
// same bytes arriving at one moment gives the same keys; the keys of a
// prefix are a prefix of the keys of the whole, so no key comes out of a
// partial sequence; a timeout before the deadline changes nothing, and at
// the deadline nothing stays pending.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "console/key_decoder.hpp"
#include "fuzz_check.hpp"

namespace {

using psychotype::console::Key;
using psychotype::console::KeyDecoder;
using psychotype::fuzzing::check;

constexpr std::int64_t kStart = 1000;

std::vector<Key> takeAll(KeyDecoder& decoder) {
    std::vector<Key> keys;
    while (const auto key = decoder.takeKey()) keys.push_back(*key);
    return keys;
}

// Resolves what is pending at its deadline, after checking that a moment
// earlier resolves nothing.
void resolveAtDeadline(KeyDecoder& decoder, std::vector<Key>& keys) {
    const auto deadline = decoder.deadline();
    if (!deadline) return;
    decoder.timeout(*deadline - 1);
    check(decoder.deadline() == deadline && !decoder.hasKey(), "timeout before the deadline");
    decoder.timeout(*deadline);
    check(!decoder.deadline(), "still pending after the deadline");
    for (const Key& key : takeAll(decoder)) keys.push_back(key);
}

void checkKey(const Key& key) {
    using psychotype::console::KeyKind;
    switch (key.kind) {
        case KeyKind::Character:
            return;
        case KeyKind::Enter:
            return check(key == psychotype::console::kEnter, "Enter code");
        case KeyKind::Backspace:
            return check(key == psychotype::console::kBackspace, "Backspace code");
        case KeyKind::Left:
            return check(key == psychotype::console::kLeft, "Left code");
        case KeyKind::Esc:
            return check(key == psychotype::console::kEsc, "Esc code");
    }
    psychotype::fuzzing::fault("key of no kind");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The whole at once.
    KeyDecoder whole;
    whole.feed(bytes, kStart);
    std::vector<Key> wholeKeys = takeAll(whole);
    check(wholeKeys.size() <= size, "more keys than bytes");
    for (const Key& key : wholeKeys) checkKey(key);

    // A byte at a time, at the same moment: after every byte the keys so
    // far are a prefix of the whole's.
    KeyDecoder single;
    std::vector<Key> singleKeys;
    for (std::size_t i = 0; i < size; ++i) {
        single.feed(bytes.substr(i, 1), kStart);
        while (const auto key = single.takeKey()) {
            const std::size_t at = singleKeys.size();
            check(at < wholeKeys.size() && wholeKeys[at] == *key,
                  "a prefix gave a key the whole does not");
            singleKeys.push_back(*key);
        }
    }
    check(singleKeys == wholeKeys, "a byte at a time differs from the whole");

    // Pieces cut where the bytes themselves say, at the same moment.
    KeyDecoder pieces;
    std::vector<Key> pieceKeys;
    for (std::size_t start = 0; start < size;) {
        const std::size_t length = 1 + data[start] % 7;
        pieces.feed(bytes.substr(start, length), kStart);
        for (const Key& key : takeAll(pieces)) pieceKeys.push_back(key);
        start += length;
    }
    check(pieceKeys == wholeKeys, "pieces differ from the whole");

    // Once the deadline has passed the three agree again.
    resolveAtDeadline(whole, wholeKeys);
    resolveAtDeadline(single, singleKeys);
    resolveAtDeadline(pieces, pieceKeys);
    check(singleKeys == wholeKeys && pieceKeys == wholeKeys, "the splits differ at the deadline");

    // Bytes arriving over time, a byte's low bits its delay: nothing may
    // stay pending past a deadline that was waited for.
    KeyDecoder timed;
    std::int64_t now = kStart;
    for (std::size_t i = 0; i < size; ++i) {
        now += data[i] & 0x3F;
        if (const auto deadline = timed.deadline(); deadline && *deadline <= now) {
            timed.timeout(now);
            check(!timed.deadline(), "pending after a timeout at the deadline");
        }
        timed.feed(bytes.substr(i, 1), now);
        for (const Key& key : takeAll(timed)) checkKey(key);
    }
    std::vector<Key> rest;
    resolveAtDeadline(timed, rest);
    return 0;
}
