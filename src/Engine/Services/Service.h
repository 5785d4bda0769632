#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/World.h"

namespace Engine {

template <class Interface>
struct ServiceSlot {
    std::unique_ptr<Interface> provider;
};

/// The running world's provider of a platform service: the interface's `ForDesktop()`, unless another was put in.
template <class Interface>
Interface& Service() {
    auto& provider = WorldLocal<ServiceSlot<Interface>>().provider;
    if (!provider) provider = Interface::ForDesktop();
    return *provider;
}

/// Puts in another platform's provider, or a test's. Do it before the service is first used.
template <class Interface, class Provider, class... Args>
Provider& ProvideService(Args&&... args) {
    auto& provider = WorldLocal<ServiceSlot<Interface>>().provider;
    provider = std::make_unique<Provider>(std::forward<Args>(args)...);
    return static_cast<Provider&>(*provider);
}

/// Calls back in a later frame, in order of asking. Whoever asked may be gone by then, so capture a Ref.
void AnswerLater(std::function<void()> answer);

/// The same, but not before `isReady` says so. Without a window that is waited for, so that runs repeat.
void AnswerWhen(std::function<bool()> isReady, std::function<void()> answer);

}  // namespace Engine
