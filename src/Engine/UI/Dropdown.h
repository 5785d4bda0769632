#pragma once

#include <string>
#include <vector>

#include "Engine/UI/BoundEvent.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class Button;
class Text;

/// One of several captions, chosen from a list that a click unfolds.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return options; }
    /// Keeps the chosen index as far as the new list allows.
    void SetOptions(std::vector<std::string> captions);

    int Value() const { return value; }
    /// Clamps it, and raises the event inside the call when that changes the value.
    void SetValue(int index);

    void Show();
    void Hide();

    void OnPointerClick(PointerEvent& event) override;

    BoundEvent<int> onValueChanged;

private:
    void Start() override { ShowCaption(); }

    int Clamped(int index) const;
    void ShowCaption();
    void AddRow(int index);

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> caption;
    Ref<SceneObject> list;  ///< Inactive while folded.
    Ref<Button> row;        ///< Inactive, within the list; copied beside itself for each option.
    std::vector<Ref<SceneObject>> rows;
};

}  // namespace Engine
