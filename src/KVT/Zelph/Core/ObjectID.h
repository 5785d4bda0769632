#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Object.h"

namespace KVT::Zelph::Core {

class IdentifiableComponent;

/// Names one scene object for designer data, which cannot point into a scene. Content just writes the name.
/// Two with equal ids name the same object.
class ObjectID : public Engine::Asset {
public:
    static void Describe(Engine::Type<ObjectID>& type);

    const std::string& ID() const { return _id; }
    /// Makes the id of the text and the suffix: "Door_17".
    void SetID(const std::string& text) { _id = text + "_" + std::to_string(_idSufix); }

    bool Locked() const { return _locked; }
    void SetLocked(bool value) { _locked = value; }
    int IDSufix() const { return _idSufix; }
    void SetIDSufix(int value) { _idSufix = value; }

    /// The component that is registered under this id.
    Engine::Ref<IdentifiableComponent> GetFromComponentsManager() const;

    void Check(Engine::Checker& checker) const override;

private:
    std::string _id;
    bool _locked = false;  ///< For authoring tools.
    int _idSufix = 0;
};

/// Hands out the suffixes by which authoring tools keep ids apart.
class IdentificatorsDataHolder : public Engine::Asset {
public:
    static void Describe(Engine::Type<IdentificatorsDataHolder>& type);

    int GetNextUniqueSufix() { return _uniqueIDSufix++; }
    std::vector<Engine::Ref<ObjectID>>& ObjectIDs() { return _objectIDs; }

private:
    int _uniqueIDSufix = 0;
    std::vector<Engine::Ref<ObjectID>> _objectIDs;
};

}  // namespace KVT::Zelph::Core
