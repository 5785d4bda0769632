#pragma once

// Contacts are reported once for each pair of colliders, after the fixed step, to the components on either collider's
// object and on its body's, enabled or not. A collider that is disabled or destroyed leaves without an exit.

namespace Engine {

class Collider;

/// Hears of overlaps in which at least one collider is a trigger and at least one has a body.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

struct Collision {
    Collider& own;
    Collider& other;
};

/// Hears of contacts between solid colliders of which at least one has a body that is not kinematic.
class ICollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    ~ICollisionListener() = default;
};

}  // namespace Engine
