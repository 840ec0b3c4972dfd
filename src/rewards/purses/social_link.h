#pragma once

#include "platform/content/codes.h"
#include "platform/scene/component.h"

namespace shabgard {

/// A button that opens one of the game's pages on the web; the first visit to each service is rewarded.
class link : public Component {
 public:
  Code<"social service"> namelink;  ///< The service: "i", "t" or "d".

  /// With no address, the build's address for its service; an empty one opens nothing.
  void OpenWebsite(std::string url);
  /// Pays the service's reward if it is still due.
  void linked();

  EXPOSE(namelink, OpenWebsite, linked)
};

/// The letters of the services, which `namelink` may hold.
std::vector<std::string_view> serviceLetters();

}  // namespace shabgard
