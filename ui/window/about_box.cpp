/*
 * Shows the about dialog modally. The icon spans three rows on the left, with the bold product
 * name, the version line and the authors group beside it, and an OK button along the bottom. The
 * dialog lives on the stack, and its labels become its children through the layout.
 */
#include "ui/window/about_box.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/window/placement.h"

namespace parlavo::ui {

namespace {
constexpr int kIconPixels = 48;
}

const char* ProgramVersion() { return PARLAVO_VERSION; }

void ShowAboutBox(QWidget* owner) {
  QDialog box(owner);
  box.setObjectName("aboutBox");
  box.setWindowTitle(qtTrId("d1000"));
  auto* icon = new QLabel;
  icon->setPixmap(QIcon(":/res/icons/parlavo.svg").pixmap(kIconPixels, kIconPixels));
  icon->setAlignment(Qt::AlignTop);
  //% "Parlavo for Linux"
  auto* product = new QLabel(qtTrId("x_about_product"));
  QFont bold = product->font();
  bold.setBold(true);
  product->setFont(bold);
  // The translated line carries a %s placeholder, which is filled by plain text replacement with
  // the build's version string.
  auto* version = new QLabel(qtTrId("s505").replace(QStringLiteral("%s"), QString::fromLatin1(ProgramVersion())));
  version->setObjectName("version");

  //% "The authors"
  auto* authors = new QGroupBox(qtTrId("x_about_authors"));
  auto* authorLines = new QVBoxLayout(authors);
  //% "Written by the Parlavo developers."
  authorLines->addWidget(new QLabel(qtTrId("x_about_author1")));
  //% "Texts translated by the Parlavo translators."
  authorLines->addWidget(new QLabel(qtTrId("x_about_author2")));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);

  auto* layout = new QGridLayout(&box);
  layout->addWidget(icon, 0, 0, 3, 1);
  layout->addWidget(product, 0, 1);
  layout->addWidget(version, 1, 1);
  layout->addWidget(authors, 2, 1);
  layout->addWidget(buttons, 3, 0, 1, 2);
  // The dialog is sized before it is centred, so CentreWindow works from its final size.
  box.adjustSize();
  CentreWindow(&box);
  // Blocks until OK or close; the stack dialog and its children go when the function returns.
  box.exec();
}

}  // namespace parlavo::ui
