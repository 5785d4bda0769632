/*
 * Builds a dialog from a template in the active scene, fills in its texts and wires its two
 * buttons. The paths must match the children of "UI/Dialog", as what Find gives is used unchecked.
 */
#include "Engine/Services/Dialog.h"

#include "Engine/Content/Resources.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Engine {

void ShowDialog(const Dialog& dialog) {
    const auto box = Instantiate(LoadTemplate(ActiveScene(), "UI/Dialog"));
    const auto part = [&](std::string_view path, std::string text) {
        const auto found = box->GetTransform().Find(path);
        found->FindInChildren<Text>()->SetText(std::move(text));
        return found;
    };
    const auto button = [&](std::string_view path, const std::string& label, const std::function<void()>& action) {
        const auto found = part(path, label);
        found->Get<Button>()->onClick.Join(box.Get(), [box, action] {
            // The box goes first, so an action that shows another dialog does not have this one
            // still in place.
            Destroy(box);
            if (action) action();
        });
        // A button without a label is hidden, which is how a dialog gets by with one button.
        found->Owner().SetActive(!label.empty());
    };
    part("Box/Title", dialog.title);
    part("Box/Message", dialog.text);
    button("Box/Buttons/Dismiss", dialog.dismiss, {});
    button("Box/Buttons/Confirm", dialog.confirm, dialog.onConfirm);
}

}  // namespace Engine
