// Notices of new messages on a desktop without a tray: through the desktop's
// notification service on the session bus, else in the status bar. The bus
// case runs under its own session bus (dbus-run-session, see tests/CMakeLists.txt).
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include "tests/ui/window_fixture.h"

namespace parlavo::ui {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");

// Stands in for the desktop's notification server and keeps what it is sent.
class FakeNotificationServer : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
    received.push_back(message);
    bus.send(message.createReply(QVariant::fromValue(uint(1))));
    return true;
  }
  std::vector<QDBusMessage> received;
};

class NoTrayNoticeTest : public WindowTest {
 protected:
  // A window on a desktop without a tray, with the program's own way of notifying.
  std::unique_ptr<MainWindow> WindowWithoutTray() {
    trayAvailable = false;
    WindowServices services = Services();
    services.notify = nullptr;
    return std::make_unique<MainWindow>(services);
  }
  static engine::CallRecord NewMessage() {
    engine::CallRecord record;
    record.caller = "Anna Schmidt";
    record.length = 23;
    return record;
  }
};

TEST_F(NoTrayNoticeTest, WithoutTrayAndBusTheNoticeGoesToTheStatusBar) {
  if (QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "a session bus is there";
  const auto window = WindowWithoutTray();
  window->Notify(frontend::kAddCall, {}, NewMessage());
  EXPECT_EQ(window->statusBar()->findChild<QLabel*>()->text(), "New message from Anna Schmidt, Length: 23 Sec.");
}

TEST_F(NoTrayNoticeTest, WithoutTrayTheNoticeGoesToTheNotificationService) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.registerService(kService)) GTEST_SKIP() << "no session bus of our own";
  FakeNotificationServer server;
  ASSERT_TRUE(bus.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), &server));
  const auto window = WindowWithoutTray();
  window->Notify(frontend::kAddCall, {}, NewMessage());
  QTRY_COMPARE_WITH_TIMEOUT(server.received.size(), size_t(1), 5000);
  const QDBusMessage& notify = server.received.front();
  EXPECT_EQ(notify.member(), "Notify");
  EXPECT_EQ(notify.interface(), kService);
  EXPECT_EQ(notify.signature(), "susssasa{sv}i");
  const QList<QVariant> args = notify.arguments();
  EXPECT_EQ(args[0].toString(), "Parlavo");
  EXPECT_EQ(args[2].toString(), "parlavo") << "the themed program icon";
  EXPECT_EQ(args[3].toString(), "Parlavo");
  EXPECT_EQ(args[4].toString(), "New message from Anna Schmidt\nLength: 23 Sec.");
  EXPECT_NE(window->statusBar()->findChild<QLabel*>()->text(), args[4].toString());
  bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
  bus.unregisterService(kService);
}

}  // namespace
}  // namespace parlavo::ui
