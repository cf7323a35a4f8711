#include "ui/window/line_indicator.h"

#include <QDateTime>
#include <QLocale>

namespace parlavo::ui {
namespace {

QString MomentText(const os::LocalTime& t, const QDate& today) {
  const QDateTime moment(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute));
  const QLocale locale;
  return moment.date() == today ? locale.toString(moment.time(), QLocale::ShortFormat)
                                : locale.toString(moment, QLocale::ShortFormat);
}

QString TitleOf(const engine::LineState& state, const QString& since) {
  switch (state.status) {
    case engine::LineStatus::kNone:
      //% "No line in use."
      return qtTrId("x_linestate_none");
    case engine::LineStatus::kStarting:
      //% "Line: connecting…"
      return qtTrId("x_linestate_starting");
    case engine::LineStatus::kUp:
      //% "Line registered since %1"
      if (state.backEnd == "sip") return qtTrId("x_linestate_registered").arg(since);
      //% "Line connected since %1"
      return qtTrId("x_linestate_up").arg(since);
    case engine::LineStatus::kDown:
      //% "Line lost since %1"
      return qtTrId("x_linestate_down").arg(since);
  }
  return {};
}

// "ISDN (CAPI), controller 1" and the like; empty while the back end has not named its place.
QString BackEndText(const engine::LineState& state) {
  if (state.where.empty()) return {};
  const QString where = QString::fromStdString(state.where);
  //% "ISDN (CAPI), controller %1"
  if (state.backEnd == "capi") return qtTrId("x_linestate_capi").arg(where);
  //% "Modem on %1"
  if (state.backEnd == "modem") return qtTrId("x_linestate_modem").arg(where);
  //% "SIP, %1"
  if (state.backEnd == "sip") return qtTrId("x_linestate_sip").arg(where);
  return {};
}

// The error that took the line down, or the last loss once it is back up.
QString ErrorText(const engine::LineState& state, const QDate& today) {
  const QString error = QString::fromStdString(state.lastError);
  if (state.status == engine::LineStatus::kDown || error.isEmpty()) return error;
  //% "Last lost at %1: %2"
  return qtTrId("x_linestate_last_error").arg(MomentText(state.lastErrorAt, today), error);
}

}  // namespace

LineStateText DescribeLineState(const engine::LineState& state, const QDate& today) {
  LineStateText text;
  text.label = TitleOf(state, MomentText(state.since, today));
  QStringList lines{text.label};
  for (const QString& line : {BackEndText(state), ErrorText(state, today)})
    if (!line.isEmpty()) lines.append(line);
  text.toolTip = lines.join(QLatin1Char('\n'));
  text.lost = state.status == engine::LineStatus::kDown;
  return text;
}

}  // namespace parlavo::ui
