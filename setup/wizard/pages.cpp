#include "setup/wizard/pages.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "setup/wizard/pictures.h"
#include "setup/wizard/setup_wizard.h"

namespace parlavo::setup {

namespace {

QString StepText(int step, bool removing) {
  switch (step) {
    //% "Stoping services ..."
    case kStepStopServices: return qtTrId("setup-1317");
    //% "Copying files ..."
    //% "Deleting files ..."
    case kStepFiles: return removing ? qtTrId("setup-1319") : qtTrId("setup-1318");
    //% "Updating registry ..."
    case kStepRegistry: return qtTrId("setup-1320");
    //% "Updating shortcuts ..."
    case kStepShortcuts: return qtTrId("setup-1321");
    //% "Starting services ..."
    case kStepStartServices: return qtTrId("setup-1322");
    default: return {};
  }
}

class WelcomePage : public SetupPage {
 public:
  explicit WelcomePage(SetupWizard& wizard) : SetupPage(wizard, nullptr, nullptr, true) {
    AddTitle(qtTrId("setup-1300"));
    //% "This wizard installs Parlavo for Windows onto your computer, a full-featured and highly configurable answering machine for ISDN.\n\nParlavo provides many handy functions which you can customise to your requirements.  You can configure personalised greetings for individual callers, call your mobile phone when new messages are left by specific callers and much more.\n\nPlease press Next to begin the installation."
    AddText(qtTrId("setup-1301"));
    body()->addStretch();
  }
  void initializePage() override { PassWhenQuiet(); }
};

class ComponentsPage : public SetupPage {
 public:
  explicit ComponentsPage(SetupWizard& wizard)
      //% "Select Components"
      //% "Choose the software components you want to install."
      : SetupPage(wizard, "setup-1303", "setup-1304", false) {
    //% "Place a checkmark beside each software component you want to install, or remove the checkmark to exclude it from installation."
    AddText(qtTrId("setup-components-text"));
    list_ = new QListWidget;
    list_->setIconSize(QSize(16, 16));
    body()->addWidget(list_, 1);
    //% "Description"
    auto* frame = new QGroupBox(qtTrId("setup-description"));
    auto* frameLayout = new QVBoxLayout(frame);
    description_ = new QLabel;
    description_->setWordWrap(true);
    frameLayout->addWidget(description_);
    body()->addWidget(frame);
    Fill();
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
      description_->setText(row >= 0 ? QString::fromStdString(components_[static_cast<std::size_t>(row)].description) : "");
    });
    connect(list_, &QListWidget::itemChanged, this, &ComponentsPage::Toggled);
    if (list_->count() > 0) list_->setCurrentRow(0);
  }

  // The page is shown only when it was filled with at least one entry.
  bool Shown() const { return list_->count() > 0; }

  bool isComplete() const override {
    for (int i = 0; i < list_->count(); ++i) {
      if (list_->item(i)->checkState() == Qt::Checked) return true;
    }
    return false;
  }

  void initializePage() override { PassWhenQuiet(); }

  bool validatePage() override {
    setup().options().productList.clear();
    for (int i = 0; i < list_->count(); ++i) {
      if (list_->item(i)->checkState() == Qt::Checked) {
        setup().options().productList.push_back(components_[static_cast<std::size_t>(i)].key);
      }
    }
    return true;
  }

 private:
  void Fill() {
    if (!setup().options().productList.empty()) return;
    components_ = setup().description().Components();
    for (const Product& product : components_) {
      bool newer = setup().engine().CompareWithInstalled(product) < 0;
      auto* item = new QListWidgetItem(ComponentIcon(product.image, newer), QString::fromStdString(product.name));
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      item->setCheckState((product.flags & kFlagChecked) && !newer ? Qt::Checked : Qt::Unchecked);
      item->setData(Qt::UserRole, newer);
      if (newer) item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
      list_->addItem(item);
    }
  }

  void Toggled(QListWidgetItem* item) {
    if (item->checkState() == Qt::Checked && item->data(Qt::UserRole).toBool()) {
      QMessageBox box(QMessageBox::Warning, qtTrId("setup-1313"),
                      //% "A more recent version of %1 is currently installed on your system.\n\nDo you really want to replace the existing version?"
                      qtTrId("setup-1314").arg(item->text()), QMessageBox::Yes | QMessageBox::No, this);
      //% "Warning"
      box.setWindowTitle(qtTrId("setup-1313"));
      box.setDefaultButton(QMessageBox::No);
      if (box.exec() != QMessageBox::Yes) {
        QSignalBlocker block(list_);
        item->setCheckState(Qt::Unchecked);
      }
    }
    emit completeChanged();
  }

  QListWidget* list_;
  QLabel* description_;
  std::vector<Product> components_;
};

