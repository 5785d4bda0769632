#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Core/Ref.h"

namespace Engine {

class Checker;
class ContentReader;
class TypeInfo;
template <class T>
class Type;

/// A thing whose class has a field table: a scene object, a component or an asset.
class Object : public Tracked {
public:
    /// A component goes by its scene object's name.
    virtual const std::string& Name() const = 0;

    /// Where to find this, for messages: "Hall: Clock/Bob (Pendulum)".
    virtual std::string Whereabouts() const = 0;

    /// The table of the class that this really is. Throws when that class has no ENGINE_TYPE.
    const TypeInfo& GetType() const;

    /// Reports faults of content that loading cannot see. Only the content check calls it, on things that never woke.
    virtual void Check(Checker&) const {}
};

/// Designer data: named, compared by identity, free to form cycles and to be written to. A scene holds one instance
/// of each asset that it reaches; one made at run time lives in an Owned.
class Asset : public Object {
public:
    const std::string& Name() const final { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::string Whereabouts() const final;

    /// Called once this and everything loaded with it have their fields.
    virtual void OnLoaded(ContentReader&) {}

private:
    std::string name;
};

template <class T>
using Owned = std::unique_ptr<T>;

/// A new asset of the same class and name with the same stored fields. Other members start at their defaults.
Owned<Asset> CopyAsset(const Asset& source);

template <std::derived_from<Asset> T>
Owned<T> Copy(const T& source) {
    return Owned<T>(static_cast<T*>(CopyAsset(source).release()));
}

/// Logs the exception that is being handled as an error of the culprit, which may have ended.
void ReportException(Identity culprit);

/// Calls into game code. A failure is logged as one error that names the culprit, and the caller goes on.
template <class Call>
bool Guard(Identity culprit, Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        ReportException(culprit);
        return false;
    }
}

template <class Call>
bool Guard(const Tracked& culprit, Call&& call) {
    return Guard(culprit.GetIdentity(), call);
}

/// Calls with the target, unless it has ended.
template <class T, class Call>
bool Guard(const Ref<T>& target, Call&& call) {
    T* alive = target.Get();
    return alive && Guard(target.GetIdentity(), [&] { call(*alive); });
}

}  // namespace Engine
