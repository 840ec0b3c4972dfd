/*
 * Looks up recipes by name and plays them through `Audio`; a clip only points at its recipe.
 */
#include "platform/audio/clip.h"

#include "platform/audio/audio.h"
#include "platform/audio/synthesis/library.h"

namespace shabgard {

Clip Clip::named(std::string_view name) { return fromContent(Node(std::string(name))); }

Clip Clip::fromContent(const Node& name) {
  Clip clip;
  // No node or an empty text gives the empty clip, with no lookup.
  if (name && !name.text().empty()) clip.recipe_ = &synthesis::recipeNamed(name);
  return clip;
}

std::string_view Clip::name() const { return recipe_ ? std::string_view(recipe_->name) : std::string_view(); }

void Clip::play(float volume) const {
  if (recipe_) Audio::current().playOnce(*recipe_, volume);
}

}  // namespace shabgard
