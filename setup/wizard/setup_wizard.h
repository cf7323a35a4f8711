#pragma once
// The setup wizard: welcome, components, target folder and install pages,
// the install finish page, and the removal and removal finish pages. The
// install and remove jobs run on a worker thread; the pages hear from it
// only through queued calls on their own thread.

#include <QWizard>
#include <QWizardPage>
#include <atomic>
#include <thread>

#include "setup/core/install_engine.h"
#include "setup/core/run_options.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QVBoxLayout;

namespace parlavo::setup {

enum PageId { kWelcomePage, kComponentsPage, kTargetPage, kInstallPage, kInstallDonePage, kRemovePage, kRemoveDonePage };

class SetupWizard;

// A page with the classic style's own header (title and subtitle) or its
// picture on the left edge.
class SetupPage : public QWizardPage {
 public:
  SetupPage(SetupWizard& wizard, const char* titleId, const char* subtitleId, bool picture);

 protected:
  SetupWizard& setup() const { return wizard_; }
  QVBoxLayout* body() const { return body_; }
  QLabel* AddText(const QString& text);
  QLabel* AddTitle(const QString& text);
  // In quiet mode, the page moves on by itself once shown.
  void PassWhenQuiet();

 private:
  SetupWizard& wizard_;
  QVBoxLayout* body_;
};

class SetupWizard : public QWizard {
 public:
  SetupWizard(const RunOptions& options, const SetupDescription& description, InstallEngine& engine, int style);
  ~SetupWizard() override;

  const RunOptions& options() const { return options_; }
  RunOptions& options() { return options_; }
  const SetupDescription& description() const { return description_; }
  InstallEngine& engine() { return engine_; }
  int style() const { return style_; }

  // Starts the install or remove job; `done` runs on the wizard's thread.
  void StartJob(bool install, QWidget* page, std::function<void(int step)> step,
                std::function<void(int kind, int count)> queue, std::function<void(bool ok)> done);
  bool JobRunning() const { return worker_.joinable(); }
  // Text of a failed job: the page's line, a blank line and the reason.
  QString FailureText(const char* pageTextId) const;
  // Disables or enables every button while a job runs.
  void LockButtons(bool locked);

  void done(int result) override;
  void reject() override;

 private:
  RunOptions options_;
  const SetupDescription& description_;
  InstallEngine& engine_;
  int style_;
  std::thread worker_;
};

// Text of a job's failure in the wizard's language.
QString ErrorText(const EngineError& error);

}  // namespace parlavo::setup
