/*
 * Gathers layer names as text and canvas orders as whole numbers, one shared spelling and scale
 * for code that looks up a layer or sorts a canvas.
 */
#pragma once

/// The names of the physics layers, and the sort orders of the canvases.
namespace KVT::Zelph::Helpers::Layers {

inline constexpr char INPUT_AREA_LAYER[] = "InputArea";
inline constexpr char BLOCKING_LAYER[] = "BlockingCollider";
inline constexpr char MOVE_BOUNDARY_LAYER[] = "MoveBoundary";
inline constexpr char ACTION_OBJECT_LAYER[] = "ActionObjectCollider";
inline constexpr char INVENTORY_PLACE_LAYER[] = "InventoryPlaceCollider";
inline constexpr char INVENTORY_PICK_LAYER[] = "PickItemCollider";
inline constexpr char STAGE_COLLIDER_LAYER[] = "StageCollider";
inline constexpr char QTX_COLLIDER_LAYER[] = "QTXCollider";
inline constexpr char PHYSIC_COL_A[] = "PhysicsCol_A";
inline constexpr char ZONE_LAYER[] = "Zone";
inline constexpr char UI_LAYER[] = "UI";
inline constexpr char CUSTOM_MINIGAME_LAYER[] = "CustomMiniGameCollider";
inline constexpr char OTHER_WORLD_CAM_OPT[] = "OtherWorldCamOpt";
// The text is CameraCollider, which the constant's name does not suggest, so look for the value
// when matching a layer in content.
inline constexpr char CAMERA_PLANE_FITTER[] = "CameraCollider";
inline constexpr char IGNORE_IN_REFLECTIONPROBE[] = "IgnoreInReflectionProbe";

// The numbers are stacking positions with gaps: 0 to 3 lie next to each other, then come 10 and
// 15. A canvas set to 5 would sort after those four and still before the fade.
inline constexpr int GAME_UI_LAYER0_CANVAS_ORDER = 0;
inline constexpr int GAME_UI_LAYER1_CANVAS_ORDER = 1;
inline constexpr int GAME_UI_LAYER2_CANVAS_ORDER = 2;
inline constexpr int GAME_UI_LAYER3_CANVAS_ORDER = 3;
inline constexpr int GAME_UI_LAYER_FADE_CANVAS_ORDER = 10;
inline constexpr int GAME_UI_LAYER_INVENTORY_SHOW_CANVAS_ORDER = 15;

}  // namespace KVT::Zelph::Helpers::Layers
