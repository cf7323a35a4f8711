/*
 * Creates one of each product page sharing `services`, each a child of `parent`, so a non-null
 * parent owns and frees them.
 */
#include "ui/settings/product_settings_pages.h"

#include "ui/settings/settings_line_page.h"
#include "ui/settings/settings_mail_page.h"
#include "ui/settings/settings_web_page.h"

namespace parlavo::ui {

std::vector<SettingsPage*> ProductSettingsPages(QWidget* parent, const ProductPageServices& services) {
  return {new SettingsMailPage(services, parent), new SettingsWebPage(services, parent),
          new SettingsLinePage(services, parent)};
}

}  // namespace parlavo::ui
