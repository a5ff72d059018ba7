#pragma once
// The scene's main camera and its sun. The camera looks down on the station from behind
// the circuit; where it stands and how wide it sees is CameraAdapt's business.

#include "scene/CameraAdapt.h"

namespace lapyard {

// Creates "Main Camera" (camera, glow, CameraAdapt) and "Directional Light"; a second call
// hands back the first camera's CameraAdapt.
CameraAdapt* CreateMainCamera();

// The fixed orientation of the main camera, in degrees (pitch down, yaw, roll). Every
// viewpoint stands south-west of the station; turned this way the station's front sits in
// the lower half of a portrait picture, with the lot and the circuit beyond it.
inline constexpr float kCameraPitch = 40.0f;
inline constexpr float kCameraYaw = 155.0f;

}  // namespace lapyard
