// Draws pictures and frames of animations side by side, straight from their sources; see docs/art.md.

#include <algorithm>
#include <iostream>

#include "bake/art/atlas.h"
#include "bake/art/font.h"
#include "engine/assets/art.h"

namespace {

using namespace bake;
using engine::Affine;

constexpr int kSheetWidth = 2000;  // pixels
// Moments drawn from each animation.
constexpr int kFrames = 8;
constexpr int kCaptionHeight = 20;
constexpr float kRoomToMove = 0.05f;  // world units around each cell

// Points into the Art that the cells were made from, which must stay alive until the sheet is
// painted.
struct Piece {
  const engine::Picture* picture;
  Affine place;
  float alpha;
};

// One captioned drawing on the sheet. The bounds are in world units; scale() and size() turn them
// into pixels.
struct Cell {
  std::string caption;
  std::vector<Piece> pieces;
  Rect bounds;
  float widest = kSheetWidth;  // pixels; a wider cell is scaled down
  bool startsRow = false;

  // Shrinks wide cells but does not enlarge narrow ones. With widest at 249, a cell 4 units wide
  // gets at most 62.25 pixels to the unit.
  float scale() const { return std::min(kPixelsPerUnit, widest / bounds.size().x); }
  Vec2 size() const { return bounds.size() * scale() + Vec2{0, kCaptionHeight}; }
};

// Without an animation this is the setup pose; otherwise the animation is applied on top of it.
Cell poseCell(const engine::Rig& rig, const engine::Animation* animation, float time) {
  std::vector<engine::PartPose> pose(rig.parts.size());
  std::vector<Affine> places(rig.parts.size());
  rig.setupPose(pose);
  if (animation) animation->apply(time, pose);
  rig.place(pose, places);
  // Starting from a small rectangle gives even a pose with nothing visible a width for scale() to
  // divide by.
  Cell cell{.caption = rig.name, .pieces = {}, .bounds = Rect{}.grown(kRoomToMove)};
  for (size_t i = 0; i < pose.size(); ++i) {
    if (!pose[i].picture || pose[i].alpha <= 0) continue;
    // The root's alpha fades the whole rig: a part at 0.5 under a root at 0.5 is painted at 0.25.
    cell.pieces.push_back({pose[i].picture, places[i], pose[i].alpha * pose[0].alpha});
    cell.bounds = cell.bounds.joined(places[i].bounds(pose[i].picture->bounds));
  }
  return cell;
}

void addFrames(std::vector<Cell>& cells, const engine::Rig& rig, const engine::Animation& animation, int perRow) {
  std::vector<Cell> frames;
  Rect bounds;
  for (int i = 0; i < kFrames; ++i) {
    // Divides by the number of frames, so the end is left out: 2 seconds give 0, 0.25 and so on up
    // to 1.75.
    const float time = animation.duration * static_cast<float>(i) / kFrames;
    Cell& frame = frames.emplace_back(poseCell(rig, &animation, time));
    frame.caption = (i == 0 ? rig.name + ":" + animation.name + " " : "") + std::to_string(time).substr(0, 4);
    // One pixel less than an even share leaves slack for rounding: eight cells of 249 take 1992 of
    // 2000 pixels, four of 499 take 1996.
    frame.widest = static_cast<float>(kSheetWidth / perRow - 1);
    frame.startsRow = i == 0;
    bounds = bounds.joined(frame.bounds);
  }
  // Frames get the same bounds, hence the same scale and origin, so that movement shows from one
  // to the next. This has to wait until the last frame has been joined in.
  for (Cell& frame : frames) frame.bounds = bounds.grown(kRoomToMove / 2);
  cells.insert(cells.end(), frames.begin(), frames.end());
}

void addCells(std::vector<Cell>& cells, const engine::Art& art, const std::string& wish) {
  if (wish == "@") {
    for (const auto& [name, rig] : art.rigs()) cells.push_back(poseCell(rig, nullptr, 0));
  } else if (wish.find('/') != std::string::npos) {
    for (const auto& [name, picture] : art.pictures()) {
      if (name.starts_with(wish)) cells.push_back({name, {{&picture, {}, 1}}, picture.bounds.grown(kRoomToMove)});
    }
  } else if (const size_t colon = wish.find(':'); colon != std::string::npos) {
    const engine::Rig& rig = art.rig(wish.substr(0, colon));
    // Asking for one animation allows frames of up to 499 pixels instead of 249, which can spread
    // them over two rows.
    addFrames(cells, rig, rig.animation(wish.substr(colon + 1)), kFrames / 2);
  } else {
    const engine::Rig& rig = art.rig(wish);
    for (const auto& animation : rig.animations) addFrames(cells, rig, animation, kFrames);
  }
}

// Picks sources before anything is rendered, so it must let through whatever addCells will look up
// for the same wish.
bool isWished(const Source& source, const std::string& wish) {
  if (wish == "@") return source.isRig;
  if (wish.find('/') != std::string::npos) {
    // Matches both ways: sea/ covers the source sea/fish, and sea/fish/red lies inside it if it is
    // a sheet.
    return !source.isRig && (source.name.starts_with(wish) || wish.starts_with(source.name));
  }
  const std::string rig = wish.substr(0, wish.find(':'));
  // A variant is drawn from its base file, so bear_red also selects the source bear.
  return source.isRig && (rig == source.name || rig.starts_with(source.name + "_"));
}

void paintPiece(cairo_t* painter, const Piece& piece, const Image& page) {
  const Affine& place = piece.place;
  if (place.x.x * place.y.y == place.x.y * place.y.x) return;  // squashed flat, which cairo cannot invert
  const Rect& bounds = piece.picture->bounds;
  const Vec2 pageSize{page.width(), page.height()};
  // The page pixel that has to land on bounds.min. Below, `pixel` is the world size of one page
  // pixel: 2 units across 400 pixels make 0.005.
  const Vec2 corner = piece.picture->uv.min * pageSize;
  const Vec2 pixel = bounds.size() / (piece.picture->uv.size() * pageSize);
  const cairo_matrix_t matrix{place.x.x, place.x.y, place.y.x, place.y.y, place.origin.x, place.origin.y};
  cairo_save(painter);
  cairo_transform(painter, &matrix);
  // Clips in the picture's own units before the page is scaled into place; otherwise the rest of
  // the page would be painted around it.
  cairo_rectangle(painter, bounds.min.x, bounds.min.y, bounds.size().x, bounds.size().y);
  cairo_clip(painter);
  cairo_translate(painter, bounds.min.x, bounds.min.y);
  cairo_scale(painter, pixel.x, pixel.y);
  cairo_set_source_surface(painter, page.surface(), -corner.x, -corner.y);
  cairo_paint_with_alpha(painter, piece.alpha);
  cairo_restore(painter);
}

void paintCell(cairo_t* painter, const Cell& cell, Vec2 at, const std::vector<Image>& pages) {
  cairo_save(painter);
  cairo_translate(painter, at.x, at.y);
  cairo_set_source_rgb(painter, 0.05, 0.15, 0.3);
  cairo_move_to(painter, 4, kCaptionHeight - 4);
  cairo_show_text(painter, cell.caption.c_str());
  cairo_translate(painter, 0, kCaptionHeight);
  // World y points up and cairo's down, hence the negative scale. The caption is written before
  // it, or it would come out mirrored. The next line moves the top left of the bounds to the
  // corner below the caption.
  cairo_scale(painter, cell.scale(), -cell.scale());
  cairo_translate(painter, -cell.bounds.min.x, -cell.bounds.max.y);
  for (const Piece& piece : cell.pieces) paintPiece(painter, piece, pages[piece.picture->page]);
  cairo_arc(painter, 0, 0, 0.005, 0, 2 * engine::kPi);  // marks the origin
  cairo_fill(painter);
  cairo_restore(painter);
}

// Places the cells before painting, because the sheet's height is known only after the last row.
Image paintSheet(const std::vector<Cell>& cells, const engine::Art& art) {
  std::vector<Vec2> places;
  Vec2 pen{0, 0};
  // Starts at 1 so that a sheet without cells is still one pixel high.
  float bottom = 1;
  for (const Cell& cell : cells) {
    // A new row starts below the tallest cell so far, so rows of different heights do not overlap.
    if (cell.startsRow || pen.x + cell.size().x > kSheetWidth) pen = {0, bottom};
    places.push_back(pen);
    pen.x += cell.size().x;
    bottom = std::max(bottom, pen.y + cell.size().y);
  }

  std::vector<Image> pages;
  // Kept in the order of art.pages(), since a picture refers to its page by index.
  for (const engine::AtlasPage& page : art.pages()) pages.push_back(Image::readPng(page.file));
  const Image sheet(kSheetWidth, static_cast<int>(bottom));
  const Painter painter = sheet.painter();
  cairo_set_source_rgb(painter.get(), 0.5, 0.8, 0.93);
  cairo_paint(painter.get());
  selectFont(painter.get(), kCaptionHeight - 5);
  for (size_t i = 0; i < cells.size(); ++i) paintCell(painter.get(), cells[i], places[i], pages);
  return sheet;
}

void writeSheet(const std::string& assets, const std::string& file, const std::vector<std::string>& wishes) {
  std::vector<Source> sources = findSources(assets);
  std::erase_if(sources, [&](const Source& source) {
    return std::ranges::none_of(wishes, [&](const std::string& wish) { return isWished(source, wish); });
  });
  const Cuttings cuttings = cutSources(sources);
  long pixels = 0;
  for (const Cutout& cutout : cuttings.pictures) pixels += cutout.image.width() * cutout.image.height();
  std::cout << pixels << " atlas pixels in " << cuttings.pictures.size() << " pieces\n";

  // The cuttings pass through a temporary atlas beside the sheet and are read back as engine::Art,
  // which supplies the rigs and poses. paintSheet still reads the page files, so the folder is
  // removed last.
  const std::filesystem::path scratch = file + ".atlas";
  writeAtlases(cuttings, {}, scratch);
  const engine::Art art(scratch);
  std::vector<Cell> cells;
  for (const std::string& wish : wishes) addCells(cells, art, wish);
  paintSheet(cells, art).writePng(file);
  std::filesystem::remove_all(scratch);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: art-sheet ASSETS SHEET.png (RIG | RIG:ANIMATION | PICTURE/PREFIX | @)...\n";
    return 2;
  }
  try {
    writeSheet(argv[1], argv[2], {argv + 3, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "art-sheet: " << error.what() << '\n';
    return 1;
  }
}
