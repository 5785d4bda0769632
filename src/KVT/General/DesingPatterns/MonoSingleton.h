#pragma once

#include <string_view>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/World.h"

namespace KVT::General::DesingPatterns {

/// A component of which one instance is registered at a time. T is the deriving class.
template <class T, class Base>
class SceneSingleton : public Base {
public:
    /// The registered T. Without one, the first on an active object is registered; empty when there is none.
    static Engine::Ref<T> Instance(bool suppressError = false) {
        if (!Registered()) {
            if (Engine::Ref<T> found = Engine::SceneObject::FindAnywhere<T>()) {
                Register(*found);
            } else if (!suppressError) {
                T::ReportMissingInstance(Engine::NameOf<T>());
            }
        }
        return Registered();
    }

protected:
    /// Runs each time this becomes the registered instance, which can be before it wakes.
    virtual void Init() {}

    /// A second instance stays unregistered.
    void Wake() override {
        if (!Registered()) Register(static_cast<T&>(*this));
    }

    /// Clears the registration, whichever instance held it.
    void OnDestroy() override { Registered() = nullptr; }

private:
    struct Registration {
        Engine::Ref<T> _instance;
    };

    static Engine::Ref<T>& Registered() { return Engine::WorldLocal<Registration>()._instance; }

    static void Register(T& instance) {
        Registered() = instance;
        static_cast<SceneSingleton&>(instance).Init();
    }
};

std::string MissingInstanceText(std::string_view type);
void LogMissingInstance(std::string_view type);

/// The base of every manager. A manager sets itself up in Init, and is registered as ENGINE_TYPE(Manager, Behaviour).
template <class T>
class MonoSingleton : public SceneSingleton<T, Engine::Behaviour> {
    friend SceneSingleton<T, Engine::Behaviour>;

    static void ReportMissingInstance(std::string_view type) { LogMissingInstance(type); }
};

}  // namespace KVT::General::DesingPatterns
