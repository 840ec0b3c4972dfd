#pragma once

namespace shabgard {

/// Makes every component type of the platform and the game known. Further calls do nothing.
void addAllComponents();

}  // namespace shabgard
