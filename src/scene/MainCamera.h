#pragma once
// The scene's main camera and its sun. The camera looks down on the station's front, with
// the lot and the circuit beyond it; where it stands and how wide it sees is CameraAdapt's
// business.

#include "scene/CameraAdapt.h"

namespace lapyard {

// Creates "Main Camera" (camera, glow, CameraAdapt) and "Directional Light"; a second call
// hands back the first camera's CameraAdapt.
CameraAdapt* CreateMainCamera();

// The fixed orientation of the main camera, in degrees (pitch down, yaw, roll). Every
// viewpoint stands on the station's +z side and west of it; facing -z turned 25 degrees
// towards +x, the camera has the station's front in the lower half of a portrait picture
// and the lot and the circuit beyond it in the upper half.
inline constexpr float kCameraPitch = 40.0f;
inline constexpr float kCameraYaw = 155.0f;

}  // namespace lapyard
