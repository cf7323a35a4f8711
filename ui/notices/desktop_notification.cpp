#include "ui/notices/desktop_notification.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantMap>

namespace parlavo::ui {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
constexpr int kServerTimeout = -1;  // the server's own display time

bool ServiceReachable(const QDBusConnection& bus) {
  const QDBusConnectionInterface* busInterface = bus.interface();
  if (!busInterface) return false;
  // The service may start on demand: then it is activatable, not yet registered.
  return busInterface->isServiceRegistered(kService).value() ||
         busInterface->activatableServiceNames().value().contains(kService);
}

}  // namespace

bool SendDesktopNotification(const QString& title, const QString& text, const QString& iconName) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !ServiceReachable(bus)) return false;
  QDBusMessage notify = QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop/Notifications"),
                                                       kService, QStringLiteral("Notify"));
  const QVariantMap hints = {{QStringLiteral("desktop-entry"), QStringLiteral("parlavo")}};
  notify << title << uint(0) << iconName << title << text << QStringList() << hints << kServerTimeout;
  // Sent without waiting for the reply: the window never stalls on the bus.
  return bus.send(notify);
}

}  // namespace parlavo::ui
