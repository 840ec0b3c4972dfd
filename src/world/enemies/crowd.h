#pragma once

namespace shabgard {

class Enemy;

/// Eases an enemy on foot back from any other that stands inside it nearer the hero, so that a crowd keeps
/// apart on its way: a step at a time, whatever it is doing. Within reach of the hero, flyers and the fallen
/// take no part.
void keepApartInTheCrowd(Enemy& enemy, float elapsed);

}  // namespace shabgard
