#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

/// Bulk data that is shared and counted: a model, a picture, a sound, a font, a shader. Held by std::shared_ptr and
/// named in content by its path, with or without the extension.
///
/// A kind of media has `static std::shared_ptr<T> Decode(const std::string& path, std::string bytes)` and an
/// ENGINE_MEDIA line. Decode may run on any thread, and throws on damaged data. A kind may also have
/// `static std::shared_ptr<T> Placeholder()`, which then stands in for a damaged file. A kind that is a part of another
/// file ("Kit.glb#Dial") has `static std::shared_ptr<T> Load(const std::string& name)` instead.
class Media {
public:
    virtual ~Media() = default;

    /// Within the content, with the extension. Empty for media made at run time.
    const std::string& Path() const { return path; }

private:
    friend class ContentLibrary;

    std::string path;
};

struct MediaKind {
    using Decoder = std::shared_ptr<Media> (*)(const std::string& path, std::string bytes);
    using Maker = std::shared_ptr<Media> (*)();

    const std::type_info* type;
    Decoder decode;
    Maker placeholder;
};

bool RegisterMedia(MediaKind kind, std::initializer_list<std::string_view> extensions);

template <std::derived_from<Media> T>
bool RegisterMedia(std::initializer_list<std::string_view> extensions) {
    MediaKind kind{&typeid(T), [](const std::string& path, std::string bytes) -> std::shared_ptr<Media> {
                       return T::Decode(path, std::move(bytes));
                   }};
    if constexpr (requires { T::Placeholder(); }) {
        kind.placeholder = []() -> std::shared_ptr<Media> { return T::Placeholder(); };
    }
    return RegisterMedia(kind, extensions);
}

std::shared_ptr<Media> LoadMedia(const std::type_info& type, std::string_view path);

/// Null when there is no such file. A damaged one is logged as an error and gives the placeholder, or null.
template <std::derived_from<Media> T>
std::shared_ptr<T> LoadMedia(std::string_view path) {
    if constexpr (requires { T::Load(std::string()); }) {
        return T::Load(std::string(path));
    } else {
        return std::static_pointer_cast<T>(LoadMedia(typeid(T), path));
    }
}

}  // namespace Engine

/// Registers a kind of media with its extensions: ENGINE_MEDIA(Texture, ".png", ".jpg");
#define ENGINE_MEDIA(Class, ...) \
    [[maybe_unused]] static const bool registered##Class = ::Engine::RegisterMedia<Class>({__VA_ARGS__})
