/*
 * Tests for ShowMessageBox and AskOnceBox. Both block until their box closes, so BoxAnswerer polls
 * for the active modal dialog, optionally inspects it, ticks or clears its check box and presses a
 * named button. The AskOnceBox cases check that the config key is set only after Yes or OK with
 * the box ticked, and that a set key skips the box. The ShowMessageBox cases check button order
 * and default, the title, growth with long text and centring.
 */
#include "ui/common/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "config/config_store.h"
#include "tests/support/temp_dir.h"

namespace parlavo::ui {
namespace {

// Waits for the next modal box, lets the test look at it, then checks its
// check box as asked and presses a button (or Escape when `button` is null).
class BoxAnswerer {
 public:
  BoxAnswerer(const char* button, bool check, std::function<void(QDialog&)> inspect = {}) {
    // The box runs its own event loop, so the 5 ms timer fires while the call is still blocked.
    // The lambda stops the timer at the first box it finds, so one answerer answers exactly one
    // box. It captures `this`, so the answerer must outlive the call.
    QObject::connect(&timer_, &QTimer::timeout, [=, this] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!box) return;
      timer_.stop();
      shown_ = true;
      if (inspect) inspect(*box);
      // The check box is set before the button is pressed, so its state is what the box sees on
      // closing.
      if (auto* checkBox = box->findChild<QCheckBox*>("checkBox1504")) checkBox->setChecked(check);
      if (!button) {
        box->reject();
      } else if (auto* pushed = box->findChild<QPushButton*>(button)) {
        pushed->click();
      } else {
        // An unknown button name fails the test but still rejects the box, so the blocked call
        // returns instead of hanging.
        ADD_FAILURE() << "no " << button;
        box->reject();
      }
    });
    timer_.start(5);
  }
  bool shown() const { return shown_; }

 private:
  // As a member, the timer stops when the answerer is destroyed, so leaving a scope ends its
  // polling.
  QTimer timer_;
  bool shown_ = false;
};

constexpr const char* kKey = "window_confirm_exit";

// A default of 0 means the key was never written.
int KeyValue() { return config::CfgReadInt(config::kConfigFile, kKey, 0); }

// Only the two ticked Yes and OK cases leave the key at 1. Escape on a Yes/No box returns
// IDCANCEL. Each case starts in a fresh TempWorkDir, so the key starts unset.
TEST(AskOnceBoxTest, TheKeyIsWrittenOnlyAfterYesOrOkWithTheBoxChecked) {
  const struct {
    int type;
    const char* button;  // null: Escape
    bool check;
    int result;
    int key;
  } cases[] = {
      {MB_YESNO, "button6", true, IDYES, 1},          {MB_YESNO, "button6", false, IDYES, 0},
      {MB_YESNO, "button7", true, IDNO, 0},           {MB_YESNO, nullptr, true, IDCANCEL, 0},
      {MB_OKCANCEL, "button1", true, IDOK, 1},        {MB_OKCANCEL, "button2", true, IDCANCEL, 0},
      {MB_YESNOCANCEL, "button2", true, IDCANCEL, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " button " << (c.button ? c.button : "Escape")
                                    << " checked " << c.check);
    test::TempWorkDir dir;
    BoxAnswerer answer(c.button, c.check);
    EXPECT_EQ(AskOnceBox(nullptr, "Do you wish to end Parlavo?", kKey, c.type | MB_ICONQUESTION), c.result);
    EXPECT_TRUE(answer.shown());
    EXPECT_EQ(KeyValue(), c.key);
  }
}

TEST(AskOnceBoxTest, AfterTheKeyIsSetTheBoxIsNotShownAndAnswersYesOrOk) {
  test::TempWorkDir dir;
  {
    BoxAnswerer answer("button6", true);
    ASSERT_EQ(AskOnceBox(nullptr, "Quit?", kKey, MB_YESNO), IDYES);
  }
  // processEvents gives the answerer's timer a chance to fire, so shown() staying false means no
  // box was opened. IDYES is returned for Yes/No and IDOK for both OK types.
  for (const auto& [type, result] : {std::pair{MB_YESNO, IDYES}, {MB_OK, IDOK}, {MB_OKCANCEL, IDOK}}) {
    BoxAnswerer answer("button7", false);
    EXPECT_EQ(AskOnceBox(nullptr, "Quit?", kKey, type), result);
    QApplication::processEvents();
    EXPECT_FALSE(answer.shown());
  }
}

// No with the box ticked stores nothing, so the same question is shown again.
TEST(AskOnceBoxTest, AfterNoWithTheBoxCheckedItAsksAgain) {
  test::TempWorkDir dir;
  BoxAnswerer first("button7", true);
  ASSERT_EQ(AskOnceBox(nullptr, "Quit?", kKey, MB_YESNO), IDNO);
  BoxAnswerer second("button7", false);
  EXPECT_EQ(AskOnceBox(nullptr, "Quit?", kKey, MB_YESNO), IDNO);
  EXPECT_TRUE(second.shown());
}

