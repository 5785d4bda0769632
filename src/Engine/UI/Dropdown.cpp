/*
 * Unfolds a list with one row per option, copied from a template, and folds it again when a row is
 * clicked. Showing first destroys the old copies, and changing the options folds the list, so that
 * no row outlives the captions it was made from.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/Content/Type.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Engine {

ENGINE_TYPE(Dropdown, Selectable);

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("caption", &Dropdown::caption)
        .Field("list", &Dropdown::list)
        .Field("row", &Dropdown::row)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("Hide", &Dropdown::Hide);
}

int Dropdown::Clamped(int index) const {
    // With no options the upper bound is -1 and the outer max makes it 0, so callers must check
    // for an empty list before they index with the result.
    return std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
}

void Dropdown::SetOptions(std::vector<std::string> captions) {
    Hide();
    options = std::move(captions);
    value = Clamped(value);
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    if (Clamped(index) == value) return;
    value = Clamped(index);
    ShowCaption();
    onValueChanged.Raise(value);
}

void Dropdown::ShowCaption() {
    if (caption) caption->SetText(options.empty() ? "" : options[Clamped(value)]);
}

void Dropdown::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) Show();
}

void Dropdown::Show() {
    Hide();
    for (int index = 0; std::cmp_less(index, options.size()); ++index) AddRow(index);
    list->SetActive(true);
}

void Dropdown::AddRow(int index) {
    const auto copy = rows.emplace_back(Instantiate(row->Owner(), row->GetTransform().Parent()));
    copy->SetName(options[index]);
    copy->FindInChildren<Text>(Inactive::Include)->SetText(options[index]);
    copy->Get<Button>()->onClick.Join(this, [this, index] {
        // Folding comes first, so that a handler of onValueChanged finds the list closed and may
        // open it again.
        Hide();
        SetValue(index);
    });
    copy->SetActive(true);
}

void Dropdown::Hide() {
    if (list) list->SetActive(false);
    // The rows are taken out before the first is destroyed, so a nested call finds none to destroy
    // twice.
    for (const auto& copy : std::exchange(rows, {})) Destroy(copy);
}

}  // namespace Engine
