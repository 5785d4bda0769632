#pragma once

#include <string>

#include "Engine/Math/Curve.h"
#include "Engine/Render/Gradient.h"
#include "Engine/Render/Material.h"

/// The parameters of the portals' material. Each has a part that cycles by itself and a part that follows the hold.
namespace KVT::Zelph::Core::Powers {

struct IndependFloat {
    static void Describe(Engine::Type<IndependFloat>& type);
    float ValueAt(float seconds) const;

    Engine::Curve curve;
    float curveYValue = 0;
    float defaultValue = 0;
    float periodSeconds = 1;
};

struct IndependColor {
    static void Describe(Engine::Type<IndependColor>& type);
    Engine::Color ValueAt(float seconds) const;

    Engine::Gradient gradient;
    float periodSeconds = 1;
};

/// Goes from where it was reserved toward `finalValue` during a hold, and toward `defaultValue` after one is let go.
template <class T>
struct Depend {
    static void Describe(Engine::Type<Depend>& type);

    void Reserve() { reservedVal = currentValue; }
    void CalculateInTP(float phase);
    void CalculateNotTP(float phase);

    Engine::Curve curveInTP = Engine::Curve::Linear(0, 0, 1, 1);
    Engine::Curve curveNotTP = Engine::Curve::Linear(0, 0, 1, 1);
    T currentValue{};
    T defaultValue{};
    T finalValue{};
    T reservedVal{};
};

using DependFloat = Depend<float>;
using DependColor = Depend<Engine::Color>;

/// The sum of the parts in use.
struct Float_PairForShader {
    static void Describe(Engine::Type<Float_PairForShader>& type);
    void UpdateMat(Engine::Material& material, float weight, float seconds) const;

    std::string ParamName;
    bool UseIndepentPart = false;
    IndependFloat IndependPart;
    bool UseDependPart = false;
    DependFloat DependPart;
    bool UseWeight = false;  ///< Scales with the power's fade-in.
};

/// The mean of the parts in use, or white.
struct Color_PairForShader {
    static void Describe(Engine::Type<Color_PairForShader>& type);
    void UpdateMat(Engine::Material& material, float seconds) const;

    std::string ParamName;
    bool UseIndepentPart = false;
    IndependColor IndependPart;
    bool UseDependPart = false;
    DependColor DependPart;
};

}  // namespace KVT::Zelph::Core::Powers
