#pragma once

#include <string>

#include "Engine/UI/BoundEvent.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class Text;

/// One line of text, which takes the keyboard while it is the selected control.
class InputField final : public Selectable, public ISelectHandler {
public:
    static void Describe(Type<InputField>& type);

    std::string GetText() const;
    /// Cuts it to the limit and puts the caret behind it.
    void SetText(const std::string& value);

    bool IsFocused() const { return focused; }
    /// Raises the submit event, as Enter does.
    void Submit();

    void OnPointerDown(PointerEvent& event) override;
    void OnSelect() override { SetFocused(Interactable()); }
    void OnDeselect() override { SetFocused(false); }

    BoundEvent<std::string> onValueChanged;
    BoundEvent<std::string> onSubmit;

private:
    void Start() override { ShowText(); }
    void FrameStep() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

    void SetFocused(bool value);
    int Length() const { return static_cast<int>(characters.size()); }
    void MoveCaret(int to);
    void Replace(int from, int to, std::string_view typed);
    void ShowText();

    Ref<Text> label;               ///< A child.
    Ref<SceneObject> placeholder;  ///< Shown while there is no text.
    int characterLimit = 0;        ///< 0 for none.
    std::u32string characters;
    int caret = 0;
    float caretMovedAt = 0;
    bool focused = false;
};

}  // namespace Engine
