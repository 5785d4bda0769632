/*
 * Graph nodes that reset saved chapter data, change or test flags, and control the offer to skip.
 * Each does its work in NodeExecutionFinish through the managers and keeps nothing between runs
 * but its configured fields. The reset is the one with a strict order: the cloud version has to
 * survive the reset, be saved with it, and only then be restarted for the synchronisation.
 */
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"
#include "KVT/Zelph/Core/Managers/CheckPointManager.h"
#include "KVT/Zelph/Core/Managers/CloudManager.h"
#include "KVT/Zelph/Core/Managers/DiaryManager.h"
#include "KVT/Zelph/Core/Managers/PersistenceManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/SkippingManager.h"
#include "KVT/Zelph/Core/Managers/TimeAndCloudProgressManager.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;

namespace KVT::Zelph::Core::Graphs::Logic {

using Persistence::GamePersistentBlock;
using Profile::ProfileDataFlagsEnum;

class InitPersistence : public NodeKind<InitPersistence> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"InitPersistence", Categories::Utilities})
            .About("Resets and saves the chosen blocks of the chapter, then tells the cloud.")
            .Field("flags", &Self::flags);
    }

private:
    // The parts are guarded separately: without a persistence manager the diary step and the cloud
    // step can still run. An empty selection leaves before anything is suspended, reset or sent.
    NodeSlotEnum NodeExecutionFinish() override {
        if (flags == GamePersistentBlock{}) return S1;
        // Held by scope until the function returns, so it covers the reset, the saves and the call
        // to the cloud. Narrowing its scope would leave some of them outside.
        const CheckPointManager::Suspension suspension;
        const auto persistence = PersistenceManager::Instance();
        const auto time = TimeAndCloudProgressManager::Instance(true);
        if (persistence) {
            // The fresh state is a newer version than the old one, or the cloud would bring the old one back.
            const int version = time ? time->CloudProgress() : 0;
            persistence->initBlocks(flags);
            // Put back between reset and save, because initBlocks may have cleared the counter. If
            // it stood at 7, the blocks are saved with 7 again and not with a starting value.
            if (time) time->SetCloudProgress(version);
            persistence->saveBlocks(flags);
        }
        const auto diary = Managers::DiaryManager::Instance();
        // Needed only when the temporary diary block is among the chosen flags; other selections
        // leave the diary manager alone.
        if (diary && HasAny(flags, GamePersistentBlock::DiaryTemp)) diary->initOnlyDiaryTempBlock();
        TellCloud(persistence, time);
        return S1;
    }

    // Either argument may be null. The progress is restarted before its block is saved, so that
    // the saved copy already holds the new value, and the synchronisation starts last.
    static void TellCloud(Ref<PersistenceManager> persistence, Ref<TimeAndCloudProgressManager> time) {
        const auto cloud = CloudManager::Instance(true);
        if (!cloud) return;
        if (time) {
            time->RestartCloudProgress();
            // Saved on its own, as the flags chosen for the reset need not include this block.
            if (persistence) persistence->saveBlocks(GamePersistentBlock::TimeAndCloudProgress);
        }
        // Without an active profile there is no folder to synchronise, but the restarted progress
        // has already been saved.
        if (const auto profile = ProfileManager::ActiveProfile()) cloud->SynchroniseInGame(profile->folderName);
    }

    GamePersistentBlock flags{};
};
ENGINE_TYPE(InitPersistence, BaseLogicNode);

class SetProfileFlag : public NodeKind<SetProfileFlag> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"SetProfileFlag", Categories::Utilities})
            .About("Sets or clears chapter flags of the current profile, and saves it.")
            .Field("flags", &Self::flags)
            .Field("value", &Self::value);
    }

private:
    // With no profile or no flags chosen it leaves early, which also spares a save that would
    // change nothing. One value applies to all chosen flags: true sets them, false clears them.
    NodeSlotEnum NodeExecutionFinish() override {
        const auto profile = ProfileManager::ActiveProfile();
        if (!profile || flags == ProfileDataFlagsEnum{}) return S1;
        profile->SetBitOnProfileDataFlag(flags, value);
        ProfileManager::Instance()->saveProfile();
        return S1;
    }

    ProfileDataFlagsEnum flags{};
    bool value = false;
};
ENGINE_TYPE(SetProfileFlag, BaseLogicNode);

class CheckProfileFlagLock : public NodeKind<CheckProfileFlagLock> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"CheckProfileFlagLock", Categories::Utilities})
            .Outputs(2)
            .About("Fires 1 when the current profile has all of these flags, else 2.")
            .Field("flag", &Self::flag);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto profile = ProfileManager::ActiveProfile();
        // The null test comes first, so a missing profile fires the second output, just like a
        // flag that is not set.
        return Branch(profile && profile->IsSetProfileDataFlag(flag));
    }

    ProfileDataFlagsEnum flag{};
};
ENGINE_TYPE(CheckProfileFlagLock, BaseLogicNode);

class CheckFlagLock : public NodeKind<CheckFlagLock> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"CheckFlagLock", Categories::Utilities})
            .Outputs(2)
            .About("Fires 1 when any of these control flags is locked, else 2.")
            .Field("flag", &Self::flag);
    }

private:
    // CheckControl reports that control is free, hence the negation. Without a controller nothing
    // counts as locked, and the second output fires.
    NodeSlotEnum NodeExecutionFinish() override {
        const auto control = LogicControllerManager::Instance();
        return Branch(control && !control->CheckControl(flag));
    }

    GameControlingFlagsEnum flag{};
};
ENGINE_TYPE(CheckFlagLock, BaseLogicNode);

class SkippingEnable : public NodeKind<SkippingEnable> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"SkippingEnable", Categories::Engine_Animator})
            .About("Offers hold-to-skip, which then sends this signal to the current stage, or withdraws the offer.")
            .Field("enable", &Self::enable, {"EnableSkipping"})
            .Field("signalEvent", &Self::signalEvent);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // The signal is passed along when the offer is withdrawn too. Without a skipping manager
        // the node just lets the graph continue.
        if (const auto skipping = SkippingManager::Instance()) skipping->setSkippingEnable(enable, signalEvent);
        return S1;
    }

    bool enable = false;
    std::string signalEvent;
};
ENGINE_TYPE(SkippingEnable, BaseLogicNode);

}  // namespace KVT::Zelph::Core::Graphs::Logic
