#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "KVT/General/Language/UISetterLanguage.h"

namespace KVT::General::UI {

/// One of several localised captions, chosen with two arrows that wrap round.
class UISwitcher : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<UISwitcher>& type);

    const std::vector<Engine::Ref<Language::LocalisationKey>>& PossibleQuality() const { return possibleQuality; }
    int Index() const { return index; }

    /// Shows that caption without raising the event.
    void initIndex(int value);
    void switchGraphicQualityLeft() { Switch(-1); }
    void switchGraphicQualityRight() { Switch(1); }

    Engine::Event<int> DelegateChangeSwitcherValue;

private:
    void Switch(int step);

    Engine::Ref<Language::UISetterLanguage> textForSwitching;
    std::vector<Engine::Ref<Language::LocalisationKey>> possibleQuality;
    int index = 0;
};

}  // namespace KVT::General::UI
