#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationClip.h"

namespace Engine {

class Animator;

/// Hears an animator enter the state that lists it. Animators with one controller share it.
class StateBehaviour : public Asset {
public:
    virtual void OnStateEnter(Animator& animator, int layer) = 0;
};

/// The parameters, layers, states and transitions that animators follow; see docs/animation.md.
class AnimatorController final : public Asset {
public:
    struct Parameter {
        std::string name;
        int initial = 0;  ///< 0 or 1 for a bool.
        bool trigger = false;
    };

    struct Condition {
        enum class Test { Equals, Differs, Above, Below };

        bool Holds(int actual) const;

        int parameter;
        Test test;
        int value;
    };

    struct Transition {
        static void Describe(Type<Transition>& type);

        std::string to;
        Json when;
        float duration = 0;             ///< Seconds of blending.
        std::optional<float> exitTime;  ///< Normalised; 1 when there are no conditions.

        int target = -1;
        std::vector<Condition> conditions;
    };

    struct State {
        static void Describe(Type<State>& type);

        std::string name;
        Ref<AnimationClip> clip;
        float speed = 1;
        std::vector<Transition> transitions;
        std::vector<Ref<StateBehaviour>> behaviours;
    };

    struct Layer {
        static void Describe(Type<Layer>& type);
        void ReadStates(const Json& json, ContentReader& reader);
        /// -1 when there is none.
        int FindState(std::string_view name) const;

        float weight = 1;
        std::vector<State> states;  ///< It begins in the first.
        std::vector<Transition> anyState;
    };

    static void Describe(Type<AnimatorController>& type);

    const std::vector<Parameter>& Parameters() const { return parameters; }
    const std::vector<Layer>& Layers() const { return layers; }
    /// -1 when there is none.
    int FindParameter(std::string_view name) const;

private:
    void ReadParameters(const Json& json, ContentReader& reader);
    void ReadStates(const Json& json, ContentReader& reader) { layers[0].ReadStates(json, reader); }
    void ReadAnyState(const Json& json, ContentReader& reader);
    void ReadLayers(const Json& json, ContentReader& reader);
    void OnLoaded(ContentReader& reader) override;
    void Link(Transition& transition, const Layer& layer) const;
    Condition ReadCondition(const Json& json) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers{1};
};

}  // namespace Engine
