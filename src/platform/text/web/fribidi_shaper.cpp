// The shaper of the browser build: FriBidi finds the embedding levels and HarfBuzz shapes each run of one
// level and one font; the runs are then put in the order in which they are seen.

#include <fribidi.h>
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <map>

#include "platform/text/fonts.h"
#include "platform/text/shaper.h"

namespace shabgard {
namespace {

struct Run {
  size_t first = 0;
  size_t length = 0;
  FriBidiLevel level = 0;
};

hb_font_t* harfbuzzFont(std::uint16_t font) {
  static std::map<std::uint16_t, hb_font_t*> fonts;  // as long as the faces, which stay for the program
  hb_font_t*& made = fonts[font];
  if (!made) {
    made = hb_ft_font_create_referenced(shapingFace(font));
    hb_ft_font_set_load_flags(made, FT_LOAD_NO_HINTING);
  }
  return made;
}

/// Runs of one level and one font, in the order in which they are written.
std::vector<Run> runsOf(const std::vector<FriBidiLevel>& levels, const std::vector<std::uint16_t>& fonts) {
  std::vector<Run> runs;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (runs.empty() || levels[i] != runs.back().level || fonts[i] != fonts[runs.back().first]) {
      runs.push_back({i, 0, levels[i]});
    }
    ++runs.back().length;
  }
  return runs;
}

/// From the highest level down to the lowest odd one, each stretch of runs at that level or above turns round.
void putInVisualOrder(std::vector<Run>& runs) {
  FriBidiLevel highest = 0, lowestOdd = 127;  // above any level that FriBidi gives
  for (const Run& run : runs) {
    highest = std::max(highest, run.level);
    if (run.level % 2) lowestOdd = std::min(lowestOdd, run.level);
  }
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    for (auto start = runs.begin(); start != runs.end();) {
      if (start->level < level) {
        ++start;
        continue;
      }
      auto end = std::find_if(start, runs.end(), [&](const Run& run) { return run.level < level; });
      std::reverse(start, end);
      start = end;
    }
  }
}

}  // namespace

std::vector<PlacedGlyph> placeGlyphs(const std::vector<std::uint32_t>& codes,
                                     const std::vector<std::uint16_t>& fonts, bool rightToLeft) {
  const auto count = static_cast<FriBidiStrIndex>(codes.size());
  std::vector<FriBidiCharType> types(codes.size());
  std::vector<FriBidiBracketType> brackets(codes.size());
  std::vector<FriBidiLevel> levels(codes.size());
  fribidi_get_bidi_types(codes.data(), count, types.data());
  fribidi_get_bracket_types(codes.data(), count, types.data(), brackets.data());
  FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction, levels.data())) {
    return {};
  }

  std::vector<Run> runs = runsOf(levels, fonts);
  putInVisualOrder(runs);

  std::vector<PlacedGlyph> placed;
  hb_buffer_t* buffer = hb_buffer_create();
  for (const Run& run : runs) {
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_codepoints(buffer, codes.data(), count, static_cast<unsigned>(run.first),
                             static_cast<int>(run.length));
    hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("fa", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(harfbuzzFont(fonts[run.first]), buffer, nullptr, 0);

    unsigned glyphCount = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &glyphCount);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &glyphCount);
    for (unsigned i = 0; i < glyphCount; ++i) {
      placed.push_back({glyphs[i].codepoint, places[i].x_advance, places[i].x_offset, places[i].y_offset,
                        glyphs[i].cluster});
    }
  }
  hb_buffer_destroy(buffer);
  return placed;
}

}  // namespace shabgard