QStringList VisibleButtons(const QDialog& box) {
  QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
  // Sorting by x puts the names left to right; a trailing * marks the default button.
  std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
  QStringList names;
  for (const QPushButton* b : buttons) names << b->objectName() + (b->isDefault() ? "*" : "");
  return names;
}

// MB_DEFBUTTON2 and MB_DEFBUTTON3 move the default to the second and third button. Escape on an
// OK-only box still returns IDCANCEL.
TEST(ShowMessageBoxTest, ButtonsFollowTheTypeAndTheDefaultButton) {
  const struct {
    int type;
    QStringList buttons;  // left to right, * marks the default
    const char* press;
    int result;
  } cases[] = {
      {MB_OK | MB_ICONWARNING, {"button1*"}, "button1", IDOK},
      {MB_OKCANCEL, {"button1*", "button2"}, "button2", IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, {"button6*", "button7"}, "button6", IDYES},
      {MB_YESNO | MB_DEFBUTTON2, {"button6", "button7*"}, "button7", IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, {"button6", "button7", "button2*"}, "button7", IDNO},
      {MB_OK | MB_ICONERROR, {"button1*"}, nullptr, IDCANCEL},
  };
  for (const auto& c : cases) {
    QStringList seen;
    BoxAnswerer answer(c.press, false, [&](QDialog& box) { seen = VisibleButtons(box); });
    EXPECT_EQ(ShowMessageBox(nullptr, "Text", "Parlavo", c.type), c.result) << c.type;
    EXPECT_EQ(seen, c.buttons) << c.type;
  }
}

TEST(ShowMessageBoxTest, TheTitleIsTheOwnersWhenNoneIsGiven) {
  QWidget owner;
  owner.setWindowTitle("Parlavo Owner");
  QString title;
  BoxAnswerer answer("button1", false, [&](QDialog& box) { title = box.windowTitle(); });
  // With an empty title, the box takes its owner's title.
  ShowMessageBox(&owner, "Text", QString(), MB_OK);
  EXPECT_EQ(title, "Parlavo Owner");
}

struct BoxLayout {
  QRect box, text, button;
};

// Geometries are read inside the inspector while the box is open, before the answerer presses OK.
BoxLayout LayoutOf(const QString& text, QWidget* owner = nullptr) {
  BoxLayout layout;
  BoxAnswerer answer("button1", false, [&](QDialog& box) {
    layout.box = box.frameGeometry();
    layout.text = box.findChild<QLabel*>("text1503")->geometry();
    layout.button = box.findChild<QPushButton*>("button1")->geometry();
  });
  ShowMessageBox(owner, text, "Parlavo", MB_OK);
  return layout;
}

// Long text keeps the width but adds more than three lines of height and pushes the button below
// the text. The label is at least as tall as the word-wrapped text at its width. A path longer
// than the label widens it to the whole path.
TEST(ShowMessageBoxTest, ALongTextMakesTheBoxTallerAndMovesTheButtonsDown) {
  const BoxLayout one = LayoutOf("ringing.wav not found!");
  const BoxLayout many = LayoutOf(QString("ANSWER: a long warning that has to wrap. ").repeated(12) + "\n\nEnd.");
  EXPECT_EQ(many.box.width(), one.box.width());
  EXPECT_GT(many.box.height(), one.box.height() + 3 * QFontMetrics(QApplication::font()).height());
  EXPECT_GT(many.button.top(), many.text.bottom());
  EXPECT_GE(many.text.height(), QFontMetrics(QApplication::font())
                                    .boundingRect(QRect(0, 0, many.text.width(), 10000), Qt::TextWordWrap,
                                                  QString("ANSWER: a long warning that has to wrap. ").repeated(12))
                                    .height());
  // A word longer than the text's width (a path) widens the box rather than being cut.
  const QString path = "/home/user/.local/share/parlavo/greetings/" + QString("folder/").repeated(6) + "ringing.wav";
  const BoxLayout wide = LayoutOf(path + " not found!");
  EXPECT_GE(wide.text.width(), QFontMetrics(QApplication::font()).horizontalAdvance(path));
}

// With the owner hidden, the box is centred on the available screen area; once the owner is shown,
// it is centred on the owner's frame. Both are allowed 2 pixels of rounding.
TEST(ShowMessageBoxTest, CentredOverAVisibleOwnerElseOnTheScreen) {
  const QRect screen = QApplication::primaryScreen()->availableGeometry();
  QWidget owner;
  owner.setGeometry(screen.x() + 20, screen.y() + 30, 500, 400);
  const BoxLayout hidden = LayoutOf("Text", &owner);
  EXPECT_LE((hidden.box.center() - screen.center()).manhattanLength(), 2);
  owner.show();
  const BoxLayout visible = LayoutOf("Text", &owner);
  EXPECT_LE((visible.box.center() - owner.frameGeometry().center()).manhattanLength(), 2);
}

}  // namespace
}  // namespace parlavo::ui
