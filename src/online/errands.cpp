/*
 * Runs web requests on an object of their own, which is spawned when `find` gives none.
 */
#include "online/errands.h"

namespace shabgard {

void Errands::ask(Component& asker, const std::string& url, const Form& form, Answer answer) {
  auto* errands = find<Errands>();
  if (!errands) errands = Template::named("online/errands").spawn()->get<Errands>();
  errands->run(asker, url, form, std::move(answer));
}

// Parameters are taken by value because the coroutine outlives the caller's references. `asker` is
// tested after the wait, as it may have gone meanwhile.
Routine Errands::run(Ref<Component> asker, std::string url, Form form, Answer answer) {
  const Reply reply = co_await web().send(url, form.empty() ? nullptr : &form);
  if (asker) answer(reply);
}

}  // namespace shabgard
