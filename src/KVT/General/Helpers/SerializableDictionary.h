/*
 * Implements a hash map in parallel arrays indexed by slot, where bucket heads and links are slot
 * numbers instead of pointers. A lookup picks a bucket by the remainder of the hash and follows
 * the links. An insertion reuses a freed slot or takes the next unused one, and the arrays grow
 * when neither is left. Freed slots form a list through the same links as the chains. Insertions,
 * replacements and removals raise a version, by which enumerators notice that the map has changed
 * under them.
 */
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Content/Type.h"
#include "Engine/Text/Unicode.h"
#include "KVT/General/Helpers/PrimeHelper.h"

/// A list of texts as a value of a stored map.
struct SeriallizableWrapperStringList {
    // In content the list stands as the bare value, with no field name around it.
    void Read(const Engine::Json& json, Engine::ContentReader& reader) { reader.Read(json, myList); }
    bool operator==(const SeriallizableWrapperStringList&) const = default;

    std::vector<std::string> myList;
};

namespace KVT::General::Helpers {

/// Stored maps hold this hash, so it must never change.
struct StringComparer {
    static std::uint32_t Hash(const std::string& key) {
        std::uint32_t hash = 0;
        // The hash runs over UTF-16 units, not over the bytes of the UTF-8 key, and wraps at 32
        // bits. "ab" gives 97 * 31 + 98 = 3105.
        for (const char16_t unit : Engine::ToUtf16(key)) hash = hash * 31 + unit;
        return hash;
    }
    static bool Equals(const std::string& a, const std::string& b) { return a == b; }
};

/// A chained hash map whose whole state is plain arrays, so that it can be stored and used again as it was.
/// Entries are enumerated in slot order. Content holds either {"key": value, ...} or the nine fields of that state.
template <class TKey, class TValue, class Comparer = StringComparer>
class SerializableDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    /// Fails at its next step once the map has changed.
    class Enumerator {
    public:
        // Keeps a pointer to the map, which must outlive the enumerator and stay where it is.
        explicit Enumerator(const SerializableDictionary& map) : _Dictionary(&map), _Version(map._Version) {}

        bool MoveNext() {
            CheckVersion();
            // _Count takes in the freed slots, which are skipped. With slots 0 and 2 live and 1
            // free, the calls give 0, then 2, then false.
            while (_Index < _Dictionary->_Count) {
                const int slot = _Index++;
                if (!_Dictionary->IsLive(slot)) continue;
                _Current = _Dictionary->PairAt(slot);
                return true;
            }
            _Current = {};
            return false;
        }

        const Pair& Current() const { return _Current; }

        // The version is not taken anew, so an enumerator of a changed map throws here too and has
        // to be replaced.
        void Reset() {
            CheckVersion();
            _Index = 0;
            _Current = {};
        }

    private:
        void CheckVersion() const {
            if (_Version == _Dictionary->_Version) return;
            throw std::logic_error(
                fmt::format("Enumerator version {0} != Dictionary version {1}", _Version, _Dictionary->_Version));
        }

        const SerializableDictionary* _Dictionary;
        int _Version;
        // The next slot to look at, not the slot of _Current.
        int _Index = 0;
        Pair _Current{};
    };

    explicit SerializableDictionary(int capacity, Comparer comparer = {}) : _Comparer(std::move(comparer)) {
        if (capacity < 0) throw std::out_of_range("capacity");
        // The capacity is rounded up to a prime: 0 gives 3 slots and 8 gives 11.
        Rehash(PrimeHelper::GetPrime(capacity));
    }
    SerializableDictionary() : SerializableDictionary(0) {}
    explicit SerializableDictionary(Comparer comparer) : SerializableDictionary(0, std::move(comparer)) {}
    explicit SerializableDictionary(const std::unordered_map<TKey, TValue>& dictionary, Comparer comparer = {})
        : SerializableDictionary(static_cast<int>(dictionary.size()), std::move(comparer)) {
        // The arrays were sized for all the entries beforehand, so they do not grow here.
        for (const auto& [key, value] : dictionary) Add(key, value);
    }

