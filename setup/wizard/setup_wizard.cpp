/*
 * Builds the wizard window and the common base of its pages, and runs the install or remove job.
 * SetupPage puts a body column either under a header and side picture it draws itself (style 0) or
 * under QWizard's own title and watermark (other styles). StartJob runs the engine on a
 * std::thread and relays the hooks and the final result to the page's thread as queued calls.
 * Until that thread is joined, JobRunning stays true, so done and reject ignore attempts to close.
 */
#include "setup/wizard/setup_wizard.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>
#include <cstring>

#include "setup/wizard/pages.h"
#include "setup/wizard/pictures.h"

namespace parlavo::setup {

QString ErrorText(const EngineError& error) {
  QString subject = QString::fromStdString(error.subject);
  switch (error.code) {
    //% "The path %1 leaves the folders setup may write to (line %2)."
    case kErrorPathOutside: return qtTrId("setup-error-path").arg(subject).arg(error.line);
    //% "The section %1 is missing (line %2)."
    case kErrorMissingSection: return qtTrId("setup-error-section").arg(subject).arg(error.line);
    //% "Unknown directory %1 (line %2)."
    case kErrorUnknownDirectory: return qtTrId("setup-error-directory").arg(subject).arg(error.line);
    //% "The service section %1 is missing or empty (line %2)."
    case kErrorServiceSection: return qtTrId("setup-error-service-section").arg(subject).arg(error.line);
    //% "The service %1 could not be set up (line %2)."
    case kErrorService: return qtTrId("setup-error-service").arg(subject).arg(error.line);
    //% "The key %1 could not be written (line %2)."
    case kErrorKey: return qtTrId("setup-error-key").arg(subject).arg(error.line);
    default: break;
  }
  // Any code other than the engine's own is read as a system error number through strerror. The
  // subject is appended after a colon when it is not empty.
  QString text = QString::fromLocal8Bit(std::strerror(error.code));
  return subject.isEmpty() ? text : text + ": " + subject;
}

SetupPage::SetupPage(SetupWizard& wizard, const char* titleId, const char* subtitleId, bool picture)
    : wizard_(wizard), body_(new QVBoxLayout) {
  // In classic style QWizard shows no title or watermark, so the page draws its own header and
  // left picture. subtitleId is read only when titleId is given.
  bool classic = wizard.style() == 0;
  if (!classic && titleId) {
    setTitle(qtTrId(titleId));
    setSubTitle(qtTrId(subtitleId));
  }
  auto* outer = new QHBoxLayout(this);
  if (!classic && picture) setPixmap(QWizard::WatermarkPixmap, WatermarkPicture(wizard.style()));
  if (classic && picture) {
    auto* side = new QLabel;
    side->setPixmap(SidePicture());
    side->setAlignment(Qt::AlignTop);
    outer->addWidget(side);
  }
  auto* column = new QVBoxLayout;
  if (classic && titleId) {
    auto* title = new QLabel(qtTrId(titleId));
    title->setFont(HeaderFont());
    column->addWidget(title);
    auto* subtitle = new QLabel(qtTrId(subtitleId));
    subtitle->setIndent(12);
    column->addWidget(subtitle);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);
  }
  // Stretch 1 lets the body take the room left below the header and beside the picture. AddText
  // and AddTitle fill it in the order they are called.
  column->addLayout(body_, 1);
  outer->addLayout(column, 1);
}

QLabel* SetupPage::AddText(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  body_->addWidget(label);
  return label;
}

QLabel* SetupPage::AddTitle(const QString& text) {
  QLabel* label = AddText(text);
  label->setFont(TitleFont());
  return label;
}

void SetupPage::PassWhenQuiet() {
  if (!wizard_.options().quiet) return;
  // The zero-delay timer fires after the page is shown. The check skips the step if another page
  // is already current, and the last page accepts instead of moving next.
  QTimer::singleShot(0, this, [this] {
    if (wizard_.currentPage() != this) return;
    if (isFinalPage() || wizard_.nextId() == -1) {
      wizard_.accept();
    } else {
      wizard_.next();
    }
  });
}

SetupWizard::SetupWizard(const RunOptions& options, const SetupDescription& description, InstallEngine& engine,
                         int style)
    : options_(options), description_(description), engine_(engine), style_(style) {
  //% "Parlavo for Windows Setup"
  setWindowTitle(qtTrId("setup-1300"));
  setWindowIcon(ProgramIcon());
  setWizardStyle(style == 0 ? QWizard::ClassicStyle : QWizard::ModernStyle);
  if (style != 0) setPixmap(QWizard::LogoPixmap, HeaderPicture(style));
  setOption(QWizard::NoBackButtonOnStartPage);
  //% "< &Back"
  setButtonText(QWizard::BackButton, qtTrId("setup-back"));
  //% "&Next >"
  setButtonText(QWizard::NextButton, qtTrId("setup-next"));
  setButtonText(QWizard::CommitButton, qtTrId("setup-next"));
  //% "&Finish"
  setButtonText(QWizard::FinishButton, qtTrId("setup-finish"));
  //% "Cancel"
  setButtonText(QWizard::CancelButton, qtTrId("setup-cancel"));
  AddPages(*this);
  resize(620, 440);
  setStartId(options.mode == Mode::kRemove ? kRemovePage : kWelcomePage);
}

SetupWizard::~SetupWizard() {
  if (worker_.joinable()) worker_.join();
}

void SetupWizard::StartJob(bool install, QWidget* page, std::function<void(int)> step,
                           std::function<void(int, int)> queue, std::function<void(bool)> done) {
  // A worker that has finished but was not yet joined is joined here, before a new thread is
  // stored in worker_.
  if (worker_.joinable()) worker_.join();
  engine_.SetWindowHandle(static_cast<std::uint64_t>(winId()));
  LockButtons(true);
  // Each hook is queued to the page's thread with the page as context, so step, queue and done
  // never run on the worker. The hooks call step(number), queue(0, file count) and queue(1, 0).
  auto post = [page](auto fn) { QMetaObject::invokeMethod(page, fn, Qt::QueuedConnection); };
  EngineHooks hooks{
      [=](int number) { post([=] { step(number); }); },
      [=](int files) { post([=] { queue(0, files); }); },
      [=] { post([=] { queue(1, 0); }); },
  };
  // The product list is copied for the worker, so the worker reads no member of options_.
  std::vector<std::string> products = options_.productList;
  worker_ = std::thread([this, install, hooks, products, post, done] {
    bool ok = install ? engine_.InstallWorker(products, hooks) : engine_.RemoveWorker(products, hooks);
    post([this, ok, done] {
      // This join runs on the GUI thread after the worker has posted the call, so it only waits
      // for that thread to return. Only after it does JobRunning turn false and the buttons
      // unlock.
      if (worker_.joinable()) worker_.join();
      LockButtons(false);
      done(ok);
    });
  });
}

QString SetupWizard::FailureText(const char* pageTextId) const {
  return QStringLiteral("%1\n\n%2").arg(qtTrId(pageTextId), ErrorText(engine_.error()));
}

void SetupWizard::LockButtons(bool locked) {
  for (auto which : {QWizard::BackButton, QWizard::NextButton, QWizard::CommitButton, QWizard::FinishButton,
                     QWizard::CancelButton}) {
    if (QAbstractButton* b = button(which)) b->setEnabled(!locked);
  }
}

void SetupWizard::done(int result) {
  if (JobRunning()) return;  // no cancelling while a job runs
  QWizard::done(result);
}

void SetupWizard::reject() {
  if (JobRunning()) return;
  QWizard::reject();
}

}  // namespace parlavo::setup
