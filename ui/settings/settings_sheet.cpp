/*
 * Implements the tabbed settings dialog. FillIfFirstShown fills a page once, either when the
 * dialog is shown or when its tab becomes current while visible, and records it in filled_. accept
 * calls Apply only on the recorded pages, then closes. Cancel goes through the plain
 * QDialog::reject, so nothing is written.
 */
#include "ui/settings/settings_sheet.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/settings/settings_answering_page.h"
#include "ui/settings/settings_general_page.h"
#include "ui/settings/settings_other_page.h"
#include "ui/settings/settings_remote_page.h"

namespace parlavo::ui {

SettingsSheet::SettingsSheet(QWidget* owner) : QDialog(owner), tabs_(new QTabWidget(this)) {
  setObjectName("settingsSheet");
  //% "%s Properties"
  setWindowTitle(qtTrId("x_settings_title").replace(QStringLiteral("%s"), qtTrId("s510")));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &SettingsSheet::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &SettingsSheet::reject);
  // Tab changes before the dialog is visible, such as addTab making the first tab current or
  // setCurrentIndex in ShowSettings, are ignored here; showEvent later fills whichever tab is
  // current.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (isVisible()) FillIfFirstShown(index);
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addWidget(buttons);
}

void SettingsSheet::AddPage(SettingsPage* page) { tabs_->addTab(page, page->Title()); }

void SettingsSheet::accept() {
  for (int index = 0; index < tabs_->count(); ++index) {
    // Every tab comes from AddPage, so each widget is a SettingsPage.
    auto* page = static_cast<SettingsPage*>(tabs_->widget(index));
    if (std::find(filled_.begin(), filled_.end(), page) != filled_.end()) page->Apply();
  }
  QDialog::accept();
}

void SettingsSheet::showEvent(QShowEvent* event) {
  FillIfFirstShown(tabs_->currentIndex());
  QDialog::showEvent(event);
}

void SettingsSheet::FillIfFirstShown(int index) {
  auto* page = static_cast<SettingsPage*>(tabs_->widget(index));
  // widget returns null for index -1, which happens when there are no tabs.
  if (!page || std::find(filled_.begin(), filled_.end(), page) != filled_.end()) return;
  filled_.push_back(page);
  page->Fill();
}

void AddSettingsPages(SettingsSheet& sheet, const SettingsServices& services) {
  sheet.AddPage(new SettingsGeneralPage);
  sheet.AddPage(new SettingsAnsweringPage(services));
  sheet.AddPage(new SettingsRemotePage(services));
  sheet.AddPage(new SettingsOtherPage);
  // addMorePages is optional; an empty function adds nothing.
  if (services.addMorePages) services.addMorePages(sheet);
}

bool ShowSettings(QWidget* owner, const SettingsServices& services) {
  // The sheet lives on the stack, and the pages owned by its tabs are destroyed with it when this
  // returns.
  SettingsSheet sheet(owner);
  AddSettingsPages(sheet, services);
  sheet.Tabs()->setCurrentIndex(0);
  return sheet.exec() == QDialog::Accepted;
}

}  // namespace parlavo::ui
