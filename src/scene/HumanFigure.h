#pragma once
// The customers' figure: a friendly, big-headed walker about 2.7 units tall, facing +z,
// feet at y = 0, built from a body (torso, head, face, hair), two arms hung at the
// shoulders, two legs hung at the hips and a cap. Every vertex is white and takes its
// colour from the look's palette texture (tools/texgen), so one material per look paints
// all parts and the same meshes serve all three looks.
//
// The meshes are registered in the mesh library as "HumanBody", "HumanArm", "HumanLeg"
// and "HumanCap" for the "Human/Human0" template; limbs have their pivot at the origin and
// hang down -y, so turning them about x swings them.

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace lapyard {

// The palette cells, in the texture's order (4 across, 2 down).
enum class FigurePart { Skin, Shirt, Trousers, Hair, Shoes, Cap, Eyes, Belt };

// Texture coordinates of the centre of a part's cell.
glm::vec2 FigurePartUv(FigurePart part);

// Where the limbs hang on the body, in the figure's space.
inline constexpr glm::vec3 kFigureShoulder{0.49f, 1.74f, 0.0f};
inline constexpr glm::vec3 kFigureHip{0.2f, 1.02f, 0.0f};

engine::Mesh BuildFigureBody();
engine::Mesh BuildFigureArm();
engine::Mesh BuildFigureLeg();
engine::Mesh BuildFigureCap();

// Registers the four meshes by name (again: fresh meshes under the same names).
void RegisterFigureMeshes();

}  // namespace lapyard
