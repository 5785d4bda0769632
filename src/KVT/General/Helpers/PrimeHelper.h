#pragma once

/// The capacities of SerializableDictionary.
namespace KVT::General::Helpers::PrimeHelper {

bool IsPrime(int candidate);

/// A prime that is at least `min`, which must not be negative.
int GetPrime(int min);

/// The capacity that follows `oldSize`: about twice as much.
int ExpandPrime(int oldSize);

}  // namespace KVT::General::Helpers::PrimeHelper
