#pragma once
// Pieces shared by the product's settings pages: the stored values shown
// without writing, with the note of values that have weekday/time
// alternatives; the checks of typed values, a password field that never shows
// a stored password, a file field with a Browse button, and the report of
// values that were not saved.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>
#include <string_view>

#include "config/config_keys.h"
#include "ui/settings/product_settings_pages.h"

class QFormLayout;
class QLabel;
class QLineEdit;

namespace parlavo::ui {

// `widget` named after the configuration key it shows (tests find it so).
template <class Widget>
Widget* ForKey(std::string_view key, Widget* widget) {
  widget->setObjectName(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
  return widget;
}

// A row of `form` for the control of a key, and below it the control's
// timed note (NewTimedNote).
void AddKeyRow(QFormLayout* form, const QString& label, QWidget* control);
void AddKeyRow(QFormLayout* form, QWidget* control);

// The value `page` shows for `key`, read without writing (the value in force
// now, or the default of a missing key); the timed note of the key's control
// shows while the stored value has weekday/time alternatives.
std::string ShownText(const QWidget* page, const config::TextKey& key);
int ShownInt(const QWidget* page, const config::IntKey& key);

// smtp://host[:port] or smtps://host[:port], nothing else after the host.
bool IsMailServerUrl(const QString& text);
// One address of the form local@domain, without blanks or angle brackets.
bool IsMailAddress(const QString& text);
// Addresses separated by commas (blanks around them allowed), at least one,
// every entry valid.
bool IsMailAddressList(const QString& text);
// sip:host or sips:host, with an optional user@ before the host (an IPv4
// address, a name, or an IPv6 address in brackets), :port and ;parameters.
bool IsSipUri(const QString& text);
// An IPv4 or IPv6 address or a host name to listen on.
bool IsListenAddress(const QString& text);

// A password input that starts empty: empty means "keep the stored one". With
// `repeat` a second input must match. The status line says whether one is stored.
class PasswordField : public QWidget {
  Q_OBJECT

 public:
  PasswordField(bool repeat, QWidget* parent);

  // The typed password; empty when nothing was typed.
  QString Typed() const;
  // True unless a repeat input differs from the first.
  bool Matches() const;
  // Shows whether a password is stored, or `problem` when the stored one is unusable.
  void ShowStored(bool stored, const QString& problem = {});
  // Empties the inputs after the typed password was stored.
  void Clear();

 private:
  QLineEdit* password_;
  QLineEdit* repeat_ = nullptr;
  QLabel* status_;
};

// A file name input with a Browse button; the chosen file is kept relative to
// the data directory when it lies inside it.
class FileField : public QWidget {
  Q_OBJECT

 public:
  FileField(const QString& browseTitle, OpenFileName open, QWidget* parent);

  QString Text() const;
  void SetText(const QString& text);

 private:
  void Browse();

  QLineEdit* edit_;
  QString title_;
  OpenFileName open_;
};

// Tells the user which values were not saved (one line each), when any.
void ReportUnsaved(const ProductPageServices& services, QWidget* owner, const QStringList& problems);

// A label for the problems of a page, shown in the error colour while there are any.
QLabel* NewProblemsLabel(QWidget* parent);
void ShowProblems(QLabel* label, const QStringList& problems);

}  // namespace parlavo::ui