    static void Describe(Engine::Type<SerializableDictionary>& type) {
        using Map = SerializableDictionary;
        // These names are the stored format, and Read tells the two forms of content apart by the
        // first of them. States that are already stored depend on them.
        type.Field("_Buckets", &Map::_Buckets)
            .Field("_HashCodes", &Map::_HashCodes)
            .Field("_Next", &Map::_Next)
            .Field("_Count", &Map::_Count)
            .Field("_Version", &Map::_Version)
            .Field("_FreeList", &Map::_FreeList)
            .Field("_FreeCount", &Map::_FreeCount)
            .Field("_Keys", &Map::_Keys)
            .Field("_Values", &Map::_Values);
    }

    void Read(const Engine::Json& json, Engine::ContentReader& reader) {
        if (json.Find("_Buckets")) {
            // The fields go into a separate map, which replaces this one only after IsSound has
            // been asked. It gets the present comparer, since a comparer is not stored.
            SerializableDictionary stored(_Comparer);
            reader.ReadFields(json, stored);
            if (!stored.IsSound()) json.Fail("the stored map is damaged");
            *this = std::move(stored);
        } else {
            // Set merges the members into what the map holds already, and replaces the values of
            // keys that are there.
            for (const Engine::Json& member : json.Members()) Set(member.Key(), reader.Read<TValue>(member));
        }
    }

    // With five slots taken and two of them freed, the count is 3.
    int Count() const { return _Count - _FreeCount; }
    int Capacity() const { return static_cast<int>(_Buckets.size()); }
    bool IsReadOnly() const { return false; }

    /// Throws for a missing key.
    TValue Item(const TKey& key) const {
        const int slot = FindIndex(key);
        if (slot < 0) throw std::out_of_range(fmt::format("{}", key));
        return _Values[slot];
    }

    TValue Item(const TKey& key, TValue defaultValue) const {
        const int slot = FindIndex(key);
        return slot < 0 ? defaultValue : TValue(_Values[slot]);
    }

    // For a missing key the value is overwritten with a default one, not left as it was.
    bool TryGetValue(const TKey& key, TValue& value) const {
        value = Item(key, {});
        return ContainsKey(key);
    }

    bool ContainsKey(const TKey& key) const { return FindIndex(key) >= 0; }
    // The key is tested first because Item throws for a missing one.
    bool Contains(const Pair& item) const { return ContainsKey(item.first) && Item(item.first) == item.second; }
    bool ContainsValue(const TValue& value) const {
        for (int slot = 0; slot < _Count; ++slot) {
            // Freed slots hold a default value, which could match by mistake if they were not
            // skipped.
            if (IsLive(slot) && _Values[slot] == value) return true;
        }
        return false;
    }

    /// Replaces or adds.
    void Set(const TKey& key, TValue value) { Insert(key, std::move(value), false); }
    /// Throws when the key is there already.
    void Add(const TKey& key, TValue value) { Insert(key, std::move(value), true); }
    void Add(const Pair& item) { Add(item.first, item.second); }

    bool Remove(const TKey& key) {
        const int slot = FindIndex(key);
        if (slot < 0) return false;
        // Looks for the int that holds this slot's number, be it the bucket's head or another
        // slot's link, so that one write unlinks it in either case. The statement after the loop
        // also puts the slot at the front of the free list: with _Next[5] = 2 and _FreeList = 8,
        // removing slot 5 sets the link to 2, _Next[5] to 8 and _FreeList to 5.
        int* link = &_Buckets[BucketOf(_HashCodes[slot])];
        while (*link != slot) link = &_Next[*link];
        *link = std::exchange(_Next[slot], std::exchange(_FreeList, slot));
        // Marks the slot as free. The bucket was worked out from the old hash, so this cannot come
        // earlier.
        _HashCodes[slot] = -1;
        // Otherwise the removed key and value would stay in the arrays, and in a stored state,
        // until the slot is used again.
        _Keys[slot] = {};
        _Values[slot] = TValue{};
        ++_FreeCount;
        ++_Version;
        return true;
    }
    /// The value is not compared.
    bool Remove(const Pair& item) { return Remove(item.first); }

