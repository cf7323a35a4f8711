// Takes a picture of every wizard page in both styles, in English and
// German: wizard_screenshots OUTDIR (run under Xvfb for the real look).

#include <QDir>
#include <QTest>
#include <QTranslator>
#include <cstdio>

#include "setup/wizard/translation.h"
#include "tests/setup/wizard_fixture.h"

using namespace parlavo::setup;

namespace {

// The 150 ms wait lets pending paints finish before the grab. A failed save is reported, but the
// path is still printed.
void Save(SetupWizard& wizard, const QString& dir, const QString& name) {
  QTest::qWait(150);
  QString file = QDir(dir).filePath(name + ".png");
  if (!wizard.grab().save(file)) std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
  std::printf("%s\n", qPrintable(file));
}

void WaitFor(SetupWizard& wizard, int page) {
  // Waits up to ten seconds and only reports a page that was not reached, so the remaining
  // pictures are still taken.
  if (!QTest::qWaitFor([&] { return wizard.currentId() == page; }, 10000)) std::fprintf(stderr, "page %d not reached\n", page);
}

void InstallPages(const QString& dir, const QString& prefix, int style) {
  // A fresh fixture for each run means every set of pictures starts from an empty store and home.
  test::WizardFixture fixture;
  fixture.Installed("PARLAVOD", "3.51");  // shows the entry of a more recent installed version
  SetupWizard& wizard = fixture.Wizard({}, style);
  wizard.show();
  Save(wizard, dir, prefix + "0-welcome");
  wizard.next();
  Save(wizard, dir, prefix + "1-components");
  wizard.next();
  Save(wizard, dir, prefix + "2-target");
  wizard.next();
  Save(wizard, dir, prefix + "3-install");
  // Leaving the install page starts the job, and the finished page appears only once the job ends,
  // hence the wait.
  wizard.next();
  WaitFor(wizard, kInstallDonePage);
  Save(wizard, dir, prefix + "4-install-finished");
}

void RemovePages(const QString& dir, const QString& prefix, int style) {
  test::WizardFixture fixture;
  // Installs the program directly through the engine so that the removal wizard has something to
  // remove.
  fixture.engine().SetTargetDir(fixture.home() / "parlavo");
  fixture.engine().InstallWorker({"PARLAVO"}, {});
  SetupWizard& wizard = fixture.Wizard({"/remove:PARLAVO"}, style);
  wizard.show();
  Save(wizard, dir, prefix + "5-removal");
  wizard.next();
  WaitFor(wizard, kRemoveDonePage);
  Save(wizard, dir, prefix + "6-removal-finished");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: wizard_screenshots OUTDIR\n");
    return 2;
  }
  QString dir = argv[1];
  QDir().mkpath(dir);
  // Each translator is installed for both styles and removed before the next language. It lives in
  // the loop body, so it outlives its installation.
  for (auto [language, code] : {std::pair{1033, "en"}, std::pair{1031, "de"}}) {
    QTranslator translator;
    if (!translator.load(TranslationResource(language))) return 1;
    app.installTranslator(&translator);
    for (int style : {0, 1}) {
      // The files come out as, for example, setup-classic-en-0-welcome.png.
      QString prefix = QStringLiteral("setup-%1-%2-").arg(style == 0 ? "classic" : "modern", code);
      InstallPages(dir, prefix, style);
      RemovePages(dir, prefix, style);
    }
    app.removeTranslator(&translator);
  }
  return 0;
}
