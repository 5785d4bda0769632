#include <fmt/core.h>

#include "Engine/Content/Scenes.h"
#include "Engine/Content/Type.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "KVT/General/UI/BaseLoadStateImplementator.h"

using namespace Engine;

namespace KVT::General::UI {

/// Shows a slider's value in the label beside it, and turns two wheels with it.
class UISliderTextChanger : public Behaviour {
public:
    static void Describe(Type<UISliderTextChanger>& type) {
        using Self = UISliderTextChanger;
        type.Field("componentSlider", &Self::componentSlider)
            .Field("direction", &Self::direction)
            .Field("wheelLeft", &Self::wheelLeft)
            .Field("wheelRight", &Self::wheelRight)
            .Field("ShowPercentage", &Self::ShowPercentage)
            .Method("UpdateText", &Self::UpdateText, "value");
    }

    static std::string PercentageValue(float value) { return std::to_string(TruncateToInt(value * 100)); }
    /// With at most two decimals.
    static std::string FloatValue(float value) { return fmt::format("{:g}", std::round(value * 100) / 100); }

    void UpdateText(float value) {
        RotateWheels(value);
        SetText();
    }

private:
    void Wake() override { componentText = Get<Text>(); }
    void Start() override { SetText(); }

    void SetText() {
        const float value = componentSlider->Value();
        if (componentText) componentText->SetText(ShowPercentage ? PercentageValue(value) : FloatValue(value));
    }

    void RotateWheels(float value) const {
        for (const auto& wheel : {wheelLeft, wheelRight}) {
            if (wheel) wheel->SetEulerAngles({0, 0, value * 360 * direction});
        }
    }

    Ref<Text> componentText;
    Ref<Slider> componentSlider;
    float direction = 0;  ///< 1 or -1.
    Ref<Transform> wheelLeft, wheelRight;
    bool ShowPercentage = true;
};

/// Shows the progress on a slider, which is full when the scene is ready to be activated.
class LoadingScene_LoadStateImplementator : public BaseLoadStateImplementator {
public:
    static void Describe(Type<LoadingScene_LoadStateImplementator>& type) {
        type.Field("LoadSlider", &LoadingScene_LoadStateImplementator::LoadSlider);
    }

    void UpdateLoadProgress(float progress) override { LoadSlider->SetValue(progress / SceneOperation::HeldProgress); }

private:
    Ref<Slider> LoadSlider;
};

ENGINE_TYPE(UISliderTextChanger, Behaviour);
ENGINE_TYPE(LoadingScene_LoadStateImplementator, Behaviour);

}  // namespace KVT::General::UI

namespace KVT::Zelph::Core::UI {

/// Listens to a slider's drags, and passes on the value at the end of each one that changed it.
class SliderDraggingChangedValue : public Behaviour {
public:
    static void Describe(Type<SliderDraggingChangedValue>& type) {
        using Self = SliderDraggingChangedValue;
        type.Field("onDraggingChangedValue", &Self::onDraggingChangedValue)
            .Method("OnBeginDrag", &Self::OnBeginDrag, "startDragValue")
            .Method("OnEndDrag", &Self::OnEndDrag, "endDragValue");
    }

    void OnBeginDrag(float startDragValue) { value = startDragValue; }
    void OnEndDrag(float endDragValue) {
        if (value && *value != endDragValue) onDraggingChangedValue.Raise(endDragValue);
    }

private:
    BoundEvent<float> onDraggingChangedValue;
    std::optional<float> value;
};

ENGINE_TYPE(SliderDraggingChangedValue, Behaviour);

}  // namespace KVT::Zelph::Core::UI
