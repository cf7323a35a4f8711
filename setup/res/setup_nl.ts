<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message id="setup-1300">
        <source>Parlavo for Windows Setup</source>
        <translation>Parlavo voor Windows Setup</translation>
    </message>
    <message id="setup-1301">
        <source>This wizard installs Parlavo for Windows onto your computer, a full-featured and highly configurable answering machine for ISDN.

Parlavo provides many handy functions which you can customise to your requirements.  You can configure personalised greetings for individual callers, call your mobile phone when new messages are left by specific callers and much more.

Please press Next to begin the installation.</source>
        <translation>Deze wizard installeert Parlavo voor Windows op uw computer, een volledig uitgeruste en uitgebreid instelbare antwoordapparaat voor ISDN.

Parlavo biedt veel handige functies die u naar wens kunt aanpassen.  U kunt persoonlijke begroetingen voor afzonderlijke bellers instellen, uw mobiele telefoon laten bellen wanneer bepaalde bellers een bericht achterlaten en nog veel meer.

Klik op Volgende om de installatie te beginnen.</translation>
    </message>
    <message id="setup-1303">
        <source>Select Components</source>
        <translation>Onderdelen kiezen</translation>
    </message>
    <message id="setup-1304">
        <source>Choose the software components you want to install.</source>
        <translation>Kies de softwareonderdelen die u wilt installeren.</translation>
    </message>
    <message id="setup-1305">
        <source>Target Directory</source>
        <translation>Doelmap</translation>
    </message>
    <message id="setup-1306">
        <source>Choose the folder in which to install the software.</source>
        <translation>Kies de map waarin de software wordt geïnstalleerd.</translation>
    </message>
    <message id="setup-1307">
        <source>Ready to Install</source>
        <translation>Klaar om te installeren</translation>
    </message>
    <message id="setup-1308">
        <source>Setup is ready to install the selected software.</source>
        <translation>Setup is klaar om de gekozen software te installeren.</translation>
    </message>
    <message id="setup-1311">
        <source>The installation did not complete successfully.</source>
        <translation>De installatie is niet goed voltooid.</translation>
    </message>
    <message id="setup-1312">
        <source>The deinstallation did not complete successfully.</source>
        <translation>De verwijdering is niet goed voltooid.</translation>
    </message>
    <message id="setup-1313">
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message id="setup-1314">
        <source>A more recent version of %1 is currently installed on your system.

Do you really want to replace the existing version?</source>
        <translation>Er is al een recentere versie van %1 op uw systeem geïnstalleerd.

