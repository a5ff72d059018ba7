/*
 * Holds the one installed picture source, without owning it, and a counter whose first id is 1.
 */
#include "engine/render/UiPictures.h"

namespace engine {
namespace {

UiPictureSource* g_pictures = nullptr;
uint32_t g_lastId = 0;

}  // namespace

void SetUiPictureSource(UiPictureSource* source) { g_pictures = source; }
UiPictureSource* GetUiPictureSource() { return g_pictures; }
uint32_t NewUiTextureId() { return ++g_lastId; }

}  // namespace engine
