#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <optional>
#include <streambuf>

#include "platform/content/files.h"
#include "platform/core/strings.h"

namespace shabgard {
namespace {

/// Far deeper than any content needs.
constexpr int kDeepestNesting = 100;

/// The text as a stream, without a copy.
class TextBuffer : public std::streambuf {
 public:
  explicit TextBuffer(const std::string& text) {
    char* start = const_cast<char*>(text.data());  // only ever read
    setg(start, start, start + text.size());
  }
};

/// Makes our nodes from the parser's events as they come, in one pass: the library builds no tree of its
/// own, which would take longer to make than ours and would then be walked again. A value is placed at its
/// key's line, where a reader looks for it; anything else at its own.
class Builder : public YAML::EventHandler {
 public:
  explicit Builder(std::shared_ptr<const std::string> file) : file_(std::move(file)) {}

  Node result() const { return root_.value_or(Node(Node::Place{file_, 1})); }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    const Node::Place place = begin(mark);
    finish(Node(place), mark, anchor);
  }

  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                const std::string& value) override {
    if (takesKey()) {
      Open& map = open_.back();
      map.key = value;
      map.keyLine = mark.line + 1;
      if (anchor != YAML::NullAnchor) remember(anchor, Node(value, {file_, mark.line + 1}), mark.line + 1);
      return;
    }
    const Node::Place place = begin(mark);
    finish(Node(value, place), mark, anchor);
  }

  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // An alias inside its own anchor would nest for ever.
    if (anchor >= anchors_.size() || !anchors_[anchor]) Node(begin(mark)).fail("nested too deeply");
    const auto& [node, line] = *anchors_[anchor];
    if (takesKey()) {
      Open& map = open_.back();
      if (!node.isText()) Node(Node::Place{file_, line}).fail("a key must be a single value");
      map.key = node.text();
      map.keyLine = line;
      return;
    }
    // As the library would give it: the anchor's own node, at the line where it was written.
    const Node::Place place = open_.empty() || open_.back().isMap ? begin(mark) : Node::Place{file_, line};
    if (node.isText()) return finish(Node(node.text(), place), mark, YAML::NullAnchor);
    if (node.isList()) return finish(Node(node.items(), place), mark, YAML::NullAnchor);
    if (node.isMap()) return finish(Node(node.entries(), place), mark, YAML::NullAnchor);
    finish(Node(place), mark, YAML::NullAnchor);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open_.push_back({false, begin(mark), mark.line + 1, anchor});
  }

  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open_.push_back({true, begin(mark), mark.line + 1, anchor});
  }

  void OnSequenceEnd() override { close(); }
  void OnMapEnd() override { close(); }

 private:
  /// A list or a map that is being filled.
  struct Open {
    bool isMap;
    Node::Place place;
    int ownLine;
    YAML::anchor_t anchor;
    Node::Items items{};
    Node::Entries entries{};
    std::optional<std::string> key{};
    int keyLine = 0;
  };

  bool takesKey() const { return !open_.empty() && open_.back().isMap && !open_.back().key; }

  /// The place of a node that starts at `mark`, where it stands.
  Node::Place begin(const YAML::Mark& mark) const {
    Node::Place place{file_, 1};
    if (!open_.empty()) {
      const Open& parent = open_.back();
      if (parent.isMap && !parent.key) {
        // A list or a map, or nothing, where a key should be.
        Node(Node::Place{file_, mark.line + 1}).fail("a key must be a single value");
      }
      place.line = parent.isMap ? parent.keyLine : mark.line + 1;
    }
    if (static_cast<int>(open_.size()) > kDeepestNesting) Node(place).fail("nested too deeply");
    return place;
  }

  void close() {
    Open done = std::move(open_.back());
    open_.pop_back();
    Node node =
        done.isMap ? Node(std::move(done.entries), done.place) : Node(std::move(done.items), done.place);
    if (done.anchor != YAML::NullAnchor) remember(done.anchor, node, done.ownLine);
    add(std::move(node));
  }

  void finish(Node node, const YAML::Mark& mark, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) remember(anchor, node, mark.line + 1);
    add(std::move(node));
  }

  void add(Node node) {
    if (open_.empty()) {
      root_ = std::move(node);
      return;
    }
    Open& parent = open_.back();
    if (!parent.isMap) {
      parent.items.push_back(std::move(node));
      return;
    }
    for (const auto& earlier : parent.entries) {
      if (earlier.first == *parent.key) node.fail(concat("'", earlier.first, "' is given twice"));
    }
    parent.entries.emplace_back(std::move(*parent.key), std::move(node));
    parent.key.reset();
  }

  void remember(YAML::anchor_t anchor, Node node, int line) {
    if (anchors_.size() <= anchor) anchors_.resize(anchor + 1);
    anchors_[anchor] = {std::move(node), line};
  }

  std::shared_ptr<const std::string> file_;
  std::vector<Open> open_;
  std::vector<std::optional<std::pair<Node, int>>> anchors_;
  std::optional<Node> root_;
};

}  // namespace

Node parseYaml(const std::string& text, std::string fileName) {
  const auto file = std::make_shared<const std::string>(std::move(fileName));
  try {
    TextBuffer buffer(text);
    std::istream stream(&buffer);
    YAML::Parser parser(stream);
    Builder builder(file);
    parser.HandleNextDocument(builder);
    return builder.result();
  } catch (const YAML::Exception& error) {
    Node(Node::Place{file, error.mark.line + 1}).fail(error.msg);
  }
}

}  // namespace shabgard
