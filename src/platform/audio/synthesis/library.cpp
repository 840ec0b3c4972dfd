/*
 * Reads recipes from YAML and keeps them by name. A name is split into file and key, its fields
 * are merged with the file's defaults and with the recipe it is like, and the merged fields are
 * checked and turned into a Recipe. Instruments named by tracks go through the same merging, but
 * only their layers are used. The range checks made here are what lets the synthesis divide by
 * pitches, times and speed without checks of its own.
 */
#include "platform/audio/synthesis/library.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "platform/audio/synthesis/score.h"
#include "platform/content/files.h"
#include "platform/content/reading.h"
#include "platform/core/string_map.h"

namespace shabgard::synthesis {

// These stand in the order of Wave's enumerators. A new wave must take the same place in both.
constexpr std::array<const char*, 10> enumNames(Wave) {
  return {"sine", "triangle", "square", "saw", "noise", "crackle", "pluck", "bell", "drum", "voice"};
}

namespace {

constexpr std::string_view kDefaults = "defaults";  // Fields for all recipes of a file.
constexpr int kLongestLikeChain = 8;

// Only a written value is checked. The fallback passes as it is, because a layer's default length
// of 0 has a meaning: as long as the note.
float positive(const Node& node, float fallback) {
  const float value = node.valueOr(fallback);
  if (node && value <= 0) node.fail("this must be above 0");
  return value;
}

float notNegative(const Node& node, float fallback) {
  const float value = node.valueOr(fallback);
  if (value < 0) node.fail("this must not be below 0");
  return value;
}

// A missing field gives an empty list, which for a filter means that it is left out.
std::vector<float> numbers(const Node& node, float (*read)(const Node&, float)) {
  std::vector<float> values;
  if (!node) return values;
  for (const Node& item : node.flattened()) values.push_back(read(item, 1));
  return values;
}

Wobble readWobble(const Node& node) {
  const Vec2 pair = node.valueOr(Vec2{});
  return {pair.x, pair.y};
}

Layer readLayer(const Node& node) {
  node.allowOnly({"wave", "pitch", "lowpass", "highpass", "bandpass", "resonance", "vibrato", "tremolo", "at",
                  "length", "attack", "decay", "release", "gain"});
  Layer layer;
  layer.wave = node.required("wave").as<Wave>();
  layer.pitch = numbers(node["pitch"], positive);
  // Other waves need a step above 0: a saw divides by it and a string takes its length from it.
  // Noise ignores it.
  if (layer.pitch.empty() && layer.wave != Wave::Noise) node.fail("this wave needs a pitch");
  layer.lowpass = numbers(node["lowpass"], positive);
  layer.highpass = numbers(node["highpass"], positive);
  layer.bandpass = numbers(node["bandpass"], positive);
  layer.resonance = positive(node["resonance"], layer.resonance);
  layer.vibrato = readWobble(node["vibrato"]);
  layer.tremolo = readWobble(node["tremolo"]);
  // Left alone when missing, since an empty list would replace the default {0} and the layer would
  // never sound.
  if (node["at"]) layer.at = numbers(node["at"], notNegative);
  layer.length = positive(node["length"], layer.length);
  layer.attack = positive(node["attack"], layer.attack);
  layer.decay = notNegative(node["decay"], layer.decay);
  layer.release = positive(node["release"], layer.release);
  layer.gain = positive(node["gain"], layer.gain);
  return layer;
}

std::vector<Layer> readLayers(const Node& list) {
  std::vector<Layer> layers;
  for (const Node& item : list.items()) layers.push_back(readLayer(item));
  return layers;
}

/// The fields of the recipe with that name, laid over its file's defaults and those of the one it is `like`.
Node fieldsOf(const Node& name, int depth = 0) {
  if (depth > kLongestLikeChain) name.fail("these sounds are like each other in a circle");
  const std::string& path = name.text();
  // "birds/crow" is the key "crow" in the file "birds". Without a slash the whole path is the file
  // and the key is empty. Both uses of min keep substr within the text.
  const size_t slash = std::min(path.rfind('/'), path.size());
  const std::string file = path.substr(0, slash), key = path.substr(std::min(slash + 1, path.size()));
  const std::vector<std::string> files = listContent("sounds", ".yaml");
  // The search needs the list of files to be sorted. It also keeps an unknown file from being
  // loaded, so that the name is reported instead.
  const Node recipes =
      std::ranges::binary_search(files, file) ? loadContent("sounds/" + file + ".yaml") : Node();
  if (key == kDefaults || !recipes[key]) name.unknownName("sound", path, recipeNames());

  const Node fields = merged(recipes[kDefaults], recipes[key]);
  // The recipe it is like comes with its own file's defaults and lies lowest, so this file's
  // defaults win over inherited fields, and the recipe's own fields win over both.
  return fields["like"] ? merged(fieldsOf(fields["like"], depth + 1), fields) : fields;
}

}  // namespace

Recipe readRecipe(const Node& fields) {
  fields.allowOnly({"like", "layers", "tracks", "step", "root", "scale", "length", "loop", "speed", "drive",
                    "room", "level", "range"});
  Recipe recipe;
  recipe.layers = readLayers(fields["layers"]);
  recipe.loop = fields["loop"].valueOr(recipe.loop);
  recipe.speed = positive(fields["speed"], recipe.speed);
  recipe.drive = notNegative(fields["drive"], recipe.drive);
  recipe.room = notNegative(fields["room"], recipe.room);
  recipe.level = positive(fields["level"], recipe.level);
  recipe.range = notNegative(fields["range"], recipe.range);

  float scoreLength = 0;
  if (fields["tracks"]) {
    // The score goes through all tracks first, because a short track can be written out only once
    // the longest is known.
    const Score score(fields);
    scoreLength = score.seconds();
    for (const Node& track : fields["tracks"].items()) {
      // This must not go through recipeNamed, which is holding its mutex while it calls here and
      // would lock it a second time.
      recipe.tracks.push_back({readLayers(fieldsOf(track.required("play"))["layers"]), score.notesOf(track)});
    }
  }
  if (recipe.layers.empty() && recipe.tracks.empty()) fields.fail("a sound needs layers or tracks");
  const bool loopsWithScore = recipe.loop && scoreLength > 0;
  // A loop with a score lasts exactly as long as its steps, so that it repeats in time: 16 steps
  // of 0.25 s make 4 s. Otherwise the length comes from the layers, tracks and room, which must be
  // filled in by now.
  recipe.length = positive(fields["length"], loopsWithScore ? scoreLength : naturalLength(recipe));
  return recipe;
}

const Recipe& recipeNamed(const Node& name) {
  static std::mutex mutex;
  static StringMap<Recipe> recipes;
  // Held while reading too, so two threads that ask for the same new recipe do not both build it.
  const std::lock_guard lock(mutex);
  if (const auto known = recipes.find(name.text()); known != recipes.end()) return known->second;
  Recipe recipe = readRecipe(fieldsOf(name));
  // readRecipe does not know the name, and synthesise needs it to seed the noise.
  recipe.name = name.text();
  return recipes[name.text()] = std::move(recipe);
}

std::vector<std::string> recipeNames() {
  std::vector<std::string> names;
  for (const std::string& file : listContent("sounds", ".yaml")) {
    const Node recipes = loadContent("sounds/" + file + ".yaml");
    for (const auto& [key, fields] : recipes.entries()) {
      if (key != kDefaults) names.push_back(file + "/" + key);
    }
  }
  return names;
}

}  // namespace shabgard::synthesis
