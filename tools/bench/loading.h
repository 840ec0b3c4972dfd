#pragma once

namespace shabgard {

/// In a process of its own: loads `scene` up to its first frame drawn, with every picture that the frame
/// needs rasterised, writes one line to standard output and leaves without tearing anything down.
int loadColdAndSay(const char* scene);

}  // namespace shabgard
