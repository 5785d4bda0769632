#pragma once

namespace KVT::General::Helpers {

/// A component that joins the managers' events when it is told to, so that it hears them while its object is off.
class RegisterEventInterface {
public:
    virtual ~RegisterEventInterface() = default;
    virtual void RegisterEvents() = 0;
};

}  // namespace KVT::General::Helpers