Wilt u de bestaande versie echt vervangen?</translation>
    </message>
    <message id="setup-1315">
        <source>There is an error in file %1, line %2. Installation can not continue.</source>
        <translation>Er staat een fout in bestand %1, regel %2. De installatie kan niet doorgaan.</translation>
    </message>
    <message id="setup-1316">
        <source>Please select a target folder for installation:</source>
        <translation>Kies een doelmap voor de installatie:</translation>
    </message>
    <message id="setup-1317">
        <source>Stoping services ...</source>
        <translation>Services worden gestopt ...</translation>
    </message>
    <message id="setup-1318">
        <source>Copying files ...</source>
        <translation>Bestanden worden gekopieerd ...</translation>
    </message>
    <message id="setup-1319">
        <source>Deleting files ...</source>
        <translation>Bestanden worden verwijderd ...</translation>
    </message>
    <message id="setup-1320">
        <source>Updating registry ...</source>
        <translation>Register wordt bijgewerkt ...</translation>
    </message>
    <message id="setup-1321">
        <source>Updating shortcuts ...</source>
        <translation>Snelkoppelingen worden bijgewerkt ...</translation>
    </message>
    <message id="setup-1322">
        <source>Starting services ...</source>
        <translation>Services worden gestart ...</translation>
    </message>
    <message id="setup-components-text">
        <source>Place a checkmark beside each software component you want to install, or remove the checkmark to exclude it from installation.</source>
        <translation>Zet een vinkje bij elk softwareonderdeel dat u wilt installeren, of haal het vinkje weg om het uit te sluiten.</translation>
    </message>
    <message id="setup-description">
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message id="setup-target-text">
        <source>Please enter the target directory where the software should be installed. Or, search for the apropriate folder by clicking Browse.</source>
        <translation>Geef de doelmap op waarin de software moet worden geïnstalleerd, of zoek de juiste map met Bladeren.</translation>
    </message>
    <message id="setup-target-label">
        <source>&amp;Target directory:</source>
        <translation>&amp;Doelmap:</translation>
    </message>
    <message id="setup-browse">
        <source>B&amp;rowse...</source>
        <translation>B&amp;laderen...</translation>
    </message>
    <message id="setup-ready">
        <source>Setup is now ready to install the selected software.</source>
        <translation>Setup is nu klaar om de gekozen software te installeren.</translation>
    </message>
    <message id="setup-click-next-install">
        <source>Click on the Next button to start the installation.</source>
        <translation>Klik op Volgende om de installatie te starten.</translation>
    </message>
    <message id="setup-cd-hint">
        <source>Please keep your Microsoft Windows CD-ROM handy. Files from this CD may be required during the installation.</source>
        <translation>Houd uw Microsoft Windows cd-rom bij de hand. Tijdens de installatie kunnen bestanden van deze cd nodig zijn.</translation>
    </message>
    <message id="setup-complete">
        <source>Setup complete</source>
        <translation>Setup voltooid</translation>
    </message>
    <message id="setup-success">
        <source>The installation was successful.</source>
        <translation>De installatie is gelukt.</translation>
    </message>
    <message id="setup-click-finish">
        <source>Click Finish to exit Setup.</source>
        <translation>Klik op Voltooien om Setup af te sluiten.</translation>
    </message>
    <message id="setup-restart-install">
        <source>A number of the updated files are currently in use. The system must therefore be restarted before the newly installed software can be used.</source>
        <translation>Enkele bijgewerkte bestanden zijn in gebruik. Het systeem moet daarom opnieuw worden gestart voordat de nieuw geïnstalleerde software kan worden gebruikt.</translation>
    </message>
    <message id="setup-remove-intro">
        <source>You are about to remove the following software component from your computer:</source>
        <translation>U staat op het punt het volgende softwareonderdeel van uw computer te verwijderen:</translation>
    </message>
    <message id="setup-click-next-remove">
        <source>Click Next to uninstall.</source>
        <translation>Klik op Volgende om te verwijderen.</translation>
    </message>
    <message id="setup-uninstall-complete">
        <source>Uninstall complete</source>
        <translation>Verwijdering voltooid</translation>
    </message>
    <message id="setup-removed">
        <source>The software was successfully removed.</source>
        <translation>De software is verwijderd.</translation>
    </message>
    <message id="setup-restart-remove">
        <source>You have to reboot your system to remove some files that are currently in use.</source>
        <translation>U moet uw systeem opnieuw starten om enkele bestanden te verwijderen die in gebruik zijn.</translation>
    </message>
    <message id="setup-restart-question">
        <source>Some files are in use and were scheduled; they are replaced or removed the next time setup starts. Restart the computer now?</source>
        <translation>Enkele bestanden zijn in gebruik en zijn ingepland; ze worden vervangen of verwijderd wanneer Setup de volgende keer start. Computer nu opnieuw starten?</translation>
    </message>
    <message id="setup-uninstall">
        <source>Uninstall %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message id="setup-back">
        <source>&lt; &amp;Back</source>
        <translation>&lt; V&amp;orige</translation>
    </message>
    <message id="setup-next">
        <source>&amp;Next &gt;</source>
        <translation>V&amp;olgende &gt;</translation>
    </message>
    <message id="setup-finish">
        <source>&amp;Finish</source>
        <translation>V&amp;oltooien</translation>
    </message>
    <message id="setup-cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="setup-error-path">
        <source>The path %1 leaves the folders setup may write to (line %2).</source>
        <translation>Het pad %1 verlaat de mappen waarin Setup mag schrijven (regel %2).</translation>
    </message>
    <message id="setup-error-section">
        <source>The section %1 is missing (line %2).</source>
        <translation>De sectie %1 ontbreekt (regel %2).</translation>
    </message>
    <message id="setup-error-directory">
        <source>Unknown directory %1 (line %2).</source>
        <translation>Onbekende map %1 (regel %2).</translation>
    </message>
    <message id="setup-error-service-section">
        <source>The service section %1 is missing or empty (line %2).</source>
        <translation>De servicesectie %1 ontbreekt of is leeg (regel %2).</translation>
    </message>
    <message id="setup-error-service">
        <source>The service %1 could not be set up (line %2).</source>
        <translation>De service %1 kon niet worden ingesteld (regel %2).</translation>
    </message>
    <message id="setup-error-key">
        <source>The key %1 could not be written (line %2).</source>
        <translation>De sleutel %1 kon niet worden geschreven (regel %2).</translation>
    </message>
</context>
</TS>
