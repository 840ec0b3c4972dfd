#pragma once

#include "platform/core/vec2.h"

union SDL_Event;

namespace shabgard {

/// Passes a touch, mouse or key event of the system on to `input()`, and tells it when the player turns from
/// the game. The mouse is one more finger.
/// `window` is the window's size in the system's units, `pixels` its size as it is drawn.
void passToInput(const SDL_Event& event, Vec2 window, Vec2 pixels);

/// Asks the system for typed text, and on a phone for its keyboard, while a text field has the focus.
void followTextFocus();

}  // namespace shabgard
