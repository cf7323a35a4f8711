// Notices of new messages: through the desktop's notification service on the
// session bus whether or not there is a tray; without a service, as the
// tray's balloon, or without a tray in the status bar. The bus cases run
// under their own session bus (dbus-run-session, see tests/CMakeLists.txt).
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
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

class DesktopNoticeTest : public WindowTest {
 protected:
  // A window with the program's own way of notifying, its tray icon shown
  // where the desktop has a tray.
  std::unique_ptr<MainWindow> WindowWith(bool tray) {
    trayAvailable = tray;
    WindowServices services = Services();
    services.notify = nullptr;
    auto window = std::make_unique<MainWindow>(services);
    window->SetShowStatusInTaskbar(tray);
    return window;
  }
  static engine::CallRecord NewMessage() {
    engine::CallRecord record;
    record.caller = "Anna Schmidt";
    record.length = 23;
    return record;
  }
};

// The Notify call as the service received it; nothing in the status bar.
void ExpectNotice(const QDBusMessage& notify, MainWindow& window) {
  EXPECT_EQ(notify.member(), "Notify");
  EXPECT_EQ(notify.interface(), kService);
  EXPECT_EQ(notify.signature(), "susssasa{sv}i");
  const QList<QVariant> args = notify.arguments();
  EXPECT_EQ(args[0].toString(), "Parlavo");
  EXPECT_EQ(args[2].toString(), "parlavo") << "the themed program icon";
  EXPECT_EQ(args[3].toString(), "Parlavo");
  EXPECT_EQ(args[4].toString(), "New message from Anna Schmidt\nLength: 23 Sec.");
  // The program's desktop entry, by which the desktop applies its settings
  // for the program's notices.
  const auto hints = qdbus_cast<QVariantMap>(args[6]);
  EXPECT_EQ(hints.value("desktop-entry").toString(), "parlavo");
  EXPECT_NE(window.statusBar()->findChild<QLabel*>()->text(), args[4].toString());
}

TEST_F(DesktopNoticeTest, WithoutTrayAndBusTheNoticeGoesToTheStatusBar) {
  if (QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "a session bus is there";
  const auto window = WindowWith(/*tray=*/false);
  window->Notify(frontend::kAddCall, {}, NewMessage());
  EXPECT_EQ(window->statusBar()->findChild<QLabel*>()->text(), "New message from Anna Schmidt, Length: 23 Sec.");
}

// With a tray too: its balloon would bypass the desktop's settings and history.
TEST_F(DesktopNoticeTest, WithOrWithoutTrayTheNoticeGoesToTheNotificationService) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.registerService(kService)) GTEST_SKIP() << "no session bus of our own";
  FakeNotificationServer server;
  ASSERT_TRUE(bus.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), &server));
  for (const bool tray : {false, true}) {
    SCOPED_TRACE(tray ? "with a tray" : "without a tray");
    server.received.clear();
    const auto window = WindowWith(tray);
    window->Notify(frontend::kAddCall, {}, NewMessage());
    // (QtTest's QTRY_ macros would not report a failure to GoogleTest.)
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.received.empty(); }, 5000));
    EXPECT_EQ(server.received.size(), 1u);
    ExpectNotice(server.received.front(), *window);
  }
  bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
  bus.unregisterService(kService);
}

}  // namespace
}  // namespace parlavo::ui
