#pragma once

#include <string>
#include <typeinfo>
#include <utility>

namespace KVT::Zelph::Core {

/// A record that carries an event into a logic handler.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;

    /// The record's exact type. Only verifiers of that very type are offered it.
    const std::type_info& EventType() const { return typeid(*this); }

protected:
    BaseEventData() = default;
};

/// A named signal.
class CustomSignalEventData : public BaseEventData {
public:
    explicit CustomSignalEventData(std::string value = {}) : CustomSignal(std::move(value)) {}

    std::string CustomSignal;  ///< In the records of action objects, the name of the reporting object.
};

}  // namespace KVT::Zelph::Core
