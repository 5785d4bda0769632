/*
 * Keeps the tags as compile-time text in one place; a constant's name and its text can differ, and
 * the text is what a tag is compared with.
 */
#pragma once

/// The tags that scene objects carry.
namespace KVT::Zelph::Helpers::Tags {

inline constexpr char STAGES_HOLDER_GAMEOBJECT_TAG[] = "STAGES";
inline constexpr char PORTAL_PRESENT_TAG[] = "PORTAL_PRESENT";
inline constexpr char PORTAL_PAST_TAG[] = "PORTAL_PAST";
inline constexpr char LightingPrefabTag[] = "LIGHTING";
inline constexpr char TempStaticObjectTag[] = "TMPSTATICOBJECT";
inline constexpr char MODAL_PANEL[] = "ModalPanel";
inline constexpr char REFLECTIONPROBESASSIGN_TAG[] = "RROBESASSIGN";

}  // namespace KVT::Zelph::Helpers::Tags
