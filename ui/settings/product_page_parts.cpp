/*
 * Helpers for the product's settings pages. ShownText and ShownInt read a key's value in force
 * without writing it and show or hide the key's timed note on the page. The Is functions check
 * typed values before they are stored. PasswordField and FileField are small compound inputs, and
 * ReportUnsaved, NewProblemsLabel and ShowProblems tell the user which values were refused.
 */
#include "ui/settings/product_page_parts.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>

#include "config/config_store.h"
#include "ui/common/message_box.h"
#include "ui/settings/settings_fields.h"

namespace parlavo::ui {
namespace {

// The note is found by name: key web_enabled looks for a QLabel named web_enabled_timed. When the
// page has no such label, only the text is returned.
std::string ShownValue(const QWidget* page, std::string_view key, const config::ShownSetting& setting) {
  const QString noteName = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())) + QStringLiteral("_timed");
  if (auto* note = page->findChild<QLabel*>(noteName)) note->setVisible(setting.timed);
  return setting.text;
}

}  // namespace

void AddKeyRow(QFormLayout* form, const QString& label, QWidget* control) {
  form->addRow(label, control);
  // The note goes in its own row under the control and takes the control's parent widget.
  form->addRow(NewTimedNote(control, control->parentWidget()));
}

void AddKeyRow(QFormLayout* form, QWidget* control) {
  form->addRow(control);
  form->addRow(NewTimedNote(control, control->parentWidget()));
}

std::string ShownText(const QWidget* page, const config::TextKey& key) {
  return ShownValue(page, key.name, config::CfgReadShown(key));
}

// The number is parsed from the shown text, so the timed note is handled exactly as for text keys.
int ShownInt(const QWidget* page, const config::IntKey& key) {
  return config::ParseSettingInt(ShownValue(page, key.name, config::CfgReadShown(key)));
}

bool IsMailServerUrl(const QString& text) {
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  const bool schemeKnown = url.scheme() == QLatin1String("smtp") || url.scheme() == QLatin1String("smtps");
  return url.isValid() && schemeKnown && !url.host().isEmpty() && (url.path().isEmpty() || url.path() == "/") &&
         !url.hasQuery() && !url.hasFragment() && url.userInfo().isEmpty() && url.port() != 0;
}

bool IsMailAddress(const QString& text) {
  // Needs exactly one @ with at least one character on each side; blanks, angle brackets, commas,
  // semicolons and quotes are refused anywhere, and an empty text fails.
  static const QRegularExpression address(QStringLiteral(R"(^[^@\s<>,;"]+@[^@\s<>,;"]+$)"));
  return address.match(text).hasMatch();
}

bool IsMailAddressList(const QString& text) {
  // An empty text splits into one empty entry, which fails, and so does a trailing comma as in
  // "a@b,".
  const QStringList entries = text.split(QLatin1Char(','));
  for (const QString& entry : entries)
    if (!IsMailAddress(entry.trimmed())) return false;
  return true;
}

bool IsSipUri(const QString& text) {
  // Capture 1 is the host and capture 2 the port. Example: sip:100@[::1]:5070 gives host [::1],
  // checked as ::1 for IPv6, and port 5070.
  static const QRegularExpression uri(
      QStringLiteral(R"(^sips?:(?:[^@\s:;]+(?::[^@\s]*)?@)?(\[[0-9A-Fa-f:.]+\]|[A-Za-z0-9.-]+)(?::([0-9]{1,5}))?(;[^\s]*)?$)"));
  const QRegularExpressionMatch match = uri.match(text);
  if (!match.hasMatch()) return false;
  const QString host = match.captured(1);
  const bool hostValid = host.startsWith(QLatin1Char('['))
                             ? QHostAddress(host.mid(1, host.size() - 2)).protocol() == QAbstractSocket::IPv6Protocol
                             : IsListenAddress(host);
  // Without a port the SIP default 5060 is used. Five digits allow up to 99999, so the range check
  // below also refuses values above 65535 and port 0.
  const int port = match.captured(2).isEmpty() ? 5060 : match.captured(2).toInt();
  return hostValid && port > 0 && port <= 65535;
}

