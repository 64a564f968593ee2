/*
 * Acts out the extras plugin with views drawn over the game. The game constructs an object whose
 * methods open dialogs or toasts. A tap on a dialog goes through ask: the view closes, a result
 * worth keeping is stored, and then the game's client is told the button's number. Ratings go to a
 * settings file, while permissions are held in memory. The handlers capture a plain pointer to the
 * plugin, so they rely on the shared pointer that the bridge's constructor closure holds.
 */
#include "services/plugins/desktop_extras.h"

#include <charconv>
#include <set>

#include "services/plugins/view.h"

namespace plugins {
namespace {

constexpr const char* kClass = "com.zirk.extras.ZirkExtra";
constexpr const char* kClientInterface = "com.zirk.extras.core.IOnClient";
constexpr const char* kRateFile = "rate.json";
constexpr const char* kRateKey = "rateValue";

constexpr int kYes = 0;  // a dialog's buttons come in the order of their answers
constexpr int kShortToast = 1;
constexpr float kShortToastTime = 2;  // seconds
constexpr float kLongToastTime = 3.5f;

class DesktopExtras : public Plugin {
 public:
  DesktopExtras(World& world, ExtrasLook look, Courier courier)
      : Plugin(world, "extras plugin", std::move(courier)),
        look_(std::move(look)),
        stored_(world.application().dataFolder(), kRateFile, world.application().log()) {}

  BridgeRef construct(const BridgeRef& activity, const BridgeRef& client) {
    using Line = const std::string&;
    ofType(activity, Bridge::kActivityClass);
    // A second construction replaces the client. A dialog that is already open then answers the
    // new one, as the member is read at the tap.
    client_ = ofType(client, kClientInterface);

    auto self = std::make_shared<BridgeObject>(kClass);
    self->define("GetRateValue", [this] { return rateValue(); });
    self->define("ShowRateDialog", [this] { askForRating(); });
    self->define("SendRateDialogAnalitics", [this] { note("the rating stays on this computer"); });
    self->define("ToastShow", [this](int showTime, Line message) { showToast(showTime, message); });
    // The three overloads differ in their number of texts: three, four or five give one, two or
    // three buttons, numbered from 0.
    self->define("PopupsShow", [this](Line title, Line text, Line yes) { showPopup(title, text, {yes}); });
    self->define("PopupsShow", [this](Line title, Line text, Line yes, Line no) { showPopup(title, text, {yes, no}); });
    self->define("PopupsShow", [this](Line title, Line text, Line yes, Line no, Line later) {
      showPopup(title, text, {yes, no, later});
    });
    // A check also opens the dialog if there is no grant yet, so it differs from the camera
    // request below only in the callback it answers.
    self->define("CheckPermissionCamera", [this] { request(Permission::camera, "OnCheckPermissionCamera"); });
    self->define("ShowRequestPermissionCamera",
                 [this] { request(Permission::camera, "OnShowRequestPermissionCamera"); });
    self->define("ShowRequestPermissionMicrophone",
                 [this] { request(Permission::microphone, "OnShowRequestPermissionMicrophone"); });
    self->define("AppTryQuitShow", [this](int /*language*/) { ask("quitDialog", "OnAppTryQuit", {}, look_.quit); });
    return self;
  }

 private:
  /// Opens a dialog. A tap closes it, and the button's number goes to `remember` and then to the game's `callback`.
  template <class Builder, class... Details>
  void ask(const std::string& name, const char* callback, const std::function<void(int)>& remember,
           const Builder& build, const Details&... details) {
    View& dialog = View::open(name, View::Mode::modal, build, details...);
    dialog.onTap = [this, &dialog, callback, remember](int button) {
      dialog.close();
      // Stored before the game is told, so a game that asks again on hearing the answer gets the
      // new state. After a tap on four stars, GetRateValue already returns 4.
      if (remember) remember(button);
      answer(client_, callback, button);
    };
  }

  int rateValue() const {
    const std::string text = stored_.get(kRateKey).value_or("");
    int stars = 0;  // also if the text is no number
    // Reads the leading digits and ignores the rest: "4" and "4x" both give 4, while "abc" leaves
    // the 0.
    std::from_chars(text.data(), text.data() + text.size(), stars);
    return stars;
  }

  void askForRating() {
    const auto remember = [this](int stars) {
      // Button 0 means later and must not overwrite an earlier rating. The others are numbered by
      // their stars, so button 4 stores "4".
      if (stars > 0) stored_.set(kRateKey, std::to_string(stars));
    };
    ask("rateDialog", "OnRateDialogResult", remember, look_.rate);
  }

  void showPopup(const std::string& title, const std::string& message, const std::vector<std::string>& captions) {
    ask("popupDialog", "OnPopupsResponse", {}, look_.popup, title, message, captions);
  }

  void request(Permission permission, const char* callback) {
    // A grant answers yes at once, without a dialog. A refusal is not recorded, so the next
    // request asks again.
    if (granted_.contains(permission)) return answer(client_, callback, kYes);
    const auto remember = [this, permission](int button) {
      if (button == kYes) granted_.insert(permission);
    };
    ask("permissionDialog", callback, remember, look_.permission, permission);
  }

  void showToast(int showTime, const std::string& message) {
    // Only one toast is kept: a new message closes the old one early and gets its own full time.
    if (toast_) toast_->close();
    toast_ = &View::open("toast", View::Mode::passive, look_.toast, message);
    // A showTime of 1 lasts 2 seconds, and any other value 3.5. When the time is up, the pointer
    // is emptied as the view closes, so the next showToast does not close the same view again.
    toast_->after(showTime == kShortToast ? kShortToastTime : kLongToastTime,
                  [this] { std::exchange(toast_, nullptr)->close(); });
  }

  ExtrasLook look_;
  Settings stored_;
  BridgeRef client_;
  std::set<Permission> granted_;  // for this launch
  View* toast_ = nullptr;
};

}  // namespace

void installDesktopExtras(World& world, ExtrasLook look, Courier courier) {
  const auto plugin = std::make_shared<DesktopExtras>(world, std::move(look), std::move(courier));
  world.shared<Bridge>().defineClass(kClass).define(
      Bridge::kConstructor,
      [plugin](const BridgeRef& activity, const BridgeRef& client) { return plugin->construct(activity, client); });
}

}  // namespace plugins
