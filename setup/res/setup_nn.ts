<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn_NO">
<context>
    <name></name>
    <message id="setup-1300">
        <source>Parlavo for Windows Setup</source>
        <translation>Installasjon av Parlavo for Windows</translation>
    </message>
    <message id="setup-1301">
        <source>This wizard installs Parlavo for Windows onto your computer, a full-featured and highly configurable answering machine for ISDN.

Parlavo provides many handy functions which you can customise to your requirements.  You can configure personalised greetings for individual callers, call your mobile phone when new messages are left by specific callers and much more.

Please press Next to begin the installation.</source>
        <translation>Denne vegvisaren installerer Parlavo for Windows på datamaskina, ein allsidig og svært konfigurerbar telefonsvarar for ISDN.

Parlavo har mange praktiske funksjonar som du kan tilpasse etter behov.  Du kan setje opp personlege helsingar for einskilde innringarar, bli oppringd på mobilen når bestemte innringarar legg att beskjed, og mykje meir.

Trykk Neste for å starte installasjonen.</translation>
    </message>
    <message id="setup-1303">
        <source>Select Components</source>
        <translation>Vel komponentar</translation>
    </message>
    <message id="setup-1304">
        <source>Choose the software components you want to install.</source>
        <translation>Vel programvarekomponentane som skal installerast.</translation>
    </message>
    <message id="setup-1305">
        <source>Target Directory</source>
        <translation>Målmappe</translation>
    </message>
    <message id="setup-1306">
        <source>Choose the folder in which to install the software.</source>
        <translation>Vel mappa programvara skal installerast i.</translation>
    </message>
    <message id="setup-1307">
        <source>Ready to Install</source>
        <translation>Klar til installasjon</translation>
    </message>
    <message id="setup-1308">
        <source>Setup is ready to install the selected software.</source>
        <translation>Installasjonen av den valde programvara kan byrje.</translation>
    </message>
    <message id="setup-1311">
        <source>The installation did not complete successfully.</source>
        <translation>Installasjonen vart ikkje fullført.</translation>
    </message>
    <message id="setup-1312">
        <source>The deinstallation did not complete successfully.</source>
        <translation>Avinstallasjonen vart ikkje fullført.</translation>
    </message>
    <message id="setup-1313">
        <source>Warning</source>
        <translation>Åtvaring</translation>
    </message>
    <message id="setup-1314">
        <source>A more recent version of %1 is currently installed on your system.

Do you really want to replace the existing version?</source>
        <translation>Ein nyare versjon av %1 er alt installert på systemet.

