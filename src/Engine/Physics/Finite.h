#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Quat.h"

namespace Engine {

/// Logs an error unless the value is finite. One NaN would spread to every body that its own ever touches.
template <class T>
bool AcceptFinite(const Object& target, std::string_view what, T value) {
    if (!IsFinite(value)) Log::Error("{}: refused a {} that is not finite", target.Whereabouts(), what);
    return IsFinite(value);
}

template <class T>
bool StoreFinite(const Object& target, std::string_view what, T& field, T value) {
    if (!AcceptFinite(target, what, value)) return false;
    field = value;
    return true;
}

}  // namespace Engine
