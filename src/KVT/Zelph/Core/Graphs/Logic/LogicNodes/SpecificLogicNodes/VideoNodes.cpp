/*
 * Two graph nodes work on a video player found through an object ID: one configures it, the other
 * drives its playback. Both look the player up with VideoPlayerOf at the moment they finish, and
 * neither keeps a reference to it. The first hands over the clip, its settings and the handlers to
 * signal; the second calls one playback method. A missing player is logged and nothing is changed,
 * yet the graph still goes on through S1.
 */
#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/CustomBehaviour/ZelphVideoPlayer.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"

using namespace Engine;
using namespace KVT::General::Debugging;
using KVT::Zelph::Core::CustomBehaviour::ZelphVideoPlayer;

namespace KVT::Zelph::Core::Graphs::Logic {
namespace {

/// Reports what is missing.
Ref<ZelphVideoPlayer> VideoPlayerOf(const Ref<ObjectID>& id) {
    const auto player = ComponentOf<ZelphVideoPlayer>(id);
    if (!player) {
        // The message depends on how far the lookup got: with the identified object found, it is
        // the player on it that is missing; otherwise it is the object itself.
        Logging::LogBugReport(
            Identified(id) ? "ZelphVideoPlayer not found on IdentifiableComponent." : "IDComponent not found.",
            LoggingTagsEnum::LOGICNODE, LoggingPriorityEnum::WARNING);
    }
    return player;
}

}  // namespace

class ZelphVideoPlayerSet : public NodeKind<ZelphVideoPlayerSet> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Zelph Video Player Set", Categories::System})
            .About("Tells a video player what to play, where, and whom to signal at the end. It plays nothing.")
            .Field("zelphVideoPlayerObjectID", &Self::zelphVideoPlayerObjectID)
            .Field("videoClip", &Self::videoClip)
            .Field("renderMode", &Self::renderMode)
            .Field("aspectRatio", &Self::aspectRatio)
            .Field("isInLoop", &Self::isInLoop)
            .Field("eventSignal", &Self::eventSignal)
            .Field("sendToSelf", &Self::sendToSelf, {.ID = 1})
            .Field("listOfRecievers", &Self::listOfRecievers, {.DepedencyANDNeg = 1});
    }

private:
    // NodeExecutionFinish is not given the handler, so it is kept here for the case that
    // sendToSelf asks for it.
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler& logic) override { storedLogicHandler = logic; }

    NodeSlotEnum NodeExecutionFinish() override {
        // Built before the player is looked up, so a wrong receiver is logged even when there is
        // no player.
        std::vector<Ref<LogicHandler>> receivers = Receivers();
        if (const auto player = VideoPlayerOf(zelphVideoPlayerObjectID)) {
            player->VideoClip = videoClip;
            player->RenderMode = renderMode;
            player->AspectRatio = aspectRatio;
            player->IsInLoop = isInLoop;
            player->VidFinishedEventSignal = eventSignal;
            player->VidFinishedLogicHandlers = std::move(receivers);
        }
        return S1;
    }

    // With sendToSelf on, the list is not read at all. Otherwise order and duplicates are kept: a
    // list of a handler, an empty entry and an object without a handler gives one receiver and one
    // logged error.
    std::vector<Ref<LogicHandler>> Receivers() const {
        if (sendToSelf) return {storedLogicHandler};
        std::vector<Ref<LogicHandler>> receivers;
        for (const Ref<ObjectID>& id : listOfRecievers.List()) {
            if (const auto handler = Identified(id).As<LogicHandler>()) {
                receivers.push_back(handler);
            } else if (id) {
                Logging::LogError("Receiver is not LogicHandler");
            }
        }
        return receivers;
    }

    Ref<ObjectID> zelphVideoPlayerObjectID;
    std::shared_ptr<VideoClip> videoClip;
    ZelphVideoPlayer::ZelphVideoRenderMode renderMode = ZelphVideoPlayer::ZelphVideoRenderMode::CameraFarPlane;
    VideoPlayer::Aspect aspectRatio = VideoPlayer::Aspect::Stretch;
    bool isInLoop = false;
    std::string eventSignal;
    bool sendToSelf = true;
    ObjectIDListForLogicNode listOfRecievers;

    Ref<LogicHandler> storedLogicHandler;
};
ENGINE_TYPE(ZelphVideoPlayerSet, BaseLogicNode);

class ZelphVideoPlayerPlaybackControl : public NodeKind<ZelphVideoPlayerPlaybackControl> {
public:
    enum class VideoPlaybackActionEnum { Play, Resume, Pause, Stop };

    static void Describe(Type<Self>& type) {
        Kind(type, {"Zelph Video Player Playback Control", Categories::System})
            .About("Plays a video from its beginning, or resumes, pauses or stops it.")
            .Field("zelphVideoPlayerObjectID", &Self::zelphVideoPlayerObjectID)
            .Field("zelphVideoPlayerPlaybackAction", &Self::zelphVideoPlayerPlaybackAction);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto player = VideoPlayerOf(zelphVideoPlayerObjectID);
        if (!player) return S1;
        // A value outside the four matches no case and leaves the player as it is.
        switch (zelphVideoPlayerPlaybackAction) {
        case VideoPlaybackActionEnum::Play: player->Play(); break;
        case VideoPlaybackActionEnum::Resume: player->Resume(); break;
        case VideoPlaybackActionEnum::Pause: player->Pause(); break;
        case VideoPlaybackActionEnum::Stop: player->Stop(); break;
        }
        // Returned as soon as the call is made, whatever the length of the video.
        return S1;
    }

    Ref<ObjectID> zelphVideoPlayerObjectID;
    VideoPlaybackActionEnum zelphVideoPlayerPlaybackAction = VideoPlaybackActionEnum::Play;
};
ENGINE_TYPE(ZelphVideoPlayerPlaybackControl, BaseLogicNode);

}  // namespace KVT::Zelph::Core::Graphs::Logic
