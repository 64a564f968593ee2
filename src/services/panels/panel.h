#pragma once

#include "engine/ui/gui.h"
#include "services/zirk.h"

namespace Zirk {

/// A developers' screen of buttons on a grid three columns wide.
class Panel : public Component {
 public:
  Panel(Gui& gui, int rows)
      : gui_(gui),
        m_width(World::current().screen().width() / kColumns),
        m_height(World::current().screen().height() / rows) {}

 protected:
  /// Shows a button in this frame, and tells whether it was tapped. `caption` must be a literal.
  bool button(int column, int row, std::string_view caption) {
    return gui_.button(column * m_width, row * m_height, m_width, m_height, caption);
  }
  static void log(const std::string& line) { World::current().application().log().error(line); }

 private:
  static constexpr int kColumns = 3;

  Gui& gui_;
  int m_width;  // pixels, of a button
  int m_height;
};

}  // namespace Zirk
