/*
 * Stores shader properties as short lists searched from the front, which is cheap because names
 * are compared as numbers. Those numbers come from one table shared by the whole process and
 * guarded by a lock. Names are only ever added to it, so a number keeps its meaning while the
 * program runs.
 */
#include "Engine/Render/ShaderProperties.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>

#include "Engine/Core/World.h"

namespace Engine {
namespace {

/// Shaders are decoded on the loading thread too.
struct NameTable {
    std::mutex lock;
    // A deque, because adding at its end leaves existing strings where they are; the keys of `ids`
    // are views into them.
    std::deque<std::string> texts;
    std::unordered_map<std::string_view, int> ids;
};

NameTable& Names() {
    static NameTable table;
    return table;
}

struct Globals : ShaderProperties {};

}  // namespace

// Numbers count up from 0 in order of first use. The key views the stored copy, not the argument,
// which may not live as long.
ShaderName::ShaderName(std::string_view text) {
    NameTable& table = Names();
    const std::lock_guard guard(table.lock);
    if (const auto known = table.ids.find(text); known != table.ids.end()) {
        id = known->second;
    } else {
        id = static_cast<int>(table.texts.size());
        table.ids.emplace(table.texts.emplace_back(text), id);
    }
}

// The reference stays good after the lock is released, since stored strings neither move nor
// change. The lock protects the lookup from a name being added meanwhile.
const std::string& ShaderName::Text() const {
    const std::lock_guard guard(Names().lock);
    return Names().texts[id];
}

// Erasing first keeps a keyword from being listed twice.
void ShaderProperties::SetKeyword(ShaderName name, bool enabled) {
    std::erase(keywords, name);
    if (enabled) keywords.push_back(name);
}

Vec4 ShaderProperties::GetVector(ShaderName name) const {
    const Value* value = Find(name);
    return value ? value->vector : Vec4::Zero;
}

std::shared_ptr<Texture> ShaderProperties::GetTexture(ShaderName name) const {
    const Value* value = Find(name);
    return value ? value->texture : nullptr;
}

bool ShaderProperties::HasKeyword(ShaderName name) const {
    return std::find(keywords.begin(), keywords.end(), name) != keywords.end();
}

const ShaderProperties::Value* ShaderProperties::Find(ShaderName name) const {
    for (const Value *value = values.data(), *end = value + values.size(); value != end; ++value) {
        if (value->name == name) return value;
    }
    return nullptr;
}

// Finds or adds. A new entry may move the others, so references and pointers from Find do not
// outlast it. Vector and texture share an entry: setting one leaves the other.
ShaderProperties::Value& ShaderProperties::Entry(ShaderName name) {
    if (const Value* value = Find(name)) return values[value - values.data()];
    return values.emplace_back(Value{name, {}, nullptr});
}

ShaderProperties& ShaderGlobals() {
    return WorldLocal<Globals>();
}

}  // namespace Engine