Vil du verkeleg byte ut den eksisterande versjonen?</translation>
    </message>
    <message id="setup-1315">
        <source>There is an error in file %1, line %2. Installation can not continue.</source>
        <translation>Det er ein feil i fila %1, linje %2. Installasjonen kan ikkje halde fram.</translation>
    </message>
    <message id="setup-1316">
        <source>Please select a target folder for installation:</source>
        <translation>Vel ei målmappe for installasjonen:</translation>
    </message>
    <message id="setup-1317">
        <source>Stoping services ...</source>
        <translation>Stoppar tenester ...</translation>
    </message>
    <message id="setup-1318">
        <source>Copying files ...</source>
        <translation>Kopierer filer ...</translation>
    </message>
    <message id="setup-1319">
        <source>Deleting files ...</source>
        <translation>Slettar filer ...</translation>
    </message>
    <message id="setup-1320">
        <source>Updating registry ...</source>
        <translation>Oppdaterer registeret ...</translation>
    </message>
    <message id="setup-1321">
        <source>Updating shortcuts ...</source>
        <translation>Oppdaterer snarvegar ...</translation>
    </message>
    <message id="setup-1322">
        <source>Starting services ...</source>
        <translation>Startar tenester ...</translation>
    </message>
    <message id="setup-components-text">
        <source>Place a checkmark beside each software component you want to install, or remove the checkmark to exclude it from installation.</source>
        <translation>Set ein hake ved kvar programvarekomponent du vil installere, eller fjern haken for å utelate han.</translation>
    </message>
    <message id="setup-description">
        <source>Description</source>
        <translation>Skildring</translation>
    </message>
    <message id="setup-target-text">
        <source>Please enter the target directory where the software should be installed. Or, search for the apropriate folder by clicking Browse.</source>
        <translation>Skriv inn målmappa programvara skal installerast i, eller finn rett mappe ved å klikke Bla gjennom.</translation>
    </message>
    <message id="setup-target-label">
        <source>&amp;Target directory:</source>
        <translation>&amp;Målmappe:</translation>
    </message>
    <message id="setup-browse">
        <source>B&amp;rowse...</source>
        <translation>B&amp;la gjennom...</translation>
    </message>
    <message id="setup-ready">
        <source>Setup is now ready to install the selected software.</source>
        <translation>Installasjonsprogrammet er no klart til å installere den valde programvara.</translation>
    </message>
    <message id="setup-click-next-install">
        <source>Click on the Next button to start the installation.</source>
        <translation>Klikk Neste for å starte installasjonen.</translation>
    </message>
    <message id="setup-cd-hint">
        <source>Please keep your Microsoft Windows CD-ROM handy. Files from this CD may be required during the installation.</source>
        <translation>Ha Microsoft Windows-CD-en for handa. Filer frå denne CD-en kan trengast under installasjonen.</translation>
    </message>
    <message id="setup-complete">
        <source>Setup complete</source>
        <translation>Installasjonen er fullført</translation>
    </message>
    <message id="setup-success">
        <source>The installation was successful.</source>
        <translation>Installasjonen gjekk bra.</translation>
    </message>
    <message id="setup-click-finish">
        <source>Click Finish to exit Setup.</source>
        <translation>Klikk Fullfør for å avslutte installasjonsprogrammet.</translation>
    </message>
    <message id="setup-restart-install">
        <source>A number of the updated files are currently in use. The system must therefore be restarted before the newly installed software can be used.</source>
        <translation>Nokre av dei oppdaterte filene er i bruk. Systemet må difor startast på nytt før den nyinstallerte programvara kan brukast.</translation>
    </message>
    <message id="setup-remove-intro">
        <source>You are about to remove the following software component from your computer:</source>
        <translation>Du er i ferd med å fjerne følgjande programvarekomponent frå datamaskina:</translation>
    </message>
    <message id="setup-click-next-remove">
        <source>Click Next to uninstall.</source>
        <translation>Klikk Neste for å avinstallere.</translation>
    </message>
    <message id="setup-uninstall-complete">
        <source>Uninstall complete</source>
        <translation>Avinstallasjonen er fullført</translation>
    </message>
    <message id="setup-removed">
        <source>The software was successfully removed.</source>
        <translation>Programvara vart fjerna.</translation>
    </message>
    <message id="setup-restart-remove">
        <source>You have to reboot your system to remove some files that are currently in use.</source>
        <translation>Du må starte systemet på nytt for å fjerne nokre filer som er i bruk.</translation>
    </message>
    <message id="setup-restart-question">
        <source>Some files are in use and were scheduled; they are replaced or removed the next time setup starts. Restart the computer now?</source>
        <translation>Nokre filer er i bruk og er planlagde; dei vert bytte ut eller fjerna neste gong installasjonsprogrammet startar. Starte datamaskina på nytt no?</translation>
    </message>
    <message id="setup-uninstall">
        <source>Uninstall %1</source>
        <translation>Avinstaller %1</translation>
    </message>
    <message id="setup-back">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Tilbake</translation>
    </message>
    <message id="setup-next">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Neste &gt;</translation>
    </message>
    <message id="setup-finish">
        <source>&amp;Finish</source>
        <translation>&amp;Fullfør</translation>
    </message>
    <message id="setup-cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="setup-error-path">
        <source>The path %1 leaves the folders setup may write to (line %2).</source>
        <translation>Stien %1 går ut av mappene installasjonsprogrammet kan skrive i (linje %2).</translation>
    </message>
    <message id="setup-error-section">
        <source>The section %1 is missing (line %2).</source>
        <translation>Delen %1 manglar (linje %2).</translation>
    </message>
    <message id="setup-error-directory">
        <source>Unknown directory %1 (line %2).</source>
        <translation>Ukjend mappe %1 (linje %2).</translation>
    </message>
    <message id="setup-error-service-section">
        <source>The service section %1 is missing or empty (line %2).</source>
        <translation>Tenestedelen %1 manglar eller er tom (linje %2).</translation>
    </message>
    <message id="setup-error-service">
        <source>The service %1 could not be set up (line %2).</source>
        <translation>Tenesta %1 kunne ikkje setjast opp (linje %2).</translation>
    </message>
    <message id="setup-error-key">
        <source>The key %1 could not be written (line %2).</source>
        <translation>Nøkkelen %1 kunne ikkje skrivast (linje %2).</translation>
    </message>
</context>
</TS>
