#pragma once
// The settings pages of the program's own keys, beyond the four pages of the
// settings sheet: mail of new messages, the web page, and the line (driver,
// modem ports, DTMF detector, the guard against guessed remote codes).

#include <QString>
#include <functional>
#include <vector>

#include "ui/common/language.h"
#include "ui/settings/settings_page.h"
#include "ui/settings/sound_file_browse.h"

class QWidget;

namespace parlavo::ui {

struct ProductPageServices {
  // ShowMessageBox: text, caption, type flags -> button id.
  std::function<int(QWidget* owner, const QString& text, const QString& title, int type)> messageBox;
  // The open dialog for certificate files: the chosen file, or empty when cancelled.
  OpenFileName openFileName;
  // The language of the test mail.
  int lcid = kLangEnglish;
};

// The pages in the order they follow the sheet's own: Mail, Web Page, Line.
std::vector<SettingsPage*> ProductSettingsPages(QWidget* parent, const ProductPageServices& services);

}  // namespace parlavo::ui
