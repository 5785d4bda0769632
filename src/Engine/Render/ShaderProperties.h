#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Color.h"

namespace Engine {

class Texture;

/// The name of a shader property or keyword, as a number. Keep one in a static where it is used every frame.
class ShaderName {
public:
    ShaderName(std::string_view text);
    ShaderName(const char* text) : ShaderName(std::string_view(text)) {}
    ShaderName(const std::string& text) : ShaderName(std::string_view(text)) {}

    const std::string& Text() const;
    bool operator==(const ShaderName&) const = default;

private:
    int id;
};

/// Named values and keywords for shaders. A float is the x of a vector, and a colour is a vector.
class ShaderProperties {
public:
    struct Value {
        ShaderName name;
        Vec4 vector;
        std::shared_ptr<Texture> texture;
    };

    virtual ~ShaderProperties() = default;

    void SetFloat(ShaderName name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(ShaderName name, Color value) { SetVector(name, ToVec4(value)); }
    void SetVector(ShaderName name, Vec4 value) { Entry(name).vector = value; }
    void SetTexture(ShaderName name, std::shared_ptr<Texture> value) { Entry(name).texture = std::move(value); }
    void SetKeyword(ShaderName name, bool enabled);

    /// What is not set reads as zero.
    float GetFloat(ShaderName name) const { return GetVector(name).x; }
    Color GetColor(ShaderName name) const { return ToColor(GetVector(name)); }
    virtual Vec4 GetVector(ShaderName name) const;
    std::shared_ptr<Texture> GetTexture(ShaderName name) const;
    bool HasKeyword(ShaderName name) const;

    /// Null when it is not set.
    const Value* Find(ShaderName name) const;

protected:
    std::vector<Value> values;
    std::vector<ShaderName> keywords;

private:
    Value& Entry(ShaderName name);
};

/// What every shader of the running world sees, unless its material says otherwise.
ShaderProperties& ShaderGlobals();

}  // namespace Engine
