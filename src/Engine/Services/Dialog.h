#pragma once

#include <functional>
#include <string>

namespace Engine {

/// What a phone's system would show in a box of its own.
struct Dialog {
    std::string title;
    std::string text;
    std::string dismiss;       ///< The label of the button that only closes the box.
    std::string confirm = {};  ///< The label of a second button, if any.
    std::function<void()> onConfirm = {};
};

/// Shows the template "UI/Dialog" over everything else until one of its buttons is pressed.
void ShowDialog(const Dialog& dialog);

}  // namespace Engine
