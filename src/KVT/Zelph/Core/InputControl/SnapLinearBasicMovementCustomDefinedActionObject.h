#pragma once

#include "Engine/Core/SharedList.h"
#include "KVT/Zelph/Core/InputControl/LinearMovement.h"

namespace KVT::Zelph::Core::InputControl {

/// A slider between two points whose notches and trigger ranges are phases: 0 at the start point, 1 at the end point.
class SnapLinearBasicMovementCustomDefinedActionObject : public SegmentMovement<BaseCustomTriggerZoneActionObject> {
public:
    /// A notch, which attracts the part from that far below and above.
    struct SnapInfo {
        static void Describe(Engine::Type<SnapInfo>& type);
        bool Contains(float phase) const { return phase >= snapPoint - snapLeft && phase <= snapPoint + snapRight; }

        float snapLeft = 0;
        float snapPoint = 0;
        float snapRight = 0;
    };

    struct TriggerInfo {
        static void Describe(Engine::Type<TriggerInfo>& type);
        bool Contains(float phase) const {
            return phase >= triggerPoint - triggerLeft && phase <= triggerPoint + triggerRight;
        }

        float triggerLeft = 0;
        float triggerPoint = 0;
        float triggerRight = 0;
        std::string triggerZone;  ///< The range's name in reports.
        bool inZone = false;
    };

    static void Describe(Engine::Type<SnapLinearBasicMovementCustomDefinedActionObject>& type);

    /// Exactly 0 and 1 on the ends.
    float GetPhaseofAOFromStartToEnd() const;
    /// The first notch in whose range that phase lies, if snapping is enabled.
    std::optional<size_t> getSnapIndexIfExist(float phase) const;
    /// Must follow a change of `snapsInfo` or of the ends. A list that is given stays shared with the giver.
    void refreshSnapsPositions(std::optional<Engine::SharedList<SnapInfo>> newSnapInfo = {});

    void setObjectPositionByPhase(float phase) override;
    void refreshSnap() override;

    Engine::SharedList<SnapInfo> snapsInfo;
    Engine::SharedList<TriggerInfo> triggerInfo;

private:
    void InitValues() override { refreshSnapsPositions(); }
    void PointerUp(Engine::PointerEvent& eventData) override;
    void MoveFreely() override;
    void checkTriggers() override;

    void ReadNotches(const Engine::Json& json, Engine::ContentReader& reader);
    void checkTriggerZones();
    void ApproachNotch();
    bool IsNearNotch() const { return getSnapIndexIfExist(GetPhaseofAOFromStartToEnd()).has_value(); }
    Engine::Vec3 PositionAt(float phase) const;

    std::vector<Engine::Vec3> snapsPositions;
};

}  // namespace KVT::Zelph::Core::InputControl
