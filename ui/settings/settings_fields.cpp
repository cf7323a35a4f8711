/*
 * Binds page controls to configuration keys. Each Add call makes a named child control of the page
 * and records its kind, key, default text and a hidden timed note. Pages fetch that note through
 * TimedNote to place it in their layouts. Fill shows every stored value by kind and reveals the
 * notes of timed values; Apply writes every field back.
 */
#include "ui/settings/settings_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "config/config_store.h"

namespace parlavo::ui {
namespace {

// Caps the written text at kSettingTextChars characters by itself, without relying on the edit's
// maximum length.
std::string Written(const QLineEdit* edit) { return edit->text().left(kSettingTextChars).toStdString(); }

QLineEdit* MakeEdit(QWidget* page) {
  auto* edit = new QLineEdit(page);
  edit->setMaxLength(kSettingTextChars);
  return edit;
}

}  // namespace

QLabel* NewTimedNote(const QWidget* control, QWidget* parent) {
  //% "Value in force now; saving replaces its weekday/time alternatives."
  auto* note = new QLabel(qtTrId("x_settings_timed"), parent);
  // A control named "2007" gets a note named "2007_timed", so the control must be named before
  // this call.
  note->setObjectName(control->objectName() + QStringLiteral("_timed"));
  note->setWordWrap(true);
  note->setVisible(false);
  QFont italic = note->font();
  italic.setItalic(true);
  note->setFont(italic);
  return note;
}

void SettingsFields::Add(Kind kind, QWidget* control, std::string_view key, std::string defaultText,
                         const char* objectName) {
  control->setObjectName(QString::fromLatin1(objectName));
  // The object name is set first because NewTimedNote copies it into the note's name; the key is
  // kept as a view, so its text has to outlive this object.
  fields_.push_back({kind, control, key, std::move(defaultText), NewTimedNote(control, page_)});
}

QLineEdit* SettingsFields::AddNumber(const config::TextKey& key, const char* objectName) {
  auto* edit = MakeEdit(page_);
  Add(Kind::Number, edit, key.name, std::string(key.defaultValue), objectName);
  return edit;
}

QLineEdit* SettingsFields::AddText(const config::TextKey& key, const char* objectName) {
  auto* edit = MakeEdit(page_);
  Add(Kind::Text, edit, key.name, std::string(key.defaultValue), objectName);
  return edit;
}

QCheckBox* SettingsFields::AddFlag(const QString& label, const config::IntKey& key, const char* objectName) {
  auto* box = new QCheckBox(label, page_);
  Add(Kind::Flag, box, key.name, std::to_string(key.defaultValue), objectName);
  return box;
}

QComboBox* SettingsFields::AddChoice(const QStringList& items, const config::IntKey& key, const char* objectName) {
  auto* list = new QComboBox(page_);
  list->addItems(items);
  Add(Kind::Choice, list, key.name, std::to_string(key.defaultValue), objectName);
  return list;
}

QLabel* SettingsFields::TimedNote(const QWidget* control) const {
  // Searches linearly by pointer and returns nullptr for a control that was not added through this
  // object.
  for (const Field& field : fields_)
    if (field.control == control) return field.note;
  return nullptr;
}

void SettingsFields::Fill() {
  for (const Field& field : fields_) {
    // A missing key comes back as defaultText, so the control shows the key's default.
    const config::ShownSetting setting = config::CfgReadShown(config::kConfigFile, field.key, field.defaultText);
    const std::string& shown = setting.text;
    switch (field.kind) {
      case Kind::Number:
      case Kind::Text:
        static_cast<QLineEdit*>(field.control)->setText(QString::fromStdString(shown));
        break;
      case Kind::Flag:
        // Any nonzero number checks the box: "3" checks it, while "0" or text without leading
        // digits such as "on" clears it.
        static_cast<QCheckBox*>(field.control)->setChecked(config::ParseSettingInt(shown) != 0);
        break;
      case Kind::Choice: {
        auto* list = static_cast<QComboBox*>(field.control);
        const int index = config::ParseSettingInt(shown);
        // With five items, a stored 7 or -2 selects none (-1), which Apply then writes back as -1.
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
        break;
      }
    }
    field.note->setVisible(setting.timed);
  }
}

void SettingsFields::Apply() const {
  const std::string file = config::kConfigFile;
  for (const Field& field : fields_) {
    switch (field.kind) {
      case Kind::Number:
        config::CfgWriteInt(file, field.key, config::ParseSettingInt(Written(static_cast<QLineEdit*>(field.control))));
        break;
      case Kind::Text:
        config::CfgWriteString(file, field.key, Written(static_cast<QLineEdit*>(field.control)));
        break;
      case Kind::Flag:
        config::CfgWriteInt(file, field.key, static_cast<QCheckBox*>(field.control)->isChecked() ? 1 : 0);
        break;
      case Kind::Choice:
        config::CfgWriteInt(file, field.key, static_cast<QComboBox*>(field.control)->currentIndex());
        break;
    }
  }
}

}  // namespace parlavo::ui
