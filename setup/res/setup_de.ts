<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="setup-1300">
        <source>Parlavo for Windows Setup</source>
        <translation>Parlavo für Windows Setup</translation>
    </message>
    <message id="setup-1301">
        <source>This wizard installs Parlavo for Windows onto your computer, a full-featured and highly configurable answering machine for ISDN.

Parlavo provides many handy functions which you can customise to your requirements.  You can configure personalised greetings for individual callers, call your mobile phone when new messages are left by specific callers and much more.

Please press Next to begin the installation.</source>
        <translation>Dieser Assistent installiert Parlavo für Windows auf Ihrem Computer, einen vielseitigen und umfassend einstellbaren Anrufbeantworter für ISDN.

Parlavo bietet viele praktische Funktionen, die Sie Ihren Wünschen anpassen können.  Sie können persönliche Ansagen für einzelne Anrufer einrichten, sich auf dem Handy anrufen lassen, wenn bestimmte Anrufer Nachrichten hinterlassen, und vieles mehr.

Klicken Sie auf Weiter, um die Installation zu beginnen.</translation>
    </message>
    <message id="setup-1303">
        <source>Select Components</source>
        <translation>Komponenten auswählen</translation>
    </message>
    <message id="setup-1304">
        <source>Choose the software components you want to install.</source>
        <translation>Wählen Sie die Softwarekomponenten, die installiert werden sollen.</translation>
    </message>
    <message id="setup-1305">
        <source>Target Directory</source>
        <translation>Zielverzeichnis</translation>
    </message>
    <message id="setup-1306">
        <source>Choose the folder in which to install the software.</source>
        <translation>Wählen Sie den Ordner, in den die Software installiert wird.</translation>
    </message>
    <message id="setup-1307">
        <source>Ready to Install</source>
        <translation>Bereit zur Installation</translation>
    </message>
    <message id="setup-1308">
        <source>Setup is ready to install the selected software.</source>
        <translation>Setup ist bereit, die ausgewählte Software zu installieren.</translation>
    </message>
    <message id="setup-1311">
        <source>The installation did not complete successfully.</source>
        <translation>Die Installation wurde nicht erfolgreich abgeschlossen.</translation>
    </message>
    <message id="setup-1312">
        <source>The deinstallation did not complete successfully.</source>
        <translation>Die Deinstallation wurde nicht erfolgreich abgeschlossen.</translation>
    </message>
    <message id="setup-1313">
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message id="setup-1314">
        <source>A more recent version of %1 is currently installed on your system.

Do you really want to replace the existing version?</source>
        <translation>Eine neuere Version von %1 ist bereits auf Ihrem System installiert.

