/*
 * Computes a 64-bit keyed hash of a run of bytes. The constructor turns the key into two starting
 * words, from which each Compute sets up a fresh state, takes in the message eight bytes at a time
 * and folds the state into one number. Compute leaves the object unchanged, so one instance serves
 * for many messages.
 */
#include "KVT/General/Helpers/SipHash.h"

#include <bit>
#include <stdexcept>

namespace KVT::General::Helpers {
namespace {

constexpr size_t wordSize = 8;
constexpr size_t keySize = 2 * wordSize;
constexpr uint64_t constants[] = {0x736f6d6570736575, 0x646f72616e646f6d, 0x6c7967656e657261, 0x7465646279746573};

/// The first eight bytes or fewer, little-endian.
uint64_t Word(std::string_view bytes) {
    uint64_t word = 0;
    // The mask undoes the sign extension of a signed char. The bytes 01 02 give 0x0201, and
    // missing bytes count as zero.
    for (size_t i = 0; i < wordSize && i < bytes.size(); ++i) word |= uint64_t(bytes[i] & 0xFF) << 8 * i;
    return word;
}

struct State {
    void Rounds(int count) {
        for (; count > 0; --count) {
            // Both operands read the old v1, as it is assigned only after them; v0 is already the
            // new sum for the steps below.
            v1 = std::rotl(v1, 13) ^ (v0 += v1);
            v3 = std::rotl(v3, 16) ^ (v2 += v3);
            v0 = std::rotl(v0, 32);
            v3 = std::rotl(v3, 21) ^ (v0 += v3);
            v1 = std::rotl(v1, 17) ^ (v2 += v1);
            v2 = std::rotl(v2, 32);
        }
    }

    void Absorb(uint64_t word) {
        v3 ^= word;
        Rounds(2);
        v0 ^= word;
    }

    uint64_t v0, v1, v2, v3;
};

}  // namespace

SipHash::SipHash(std::string_view key) {
    if (key.size() != keySize) throw std::invalid_argument("SipHash key must be exactly 128-bit long (16 bytes).");
    // Kept already mixed with its constant. Compute and Key get the plain key word back by the
    // same XOR.
    initialState0 = Word(key) ^ constants[0];
    initialState1 = Word(key.substr(wordSize)) ^ constants[1];
}

// An offset past the end makes substr throw, and a remainder shorter than a key is refused by the
// other constructor.
SipHash::SipHash(std::string_view key, size_t offset) : SipHash(key.substr(offset, keySize)) {}

int64_t SipHash::Compute(std::string_view bytes) const {
    State state{initialState0, initialState1, initialState0 ^ constants[0] ^ constants[2],
                initialState1 ^ constants[1] ^ constants[3]};
    const uint64_t length = bytes.size();
    for (; bytes.size() >= wordSize; bytes.remove_prefix(wordSize)) state.Absorb(Word(bytes));
    // The last word holds the zero to seven bytes left over, with the low byte of the length on
    // top. Ten bytes leave two here, under a top byte of 10. It is absorbed even when no bytes are
    // left.
    state.Absorb(Word(bytes) | length << 56);
    state.v2 ^= 0xFF;
    state.Rounds(4);
    return static_cast<int64_t>(state.v0 ^ state.v1 ^ state.v2 ^ state.v3);
}

int64_t SipHash::Compute(std::string_view bytes, size_t offset, size_t count) const {
    const auto range = bytes.substr(offset, count);
    // substr shortens a range that runs past the end, which shows in its size; for an offset past
    // the end it throws by itself.
    if (range.size() != count) throw std::out_of_range("SipHash range lies beyond the bytes.");
    return Compute(range);
}

std::string SipHash::Key() const {
    std::string key;
    for (const uint64_t word : {initialState0 ^ constants[0], initialState1 ^ constants[1]}) {
        for (size_t i = 0; i < wordSize; ++i) key += static_cast<char>(word >> 8 * i);
    }
    return key;
}

}  // namespace KVT::General::Helpers
