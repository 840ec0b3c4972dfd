#pragma once

namespace shabgard {

/// Tells the player, over the scene that is showing, what has become of the save since last told.
void showSaveNotice();

}  // namespace shabgard
