/*
 * Turns art files into flat pictures, and pictures into documents of a given size and tint.
 * SvgSheets keeps a parsed tree and an index of ids for each file; flatten reads a picture's
 * measures and hands its tree to a Flattener, which walks it, expands each use element and gathers
 * the gradients ahead of the shapes. Tint references stay in the body, and document swaps them for
 * colours, so one flattened picture serves many tints. It relies on the form that the Flattener
 * has checked.
 */
#include "platform/render/art/svg_sheet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "platform/content/files.h"

namespace shabgard {
namespace {

constexpr std::string_view kChannelNames[] = {"c1", "c2", "c3", "skin"};
constexpr std::string_view kChannelStart = "var(--";
constexpr std::string_view kPaintStart = "url(#";
constexpr std::string_view kShapes[] = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
constexpr std::string_view kGroups[] = {"svg", "symbol", "g", "use"};
constexpr std::string_view kNotDrawn[] = {"defs",           "symbol", "linearGradient",
                                          "radialGradient", "title",  "desc"};
// Left out when an element becomes a plain group. Shapes keep them, since a rect needs its own x
// and width.
constexpr std::string_view kNotInherited[] = {"id", "viewBox", "width", "height", "x", "y", "href", "xmlns"};
constexpr std::string_view kGradientMeasures[] = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};
constexpr int kDeepestNesting = 48;

template <size_t N>
bool among(std::string_view name, const std::string_view (&names)[N]) {
  return std::find(names, names + N, name) != names + N;
}

// Only empty text gives the fallback. Text that does not begin with a number gives 0, and what
// follows a number is ignored, so "12px" is 12.
float number(std::string_view text, float fallback = 0) {
  return text.empty() ? fallback : std::strtof(std::string(text).c_str(), nullptr);
}

/// The index of the channel that "var(--c1,#8a8f99)" names, or the number of channels when it names none.
size_t channelOf(std::string_view reference) {
  reference.remove_prefix(kChannelStart.size());
  // Without a comma, "var(--c1)" leaves "c1)", which matches no channel, so a reference must carry
  // a default colour.
  const std::string_view name = reference.substr(0, reference.find(','));
  return std::find(std::begin(kChannelNames), std::end(kChannelNames), name) - kChannelNames;
}

// The keys are views of the tree's own strings and the values point at its elements, so the tree
// must not be moved or changed once it is indexed.
void indexIds(const SvgElement& element, std::map<std::string_view, const SvgElement*>& byId,
              const std::string& path) {
  const std::string_view id = element.attribute("id");
  if (!id.empty() && !byId.emplace(id, &element).second) {
    throw SvgError(path, element.line, "the id " + std::string(id) + " is used twice");
  }
  for (const SvgElement& child : element.children) indexIds(child, byId, path);
}

}  // namespace

/// Writes one picture's markup.
class SvgSheets::Flattener {
 public:
  Flattener(SvgSheets& sheets, SvgPicture& picture) : sheets_(sheets), picture_(picture) {}

  void run(const Sheet& sheet, const SvgElement& top) {
    const bool symbol = &top != &sheet.root;
    // A symbol is drawn inside a group with its root's attributes, so that it inherits a fill or
    // stroke set on the whole sheet.
    if (symbol) open(sheet, sheet.root, 1);
    draw(sheet, top, 1, 0);
    if (symbol) shapes_ += "</g>";
    picture_.body = "<defs>" + gradients_ + "</defs>" + shapes_;
  }

 private:
  // `opacity` is the product of all that encloses the element. A shape of 0.5 in a group of 0.5 is
  // written as 0.25, and its group as 0.5. `depth` grows with each child and each use, which ends
  // a circle of uses.
  void draw(const Sheet& sheet, const SvgElement& element, float opacity, int depth) {
    if (depth > kDeepestNesting) throw SvgError(sheet.path, element.line, "a <use> contains itself");
    // The rasteriser replaces a group's opacity where it should multiply it.
    opacity *= number(element.attribute("opacity"), 1);
    open(sheet, element, opacity);
    if (among(element.name, kShapes)) return;
    if (element.name == "use") drawUsed(sheet, element, opacity, depth);
    for (const SvgElement& child : element.children) {
      // A symbol met on the way is passed over; it is drawn only as the top of a picture or
      // through a use.
      if (!among(child.name, kNotDrawn)) draw(sheet, child, opacity, depth + 1);
    }
    shapes_ += "</g>";
  }

