#pragma once

namespace shabgard {

class ComponentTypes;

/// Makes every component type of the platform and the game known. Further calls do nothing.
void addAllComponents();
/// Adds them to `types`, which starts empty.
void addAllComponents(ComponentTypes& types);

}  // namespace shabgard
