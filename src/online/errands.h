#pragma once

#include <functional>

#include "platform/net/web.h"
#include "platform/scene/component.h"

namespace shabgard {

/// Waits for requests on behalf of panels. A routine ends when its object is hidden, but a panel that is
/// closed during a request must still get its answer. A scene gets one of these with its first such request.
class Errands : public Component {
 public:
  using Answer = std::function<void(const Reply&)>;

  /// Posts `form`, or gets `url` if the form is empty. `answer` is called unless `asker` is gone by then.
  static void ask(Component& asker, const std::string& url, const Form& form, Answer answer);

  EXPOSE()

 private:
  Routine run(Ref<Component> asker, std::string url, Form form, Answer answer);
};

}  // namespace shabgard