    /// Keeps the capacity.
    void Clear() {
        if (_Count <= 0) return;
        // Emptied so that the resizing in Rehash fills both arrays with default elements; resizing
        // to the same size would leave the old ones.
        _Keys.clear();
        _Values.clear();
        // Both are zero before Rehash, which chains the first _Count slots again and allows none
        // to be free.
        _Count = _FreeCount = 0;
        Rehash(Capacity());
        ++_Version;
    }

    Enumerator GetEnumerator() const { return Enumerator(*this); }
    std::vector<TKey> Keys() const { return LiveOnes(_Keys); }
    std::vector<TValue> Values() const { return LiveOnes(_Values); }

    std::unordered_map<TKey, TValue> AsDictionary() const {
        std::unordered_map<TKey, TValue> map;
        for (Enumerator entries(*this); entries.MoveNext();) map.insert(entries.Current());
        return map;
    }

    void CopyTo(std::span<Pair> array, int index) const {
        // An index equal to the length is accepted, which suits an empty map.
        if (index < 0 || index > std::ssize(array)) {
            throw std::out_of_range(fmt::format("index = {0} array.Length = {1}", index, array.size()));
        }
        // Tested before the first pair is written, so that too small an array is not filled in
        // part.
        if (std::ssize(array) - index < Count()) {
            throw std::invalid_argument(
                fmt::format("The number of elements in the dictionary ({0}) is greater than the available space from "
                            "index to the end of the destination array {1}.",
                            Count(), array.size()));
        }
        for (Enumerator entries(*this); entries.MoveNext();) array[index++] = entries.Current();
    }

private:
    // Dropping the top bit keeps the hash from being negative. A negative code means a free slot,
    // and a negative remainder would be no bucket.
    int HashOf(const TKey& key) const { return static_cast<int>(_Comparer.Hash(key) & 0x7fffffff); }
    // Depends on the capacity: a hash of 3105 falls in bucket 4 of 7 but in bucket 11 of 17. The
    // chains must therefore be rebuilt whenever the arrays grow.
    int BucketOf(int hash) const { return hash % Capacity(); }
    bool IsLive(int slot) const { return _HashCodes[slot] >= 0; }
    Pair PairAt(int slot) const { return {_Keys[slot], _Values[slot]}; }
    // The slot becomes its bucket's head and links to the former one. If the head was 4, chaining
    // 6 makes the head 6 and _Next[6] = 4. The slot's hash code must be set before.
    void Chain(int slot) { _Next[slot] = std::exchange(_Buckets[BucketOf(_HashCodes[slot])], slot); }

    int FindIndex(const TKey& key) const {
        // A stored state may have no buckets, and the remainder by a capacity of 0 is undefined.
        if (_Buckets.empty()) return -1;
        const int hash = HashOf(key);
        // The walk ends at -1, which is then the result. Hash codes are compared before keys,
        // which spares a key comparison wherever they differ.
        int slot = _Buckets[BucketOf(hash)];
        while (slot >= 0 && !(_HashCodes[slot] == hash && _Comparer.Equals(_Keys[slot], key))) slot = _Next[slot];
        return slot;
    }

    void Insert(const TKey& key, TValue value, bool add) {
        int slot = FindIndex(key);
        // Thrown before anything is changed, so a refused key leaves the map and its version as
        // they were.
        if (slot >= 0 && add) throw std::invalid_argument(fmt::format("Key already exists: {}", key));
        if (slot < 0) {
            // This may grow the arrays and so change the buckets. Chain works out the bucket only
            // afterwards, from the hash code set below.
            slot = TakeSlot();
            _HashCodes[slot] = HashOf(key);
            _Keys[slot] = key;
            Chain(slot);
        }
        _Values[slot] = std::move(value);
        // Replacing a value counts as a change too, so it also stops enumerators that are under
        // way.
        ++_Version;
    }

    int TakeSlot() {
        // The slot freed last is used first. Since enumeration goes by slot, a new entry can come
        // before older ones.
        if (_FreeCount > 0) {
            --_FreeCount;
            return std::exchange(_FreeList, _Next[_FreeList]);
        }
        // Reached only when no slot is free, as Rehash requires. A full map of 3 slots grows to 7,
        // and one without arrays gets 3.
        if (_Count == Capacity()) Rehash(PrimeHelper::ExpandPrime(_Count));
        return _Count++;
    }

