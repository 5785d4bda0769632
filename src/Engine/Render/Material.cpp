/*
 * Reads a material's properties and keywords from JSON, looks up their values and reports names
 * that the shader lacks. StoredValues parses the members into a list first, and SetValues then
 * passes each entry to the setters. The shader is the fallback in GetVector and the reference in
 * Check.
 */
#include "Engine/Render/Material.h"

#include <fmt/core.h>

#include <algorithm>

#include "Engine/Content/Checker.h"
#include "Engine/Content/Type.h"
#include "Engine/Render/Texture.h"

namespace Engine {
namespace {

// The form of the JSON picks the type: 0.5 gives (0.5, 0, 0, 0), a string or three numbers are
// read as a colour, two as a Vec2, and the rest is left to the Vec4 reader.
Vec4 ReadVector(const Json& json, ContentReader& reader) {
    if (json.IsNumber()) return {json.AsFloat(), 0, 0, 0};
    if (json.IsString() || json.Items().size() == 3) return ToVec4(reader.Read<Color>(json));
    if (json.Items().size() == 2) return ToVec4(ToVec3(reader.Read<Vec2>(json)));
    return reader.Read<Vec4>(json);
}

}  // namespace

ENGINE_TYPE(Material, Asset);

void Material::Describe(Type<Material>& type) {
    type.Field("shader", &Material::shader)
        .Field("queue", &Material::queue)
        .Field("properties", &Material::Values, &Material::SetValues)
        .Field("keywords", &Material::Keywords, &Material::SetKeywords);
}

Owned<Material> Material::Create(std::shared_ptr<Shader> shader) {
    auto material = std::make_unique<Material>();
    material->shader = std::move(shader);
    return material;
}

Vec4 Material::GetVector(ShaderName name) const {
    // Find tells an unset property from one set to zero, so a zero on the material still overrides
    // the default.
    return shader && !Find(name) ? shader->defaults.GetVector(name) : ShaderProperties::GetVector(name);
}

void Material::Check(Checker& checker) const {
    if (!shader) return checker.Report(*this, "has no shader");
    const auto expect = [&](ShaderName name, const std::vector<std::string_view>& known) {
        // An unsupported shader mutes these reports; a missing one has been reported above.
        if (!shader->IsSupported() || std::ranges::count(known, name.Text()) > 0) return;
        checker.Report(*this,
                       fmt::format("{} has no \"{}\".{}", shader->Path(), name.Text(), Suggestion(name.Text(), known)));
    };
    std::vector<std::string_view> shaderKeywords;
    for (ShaderName keyword : shader->keywords) shaderKeywords.push_back(keyword.Text());
    for (ShaderName keyword : keywords) expect(keyword, shaderKeywords);
    for (const Value& value : values) expect(value.name, {shader->uniforms.begin(), shader->uniforms.end()});
}

void Material::StoredValues::Read(const Json& json, ContentReader& reader) {
    for (const Json& member : json.Members()) {
        // A plain string names a texture; one that starts with '#' is a colour and goes to
        // ReadVector.
        if (member.IsString() && !member.AsString().starts_with('#')) {
            values.push_back({member.Key(), {}, reader.Read<std::shared_ptr<Texture>>(member)});
        } else {
            values.push_back({member.Key(), ReadVector(member, reader), nullptr});
        }
    }
}

// Sets both halves of each entry, so one read as a vector also sets a null texture under its name.
// Names that are not in the list are not touched.
void Material::SetValues(const StoredValues& stored) {
    for (const Value& value : stored.values) {
        SetVector(value.name, value.vector);
        SetTexture(value.name, value.texture);
    }
}

std::vector<std::string> Material::Keywords() const {
    std::vector<std::string> names;
    names.reserve(keywords.size());
    for (ShaderName keyword : keywords) names.push_back(keyword.Text());
    return names;
}

void Material::SetKeywords(const std::vector<std::string>& names) {
    keywords.assign(names.begin(), names.end());
}

}  // namespace Engine