  void open(const Sheet& sheet, const SvgElement& element, float opacity) {
    const bool shape = among(element.name, kShapes);
    if (!shape && !among(element.name, kGroups)) {
      throw SvgError(sheet.path, element.line, "<" + element.name + "> cannot be drawn");
    }
    shapes_ += shape ? "<" + element.name : "<g";
    for (const auto& [key, value] : element.attributes) {
      // The element's own opacity is left out here because the product is written below.
      if (key == "opacity" || (!shape && among(key, kNotInherited))) continue;
      shapes_ += attribute(sheet, element, key, value);
    }
    if (opacity < 1) shapes_ += " opacity=\"" + std::to_string(opacity) + "\"";
    shapes_ += shape ? "/>" : ">";
  }

  void drawUsed(const Sheet& sheet, const SvgElement& use, float opacity, int depth) {
    const std::string_view href = use.attribute("href");
    const size_t hash = href.find('#');
    if (hash == std::string_view::npos) throw SvgError(sheet.path, use.line, "<use> needs href=\"#id\"");
    const Sheet* source = &sheet;
    if (hash > 0) {
      // The path is relative to the folder of the sheet that holds the use: in art/ui/a.svg,
      // "../b.svg#leaf" means art/b.svg. Normalising it gives the different spellings of one file
      // the same key in the cache.
      const auto path = std::filesystem::path(sheet.path).parent_path() / href.substr(0, hash);
      source = &sheets_.load(path.lexically_normal().string());
    }
    const auto found = source->byId.find(href.substr(hash + 1));
    if (found == source->byId.end()) throw SvgError(sheet.path, use.line, "nothing at " + std::string(href));
    shapes_ += "<g transform=\"translate(" + std::to_string(number(use.attribute("x"))) + " " +
               std::to_string(number(use.attribute("y"))) + ")\">";
    // Drawn against its own sheet, because its gradients and further uses name ids of that file.
    draw(*source, *found->second, opacity, depth + 1);
    shapes_ += "</g>";
  }

  std::string attribute(const Sheet& sheet, const SvgElement& element, const std::string& key,
                        std::string value) {
    if (value.starts_with(kChannelStart)) {
      const size_t channel = channelOf(value);
      // The closing bracket must end the value, since `document` finds the end of a reference by a
      // bracket followed by the quote.
      if (channel == std::size(kChannelNames) || !value.ends_with(')')) {
        throw SvgError(sheet.path, element.line, "write a tint channel as var(--c1,#8a8f99), not " + value);
      }
      picture_.usedChannels |= 1u << channel;
    } else if (value.starts_with(kPaintStart)) {
      const std::string id = value.substr(kPaintStart.size(), value.find(')') - kPaintStart.size());
      const auto found = sheet.byId.find(id);
      if (found == sheet.byId.end()) throw SvgError(sheet.path, element.line, "no gradient " + id);
      value = std::string(kPaintStart) + gradient(sheet, *found->second) + ")";
    }
    return " " + key + "=\"" + value + "\"";
  }

  /// Copies a gradient into the picture, once, and returns its id there.
  std::string gradient(const Sheet& sheet, const SvgElement& element) {
    const auto known = std::find(copied_.begin(), copied_.end(), &element);
    // For a new gradient this is the index that the push below gives it, so both cases yield the
    // right id. Numbering by element also keeps apart gradients of two files that share an id.
    const std::string id = "g" + std::to_string(known - copied_.begin());
    if (known != copied_.end()) return id;
    copied_.push_back(&element);

    // The rasteriser reads a fraction of the bounding box only when it is written as a percentage.
    const bool fractions = element.attribute("gradientUnits") != "userSpaceOnUse";
    gradients_ += "<" + element.name + " id=\"" + id + "\"";
    for (auto [key, value] : element.attributes) {
      // A measure of 0.5 becomes 50.000000%. Those in user space, or already percentages, stay as
      // written.
      if (fractions && among(key, kGradientMeasures) && !value.ends_with('%')) {
        value = std::to_string(number(value) * 100) + "%";
      }
      if (key != "id") gradients_ += attribute(sheet, element, key, value);
    }
    gradients_ += ">";
    for (const SvgElement& stop : element.children) {
      gradients_ += "<stop";
      for (const auto& [key, value] : stop.attributes) gradients_ += attribute(sheet, stop, key, value);
      gradients_ += "/>";
    }
    gradients_ += "</" + element.name + ">";
    return id;
  }

