/*
 * Finds prime capacities for a hash table: small requests are answered from a sorted table, larger
 * ones by trying odd numbers in turn.
 */
#include "KVT/General/Helpers/PrimeHelper.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace KVT::General::Helpers::PrimeHelper {
namespace {

// Must stay in ascending order for the binary search in GetPrime.
constexpr std::array Primes = {
    3,      7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,    163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,   1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,  14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631, 130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

constexpr int LargestCapacity = 2146435069;

}  // namespace

bool IsPrime(int candidate) {
    if (candidate % 2 == 0) return candidate == 2;
    // Dividing the candidate, rather than squaring the divisor, cannot overflow near the int
    // limit.
    for (int divisor = 3; divisor <= candidate / divisor; divisor += 2) {
        if (candidate % divisor == 0) return false;
    }
    return true;
}

int GetPrime(int min) {
    if (min < 0) throw std::invalid_argument("min < 0");
    if (auto listed = std::ranges::lower_bound(Primes, min); listed != Primes.end()) return *listed;
    // Setting the lowest bit makes an even start odd. The int limit is odd as well, so the steps
    // of two end on it without overflow.
    for (int candidate = min | 1; candidate < std::numeric_limits<int>::max(); candidate += 2) {
        if (IsPrime(candidate) && (candidate - 1) % 101 != 0) return candidate;
    }
    return min;
}

int ExpandPrime(int oldSize) {
    // Above half the cap, doubling would pass it.
    if (oldSize < LargestCapacity && oldSize > LargestCapacity / 2) return LargestCapacity;
    // 3 doubles to 6 and gives 7. At the cap itself the doubled value turns negative in the cast,
    // and GetPrime throws.
    return GetPrime(static_cast<int>(2u * static_cast<unsigned>(oldSize)));
}

}  // namespace KVT::General::Helpers::PrimeHelper
