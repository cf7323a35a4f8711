#pragma once
// Drives the modal dialogs a test opens: acts on the next one as soon as it
// shows, and finds its controls by their object names ("edit2401").

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <vector>

#include "ui/common/message_box.h"

namespace parlavo::ui {

// Runs `act` on the next modal dialog that shows; `act` must close it (or
// leave it to the code under test when it refuses to close).
class NextModal {
 public:
  explicit NextModal(std::function<void(QDialog&)> act) : act_(std::move(act)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      timer_.stop();
      shown_ = true;
      act_(*dialog);
    });
    timer_.start(5);
  }
  bool shown() const { return shown_; }

 private:
  std::function<void(QDialog&)> act_;
  QTimer timer_;
  bool shown_ = false;
};

// The child `name` of `parent`; a failure of the test when there is none.
template <class T>
T* Child(const QWidget& parent, const char* name) {
  T* child = parent.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << "no " << name;
  return child;
}

// A message box the services were asked to show.
struct ShownMessage {
  QString text;
  QString title;
  int type;
};

// A message box service that records each box in `shown` and answers OK.
inline auto RecordMessages(std::vector<ShownMessage>& shown) {
  return [&shown](QWidget*, const QString& text, const QString& title, int type) {
    shown.push_back({text, title, type});
    return IDOK;
  };
}

}  // namespace parlavo::ui
