// The line's state in the main window's status bar: the text, the tooltip
// with the back end and the last loss, and the warning colour while it is lost.
#include "ui/window/line_indicator.h"

#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "platform/clock.h"
#include "tests/ui/window_fixture.h"

namespace parlavo::ui {
namespace {

using engine::LineStatus;

// Builds a local time in December 2026 on the given day; the fourth field is 4 in every call and
// is not varied here.
os::LocalTime At(int day, int hour, int minute) { return {2026, 12, day, 4, hour, minute, 0, 0}; }

// Formats with the current default locale, so the expected text matches whatever language is
// installed.
QString Time(int hour, int minute) { return QLocale().toString(QTime(hour, minute), QLocale::ShortFormat); }

class LineIndicatorTest : public WindowTest {
 protected:
  // Fixes the clock at 15:00 on the 17th, which makes the 17th "today" for the label; the
  // destructor sets the clock back to null.
  LineIndicatorTest() {
    clock_.SetLocalTime(At(17, 15, 0));
    os::SetClock(&clock_);
  }
  ~LineIndicatorTest() override { os::SetClock(nullptr); }

  // Finds the label by its object name, lineState, among the status bar's children.
  QLabel* Label() { return Window().statusBar()->findChild<QLabel*>("lineState"); }

  os::TestClock clock_;
};

// The tooltip's second line describes the back end. A down line adds the bare error; a line that
// is up again adds Last lost at with the loss's date and time, as the loss on the 16th shows.
// While starting, the tooltip is the label text alone.
TEST_F(LineIndicatorTest, EachStateShowsItsTextTooltipAndColour) {
  const QString error = QStringLiteral("Layer 1 down (0x3301)");
  const QString yesterday = QLocale().toString(QDateTime(QDate(2026, 12, 16), QTime(23, 50)), QLocale::ShortFormat);
  struct Case {
    const char* name;
    engine::LineState state;
    QString label, toolTip;
  } cases[] = {
      {"starting",
       {LineStatus::kStarting, "capi", "", At(17, 14, 0), "", {}},
       "Line: connecting…",
       "Line: connecting…"},
      {"up",
       {LineStatus::kUp, "capi", "1", At(17, 14, 5), "", {}},
       "Line connected since " + Time(14, 5),
       "Line connected since " + Time(14, 5) + "\nISDN (CAPI), controller 1"},
      {"down with its error",
       {LineStatus::kDown, "capi", "1", At(17, 14, 20), error.toStdString(), At(17, 14, 20)},
       "Line lost since " + Time(14, 20),
       "Line lost since " + Time(14, 20) + "\nISDN (CAPI), controller 1\n" + error},
      {"up again after a loss of the day before",
       {LineStatus::kUp, "capi", "1", At(17, 9, 0), error.toStdString(), At(16, 23, 50)},
       "Line connected since " + Time(9, 0),
       "Line connected since " + Time(9, 0) + "\nISDN (CAPI), controller 1\nLast lost at " + yesterday + ": " + error},
      {"a SIP account is registered",
       {LineStatus::kUp, "sip", "anna@192.168.1.1", At(17, 14, 5), "", {}},
       "Line registered since " + Time(14, 5),
       "Line registered since " + Time(14, 5) + "\nSIP, anna@192.168.1.1"},
  };
  // The status bar's normal text colour is the baseline; only the down state may differ from it.
  const QColor normal = Window().statusBar()->palette().color(QPalette::WindowText);
  for (const Case& c : cases) {
    Window().ShowLineState(c.state);
    EXPECT_EQ(Label()->text(), c.label) << c.name;
    EXPECT_EQ(Label()->toolTip(), c.toolTip) << c.name;
    const bool warns = Label()->palette().color(QPalette::WindowText) != normal;
    EXPECT_EQ(warns, c.state.status == LineStatus::kDown) << c.name;
  }
}

// A moment of today is shown by its time; after midnight the label gives its date.
TEST_F(LineIndicatorTest, TheTimeOfTodayGetsItsDateAfterMidnight) {
  // At 23:59 on the 17th a connection from 23:58 shows its time only; once the clock reads 00:01
  // on the 18th, the refresh timer must redraw the label with the full date.
  clock_.SetLocalTime(At(17, 23, 59));
  Window().ShowLineState({LineStatus::kUp, "capi", "1", At(17, 23, 58), "", {}});
  EXPECT_EQ(Label()->text(), "Line connected since " + Time(23, 58));
  clock_.SetLocalTime(At(18, 0, 1));
  auto* refresh = Window().findChild<QTimer*>("lineRefresh");
  ASSERT_NE(refresh, nullptr);
  refresh->setInterval(1);  // a minute, for the test a millisecond
  const QString yesterday = QLocale().toString(QDateTime(QDate(2026, 12, 17), QTime(23, 58)), QLocale::ShortFormat);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Label()->text() == "Line connected since " + yesterday; }, 5000))
      << Label()->text().toStdString();
}

// DescribeLineState takes today's date as an argument, so it runs without a window or clock;
// placeholders such as %1 in the error are left as they are, and a modem back end reads as Modem
// on its device.
TEST(LineStateTextTest, AnErrorWithPlaceholdersIsShownAsItIs) {
  const engine::LineState state{LineStatus::kUp, "modem", "/dev/ttyACM0", At(17, 9, 0), "no %1 at %2", At(17, 8, 0)};
  const LineStateText text = DescribeLineState(state, QDate(2026, 12, 17));
  EXPECT_TRUE(text.toolTip.endsWith(": no %1 at %2")) << text.toolTip.toStdString();
  EXPECT_TRUE(text.toolTip.contains("Modem on /dev/ttyACM0")) << text.toolTip.toStdString();
}

}  // namespace
}  // namespace parlavo::ui