    /// No slot may be free.
    void Rehash(int capacity) {
        // Old chains are dropped and built again for the new number of buckets. The entries stay
        // in their slots, so the order of enumeration does not change. The capacity must be at
        // least _Count.
        _Buckets.assign(capacity, -1);
        _HashCodes.resize(capacity);
        _Next.resize(capacity);
        _Keys.resize(capacity);
        _Values.resize(capacity);
        _FreeList = -1;
        // A free slot here would have the hash code -1 and so a bucket outside the array.
        for (int slot = 0; slot < _Count; ++slot) Chain(slot);
    }

    // Keys and Values both come through here in slot order, so equal positions in their results
    // belong to the same entry.
    template <class T>
    std::vector<T> LiveOnes(const std::vector<T>& bySlot) const {
        std::vector<T> live;
        for (int slot = 0; slot < _Count; ++slot) {
            if (IsLive(slot)) live.push_back(bySlot[slot]);
        }
        return live;
    }

    /// Whether a stored state can be walked safely: each slot in use is on exactly one chain of its kind.
    bool IsSound() const {
        const size_t size = _Buckets.size();
        if (size == 0) return _Count == 0 && _FreeCount == 0;
        // The other arrays are indexed by slot numbers up to the capacity, so they must all have
        // that size.
        if (_HashCodes.size() != size || _Next.size() != size || _Keys.size() != size || _Values.size() != size)
            return false;
        if (_Count < 0 || _Count > Capacity()) return false;
        std::vector<bool> seen(_Count);
        int reached = 0;
        // Follows one list to its negative end. The range is tested first because it guards the
        // lookups after it. A slot met twice fails, which also ends a list that runs in a circle.
        const auto walk = [&](int slot, bool live) {
            for (; slot >= 0; slot = _Next[slot], ++reached) {
                if (slot >= _Count || seen[slot] || IsLive(slot) != live) return false;
                seen[slot] = true;
            }
            return true;
        };
        // The free list goes first, while `reached` counts nothing else.
        if (!walk(_FreeList, false) || reached != _FreeCount) return false;
        // By now `reached` covers the free list and the chains. With _Count 5 and _FreeCount 2,
        // the chains must add exactly 3, or some slot in use could not be found.
        return std::ranges::all_of(_Buckets, [&](int head) { return walk(head, true); }) && reached == _Count;
    }

    std::vector<int> _Buckets;    ///< The first slot of each chain, or -1.
    std::vector<int> _HashCodes;  ///< -1 for a free slot.
    std::vector<int> _Next;       ///< The next slot of the same chain, or the next free one.
    int _Count = 0;               ///< Slots taken so far, live and free.
    int _Version = 0;
    // The head of the free slots, which are linked through _Next; -1 when there are none.
    int _FreeList = -1;
    int _FreeCount = 0;
    std::vector<TKey> _Keys;
    std::vector<TValue> _Values;
    Comparer _Comparer;
};

using DictionaryStrKeyBoolValue = SerializableDictionary<std::string, bool>;
using DictionaryStrKeyIntValue = SerializableDictionary<std::string, int>;
using DictionaryStrKeyFloatValue = SerializableDictionary<std::string, float>;
using DictionaryStrKeyDoubleValue = SerializableDictionary<std::string, double>;
using DictionaryStrKeyStringValue = SerializableDictionary<std::string, std::string>;
using DictionaryStrKeyVector2Value = SerializableDictionary<std::string, Engine::Vec2>;
using DictionaryStrKeyVector3Value = SerializableDictionary<std::string, Engine::Vec3>;
using DictionaryStrKeyObjectValue = SerializableDictionary<std::string, Engine::Ref<Engine::Object>>;
using DictionaryStrKeyScriptableObjectValue = SerializableDictionary<std::string, Engine::Ref<Engine::Asset>>;
using DictionaryStrKeyListStringKeyValue = SerializableDictionary<std::string, SeriallizableWrapperStringList>;

}  // namespace KVT::General::Helpers
