#pragma once

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace shabgard {

/// A load frees much in small blocks (the old scene, parsed files, the rasteriser's and the synthesiser's
/// workspaces), which glibc keeps in the middle of its heaps until told otherwise: some 9 MiB of the first
/// level's. Called once a load's pictures or sounds are all in, and once the helpers that read content ahead
/// have read all that was asked, this hands them back to the system.
inline void returnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace shabgard