bool IsListenAddress(const QString& text) {
  static const QRegularExpression hostName(
      QStringLiteral(R"(^[A-Za-z0-9]([A-Za-z0-9-]{0,62})(\.[A-Za-z0-9]([A-Za-z0-9-]{0,62}))*\.?$)"));
  // Anything QHostAddress parses as IPv4 or IPv6 passes. Otherwise a name of dot-separated labels
  // of 1 to 63 letters, digits or hyphens is needed, each starting with a letter or digit, with an
  // optional final dot.
  return !QHostAddress(text).isNull() || hostName.match(text).hasMatch();
}

PasswordField::PasswordField(bool repeat, QWidget* parent) : QWidget(parent) {
  auto* layout = new QFormLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Both inputs hide what is typed and start from the keep-the-stored-password hint; the repeat
  // input's hint is replaced below.
  const auto newInput = [this] {
    auto* input = new QLineEdit(this);
    input->setEchoMode(QLineEdit::Password);
    //% "Leave empty to keep the stored password"
    input->setPlaceholderText(qtTrId("x_pwd_keep"));
    return input;
  };
  password_ = newInput();
  layout->addRow(password_);
  if (repeat) {
    repeat_ = newInput();
    //% "Repeat the password"
    repeat_->setPlaceholderText(qtTrId("x_pwd_repeat"));
    layout->addRow(repeat_);
  }
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("status"));
  status_->setWordWrap(true);
  layout->addRow(status_);
}

QString PasswordField::Typed() const { return password_->text(); }

// Without a repeat input there is nothing to compare, so this is always true.
bool PasswordField::Matches() const { return !repeat_ || repeat_->text() == password_->text(); }

// A non-empty problem replaces the stored or not-stored text.
void PasswordField::ShowStored(bool stored, const QString& problem) {
  //% "A password is stored."
  //% "No password stored."
  status_->setText(!problem.isEmpty() ? problem : stored ? qtTrId("x_pwd_stored") : qtTrId("x_pwd_none"));
}

void PasswordField::Clear() {
  password_->clear();
  if (repeat_) repeat_->clear();
}

FileField::FileField(const QString& browseTitle, OpenFileName open, QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), title_(browseTitle), open_(std::move(open)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(edit_, 1);
  //% "Browse ..."
  auto* browse = new QPushButton(qtTrId("x_file_browse"), this);
  layout->addWidget(browse);
  connect(browse, &QPushButton::clicked, this, &FileField::Browse);
}

QString FileField::Text() const { return edit_->text().trimmed(); }

void FileField::SetText(const QString& text) { edit_->setText(text); }

void FileField::Browse() {
  // Without an open function the button does nothing.
  if (!open_) return;
  //% "Certificate files"
  const QString filters = qtTrId("x_filter_pem") + QStringLiteral(" (*.pem *.crt *.key);;") + qtTrId("x_filter_all") +
                          QStringLiteral(" (*)");
  // The dialog starts at the current text resolved against the working directory.
  const QString chosen = open_(this, title_, QDir::current().absoluteFilePath(Text()), filters);
  // Cancel returns an empty name and leaves the text as it is.
  if (!chosen.isEmpty()) edit_->setText(ProgramRelativePath(QDir::cleanPath(chosen), QDir::currentPath()));
}

void ReportUnsaved(const ProductPageServices& services, QWidget* owner, const QStringList& problems) {
  // Nothing is shown when there are no problems or no message box service.
  if (problems.isEmpty() || !services.messageBox) return;
  //% "These settings were not saved and keep their previous values:"
  const QString text = qtTrId("x_not_saved") + QStringLiteral("\n\n") + problems.join(QLatin1Char('\n'));
  services.messageBox(owner, text, QStringLiteral("Parlavo"), MB_OK | MB_ICONEXCLAMATION);
}

QLabel* NewProblemsLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  // Hidden at first; ShowProblems shows it only while there are problems.
  label->setStyleSheet(QStringLiteral("color: #b00020;"));
  label->hide();
  return label;
}

void ShowProblems(QLabel* label, const QStringList& problems) {
  label->setText(problems.join(QLatin1Char('\n')));
  // An empty list clears the text and hides the label.
  label->setVisible(!problems.isEmpty());
}

}  // namespace parlavo::ui
