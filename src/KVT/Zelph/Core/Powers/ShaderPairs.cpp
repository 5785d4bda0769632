/*
 * Works out the values of a material's parameters and writes them. One part of a value repeats
 * with time, and the other is a Depend that moves with a phase its caller supplies. Reserve has to
 * come before a run of CalculateInTP or CalculateNotTP, which set the currentValue that UpdateMat
 * later reads.
 */
#include "KVT/Zelph/Core/Powers/ShaderPairs.h"

#include "Engine/Content/Type.h"

using namespace Engine;

namespace KVT::Zelph::Core::Powers {
namespace {

float PhaseOf(float seconds, float period) {
    // 7 seconds at a period of 4 give 3 / 4 = 0.75. A period of 0 or less holds the phase at 0 and
    // avoids the division.
    return period > 0 ? Repeat(seconds, period) / period : 0;
}

/// A number may overshoot; a colour may not.
float Blend(float from, float to, float t) {
    return LerpUnclamped(from, to, t);
}

Color Blend(Color from, Color to, float t) {
    return Lerp(from, to, t);
}

template <class Pair>
Type<Pair>& DescribeParts(Type<Pair>& type) {
    return type.Field("ParamName", &Pair::ParamName)
        .Field("UseIndepentPart", &Pair::UseIndepentPart)
        .Field("IndependPart", &Pair::IndependPart)
        .Field("UseDependPart", &Pair::UseDependPart)
        .Field("DependPart", &Pair::DependPart);
}

}  // namespace

void IndependFloat::Describe(Type<IndependFloat>& type) {
    type.Field("curve", &IndependFloat::curve)
        .Field("curveYValue", &IndependFloat::curveYValue)
        .Field("defaultValue", &IndependFloat::defaultValue)
        .Field("periodSeconds", &IndependFloat::periodSeconds);
}

float IndependFloat::ValueAt(float seconds) const {
    return defaultValue + curve.Evaluate(PhaseOf(seconds, periodSeconds)) * curveYValue;
}

void IndependColor::Describe(Type<IndependColor>& type) {
    type.Field("gradient", &IndependColor::gradient).Field("periodSeconds", &IndependColor::periodSeconds);
}

Color IndependColor::ValueAt(float seconds) const {
    return gradient.Evaluate(PhaseOf(seconds, periodSeconds));
}

template <class T>
void Depend<T>::Describe(Type<Depend>& type) {
    type.Field("curveInTP", &Depend::curveInTP)
        .Field("curveNotTP", &Depend::curveNotTP)
        .Field("currentValue", &Depend::currentValue)
        .Field("defaultValue", &Depend::defaultValue)
        .Field("finalValue", &Depend::finalValue);
}

template <class T>
void Depend<T>::CalculateInTP(float phase) {
    // Blends from the reserved value, not the current one, so the result depends on the phase
    // alone and not on the number of frames. With a linear curve, going from 2 to 10 at phase 0.25
    // gives 4.
    currentValue = Blend(reservedVal, finalValue, curveInTP.Evaluate(phase));
}

template <class T>
void Depend<T>::CalculateNotTP(float phase) {
    currentValue = Blend(reservedVal, defaultValue, curveNotTP.Evaluate(phase));
}

// The members are defined in this file, so another T needs its own line here to link.
template struct Depend<float>;
template struct Depend<Color>;

void Float_PairForShader::Describe(Type<Float_PairForShader>& type) {
    DescribeParts(type).Field("UseWeight", &Float_PairForShader::UseWeight);
}

void Float_PairForShader::UpdateMat(Material& material, float weight, float seconds) const {
    const float value =
        (UseIndepentPart ? IndependPart.ValueAt(seconds) : 0) + (UseDependPart ? DependPart.currentValue : 0);
    material.SetFloat(ParamName, UseWeight ? value * weight : value);
}

void Color_PairForShader::Describe(Type<Color_PairForShader>& type) {
    DescribeParts(type);
}

void Color_PairForShader::UpdateMat(Material& material, float seconds) const {
    const Color own = UseIndepentPart ? IndependPart.ValueAt(seconds) : Color::White;
    // With both parts in use, 0.5 gives their mean. With the dependent part alone the share is 1,
    // so nothing of the white is left.
    material.SetColor(ParamName, UseDependPart ? Lerp(own, DependPart.currentValue, UseIndepentPart ? 0.5f : 1) : own);
}

}  // namespace KVT::Zelph::Core::Powers
