/*
 * Steps through a list of caption keys: Switch shows the neighbouring caption by way of initIndex,
 * then raises the event with the index that resulted.
 */
#include "KVT/General/UI/UISwitcher.h"

#include "Engine/Content/Type.h"

using namespace Engine;

namespace KVT::General::UI {

ENGINE_TYPE(UISwitcher, Behaviour);

void UISwitcher::Describe(Type<UISwitcher>& type) {
    type.Field("textForSwitching", &UISwitcher::textForSwitching)
        .Field("possibleQuality", &UISwitcher::possibleQuality)
        .Method("switchGraphicQualityLeft", &UISwitcher::switchGraphicQualityLeft)
        .Method("switchGraphicQualityRight", &UISwitcher::switchGraphicQualityRight);
}

void UISwitcher::initIndex(int value) {
    if (possibleQuality.empty()) return;
    index = Clamp(value, 0, static_cast<int>(possibleQuality.size()) - 1);
    textForSwitching->NewLocalKey(possibleQuality[index]);
}

void UISwitcher::Switch(int step) {
    const int count = static_cast<int>(possibleQuality.size());
    if (count == 0) return;
    // Adding count keeps the sum from going negative, where % would give a negative index: with
    // three captions, a step of -1 from 0 gives (0 - 1 + 3) % 3 = 2.
    initIndex((index + step + count) % count);
    DelegateChangeSwitcherValue.Raise(index);
}

}  // namespace KVT::General::UI
