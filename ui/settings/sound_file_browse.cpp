/*
 * Builds the open dialog for a welcome text or ringing sound and turns the chosen path into the
 * name to store. The title and filters depend on the kind. The dialog starts at the field's text
 * resolved against the current directory, and the result is cleaned and made relative to the
 * current directory.
 */
#include "ui/settings/sound_file_browse.h"

#include <QDir>

namespace parlavo::ui {

QString ProgramRelativePath(const QString& chosen, const QString& programDir) {
  QString dir = programDir;
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  // Example: a dir of "/opt/p/" with a chosen "/opt/p/snd/ring.wav" gives "snd/ring.wav"; a chosen
  // "/opt/p/" is not longer than dir, so it stays whole.
  if (chosen.size() > dir.size() && chosen.startsWith(dir, Qt::CaseSensitive)) return chosen.mid(dir.size());
  return chosen;
}

QString BrowseSoundFile(QWidget* owner, SoundFileKind kind, const QString& current, const OpenFileName& open) {
  const bool welcome = kind == SoundFileKind::Welcome;
  //% "Select Welcome Text"
  const QString title = welcome ? qtTrId("s543")
                                //% "Select Ringing"
                                : qtTrId("s545");
  // The names on disk keep their case, so both spellings of the extension count.
  const QString patterns =
      welcome ? QStringLiteral(" (*.WAV *.ALW *.wav *.alw);;") : QStringLiteral(" (*.WAV *.wav);;");
  const QString filters = qtTrId(welcome ? "x_filter_welcome" : "x_filter_wave") + patterns +
                          qtTrId("x_filter_all") + QStringLiteral(" (*)");
  const QString initial = current.left(260);
  const QString chosen = open(owner, title, QDir::current().absoluteFilePath(initial), filters);
  // A cancelled dialog stays empty rather than being made relative.
  if (chosen.isEmpty()) return {};
  return ProgramRelativePath(QDir::cleanPath(chosen), QDir::currentPath());
}

}  // namespace parlavo::ui
