#include "Engine/Services/Dialog.h"

namespace Engine {

void ShowDialog(Dialog) {
    // PENDING(saves): show the template once Engine/UI is in
}

}  // namespace Engine
