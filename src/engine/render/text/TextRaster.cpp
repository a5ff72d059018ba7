/*
 * Holds one process-wide raster pointer without owning it, null until set.
 */
#include "engine/render/text/TextRaster.h"

namespace engine {

namespace {
TextRaster* g_raster = nullptr;
}

void SetTextRaster(TextRaster* raster) { g_raster = raster; }
TextRaster* GetTextRaster() { return g_raster; }

}  // namespace engine
