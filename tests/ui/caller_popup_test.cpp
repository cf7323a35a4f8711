// The caller popup: where it appears, that it never takes the focus, and that
// each ringing call has its own, stacked, from the ringing to the end of that call.
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "config/config_store.h"
#include "tests/ui/window_fixture.h"
#include "ui/notices/caller_popup.h"

namespace parlavo::ui {
namespace {

using frontend::kClosePopup;
using frontend::kShowPopup;

// The popup sits flush against the chosen corner of the available area: top right of the plain
// area gives x = 1920 - 160 = 1760, bottom of the panels area gives y = 27 + 741 - 74 = 694.
// Out-of-range corners such as 7 and -1 fall back to the bottom right.
TEST(CallerPopupTest, CornerPositionsStayInsideTheAvailableArea) {
  const QSize popup(160, 74);
  // A plain screen, and one with a 27-pixel panel on top and one on the left.
  const QRect plain(0, 0, 1920, 1040);
  // Its left and top edges are not at zero, so every corner result has to include the 40 and 27
  // offsets.
  const QRect panels(40, 27, 1326, 741);
  struct Case {
    int corner;
    QRect area;
    QPoint want;
  } cases[] = {
      {kPopupTopLeft, plain, {0, 0}},          {kPopupTopRight, plain, {1760, 0}},
      {kPopupBottomLeft, plain, {0, 966}},     {kPopupBottomRight, plain, {1760, 966}},
      {7, plain, {1760, 966}},                 {kPopupTopLeft, panels, {40, 27}},
      {kPopupTopRight, panels, {1206, 27}},    {kPopupBottomLeft, panels, {40, 694}},
      {kPopupBottomRight, panels, {1206, 694}}, {-1, panels, {1206, 694}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PopupCornerPosition(c.corner, popup, c.area), c.want) << "corner " << c.corner;
    // Every result must also keep the whole popup rectangle inside the area.
    EXPECT_TRUE(c.area.contains(QRect(c.want, popup))) << "corner " << c.corner;
  }
}

class PopupTest : public WindowTest {
 protected:
  // The number identifies the call: popups with different numbers are separate, and a close
  // carrying a number ends the popup of that call.
  engine::CallRecord Ringing(const std::string& caller, int number = 1) {
    engine::CallRecord record;
    record.number = number;
    record.caller = caller;
    record.port = "1234567";
    return record;
  }
  // Returns the label texts in the order findChildren yields them, so the text checks depend on
  // the popup's label order.
  QStringList Texts(QWidget* popup) {
    QStringList texts;
    for (const QLabel* label : popup->findChildren<QLabel*>()) texts.append(label->text());
    return texts;
  }
};

TEST_F(PopupTest, NoPopupWhenTheSettingIsNever) {
  config::CfgWrite(config::keys::kShowPopupWindow, kPopupNever);
  Window().Notify(kShowPopup, {}, Ringing("0891"));
  EXPECT_EQ(Window().Popup(), nullptr);
}

TEST_F(PopupTest, HiddenWindowPutsTheUnfocusedPopupInTheChosenCornerUntilTheCallEnds) {
  config::CfgWrite(config::keys::kShowPopupWindow, kPopupTopRight);
  Window().Notify(kShowPopup, {}, Ringing("0891 (Munich)"));
  QPointer<QWidget> popup = Window().Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(Texts(popup), (QStringList{"Incoming call", "From 0891 (Munich)", "To 1234567"}));
  const Qt::WindowFlags flags = popup->windowFlags();
  // Each of these flags must be set, together with WA_ShowWithoutActivating, for the popup to show
  // without taking the focus.
  for (const Qt::WindowType flag :
       {Qt::Tool, Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint, Qt::WindowDoesNotAcceptFocus})
    EXPECT_TRUE(flags.testFlag(flag)) << flag;
  EXPECT_TRUE(popup->testAttribute(Qt::WA_ShowWithoutActivating));
  const QRect area = popup->screen()->availableGeometry();
  // QRect::right() is inclusive, hence the + 1: an area 1920 wide at x 0 has right() 1919, which
  // puts a popup 160 wide at 1760.
  EXPECT_EQ(popup->pos(), QPoint(area.right() + 1 - popup->width(), area.top()));

  // A second ringing call gets its own popup below the first; announcing
  // the first again changes nothing.
  Window().Notify(kShowPopup, {}, Ringing("0892", 2));
  Window().Notify(kShowPopup, {}, Ringing("0891 (Munich)"));
  ASSERT_EQ(Window().Popups().size(), 2u);
  QPointer<QWidget> second = Window().Popups()[1];
  EXPECT_EQ(Texts(second)[1], "From 0892");
  // The gap between stacked popups is 4 pixels.
  EXPECT_EQ(second->y(), popup->y() + popup->height() + 4);
  EXPECT_EQ(second->geometry().right(), popup->geometry().right()) << "both in the right corner";

  // Each closes with its own call, in any order.
  Window().Notify(kClosePopup, {}, Ringing("", 1));
  // QPointer turns null when the widget is deleted, so ending a call destroys its popup rather
  // than hiding it, and Popup() then gives the one that remains.
  EXPECT_TRUE(popup.isNull());
  EXPECT_EQ(Window().Popup(), second.data());
  Window().Notify(kClosePopup, {}, Ringing("", 1));  // a second end is harmless
  Window().Notify(kClosePopup, {}, Ringing("", 2));
  EXPECT_EQ(Window().Popup(), nullptr);
  EXPECT_TRUE(second.isNull());
}

// With the window shown, the chosen corner (bottom left here) is ignored; the popup centres over
// the window, allowing 2 pixels of rounding.
TEST_F(PopupTest, VisibleWindowHasThePopupCentredOverIt) {
  config::CfgWrite(config::keys::kShowPopupWindow, kPopupBottomLeft);
  Window().setGeometry(120, 90, 420, 300);
  Window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  Window().Notify(kShowPopup, {}, Ringing("0891"));
  ASSERT_NE(Window().Popup(), nullptr);
  const QPoint offset = Window().Popup()->frameGeometry().center() - Window().frameGeometry().center();
  EXPECT_LE(offset.manhattanLength(), 2) << "popup at " << Window().Popup()->pos().x() << ","
                                         << Window().Popup()->pos().y();
  // Ends call 1, the helper's default number, so the popup does not remain after the test.
  Window().Notify(kClosePopup, {}, Ringing("0891"));
}

}  // namespace
}  // namespace parlavo::ui
