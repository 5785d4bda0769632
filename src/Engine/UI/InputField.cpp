/*
 * Edits one line of text at a caret while the field is selected. Each change of the characters
 * goes through Replace, which applies the limit and, once the field has woken, moves the caret,
 * refreshes the label and raises onValueChanged if the text differs. FrameStep turns keys into
 * calls of Replace and MoveCaret. The text is held as UTF-32, so that an index is one code point,
 * and is UTF-8 only outside.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Content/Type.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Text/Unicode.h"
#include "Engine/UI/DrawList.h"
#include "Engine/UI/Text.h"

namespace Engine {
namespace {

constexpr float BlinkPeriod = 1.1f;
constexpr float CaretWidth = 1.5f;

}  // namespace

ENGINE_TYPE(InputField, Selectable);

void InputField::Describe(Type<InputField>& type) {
    type.Field("label", &InputField::label)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("text", &InputField::GetText, &InputField::SetText)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onSubmit", &InputField::onSubmit)
        .Method("Submit", &InputField::Submit);
}

std::string InputField::GetText() const {
    return ToUtf8(characters);
}

void InputField::SetText(const std::string& value) {
    Replace(0, Length(), value);
}

void InputField::Submit() {
    onSubmit.Raise(GetText());
}

void InputField::SetFocused(bool value) {
    if (focused == value) return;
    focused = value;
    Input::SetTextEntryActive(value);
    MoveCaret(Length());
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Left selected, it would not hear of being selected again.
    EventSystem* events = EventSystem::Current();
    if (focused && events) events->SetSelected({});
    // Returns at once if the deselection has already reached OnDeselect; with no event system,
    // this is what ends text entry.
    SetFocused(false);
}

void InputField::OnPointerDown(PointerEvent& event) {
    // Comes first: if it selects the field, SetFocused moves the caret to the end, and the place
    // found below has to win.
    Selectable::OnPointerDown(event);
    const auto point = Accepts(event) ? label->GetRect().ScreenToLocal(event.position) : std::nullopt;
    if (!point) return;
    // Passes each character whose middle is left of the pointer: between carets at 10 and 20, a
    // click at 16 lands behind the character and one at 14 before it.
    int place = 0;
    while (place < Length() && (label->CaretAt(place).x + label->CaretAt(place + 1).x) / 2 < point->x) ++place;
    MoveCaret(place);
}

void InputField::FrameStep() {
    if (!focused) return;
    if (!Input::TypedText().empty()) Replace(caret, caret, Input::TypedText());
    if (Input::KeyTyped(Key::Backspace) && caret > 0) Replace(caret - 1, caret, "");
    // At the end of the text this erases nothing, and so raises no event.
    if (Input::KeyTyped(Key::Delete)) Replace(caret, caret + 1, "");
    if (Input::KeyTyped(Key::LeftArrow)) MoveCaret(caret - 1);
    if (Input::KeyTyped(Key::RightArrow)) MoveCaret(caret + 1);
    if (Input::KeyTyped(Key::Home)) MoveCaret(0);
    if (Input::KeyTyped(Key::End)) MoveCaret(Length());
    if (Input::KeyDown(Key::Return) || Input::KeyDown(Key::KeypadEnter)) Submit();
}

void InputField::MoveCaret(int to) {
    caret = Clamp(to, 0, Length());
    caretMovedAt = Time::RealNow();
}

void InputField::Replace(int from, int to, std::string_view typed) {
    const std::u32string before = characters;
    characters.erase(from, to - from);
    // Advancing from keeps the typed order and leaves it where the caret belongs. With a limit of
    // 5, "xy" typed before "abcd" gives "xabcd" and caret 1. Control characters are dropped.
    for (const char32_t character : ToUtf32(typed)) {
        const bool hasRoom = characterLimit <= 0 || Length() < characterLimit;
        if (hasRoom && character >= U' ') characters.insert(from++, 1, character);
    }
    // Text set before waking is only stored, without an event; Start shows it.
    if (!HasWoken()) return;
    MoveCaret(from);
    ShowText();
    if (characters != before) onValueChanged.Raise(GetText());
}

void InputField::ShowText() {
    // Typed tags are to appear as they are, not to format the label.
    label->richText = false;
    label->SetText(GetText());
    if (placeholder) placeholder->SetActive(characters.empty());
}

void InputField::Draw(DrawList& list) {
    // The caret shows in the first half of each period since it last moved, so it is visible right
    // after a key.
    if (!focused || !label || Repeat(Time::RealNow() - caretMovedAt, BlinkPeriod) > BlinkPeriod / 2) return;
    const Rect gap = label->CaretAt(caret);
    // The label is a child, so its local position takes the caret from its space to that of the
    // field.
    const Vec2 foot = gap.Min() + label->GetTransform().LocalPosition().XY();
    list.Use(nullptr, nullptr);
    list.AddQuad({foot.x, foot.y, CaretWidth, gap.height}, {0, 0, 1, 1}, label->GetColor());
}

}  // namespace Engine
