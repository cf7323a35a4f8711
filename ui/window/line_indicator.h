#pragma once
// The line's state in words for the main window's status bar: the short
// text (the same title the web page shows) and a tooltip that adds the back
// end and the last loss, in the window's language.

#include <QDate>
#include <QString>

#include "engine/line_state.h"

namespace parlavo::ui {

struct LineStateText {
  QString label;
  QString toolTip;
  bool lost = false;  // shown in a warning colour
};

// Moments on `today` are shown by their time alone, others with their date.
LineStateText DescribeLineState(const engine::LineState& state, const QDate& today);

}  // namespace parlavo::ui
