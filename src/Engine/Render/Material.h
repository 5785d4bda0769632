#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Render/Shader.h"

namespace Engine {

class Json;

/// A shader with its properties and keywords. `Copy(material)` gives an independent one.
class Material final : public Asset, public ShaderProperties {
public:
    static void Describe(Type<Material>& type);

    /// Without a shader it draws as the placeholder.
    static Owned<Material> Create(std::shared_ptr<Shader> shader);

    /// Falls back on the shader's default.
    Vec4 GetVector(ShaderName name) const override;

    /// The shader's, until one is set.
    int Queue() const { return queue >= 0 ? queue : shader ? shader->queue : RenderQueue::Opaque; }
    void SetQueue(int value) { queue = value; }

    void Check(Checker& checker) const override;

    std::shared_ptr<Shader> shader;

private:
    struct StoredValues {
        void Read(const Json& json, ContentReader& reader);

        std::vector<Value> values;
    };

    StoredValues Values() const { return {values}; }
    void SetValues(const StoredValues& stored);
    std::vector<std::string> Keywords() const;
    void SetKeywords(const std::vector<std::string>& names);

    int queue = -1;
};

}  // namespace Engine
