/*
 * Offers a plain SHA-256 digest and a keyed SipHash; only the second depends on the deployment,
 * whose key is held with its hasher per world.
 */
#include "KVT/General/Helpers/HashFunctions.h"

#include <fmt/core.h>

#include "Engine/Core/World.h"
#include "Engine/Files/Sha256.h"
#include "Engine/Services/Deployment.h"
#include "Engine/Text/Unicode.h"
#include "KVT/General/Helpers/SipHash.h"

namespace KVT::General::Helpers::HashFunctions {
namespace {

using namespace Engine;

struct KeyedHash {
    // Must stay declared before sipHash, which is constructed from it.
    const std::string SYPHASH_KEY = Deployment::Current().hashKey;
    const SipHash sipHash{SYPHASH_KEY};
};

}  // namespace

std::string SHA256stringToHash(std::string_view stringToHash) {
    return Sha256(stringToHash);
}

std::string CreateSipHashFromString(std::string_view message) {
    const auto hash = WorldLocal<KeyedHash>().sipHash.Compute(Encode(message, Encoding::Utf16LittleEndian));
    // The unsigned cast avoids a minus sign, and nothing is padded: 255 gives "ff".
    return fmt::format("{:x}", static_cast<uint64_t>(hash));
}

}  // namespace KVT::General::Helpers::HashFunctions