class TargetPage : public SetupPage {
 public:
  explicit TargetPage(SetupWizard& wizard)
      //% "Target Directory"
      //% "Choose the folder in which to install the software."
      : SetupPage(wizard, "setup-1305", "setup-1306", false) {
    //% "Please enter the target directory where the software should be installed. Or, search for the apropriate folder by clicking Browse."
    AddText(qtTrId("setup-target-text"));
    body()->addSpacing(12);
    //% "&Target directory:"
    auto* label = AddText(qtTrId("setup-target-label"));
    auto* row = new QHBoxLayout;
    edit_ = new QLineEdit;
    label->setBuddy(edit_);
    //% "B&rowse..."
    auto* browse = new QPushButton(qtTrId("setup-browse"));
    row->addWidget(edit_, 1);
    row->addWidget(browse);
    body()->addLayout(row);
    body()->addStretch();
    auto existing = setup().engine().FindUserTargetDir({});
    edit_->setText(QString::fromStdString(existing.value_or(setup().engine().DefaultTargetDir())));
    connect(edit_, &QLineEdit::textChanged, this, [this] { Take(); });
    connect(browse, &QPushButton::clicked, this, &TargetPage::Browse);
  }

  bool isComplete() const override { return AcceptableTargetDir(edit_->text().toStdString()); }
  void initializePage() override {
    Take();
    if (isComplete()) PassWhenQuiet();
  }

 private:
  void Take() {
    std::string text = edit_->text().toStdString();
    if (AcceptableTargetDir(text)) setup().engine().SetTargetDir(std::filesystem::path(text).lexically_normal());
    emit completeChanged();
  }

  void Browse() {
    //% "Please select a target folder for installation:"
    QString folder = QFileDialog::getExistingDirectory(this, qtTrId("setup-1316"), edit_->text());
    if (folder.isEmpty()) return;
    QString sub = QString::fromStdString(std::filesystem::path(setup().engine().DefaultTargetDir()).filename().string());
    if (!sub.isEmpty() && QFileInfo(folder).fileName() != sub) folder += "/" + sub;
    edit_->setText(folder);
  }

  QLineEdit* edit_;
};

// Status line and progress bar of a running job.
class JobStatus {
 public:
  JobStatus(QVBoxLayout* layout, bool bar) {
    status_ = new QLabel;
    layout->addWidget(status_);
    if (bar) {
      bar_ = new QProgressBar;
      bar_->setVisible(false);
      layout->addWidget(bar_);
    }
  }
  void Step(int step, bool removing) {
    status_->setText(StepText(step, removing));
    if (bar_) bar_->setVisible(!status_->text().isEmpty());
  }
  void Queue(int kind, int count) {
    if (!bar_) return;
    if (kind == 0) {
      bar_->setRange(0, count);
      bar_->setValue(0);
    } else {
      bar_->setValue(bar_->value() + 1);
    }
  }
  void Clear() {
    status_->clear();
    if (bar_) bar_->setValue(0);
  }

 private:
  QLabel* status_;
  QProgressBar* bar_ = nullptr;
};

// The install and removal pages: Next starts the job and the page stays
// until it has ended.
class JobPage : public SetupPage {
 public:
  JobPage(SetupWizard& wizard, bool install, const char* titleId, const char* subtitleId, bool picture)
      : SetupPage(wizard, titleId, subtitleId, picture), install_(install) {
    setCommitPage(true);  // no way back once the job has run
  }

  void initializePage() override {
    finished_ = false;
    if (setup().options().quiet) QTimer::singleShot(0, this, [this] { setup().next(); });
  }

  bool validatePage() override {
    if (finished_) return true;
    if (!setup().JobRunning()) {
      setup().StartJob(
          install_, this, [this](int step) { status_->Step(step, !install_); },
          [this](int kind, int count) { status_->Queue(kind, count); }, [this](bool ok) { Done(ok); });
    }
    return false;
  }

 protected:
  std::unique_ptr<JobStatus> status_;

 private:
  void Done(bool ok) {
    status_->Clear();
    if (ok) {
      finished_ = true;
      setup().next();
      return;
    }
    //% "The installation did not complete successfully."
    //% "The deinstallation did not complete successfully."
    QMessageBox::critical(this, QString(), setup().FailureText(install_ ? "setup-1311" : "setup-1312"));
  }

  bool install_;
  bool finished_ = false;
};