Möchten Sie die vorhandene Version wirklich ersetzen?</translation>
    </message>
    <message id="setup-1315">
        <source>There is an error in file %1, line %2. Installation can not continue.</source>
        <translation>Die Datei %1 enthält in Zeile %2 einen Fehler. Die Installation kann nicht fortgesetzt werden.</translation>
    </message>
    <message id="setup-1316">
        <source>Please select a target folder for installation:</source>
        <translation>Bitte wählen Sie einen Zielordner für die Installation:</translation>
    </message>
    <message id="setup-1317">
        <source>Stoping services ...</source>
        <translation>Dienste werden angehalten ...</translation>
    </message>
    <message id="setup-1318">
        <source>Copying files ...</source>
        <translation>Dateien werden kopiert ...</translation>
    </message>
    <message id="setup-1319">
        <source>Deleting files ...</source>
        <translation>Dateien werden gelöscht ...</translation>
    </message>
    <message id="setup-1320">
        <source>Updating registry ...</source>
        <translation>Registrierung wird aktualisiert ...</translation>
    </message>
    <message id="setup-1321">
        <source>Updating shortcuts ...</source>
        <translation>Verknüpfungen werden aktualisiert ...</translation>
    </message>
    <message id="setup-1322">
        <source>Starting services ...</source>
        <translation>Dienste werden gestartet ...</translation>
    </message>
    <message id="setup-components-text">
        <source>Place a checkmark beside each software component you want to install, or remove the checkmark to exclude it from installation.</source>
        <translation>Setzen Sie ein Häkchen neben jede Softwarekomponente, die installiert werden soll, oder entfernen Sie es, um sie von der Installation auszuschließen.</translation>
    </message>
    <message id="setup-description">
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message id="setup-target-text">
        <source>Please enter the target directory where the software should be installed. Or, search for the apropriate folder by clicking Browse.</source>
        <translation>Bitte geben Sie das Zielverzeichnis ein, in das die Software installiert werden soll, oder suchen Sie den passenden Ordner mit Durchsuchen.</translation>
    </message>
    <message id="setup-target-label">
        <source>&amp;Target directory:</source>
        <translation>&amp;Zielverzeichnis:</translation>
    </message>
    <message id="setup-browse">
        <source>B&amp;rowse...</source>
        <translation>Du&amp;rchsuchen...</translation>
    </message>
    <message id="setup-ready">
        <source>Setup is now ready to install the selected software.</source>
        <translation>Setup ist nun bereit, die ausgewählte Software zu installieren.</translation>
    </message>
    <message id="setup-click-next-install">
        <source>Click on the Next button to start the installation.</source>
        <translation>Klicken Sie auf Weiter, um die Installation zu starten.</translation>
    </message>
    <message id="setup-cd-hint">
        <source>Please keep your Microsoft Windows CD-ROM handy. Files from this CD may be required during the installation.</source>
        <translation>Bitte halten Sie Ihre Microsoft Windows CD-ROM bereit. Während der Installation werden möglicherweise Dateien von dieser CD benötigt.</translation>
    </message>
    <message id="setup-complete">
        <source>Setup complete</source>
        <translation>Setup abgeschlossen</translation>
    </message>
    <message id="setup-success">
        <source>The installation was successful.</source>
        <translation>Die Installation war erfolgreich.</translation>
    </message>
    <message id="setup-click-finish">
        <source>Click Finish to exit Setup.</source>
        <translation>Klicken Sie auf Fertig stellen, um Setup zu beenden.</translation>
    </message>
    <message id="setup-restart-install">
        <source>A number of the updated files are currently in use. The system must therefore be restarted before the newly installed software can be used.</source>
        <translation>Einige der aktualisierten Dateien sind zurzeit in Gebrauch. Das System muss deshalb neu gestartet werden, bevor die neu installierte Software benutzt werden kann.</translation>
    </message>
    <message id="setup-remove-intro">
        <source>You are about to remove the following software component from your computer:</source>
        <translation>Sie sind dabei, die folgende Softwarekomponente von Ihrem Computer zu entfernen:</translation>
    </message>
    <message id="setup-click-next-remove">
        <source>Click Next to uninstall.</source>
        <translation>Klicken Sie auf Weiter, um zu deinstallieren.</translation>
    </message>
    <message id="setup-uninstall-complete">
        <source>Uninstall complete</source>
        <translation>Deinstallation abgeschlossen</translation>
    </message>
    <message id="setup-removed">
        <source>The software was successfully removed.</source>
        <translation>Die Software wurde erfolgreich entfernt.</translation>
    </message>
    <message id="setup-restart-remove">
        <source>You have to reboot your system to remove some files that are currently in use.</source>
        <translation>Sie müssen Ihr System neu starten, um einige Dateien zu entfernen, die zurzeit in Gebrauch sind.</translation>
    </message>
    <message id="setup-restart-question">
        <source>Some files are in use and were scheduled; they are replaced or removed the next time setup starts. Restart the computer now?</source>
        <translation>Einige Dateien sind in Gebrauch und wurden vorgemerkt; sie werden beim nächsten Start von Setup ersetzt oder entfernt. Computer jetzt neu starten?</translation>
    </message>
    <message id="setup-uninstall">
        <source>Uninstall %1</source>
        <translation>%1 deinstallieren</translation>
    </message>
    <message id="setup-back">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message id="setup-next">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message id="setup-finish">
        <source>&amp;Finish</source>
        <translation>&amp;Fertig stellen</translation>
    </message>
    <message id="setup-cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="setup-error-path">
        <source>The path %1 leaves the folders setup may write to (line %2).</source>
        <translation>Der Pfad %1 verlässt die Ordner, in die Setup schreiben darf (Zeile %2).</translation>
    </message>
    <message id="setup-error-section">
        <source>The section %1 is missing (line %2).</source>
        <translation>Der Abschnitt %1 fehlt (Zeile %2).</translation>
    </message>
    <message id="setup-error-directory">
        <source>Unknown directory %1 (line %2).</source>
        <translation>Unbekanntes Verzeichnis %1 (Zeile %2).</translation>
    </message>
    <message id="setup-error-service-section">
        <source>The service section %1 is missing or empty (line %2).</source>
        <translation>Der Dienstabschnitt %1 fehlt oder ist leer (Zeile %2).</translation>
    </message>
    <message id="setup-error-service">
        <source>The service %1 could not be set up (line %2).</source>
        <translation>Der Dienst %1 konnte nicht eingerichtet werden (Zeile %2).</translation>
    </message>
    <message id="setup-error-key">
        <source>The key %1 could not be written (line %2).</source>
        <translation>Der Schlüssel %1 konnte nicht geschrieben werden (Zeile %2).</translation>
    </message>
</context>
</TS>
