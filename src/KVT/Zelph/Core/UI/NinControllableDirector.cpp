/*
 * Lets the keyboard walk through a panel's controls and operate the selected one. Controls
 * register themselves and are kept sorted by their order. While enabled, the director listens to
 * the global input events and either moves curSelectedIndex or forwards the key to the selected
 * control. A selection that is not renewed times out, but DisableSelection leaves the index, so
 * that the next key can take up the same place. The time of the last selection is shared between
 * directors, which lets the highlight carry over to a panel that opens soon after.
 */
#include "KVT/Zelph/Core/UI/NinControllableDirector.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Input/EventSystem.h"
#include "KVT/Zelph/Core/Managers/GlobalInputManager.h"
#include "KVT/Zelph/Core/Managers/InventoryManager.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"
#include "KVT/Zelph/Core/Managers/UIPanelsManager.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;

namespace KVT::Zelph::Core::UI {
namespace {

struct SharedByDirectors {
    // Makes the idle time infinite until a first selection, so no panel opens with a highlight
    // before the keys have been used.
    float lastActiveControllableTime = -Infinity;
};

/// Keys must not work what the pointer cannot reach, nor a panel that the same key press has just brought up.
bool PanelsAreChanging() {
    // Without a panels manager nothing counts as changing, and the keys go on working.
    const auto panels = UIPanelsManager::Instance(true);
    return panels && panels->IsClosingPanel();
}

}  // namespace

ENGINE_TYPE(NinControllableDirector, Behaviour);

void NinControllableDirector::Describe(Type<NinControllableDirector>& type) {
    using Self = NinControllableDirector;
    type.Field("SelectCurrentInOnEnable", &Self::SelectCurrentInOnEnable)
        .Field("DISABLE_SELECTION_AFTER", &Self::DISABLE_SELECTION_AFTER)
        .Field("WorksInPause", &Self::WorksInPause)
        .Field("SpecialCaseInventoryControllable", &Self::SpecialCaseInventoryControllable)
        .Method("InitIndexInDirector", &Self::InitIndexInDirector);
}

void NinControllableDirector::RegisterControllable(Ref<NinControllable> controllable) {
    // Empty references must go first, since the search below follows each one to read its order.
    std::erase_if(allControllables, std::logical_not{});
    if (std::ranges::count(allControllables, controllable)) return;
    const auto place = std::ranges::lower_bound(allControllables, controllable->Order(), {},
                                                [](const auto& other) { return other->Order(); });
    // Keeps the same control selected when another is put in at or before its place. With orders
    // 10, 20 and 30 and index 1 selected, a control of order 15 goes in at 1 and the index becomes
    // 2, which is still the 20.
    if (isControllableSelected && place - allControllables.begin() <= curSelectedIndex) ++curSelectedIndex;
    allControllables.insert(place, controllable);
}

void NinControllableDirector::UnRegisterControllable(Ref<NinControllable> controllable) {
    std::erase(allControllables, controllable);
}

// Gives the number of registered controls if this one is not among them.
int NinControllableDirector::IndexOf(const NinControllable& controllable) const {
    return static_cast<int>(std::find(allControllables.begin(), allControllables.end(), &controllable) -
                            allControllables.begin());
}

void NinControllableDirector::OnEnable() {
    Listen(true);
    const float idle = Time::RealNow() - WorldLocal<SharedByDirectors>().lastActiveControllableTime;
    // Only a recent selection is taken up again, so someone using the pointer sees no highlight
    // appear.
    if (SelectCurrentInOnEnable && Current() && idle <= DISABLE_SELECTION_AFTER) SelectCurrent();
}

void NinControllableDirector::OnDisable() {
    Listen(false);
    DisableInstantAll();
}

template <void (NinControllable::*Operation)()>
void NinControllableDirector::Forward() {
    const auto selected = Selected();
    // The key is dropped if the selected control is not live or the panel may not act at this
    // moment.
    if (selected && selected->IsLive() && MayAct()) (*selected.*Operation)();
}

void NinControllableDirector::Listen(bool listen) {
    const auto input = GlobalInputManager::Instance(!listen);
    if (!input) return;
    using Self = NinControllableDirector;
    // Joining and leaving share this table, so whatever OnEnable joined is left again in
    // OnDisable. It holds references into the input manager, which is why a missing one returns
    // first.
    const std::pair<Event<>&, void (Self::*)()> keys[] = {
        {input->ArrowUPDown, &Self::SelectUp},
        {input->ArrowDownDown, &Self::SelectDown},
        {input->TabDown, &Self::SelectDown},
        {input->EnterDown, &Self::PressEnter},
        {input->EnterUP, &Self::Forward<&NinControllable::Enter_Up_CursorDisable>},
        {input->LeftArrowDown, &Self::Forward<&NinControllable::NpadButLeft_Down_CursorDisable>},
        {input->LeftArrowHold, &Self::Forward<&NinControllable::NpadButLeft_Hold_CursorDisable>},
        {input->LeftArrowUp, &Self::Forward<&NinControllable::NpadButLeft_Release_CursorDisable>},
        {input->RightArrowDown, &Self::Forward<&NinControllable::NpadButRight_Down_CursorDisable>},
        {input->RightArrowHold, &Self::Forward<&NinControllable::NpadButRight_Hold_CursorDisable>},
        {input->RightArrowUp, &Self::Forward<&NinControllable::NpadButRight_Release_CursorDisable>},
    };
    for (const auto& [event, answer] : keys) listen ? event.Join(this, answer) : event.Leave(this, answer);
}

bool NinControllableDirector::MayAct() const {
    // A menu that has begun to load a scene turns the event system off.
    return (WorksInPause || !PauseManager::IsMenuShown()) && !PanelsAreChanging() && EventSystem::Current();
}

// For the inventory, controls beyond the items held cannot be reached: with 8 registered and 3
// items, the keys move among indices 0 to 2.
int NinControllableDirector::Count() const {
    const int registered = static_cast<int>(allControllables.size());
    if (!SpecialCaseInventoryControllable) return registered;
    return std::min(registered, InventoryManager::Instance()->CurrentItemsCount());
}

Ref<NinControllable> NinControllableDirector::Current() const {
    return std::cmp_less(curSelectedIndex, allControllables.size()) ? allControllables[curSelectedIndex] : nullptr;
}

int NinControllableDirector::NextShown(int from, int step) const {
    const int count = Count();
    for (int tried = 0; tried < count; ++tried) {
        // Wraps round at both ends; adding count keeps the sum from going negative. With 3
        // controls, a step of -1 from index 0 starts at -1 and tries 2, 1 and 0 in turn.
        const int index = (from + tried * step + count) % count;
        if (allControllables[index] && allControllables[index]->IsLive()) return index;
    }
    // No control is live, so the index stays where it was.
    return curSelectedIndex;
}

void NinControllableDirector::MarkTime() {
    WorldLocal<SharedByDirectors>().lastActiveControllableTime = Time::RealNow();
    isControllableSelected = true;
}

void NinControllableDirector::SelectCurrent() {
    MarkTime();
    if (const auto current = Current()) current->Highlighting(true, false);
    ProlongSelection();
}

void NinControllableDirector::SelectNextControllableInDirection(int step) {
    // The inventory may have shrunk since the last selection, leaving the index past the items.
    if (!isControllableSelected && curSelectedIndex >= Count()) curSelectedIndex = 0;
    if (!MayAct() || Count() <= 0) return;
    const auto previous = Selected();
    // With nothing selected, the first key press brings back the current place instead of moving
    // on. From index 2 the search starts at 2, and only with a selection at 3 or 1.
    curSelectedIndex = NextShown(curSelectedIndex + (previous ? step : 0), step);
    // If the search came back to the same control, its highlight is left on.
    if (previous && previous != Current()) previous->Highlighting(false, false);
    SelectCurrent();
}

// The first Enter only shows where the selection is; a further one operates the control.
void NinControllableDirector::PressEnter() {
    if (isControllableSelected) return Forward<&NinControllable::Enter_Down_CursorDisable>();
    SelectDown();
}

// Clears the old highlights even when the panel may not act. An index out of range goes to the
// nearest end, so 9 among 4 controls becomes 3. No time-out is started here.
void NinControllableDirector::highlightUIElement(int index, bool enable) {
    DisableInstantAll();
    if (!MayAct() || allControllables.empty()) return;
    curSelectedIndex = Clamp(index, 0, static_cast<int>(allControllables.size()) - 1);
    MarkTime();
    if (const auto current = Current()) current->Highlighting(enable, false);
}

void NinControllableDirector::ProlongSelection() {
    if (!isControllableSelected) return;
    // The earlier time-out must be stopped, or it would end the renewed selection too soon.
    StopRoutine(selectionDisableCoroutine);
    selectionDisableCoroutine = StartRoutine(TimeOut());
}

Routine NinControllableDirector::TimeOut() {
    // Waits in real time, so the count also runs on in a menu where game time stands still.
    co_await RealSeconds{DISABLE_SELECTION_AFTER};
    DisableSelection(false);
    if (SpecialCaseInventoryControllable) InitIndexInDirector();
}

void NinControllableDirector::DisableSelection(bool instant) {
    StopRoutine(selectionDisableCoroutine);
    isControllableSelected = false;
    if (const auto current = Current()) current->Highlighting(false, instant);
}

void NinControllableDirector::DisableInstantAll() {
    DisableSelection(true);
    // Goes through a copy, because Highlighting is virtual and an override that changed the list
    // would otherwise upset the loop.
    for (const auto& controllable : std::vector(allControllables)) {
        if (controllable) controllable->Highlighting(false, true);
    }
}

}  // namespace KVT::Zelph::Core::UI
