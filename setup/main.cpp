// setup: installs and removes the product as setup.inf in its own folder
// describes. See ParseCommandLine for its options.

#include <QApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>
#include <QStandardPaths>
#include <cstdio>

#include "setup/core/install_engine.h"
#include "setup/core/run_options.h"
#include "setup/wizard/setup_wizard.h"
#include "setup/wizard/translation.h"

using namespace parlavo::setup;

namespace {

const char* kUsage =
    "Usage: setup [/install[:KEY]] [/remove[:KEY]] [/quiet] [/style:N] [/lang:LANG]\n"
    "Installs or removes the components of setup.inf in setup's own folder.\n"
    "  /install[:KEY]  install (only component KEY, without the component page)\n"
    "  /remove[:KEY]   remove component KEY (or the whole product's entry)\n"
    "  /quiet          pass every page that needs no decision\n"
    "  /style:N        0 classic wizard, 1 or 2 wizard with pictures\n"
    "  /lang:LANG      eng ger fre ita spa dut dan fin nor nyn hun\n"
    "The forms --install=KEY, --quiet ... are read the same way.\n";

// One setup per program path: the lock's and the socket's name come from it.
QString InstanceName() {
  QString name = QCoreApplication::applicationFilePath().replace('/', '_').toLower();
  return "parlavo-setup" + name;
}

}  // namespace

int main(int argc, char** argv) {
  // --help is read before the application connects to a display, so the
  // options print without one; the rest after Qt has taken its own options.
  auto tokens = [&] { return std::vector<std::string>(argv + 1, argv + argc); };
  if (ParseCommandLine(tokens()).help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  QApplication app(argc, argv);
  RunOptions options = ParseCommandLine(tokens());

  QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  QLockFile lock(QDir(runtime.isEmpty() ? QDir::tempPath() : runtime).filePath(InstanceName() + ".lock"));
  if (!lock.tryLock(0)) {
    QLocalSocket socket;
    socket.connectToServer(InstanceName());
    socket.waitForConnected(1000);
    return 0;
  }

  LoadTranslation(app, options.language.value_or(DetectUserLanguage()));
  std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
  SetupPaths paths = SetupPaths::FromEnvironment(programDir);
  KeyStore store(paths.KeyStoreRoot(), paths.SetupDataDir());
  FileSystem files;
  RunPendingOperations(store, files);

  SetupDescription description;
  std::string infPath = (programDir / "setup.inf").string();
  if (auto error = description.Load(infPath)) {
    //% "There is an error in file %1, line %2. Installation can not continue."
    QString text = qtTrId("setup-1315").arg(QString::fromStdString(infPath)).arg(error->line);
    std::fprintf(stderr, "setup: %s (%s)\n", text.toLocal8Bit().constData(), error->reason.c_str());
    QMessageBox::critical(nullptr, QString(), text);
    return 0;
  }

  ProgramLauncher launcher;
  SystemdUserServices services(paths.UserUnitDir(), launcher);
  InstallEngine engine(description, paths, EngineServices{store, services, launcher, files});
  //% "Uninstall %1"
  engine.SetUninstallLabel(qtTrId("setup-uninstall").toStdString());
  SetupWizard wizard(options, description, engine, options.style.value_or(1));

  QLocalServer::removeServer(InstanceName());
  QLocalServer server;
  QObject::connect(&server, &QLocalServer::newConnection, &wizard, [&] {
    delete server.nextPendingConnection();
    wizard.showNormal();
    wizard.raise();
    wizard.activateWindow();
  });
  server.listen(InstanceName());

  // While a job runs, the session may not end; the restart question follows.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &wizard, [&](QSessionManager& manager) {
    if (!engine.busy) return;
    manager.cancel();
    engine.restart = true;
  });
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    wizard.move(area.center() - wizard.rect().center());
  }
  wizard.exec();
  if (engine.restart) {
    //% "Some files are in use and were scheduled; they are replaced or removed the next time setup starts. Restart the computer now?"
    if (QMessageBox::question(nullptr, QString(), qtTrId("setup-restart-question")) == QMessageBox::Yes) {
      if (auto pid = launcher.Start("systemctl", {"reboot"}, {})) launcher.Wait(*pid);
    }
  }
  return 0;
}
