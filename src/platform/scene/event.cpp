/*
 * Turns lines of content into stored calls and carries them out, in order, when the event fires.
 * Binding cuts a line into words, looks up types, fields and operations by name, and asks the
 * binder for the objects meant, so a misspelt name fails on binding and not on firing. A line
 * whose path fits several objects becomes one stored call for each. Only the passed value, and a
 * component that was named by type alone and has not been found or is gone, are left for the
 * moment of firing.
 */
#include "platform/scene/event.h"

#include "platform/core/strings.h"
#include "platform/scene/component.h"
#include "platform/scene/loading/binder.h"

namespace shabgard {
namespace {

constexpr std::string_view kPassedValue = "@";

/// Cuts a call at its blanks; a word in single or double quotes may hold blanks.
std::vector<Node> wordsOf(const Node& line) {
  std::vector<Node> words;
  for (std::string_view rest = trim(line.text()); !rest.empty();) {
    const bool quoted = rest.front() == '\'' || rest.front() == '"';
    // The search starts at 1 to pass over an opening quote. For 'two words' the closing quote is
    // at 10, so substr(1, 9) below yields the nine characters between the quotes.
    const auto end = rest.find(quoted ? rest.front() : ' ', 1);
    if (quoted && end == rest.npos) line.fail("a quote is not closed");
    words.emplace_back(std::string(quoted ? rest.substr(1, end - 1) : rest.substr(0, end)), line.place());
    rest = end == rest.npos ? "" : trim(rest.substr(end + 1));
  }
  return words;
}

/// `text` cut at its last `separator`; with none, the first half is empty.
std::pair<std::string_view, std::string_view> cut(std::string_view text, char separator) {
  const auto at = text.rfind(separator);
  if (at == text.npos) return {"", text};
  return {text.substr(0, at), text.substr(at + 1)};
}

bool takesPassedValue(const std::vector<Node>& arguments) {
  for (const Node& argument : arguments) {
    if (argument.text() == kPassedValue) return true;
  }
  return false;
}

}  // namespace

Event Event::fromContent(const Node& calls, const Binder& binder) {
  Event event;
  for (const Node& line : calls.flattened()) event.bind(line, binder);
  return event;
}

void Event::bind(const Node& line, const Binder& binder) {
  const std::vector<Node> words = wordsOf(line);
  if (words.empty()) return;
  const std::string& head = words.front().text();
  Call call;
  call.arguments.assign(words.begin() + 1, words.end());

  if (head == "show" || head == "hide") {
    call.verb = head == "show" ? Verb::Show : Verb::Hide;
    // The exchange empties the arguments, which here are targets, so the calls stored below do not
    // carry them.
    for (const Node& path : std::exchange(call.arguments, {})) {
      for (Object* object : binder.resolve(path.text(), line)) {
        call.object = object;
        calls_.push_back(call);
      }
    }
    return;
  }
  if (head == "enable" || head == "disable") {
    call.verb = head == "enable" ? Verb::Enable : Verb::Disable;
    for (const Node& target : std::exchange(call.arguments, {})) {
      const auto [path, typeName] = cut(target.text(), ':');
      bindComponents(call, componentTypes().named(typeName, line), path, line, binder);
    }
    return;
  }

  // Door:Animator.setTrigger gives the path Door, the type Animator and the member setTrigger.
  // SceneFader.fadeto has no colon, so its path is empty.
  const auto [path, member] = cut(head, ':');
  const auto [typeName, memberName] = cut(member, '.');
  if (typeName.empty()) line.unknownName("call", head, {"show", "hide", "enable", "disable"});
  const ComponentType& type = componentTypes().named(typeName, line);
  if (words.size() == 3 && words[1].text() == "=") {
    call.verb = Verb::Assign;
    call.field = &type.field(memberName, line);
    call.arguments = {words[2]};
    // The literal is read into a throwaway component, so a value that the field refuses fails
    // while binding. A passed value is not known until the event fires.
    if (!takesPassedValue(call.arguments)) call.field->read(*type.create(), words[2]);  // as a check
  } else {
    call.operation = &type.operation(memberName, line);
    if (!takesPassedValue(call.arguments)) call.operation->check(call.arguments, line);
  }
  bindComponents(call, type, path, line, binder);
}

void Event::bindComponents(Call call, const ComponentType& type, std::string_view path, const Node& line,
                           const Binder& binder) {
  if (path.empty()) {
    call.anyOfType = &type;
    // This may be null; perform then looks for the type again through anyOfType.
    call.component = binder.nearest(type);
    calls_.push_back(call);
    return;
  }
  for (Object* object : binder.resolve(path, line)) {
    call.component = object->get(type);
    if (!call.component) line.fail(concat("'", object->path(), "' has no ", type.name));
    calls_.push_back(call);
  }
}

void Event::fire(std::string_view value) const {
  for (const Call& call : calls_) perform(call, value);
}

// The call is taken by value because its arguments are overwritten below; the stored one keeps its
// '@' for the next firing.
void Event::perform(Call call, std::string_view value) {
  if (call.verb == Verb::Show || call.verb == Verb::Hide)
    return call.object->setActive(call.verb == Verb::Show);

  Component* target = call.component.get();
  if (!target && call.anyOfType) target = findOfType(*call.anyOfType);
  if (!target) return;
  for (Node& argument : call.arguments) {
    // Only an argument that is '@' and nothing else is replaced; one such as 'a@b' goes through as
    // written.
    if (argument.text() == kPassedValue) argument = Node(std::string(value), argument.place());
  }
  if (call.verb == Verb::Call) return call.operation->call(*target, call.arguments);
  if (call.verb == Verb::Assign) return call.field->read(*target, call.arguments.front());
  target->setEnabled(call.verb == Verb::Enable);
}

// The type, field and operation pointers describe types, not instances, so they stay as they are.
void Event::remap() {
  for (Call& call : calls_) {
    call.object.remap();
    call.component.remap();
  }
}

}  // namespace shabgard