class InstallPage : public JobPage {
 public:
  explicit InstallPage(SetupWizard& wizard)
      //% "Ready to Install"
      //% "Setup is ready to install the selected software."
      : JobPage(wizard, true, "setup-1307", "setup-1308", false) {
    //% "Setup is now ready to install the selected software."
    AddText(qtTrId("setup-ready"));
    //% "Click on the Next button to start the installation."
    AddText(qtTrId("setup-click-next-install"));
    hint_ = new QWidget;
    auto* row = new QHBoxLayout(hint_);
    auto* icon = new QLabel;
    icon->setPixmap(HintIcon());
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* text = new QLabel(
        //% "Please keep your Microsoft Windows CD-ROM handy. Files from this CD may be required during the installation."
        qtTrId("setup-cd-hint"));
    text->setWordWrap(true);
    row->addWidget(text, 1);
    body()->addWidget(hint_);
    body()->addStretch();
    status_ = std::make_unique<JobStatus>(body(), true);
  }

  void initializePage() override {
    bool systemFiles = false;
    for (const std::string& key : setup().options().productList) {
      const Product* product = setup().description().FindProduct(key);
      systemFiles = systemFiles || (product && (product->flags & kFlagSystemFiles));
    }
    hint_->setVisible(systemFiles);
    JobPage::initializePage();
  }

 private:
  QWidget* hint_;
};

class RemovePage : public JobPage {
 public:
  explicit RemovePage(SetupWizard& wizard) : JobPage(wizard, false, nullptr, nullptr, true) {
    AddTitle(qtTrId("setup-1300"));
    //% "You are about to remove the following software component from your computer:"
    AddText(qtTrId("setup-remove-intro"));
    auto* row = new QHBoxLayout;
    icon_ = new QLabel;
    name_ = new QLabel;
    name_->setFont(HeaderFont());
    row->addSpacing(12);
    row->addWidget(icon_);
    row->addWidget(name_, 1);
    body()->addLayout(row);
    //% "Click Next to uninstall."
    AddText(qtTrId("setup-click-next-remove"));
    body()->addStretch();
    status_ = std::make_unique<JobStatus>(body(), false);
  }

  void initializePage() override {
    const auto& products = setup().options().productList;
    std::string key = products.empty() ? "" : products.front();
    const Product* product = setup().description().FindProduct(key);
    auto uninstall = setup().description().Uninstall();
    bool whole = !product || key.empty() || (uninstall && EqualsNoCase(uninstall->key, key));
    name_->setText(QString::fromStdString(whole ? (uninstall ? uninstall->displayName : key) : product->name));
    icon_->setVisible(!whole && product->image != 0);
    if (!whole) icon_->setPixmap(ComponentIcon(product->image, false).pixmap(16, 16));
    JobPage::initializePage();
  }

 private:
  QLabel* icon_;
  QLabel* name_;
};

class DonePage : public SetupPage {
 public:
  DonePage(SetupWizard& wizard, const char* titleId, const char* successId, const char* restartId)
      : SetupPage(wizard, nullptr, nullptr, true) {
    AddTitle(qtTrId(titleId));
    AddText(qtTrId(successId));
    //% "Click Finish to exit Setup."
    AddText(qtTrId("setup-click-finish"));
    restart_ = new QWidget;
    auto* row = new QHBoxLayout(restart_);
    auto* icon = new QLabel;
    icon->setPixmap(HintIcon());
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* text = new QLabel(qtTrId(restartId));
    text->setWordWrap(true);
    row->addWidget(text, 1);
    body()->addWidget(restart_);
    body()->addStretch();
    setFinalPage(true);
  }
  void initializePage() override {
    restart_->setVisible(setup().engine().restart);
    setup().button(QWizard::CancelButton)->setEnabled(false);
    PassWhenQuiet();
  }
  int nextId() const override { return -1; }

 private:
  QWidget* restart_;
};


}  // namespace

void AddPages(SetupWizard& wizard) {
  auto* welcome = new WelcomePage(wizard);
  auto* components = new ComponentsPage(wizard);
  wizard.setPage(kWelcomePage, welcome);
  wizard.setPage(kComponentsPage, components);
  wizard.setPage(kTargetPage, new TargetPage(wizard));
  wizard.setPage(kInstallPage, new InstallPage(wizard));
  //% "Setup complete"
  //% "The installation was successful."
  //% "A number of the updated files are currently in use. The system must therefore be restarted before the newly installed software can be used."
  wizard.setPage(kInstallDonePage, new DonePage(wizard, "setup-complete", "setup-success", "setup-restart-install"));
  wizard.setPage(kRemovePage, new RemovePage(wizard));
  //% "Uninstall complete"
  //% "The software was successfully removed."
  //% "You have to reboot your system to remove some files that are currently in use."
  wizard.setPage(kRemoveDonePage, new DonePage(wizard, "setup-uninstall-complete", "setup-removed", "setup-restart-remove"));
  if (!components->Shown()) wizard.removePage(kComponentsPage);
}

}  // namespace parlavo::setup
