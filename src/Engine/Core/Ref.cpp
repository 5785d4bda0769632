/*
 * Keeps the table of slots behind Identity and Ref. An identity pairs a slot index with a
 * generation, and revoking raises the slot's generation, so old identities stop matching while the
 * slot is used again.
 */
#include "Engine/Core/Ref.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {

/// A plain array that is never freed, so that Refs work before and after main. Slot 0 stays empty.
struct Identity::Table {
    static constinit inline Slot first{};
    static constinit inline uint32_t size = 1;
    static constinit inline uint32_t capacity = 1;
    static constinit inline uint32_t firstFree = 0;

    static uint32_t Take() {
        // Index 0 can mark the end of the free list because slot 0 is never handed out.
        if (firstFree) return std::exchange(firstFree, slots[firstFree].nextFree);
        if (size == capacity) {
            capacity = std::max(4096u, capacity * 2);
            Slot* old = std::exchange(slots, new Slot[capacity]{});
            std::copy_n(old, size, slots);
            if (old != &first) delete[] old;
        }
        return size++;
    }
};

constinit Identity::Slot* Identity::slots = &Table::first;

Identity Identity::Issue(Tracked& target) {
    Identity identity;
    identity.index = Table::Take();
    identity.generation = slots[identity.index].generation;
    slots[identity.index].target = &target;
    return identity;
}

void Identity::Revoke() const {
    // Retire may run before the destructor calls it again; a second pass would put the slot on the
    // free list twice.
    if (!Target()) return;
    slots[index] = {nullptr, generation + 1, Table::firstFree};
    Table::firstFree = index;
}

void ThrowEmptyRef(std::string_view type) {
    throw std::logic_error(fmt::format("used an empty reference to {}", type));
}

}  // namespace Engine
