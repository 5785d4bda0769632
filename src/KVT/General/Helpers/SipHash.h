#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace KVT::General::Helpers {

/// The keyed hash SipHash-2-4.
class SipHash {
public:
    /// Throws unless the key has 16 bytes.
    explicit SipHash(std::string_view key);
    /// Takes the 16 bytes at the offset.
    SipHash(std::string_view key, size_t offset);

    int64_t Compute(std::string_view bytes) const;
    /// Throws when the range is not within the bytes.
    int64_t Compute(std::string_view bytes, size_t offset, size_t count) const;

    std::string Key() const;

private:
    uint64_t initialState0;
    uint64_t initialState1;
};

}  // namespace KVT::General::Helpers
