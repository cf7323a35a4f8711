#pragma once
// A page of the settings sheet. The sheet fills a page from the configuration
// the first time it is shown and, when the user confirms the sheet, lets only
// the pages that were shown write their values back: a page never opened
// writes nothing.

#include <QString>
#include <QWidget>

namespace parlavo::ui {

class SettingsPage : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // The tab label.
  virtual QString Title() const = 0;
  // Fills the controls from the configuration.
  virtual void Fill() = 0;
  // Writes the controls' values to the configuration.
  virtual void Apply() = 0;
};

}  // namespace parlavo::ui
