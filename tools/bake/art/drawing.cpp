/*
 * Reads an SVG file into one Drawing per colouring, and renders the whole drawing or a single
 * top-level group to a picture with bounds in world units. Variants are made by recolouring the
 * raw text and parsing it again. The constructor notes the attributes, edits the XML tree and
 * hands the result to librsvg; cut later renders from that handle and takes its sizes from the
 * noted attributes.
 */
#include "bake/art/drawing.h"

#include <libxml/parser.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

constexpr std::string_view kVariantPrefix = "data-variant-";

const char* plain(const xmlChar* text) { return reinterpret_cast<const char*>(text); }
const xmlChar* xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

Attributes attributesOf(const xmlNode& node) {
  Attributes attributes;
  for (const xmlAttr* at = node.properties; at; at = at->next) {
    attributes[plain(at->name)] = at->children ? plain(at->children->content) : "";
  }
  return attributes;
}

// Takes ownership of the error. The exception copies the message before the error is freed.
void throwIfSet(GError* error) {
  if (!error) return;
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  throw std::runtime_error(owned->message);
}

/// Replaces whole colours in one pass, so that one replacement never feeds another. `swaps` is "#old:#new ...".
std::string recoloured(const std::string& text, const std::string& swaps) {
  std::map<std::string, std::string> colours;
  std::istringstream words(swaps);
  for (std::string swap; words >> swap;) {
    const size_t colon = swap.find(':');
    if (colon == std::string::npos) throw std::runtime_error("a variant's " + swap + " is not #old:#new");
    colours[swap.substr(0, colon)] = swap.substr(colon + 1);
  }
  std::string result;
  for (size_t at = 0; at < text.size();) {
    // A word is a # with the letters and digits after it, or else a single character, so #fff
    // never matches inside #ffffff. The swaps "#abc:#def #def:#abc" exchange the two colours,
    // because the result is not searched again.
    size_t end = at + 1;
    while (text[at] == '#' && end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
    const std::string word = text.substr(at, end - at);
    const auto found = colours.find(word);
    result += found == colours.end() ? word : found->second;
    at = end;
  }
  return result;
}

}  // namespace

std::string Attributes::get(const std::string& name, const std::string& fallback) const {
  const auto found = find(name);
  return found == end() ? fallback : found->second;
}

std::vector<float> Attributes::numbers(const std::string& name, size_t count) const {
  std::vector<float> values(count);
  if (!contains(name)) return values;
  std::string text = at(name);
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  for (float& value : values) stream >> value;
  // Running into the end of the text is no failure: when two numbers are wanted, "3,4" passes and
  // "3" throws.
  if (!stream) throw std::runtime_error(name + "=\"" + at(name) + "\" is not " + std::to_string(count) + " number(s)");
  return values;
}

Vec2 Attributes::pivot() const {
  const std::vector<float> pixels = numbers("data-pivot", 2);
  // The y axis of SVG points down and that of the world up, so 10,20 becomes (10, -20) /
  // kPixelsPerUnit.
  return Vec2{pixels[0], -pixels[1]} / kPixelsPerUnit;
}

std::vector<Drawing> Drawing::readWithVariants(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  const Drawing asDrawn(text.str(), "");
  std::vector<Drawing> drawings{asDrawn};
  // Goes by the attributes as drawn, since recolouring the text also changes the colours named
  // inside the variant attributes.
  for (const auto& [name, swaps] : asDrawn.root()) {
    if (!name.starts_with(kVariantPrefix)) continue;
    drawings.push_back(Drawing(recoloured(text.str(), swaps), "_" + name.substr(kVariantPrefix.size())));
  }
  return drawings;
}

Drawing::Drawing(const std::string& text, std::string suffix) : suffix_(std::move(suffix)) {
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, options), xmlFreeDoc);
  if (!document) {
    const xmlError* error = xmlGetLastError();
    throw std::runtime_error("not well-formed XML" + (error ? " at line " + std::to_string(error->line) : ""));
  }

  xmlNode* svg = xmlDocGetRootElement(document.get());
  // Copied before the edits below, so root() still reports a width and height that are then
  // removed from the tree.
  root_ = attributesOf(*svg);
  if (!root_.contains("viewBox")) throw std::runtime_error("<svg> has no viewBox");
  // The viewBox alone decides the size, and fills whatever whole number of pixels it is rendered to.
  xmlUnsetProp(svg, xml("width"));
  xmlUnsetProp(svg, xml("height"));
  xmlSetProp(svg, xml("preserveAspectRatio"), xml("none"));
  for (xmlNode* node = svg->children; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE || !xmlStrEqual(node->name, xml("g"))) continue;
    groups_.push_back(attributesOf(*node));
    xmlUnsetProp(node, xml("display"));  // parts hidden from an editor are baked like the rest
  }

  // The edits exist only in the tree, so it is turned back into text for librsvg to parse.
  xmlChar* bytes = nullptr;
  int size = 0;
  xmlDocDumpMemory(document.get(), &bytes, &size);
  const std::unique_ptr<xmlChar, xmlFreeFunc> owned(bytes, xmlFree);
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(bytes, static_cast<gsize>(size), &error);
  throwIfSet(error);
  // Copies of a Drawing share this handle, and the last of them releases it.
  handle_.reset(handle, g_object_unref);
}

std::optional<Cutout> Drawing::cut(const Attributes* group, Vec2 origin) const {
  if (group && !group->contains("id")) throw std::runtime_error("a top-level group has no id");
  // A group's own density wins over the drawing's, and with neither it is 1. At 0.5 a viewBox
  // width of 101 becomes lround(50.5) = 51 pixels; no side goes below 1.
  const Attributes& detail = group && group->contains("data-density") ? *group : root_;
  const float density = detail.contains("data-density") ? detail.numbers("data-density", 1)[0] : 1;
  const std::vector<float> box = root_.numbers("viewBox", 4);
  const auto pixels = [density](float length) { return std::max(1, static_cast<int>(std::lround(length * density))); };

  Image image(pixels(box[2]), pixels(box[3]));
  const RsvgRectangle viewport{0, 0, static_cast<double>(image.width()), static_cast<double>(image.height())};
  const std::string layer = group ? "#" + group->at("id") : "";
  GError* error = nullptr;
  rsvg_handle_render_layer(handle_.get(), image.painter().get(), group ? layer.c_str() : nullptr, &viewport, &error);
  throwIfSet(error);
  if (image.inkBounds().width == 0) return std::nullopt;

  // The lower edge in SVG is y + height, negated for the world. The viewBox "-50 -80 100 100" has
  // its bottom at 80 - 100 = -20 and its top at 80, before the division and the shift by origin.
  // Density plays no part, so it changes the sharpness but not the size.
  const Vec2 bottomLeft = Vec2{box[0], -box[1] - box[3]} / kPixelsPerUnit - origin;
  Rect bounds{bottomLeft, bottomLeft + Vec2{box[2], box[3]} / kPixelsPerUnit};
  // A tile keeps its full viewBox, blank margins included.
  if (root_.get("data-edges") != "tile") image = trimmed(image, bounds);
  return Cutout{.name = "", .folder = "", .image = image, .bounds = bounds};
}

}  // namespace bake
