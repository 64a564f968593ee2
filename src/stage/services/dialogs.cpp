/*
 * Builds the dialogs and the toast that the plugins show. A dialog starts with a cover over the
 * game, then adds its card, pictures and text from back to front, since all share one sorting.
 * Each builder returns its buttons in the order of their answers, so reordering them changes what
 * a press means. `extrasLook` hands the builders over as functions.
 */
#include "services/extras/types.h"
#include "stage/services/cards.h"
#include "stage/services/plugin_look.h"

namespace stage {
namespace {

using plugins::Permission;
using plugins::ViewParts;
using Zirk::Extra::EButtonResponse;

constexpr float kAnswerRadius = 0.2f;

/// The plugin answers with a button's place in its dialog, so they come in the order of their answers. Escape, and
/// what follows it, has no button.
struct AnswerButton {
  // Read just by the order check below; a press is told by the button's index.
  EButtonResponse answer;
  const char* name;
  const char* picture;
};

// Sized by the enum value that follows the last answer with a button, so a new answer before it
// needs a row here.
constexpr std::array<AnswerButton, indexOf(EButtonResponse::_ESC)> kAnswerButtons{{
    {EButtonResponse::_YES, "dialogYes", "dialog/answer/yes"},
    {EButtonResponse::_NO, "dialogNo", "dialog/answer/no"},
    {EButtonResponse::_LAITER, "dialogLater", "dialog/answer/later"},
}};
static_assert(isInEnumOrder(kAnswerButtons, &AnswerButton::answer));

/// Dims the game, and gives the object that holds the dialog.
Object& addDialog(Object& root, Vec2 at) {
  addCover(root, rgb(0x0d3a63, 0.6f), kDialogSorting);
  return root.addChild("dialog", at);
}

/// The first `count` of tick, cross and clock, in a row along the card's lower edge.
std::vector<Object*> addAnswers(Object& dialog, size_t count, float y) {
  // A button is 0.4 across, which leaves 0.26 free between neighbours.
  constexpr float kSpacing = 0.66f;
  std::vector<Object*> buttons;
  for (size_t i = 0; i < count; ++i) {
    // Centres the row on the dialog: two buttons lie at -0.33 and 0.33, three at -0.66, 0 and
    // 0.66. With a count of zero the loop never gets here, so `count - 1` cannot wrap.
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kSpacing;
    // Throws if more answers are asked for than the table has.
    const AnswerButton& answer = kAnswerButtons.at(i);
    buttons.push_back(&addRoundButton(dialog, answer.name, answer.picture, {x, y}, kAnswerRadius));
  }
  return buttons;
}

/// The cub asks about the thing in his speech cloud.
ViewParts buildQuestion(Object& root, std::string_view animation, std::string_view thing, std::string line) {
  Object& dialog = addDialog(root, {0, 0.1f});
  addCard(dialog, {1.9f, 1.42f}, kDialogSorting);
  // The shadow shares the cub's place and is added first, so that he stands on it.
  addSprite(dialog, "dialog/cubShadow", kDialogSorting, {.at = {-0.46f, -0.23f}});
  addRig(dialog, "cub", kDialogSorting, {.at = {-0.46f, -0.23f}, .scale = 1.15f}, animation);
  Object& cloud = addSprite(dialog, "dialog/speech", kDialogSorting, {.at = {0.36f, 0.2f}}).object();
  addSprite(cloud, thing, kDialogSorting, {.at = {-0.11f, 0}, .scale = 1.1f});
  addLabel(dialog, "message", std::move(line), kDialogSorting, {.at = {0, -0.37f}});
  // Two answers are yes and no, at places 0 and 1.
  return {.buttons = addAnswers(dialog, 2, -0.68f), .card = &dialog};
}

ViewParts buildQuit(Object& root) { return buildQuestion(root, "bye", "ui/buttonExit", "Leave the game?"); }

ViewParts buildPermission(Object& root, Permission permission) {
  // Any permission other than the camera gets the question about the microphone.
  return permission == Permission::camera ? buildQuestion(root, "idle", "dialog/camera", "Allow the camera?")
                                          : buildQuestion(root, "idle", "dialog/microphone", "Allow the microphone?");
}

ViewParts buildRate(Object& root) {
  constexpr int kStars = 5;
  constexpr float kSpacing = 0.38f;
  Object& dialog = addDialog(root, {0, -0.13f});
  // Added before the card, which therefore covers his lower part.
  addRig(dialog, "cub", kDialogSorting, {.at = {0, 0.28f}, .scale = 1.15f});  // he looks over the card
  addCard(dialog, {2.2f, 0.96f}, kDialogSorting);
  addLabel(dialog, "message", "How do you like the game?", kDialogSorting, {.at = {0, 0.28f}});
  const AnswerButton& later = kAnswerButtons.at(indexOf(EButtonResponse::_LAITER));
  // "Later" takes place 0, so that a star's place in the list equals its number: a press on the
  // third star is 3.
  std::vector buttons{&addRoundButton(dialog, later.name, later.picture, {0, -0.5f}, kAnswerRadius)};
  for (int stars = 1; stars <= kStars; ++stars) {
    const std::string name = "star" + std::to_string(stars);
    // The middle star, 3, is at x = 0; the first and fifth are at -0.76 and 0.76.
    const Vec2 at{static_cast<float>(stars - (kStars + 1) / 2) * kSpacing, -0.04f};
    // With half the spacing as radius, neighbouring circles touch but do not overlap.
    buttons.push_back(&addRoundButton(dialog, name, "dialog/stars/" + name, at, kSpacing / 2));
  }
  return {.buttons = buttons, .card = &dialog};
}

ViewParts buildPopup(Object& root, const std::string& title, const std::string& message,
                     std::span<const std::string> captions) {
  Object& dialog = addDialog(root, {});
  addCard(dialog, {2.2f, 1.5f}, kDialogSorting);
  addLabel(dialog, "title", title, kDialogSorting, {.at = {0, 0.53f}, .size = 0.13f, .width = 1.95f});
  addLabel(dialog, "message", message, kDialogSorting, {.at = {0, 0.21f}, .size = 0.085f, .width = 1.9f});
  // There are as many buttons as captions: none for an empty list, and three at most, as
  // `addAnswers` throws beyond that.
  const std::vector<Object*> buttons = addAnswers(dialog, captions.size(), -0.26f);
  for (size_t i = 0; i < buttons.size(); ++i) {
    // The caption is a child of its button. Its width of 0.6 is below the spacing of 0.66, so
    // wrapped captions do not run into each other.
    addLabel(*buttons[i], "caption", captions[i], kDialogSorting, {.at = {0, -0.28f}, .size = 0.08f, .width = 0.6f});
  }
  return {.buttons = buttons, .card = &dialog};
}

// A toast has no cover and no buttons, so the game stays in view. Its sorting puts it in front of
// an open dialog.
ViewParts buildToast(Object& root, const std::string& message) {
  Object& note = root.addChild("note", {0, -0.83f});
  addCard(note, {1.7f, 0.28f}, kToastSorting, 0.4f);
  addLabel(note, "message", message, kToastSorting, {.size = 0.08f, .width = 1.55f});
  return {.card = &note};
}

}  // namespace

plugins::ExtrasLook extrasLook() {
  return {
      .rate = buildRate, .quit = buildQuit, .permission = buildPermission, .popup = buildPopup, .toast = buildToast};
}

}  // namespace stage
