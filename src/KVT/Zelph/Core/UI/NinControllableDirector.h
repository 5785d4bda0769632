#pragma once

#include <vector>

#include "KVT/Zelph/Core/UI/NinControllable.h"

namespace KVT::Zelph::Core::UI {

/// Moves one selection through the controls of a panel, for the keyboard and the hovering mouse alike. The selection
/// fades a while after the last key. Hidden controls are passed over.
class NinControllableDirector : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<NinControllableDirector>& type);

    /// Goes before those of the same order.
    void RegisterControllable(Engine::Ref<NinControllable> controllable);
    void UnRegisterControllable(Engine::Ref<NinControllable> controllable);
    /// Its order, unless the orders have gaps.
    int IndexOf(const NinControllable& controllable) const;

    /// Empty while nothing is selected.
    Engine::Ref<NinControllable> Selected() const { return isControllableSelected ? Current() : nullptr; }
    void InitIndexInDirector() { curSelectedIndex = 0; }

    /// For the hovering pointer: selects the control, lit or not, with no timeout.
    void highlightUIElement(int index, bool enable);
    /// Restarts the timeout of a selection.
    void ProlongSelection();
    void DisableSelection(bool instant);
    void DisableInstantAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Listen(bool listen);
    bool MayAct() const;
    int Count() const;
    Engine::Ref<NinControllable> Current() const;
    int NextShown(int from, int step) const;
    void MarkTime();
    void SelectCurrent();
    void SelectNextControllableInDirection(int step);
    void SelectUp() { SelectNextControllableInDirection(-1); }
    void SelectDown() { SelectNextControllableInDirection(1); }
    void PressEnter();
    template <void (NinControllable::*Operation)()>
    void Forward();
    Engine::Routine TimeOut();

    bool SelectCurrentInOnEnable = false;  ///< A panel that comes back soon shows its selection again.
    float DISABLE_SELECTION_AFTER = 4;     ///< Seconds of real time.
    bool WorksInPause = false;
    bool SpecialCaseInventoryControllable = false;  ///< Only the slots that hold items count.

    std::vector<Engine::Ref<NinControllable>> allControllables;
    int curSelectedIndex = 0;
    bool isControllableSelected = false;
    Engine::RoutineHandle selectionDisableCoroutine;
};

}  // namespace KVT::Zelph::Core::UI
