/*
 * Gives objects their runtime type, copies assets through the field tables, and turns exceptions
 * from game code into log errors.
 */
#include "Engine/Core/Object.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

namespace Engine {

[[maybe_unused]] static const bool registeredObject = RegisterType(typeid(Object), nullptr, &Type<Object>::Build);
ENGINE_TYPE(Asset, Object);

const TypeInfo& Object::GetType() const {
    // typeid of the dereferenced object yields its most derived class, not Object.
    return TypeOf(typeid(*this));
}

std::string Asset::Whereabouts() const {
    return fmt::format("\"{}\" ({})", name, ClassNameOf(*this));
}

Owned<Asset> CopyAsset(const Asset& source) {
    const TypeInfo& type = source.GetType();
    // Create goes by the source's real class, so a derived asset is not cut down to Asset.
    Owned<Asset> copy(static_cast<Asset*>(type.Create().release()));
    copy->SetName(source.Name());
    type.CopyFields(static_cast<const Object*>(&source), static_cast<Object*>(copy.get()));
    return copy;
}

// Call only while an exception is being handled: the bare throw below ends the program otherwise.
// A culprit that has ended is left out of the message.
void ReportException(Identity culprit) {
    const auto* object = dynamic_cast<const Object*>(culprit.Target());
    const std::string where = object ? object->Whereabouts() + ": " : "";
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}{}", where, error.what());
    } catch (...) {
        Log::Error("{}unknown exception", where);
    }
}

double NumberOf(const Value& value) {
    if (const auto* number = std::get_if<float>(&value)) return *number;
    if (const auto* number = std::get_if<int>(&value)) return *number;
    if (const auto* number = std::get_if<double>(&value)) return *number;
    // True counts as 1 and false as 0.
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    Detail::ThrowMismatch("a number");
}

}  // namespace Engine