  SvgSheets& sheets_;
  SvgPicture& picture_;
  std::string shapes_;
  std::string gradients_;
  std::vector<const SvgElement*> copied_;
};

std::string SvgPicture::document(int columns, int rows, float fromX, float fromY, float scaleX, float scaleY,
                                 const SvgChannels& channels) const {
  char head[256];
  // SVG applies the rightmost transform first, so the art is moved and then scaled: with fromX 2
  // and scaleX 3, x = 10 lands on 24.
  std::snprintf(head, sizeof head,
                R"x(<svg width="%d" height="%d"><g transform="scale(%f %f) translate(%f %f)">)x", columns,
                rows, scaleX, scaleY, -fromX, -fromY);
  std::string result = head;
  std::string_view rest = body;
  for (size_t at; (at = rest.find(kChannelStart)) != std::string_view::npos;) {
    result += rest.substr(0, at);
    // From "var(--c1,#8a8f99)" the reference is cut before its last bracket, which leaves
    // "#8a8f99" after the comma. Looking for bracket and quote together lets a default such as
    // rgb(1,2,3) hold brackets of its own. The quote stays in `rest` and closes the attribute.
    const size_t end = rest.find(")\"", at);
    const std::string_view reference = rest.substr(at, end - at);
    const std::string& given = channels[channelOf(reference)];
    result += given.empty() ? reference.substr(reference.find(',') + 1) : given;
    rest.remove_prefix(end + 1);
  }
  return result.append(rest).append("</g></svg>");
}

std::vector<std::string> SvgSheets::ids(const std::string& path) {
  const Sheet* sheet = find(path);
  if (!sheet) return {};
  std::vector<std::string> result;
  for (const SvgElement& child : sheet->root.children) {
    if (child.name == "symbol") result.emplace_back(child.attribute("id"));
  }
  // The empty id is the one that `flatten` takes to mean the whole file.
  if (result.empty()) result.emplace_back();
  return result;
}

SvgPicture SvgSheets::flatten(const std::string& path, std::string_view id) {
  const Sheet& sheet = load(path);
  const auto found = sheet.byId.find(id);
  if (!id.empty() && found == sheet.byId.end()) throw SvgError(path, 1, "no symbol " + std::string(id));
  const SvgElement& top = id.empty() ? sheet.root : *found->second;

  SvgPicture picture;
  picture.id = id;
  picture.slice = number(top.attribute("data-slice"));
  if (const float share = number(top.attribute("data-resolution")); share > 0)
    picture.resolution = std::min(share, 1.0f);
  const std::string box(top.attribute("viewBox"));
  // Only blanks may part the numbers: "0,0,64,64" stops after the first, leaves the width at 0 and
  // is refused below.
  std::sscanf(box.c_str(), "%f %f %f %f", &picture.left, &picture.top, &picture.width, &picture.height);
  // Written as a negation so that a NaN is refused too.
  if (!(picture.width > 0 && picture.height > 0)) {
    throw SvgError(path, top.line, "a picture needs viewBox=\"left top width height\"");
  }
  Flattener(*this, picture).run(sheet, top);
  return picture;
}

const SvgSheets::Sheet* SvgSheets::find(const std::string& path) {
  {
    // Held for the lookup only, so that reading and parsing one file does not hold up threads that
    // want another.
    const std::lock_guard lock(mutex_);
    if (const auto known = sheets_.find(path); known != sheets_.end()) return known->second.get();
  }
  const auto text = readContent(path);
  if (!text) return nullptr;
  auto sheet = std::make_unique<Sheet>(Sheet{path, parseSvg(*text, path), {}});
  // Indexed only after the sheet has its final place on the heap, because moving the root would
  // leave the index pointing at the old one. Later only the owning pointer moves.
  indexIds(sheet->root, sheet->byId, path);
  const std::lock_guard lock(mutex_);
  return sheets_.try_emplace(path, std::move(sheet)).first->second.get();
}

const SvgSheets::Sheet& SvgSheets::load(const std::string& path) {
  if (const Sheet* sheet = find(path)) return *sheet;
  throw SvgError(path, 1, "no such art file");
}

}  // namespace shabgard
