#pragma once

#include <string_view>
#include <vector>

#include "platform/content/node.h"
#include "platform/scene/ref.h"

namespace shabgard {

struct ComponentType;
struct Field;
struct Operation;

/// A scene event: an ordered list of calls that content binds to a button or a component.
///
///     show Panel                  hide Rows/*/Lock
///     enable Door:Animator        disable Door:Animator
///     SceneFader.fadeto lvl1      Door:Animator.setTrigger open
///     Shop:bundle.price = 40      Title:Text.text = 'two words'
///
/// With no object named, the nearest component of the type is meant, or else the one that the scene has
/// when the event fires. A call whose target is gone is skipped.
class Event {
 public:
  static Event fromContent(const Node& calls, const Binder& binder);

  void fire() const { fire({}); }
  /// `value` is passed wherever a call has `@` for an argument.
  void fire(std::string_view value) const;
  bool empty() const { return calls_.empty(); }
  void remap();

 private:
  enum class Verb { Show, Hide, Enable, Disable, Call, Assign };
  struct Call {
    Verb verb = Verb::Call;
    Ref<Object> object;
    Ref<Component> component;
    const ComponentType* anyOfType = nullptr;  ///< Set when no object was named.
    const Operation* operation = nullptr;
    const Field* field = nullptr;
    std::vector<Node> arguments;
  };

  void bind(const Node& line, const Binder& binder);
  void bindComponents(Call call, const ComponentType& type, std::string_view path, const Node& line,
                      const Binder& binder);
  static void perform(Call call, std::string_view value);

  std::vector<Call> calls_;
};

}  // namespace shabgard
