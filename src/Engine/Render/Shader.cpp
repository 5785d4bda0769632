#include "Engine/Render/Shader.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "Engine/Content/Resources.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Text/Strings.h"

namespace Engine {
namespace {

// Counts keywords and switches together: 64 are accepted, one more throws.
constexpr size_t MostMacros = 64;

constexpr std::string_view PlaceholderSource = R"(
#pragma cull off
#ifdef VERTEX
uniform mat4 _ViewProjection;
uniform mat4 _ToWorld;
layout(location = 0) in vec3 position;
void main() { gl_Position = _ViewProjection * _ToWorld * vec4(position, 1.0); }
#else
out vec4 pixel;
void main() { pixel = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
)";

using Words = std::span<const std::string_view>;

// Drops a `//` comment and splits at the separators: `uniform vec4 a, b; // tint` gives uniform,
// vec4, a and b, and an include's name loses its quotes. The words are views, so the line's text
// must outlive them.
std::vector<std::string_view> WordsOf(std::string_view line) {
    constexpr std::string_view Separators = " \t\r\",;";
    line = line.substr(0, line.find("//"));
    std::vector<std::string_view> words;
    for (size_t start = line.find_first_not_of(Separators); start != std::string_view::npos;) {
        const size_t end = line.find_first_of(Separators, start);
        words.push_back(line.substr(start, end - start));
        // After the last word `end` can be npos; the search then finds nothing and the loop ends.
        start = line.find_first_not_of(Separators, end);
    }
    return words;
}

/// Takes the includes and pragmas out of a shader's text.
class ShaderParser {
public:
    explicit ShaderParser(Shader& shader) : shader(shader) {}

    // Calls itself through Include. A file's number is its index in `files`, taken before any
    // nested file is added.
    void Parse(const std::string& path, std::string_view text) {
        const size_t file = shader.files.size();
        shader.files.push_back(path);
        shader.source += fmt::format("#line 1 {}\n", file);
        for (int number = 1; !text.empty(); ++number) {
            const std::string_view line = *TakeLine(text);
            const auto words = WordsOf(line);
            const std::string_view first = words.size() < 2 ? "" : words[0];
            if (first == "#include" || first == "#pragma") {
                // Set anew for each such line, because a nested Parse leaves its own last place
                // here.
                place = fmt::format("{}:{}", path, number);
                first == "#include" ? Include(words[1]) : Pragma(words[1], Words(words).subspan(2));
                shader.source += fmt::format("#line {} {}\n", number + 1, file);
                continue;
            }
            // Skips the first two words, normally `uniform` and the type. A line with no more than
            // those adds nothing.
            if (first == "uniform") shader.uniforms.insert(shader.uniforms.end(), words.begin() + 2, words.end());
            shader.source.append(line) += '\n';
        }
    }

private:
    [[noreturn]] void Fail(std::string_view problem, std::string_view word) const {
        throw std::runtime_error(fmt::format("{}: {} \"{}\"", place, problem, word));
    }

    void Include(std::string_view name) {
        const std::string path = fmt::format("Shaders/Include/{}", name);
        // Parse lists a file before reading it, so a file is spliced in once at most, and files
        // that include each other do not recurse forever.
        if (std::ranges::count(shader.files, path) > 0) return;
        const auto text = LoadBytes(path);
        if (!text) Fail("there is no file", path);
        Parse(path, *text);
    }

    void Pragma(std::string_view name, Words words) {
        if (words.empty()) Fail("nothing follows", name);
        Shader::State& state = shader.state;
        if (name == "queue") {
            shader.queue = TruncateToInt(Number(words[0]));
        } else if (name == "passes") {
            shader.passCount = TruncateToInt(Number(words[0]));
        } else if (name == "blend") {
            // Choice returns a position in the list, so the words must stay in the order of the
            // enum: "additive" is at 3, which is Blend::Additive.
            state.blend = Choice<Shader::Blend>(words[0], {"off", "alpha", "premultiplied", "additive", "multiply"});
        } else if (name == "cull") {
            state.cull = Choice<Shader::Cull>(words[0], {"back", "front", "off"});
        } else if (name == "depth-test" || name == "depth-write" || name == "color-write") {
            bool& flag = name == "depth-test"    ? state.depthTest
                         : name == "depth-write" ? state.depthWrite
                                                 : state.colorWrite;
            flag = Choice<bool>(words[0], {"off", "on"});
        } else if (name == "keywords" || name == "switches") {
            auto& list = name == "keywords" ? shader.keywords : shader.switches;
            list.insert(list.end(), words.begin(), words.end());
            if (shader.keywords.size() + shader.switches.size() > MostMacros) Fail("there are too many", name);
        } else if (name == "default") {
            AddDefault(words[0], words.subspan(1));
        } else if (name == "sampler") {
            AddSampler(words[0], words.subspan(1));
        } else {
            Fail("unknown pragma", name);
        }
    }

    void AddDefault(std::string_view name, Words numbers) {
        if (numbers.size() > 4) Fail("more than four numbers for", name);
        Vec4 value;
        for (int i = 0; i < static_cast<int>(numbers.size()); ++i) value[i] = Number(numbers[i]);
        shader.defaults.SetVector(name, value);
    }

    void AddSampler(std::string_view name, Words options) {
        // In the same order as the words given to Choice below: "grey" is at 2, which is
        // Color::Gray.
        constexpr Color Unset[] = {Color::White, Color::Black, Color::Gray, Color::Clear};
        Shader::Sampler& sampler = shader.samplers.emplace_back(Shader::Sampler{name});
        // Options may come in any order; of several colours the last one counts.
        for (std::string_view option : options) {
            if (option == "clamp") {
                sampler.clamp = true;
            } else if (option == "trilinear") {
                sampler.trilinear = true;
            } else if (option == "nomips") {
                sampler.mipmaps = false;
            } else {
                sampler.unset = Unset[Choice<int>(option, {"white", "black", "grey", "clear"})];
            }
        }
    }

    float Number(std::string_view word) const {
        const auto number = ParseFloat(word);
        if (!number) Fail("not a number:", word);
        return *number;
    }

    template <class T>
    T Choice(std::string_view word, std::initializer_list<std::string_view> options) const {
        const auto found = std::ranges::find(options, word);
        if (found == options.end()) Fail("unknown option", word);
        return static_cast<T>(found - options.begin());
    }

    Shader& shader;
    std::string place;
};

}  // namespace

ENGINE_MEDIA(Shader, ".shader");

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    return LoadMedia<Shader>(fmt::format("Shaders/{}.shader", name));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): every kind of media is decoded through one signature
std::shared_ptr<Shader> Shader::Decode(const std::string& path, std::string bytes) {
    auto shader = std::make_shared<Shader>();
    ShaderParser(*shader).Parse(path, bytes);
    return shader;
}

// Marked broken although its source parses, so IsSupported is false for whoever receives it.
std::shared_ptr<Shader> Shader::Placeholder() {
    auto shader = Decode("placeholder", std::string(PlaceholderSource));
    shader->broken = true;
    return shader;
}

}  // namespace Engine
