#pragma once
// The controls of a settings page tied to their configuration keys. Fill
// shows each stored value (for a value with weekday/time alternatives the one
// in force now, with a note that saving replaces the alternatives) or the
// default of a missing key, and writes nothing; Apply writes every control.

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

#include "config/config_keys.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace parlavo::ui {

// The longest text a field writes.
inline constexpr int kSettingTextChars = 255;

// The hidden note below `control`, named "<control's name>_timed", that shows
// while the control's stored value has weekday/time alternatives.
QLabel* NewTimedNote(const QWidget* control, QWidget* parent);

class SettingsFields {
 public:
  // The controls are made as children of `page`.
  explicit SettingsFields(QWidget* page) : page_(page) {}

  // A number shown as its stored text and written as an integer: leading
  // blanks, an optional sign and the digits up to the first other character
  // (none give 0).
  QLineEdit* AddNumber(const config::TextKey& key, const char* objectName);
  // A text written as it stands.
  QLineEdit* AddText(const config::TextKey& key, const char* objectName);
  // Checked when the stored number is nonzero; written as 1 or 0.
  QCheckBox* AddFlag(const QString& label, const config::IntKey& key, const char* objectName);
  // The stored number is the index of the chosen item; a value outside the
  // items chooses none, and none is written as -1.
  QComboBox* AddChoice(const QStringList& items, const config::IntKey& key, const char* objectName);

  // The note below `control` that shows while its stored value has
  // weekday/time alternatives.
  QLabel* TimedNote(const QWidget* control) const;

  void Fill();
  void Apply() const;

 private:
  enum class Kind { Number, Text, Flag, Choice };
  struct Field {
    Kind kind;
    QWidget* control;
    std::string_view key;
    std::string defaultText;
    QLabel* note;
  };

  void Add(Kind kind, QWidget* control, std::string_view key, std::string defaultText, const char* objectName);

  QWidget* page_;
  std::vector<Field> fields_;
};

}  // namespace parlavo::ui
