/*
 * Hands a line's code points to Raqm, each with its own font, and copies out the glyphs in the
 * order they are seen. The list of fonts must have an entry for every code.
 */
#include <raqm.h>

#include <memory>

#include "platform/text/fonts.h"
#include "platform/text/shaper.h"

namespace shabgard {

std::vector<PlacedGlyph> placeGlyphs(const std::vector<std::uint32_t>& codes,
                                     const std::vector<std::uint16_t>& fonts, bool rightToLeft) {
  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
  raqm_set_text(shaper.get(), codes.data(), codes.size());
  raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  raqm_set_language(shaper.get(), "fa", 0, codes.size());
  raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
  // Neighbouring letters may differ in font, so each is a range of one. shapingFace() also
  // restores the shaping size if drawing has changed it on the shared face.
  for (size_t i = 0; i < codes.size(); ++i) raqm_set_freetype_face_range(shaper.get(), shapingFace(fonts[i]), i, 1);
  if (!raqm_layout(shaper.get())) return {};

  size_t count = 0;
  const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
  std::vector<PlacedGlyph> placed;
  for (size_t i = 0; i < count; ++i) {
    placed.push_back({glyphs[i].index, glyphs[i].x_advance, glyphs[i].x_offset, glyphs[i].y_offset, glyphs[i].cluster});
  }
  return placed;
}

}  // namespace shabgard
