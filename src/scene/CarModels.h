#pragma once
// The cars' procedural models. Each model is a handful of numbers and colours in
// "CarSkin/CarModels" (length, width, the side outline of the body, the glasshouse, the
// roof kind, the extras and the paint), built into one low-poly mesh and registered with
// the mesh library under "CarSkin/<name>", where the model templates ("CarSkin/Car1",
// "CarSkin/CarSkin7", ...) find it. One mesh per model is shared by every car showing it.

#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/render/Mesh.h"

namespace lapyard {

enum class CarRoof { Hard, Glass, Open };

// One model, in the car's own space: +z forward, y up, the ground at y = 0.
struct CarStyle {
  float length = 4.4f, width = 2.1f;
  float clearance = 0.3f;    // underside above the ground
  float noseHeight = 0.72f;  // top of the front bumper
  float hoodHeight = 0.95f;  // top of the body at the windscreen
  float deckHeight = 1.0f;   // top of the body at the rear window
  float tailHeight = 0.9f;   // top of the rear face
  float nose = 0.45f;        // how far back the hood's leading edge slopes
  float tail = 0.25f;
  // The glasshouse: base from cabinRear to cabinFront (z), its roof from roofRear to
  // roofFront, cabinHeight above the deck, narrowing by cabinInset on each side at the top.
  float cabinRear = -1.35f, cabinFront = 0.55f, roofRear = -1.05f, roofFront = -0.05f;
  float cabinHeight = 0.62f, cabinInset = 0.16f;
  CarRoof roof = CarRoof::Hard;
  float wheelRadius = 0.42f, wheelWidth = 0.32f, wheelBase = 2.7f;
  bool spoiler = false, stripes = false, scoop = false, bed = false, bars = false;
  bool sign = false, siren = false, crown = false;
  glm::vec4 paint{0.9f, 0.25f, 0.2f, 1.0f};
  glm::vec4 accent{0.97f, 0.97f, 0.95f, 1.0f};
  glm::vec4 roofColour{0.0f};  // alpha 0: the paint
  glm::vec4 glass{0.17f, 0.24f, 0.36f, 1.0f};
  glm::vec4 trim{0.16f, 0.16f, 0.18f, 1.0f};
};

// Reads one model's record over the defaults; a bad field logs one line naming the model
// and the field and keeps its default.
CarStyle ParseCarStyle(const nlohmann::json& record, std::string_view name);

engine::Mesh BuildCarMesh(const CarStyle& style);

// The resource with every model's record.
inline constexpr std::string_view kCarModelsResource = "CarSkin/CarModels";
// The mesh name of a model: "CarSkin/" + name.
std::string CarMeshName(std::string_view model);

// Builds and registers every model of the data, the first time only; the number of models
// registered by that first call (0 with one error line when the data is missing).
int RegisterCarModels();

}  // namespace lapyard
