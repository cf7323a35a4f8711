<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name></name>
    <message id="setup-1300">
        <source>Parlavo for Windows Setup</source>
        <translation>Installazione di Parlavo per Windows</translation>
    </message>
    <message id="setup-1301">
        <source>This wizard installs Parlavo for Windows onto your computer, a full-featured and highly configurable answering machine for ISDN.

Parlavo provides many handy functions which you can customise to your requirements.  You can configure personalised greetings for individual callers, call your mobile phone when new messages are left by specific callers and much more.

Please press Next to begin the installation.</source>
        <translation>Questa procedura installa sul computer Parlavo per Windows, una segreteria telefonica ISDN completa e altamente configurabile.

Parlavo offre molte funzioni pratiche che potete adattare alle vostre esigenze.  Potete impostare messaggi di benvenuto personali per i singoli chiamanti, farvi chiamare sul cellulare quando determinati chiamanti lasciano un messaggio e molto altro.

Premete Avanti per iniziare l'installazione.</translation>
    </message>
    <message id="setup-1303">
        <source>Select Components</source>
        <translation>Selezione dei componenti</translation>
    </message>
    <message id="setup-1304">
        <source>Choose the software components you want to install.</source>
        <translation>Scegliete i componenti software da installare.</translation>
    </message>
    <message id="setup-1305">
        <source>Target Directory</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message id="setup-1306">
        <source>Choose the folder in which to install the software.</source>
        <translation>Scegliete la cartella in cui installare il software.</translation>
    </message>
    <message id="setup-1307">
        <source>Ready to Install</source>
        <translation>Pronto per l'installazione</translation>
    </message>
    <message id="setup-1308">
        <source>Setup is ready to install the selected software.</source>
        <translation>L'installazione del software scelto può iniziare.</translation>
    </message>
    <message id="setup-1311">
        <source>The installation did not complete successfully.</source>
        <translation>L'installazione non è stata completata correttamente.</translation>
    </message>
    <message id="setup-1312">
        <source>The deinstallation did not complete successfully.</source>
        <translation>La disinstallazione non è stata completata correttamente.</translation>
    </message>
    <message id="setup-1313">
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message id="setup-1314">
        <source>A more recent version of %1 is currently installed on your system.

Do you really want to replace the existing version?</source>
        <translation>Sul sistema è già installata una versione più recente di %1.

Sostituire davvero la versione esistente?</translation>
    </message>
    <message id="setup-1315">
        <source>There is an error in file %1, line %2. Installation can not continue.</source>
        <translation>Il file %1 contiene un errore alla riga %2. L'installazione non può continuare.</translation>
    </message>
    <message id="setup-1316">
        <source>Please select a target folder for installation:</source>
        <translation>Scegliete una cartella di destinazione per l'installazione:</translation>
    </message>
    <message id="setup-1317">
        <source>Stoping services ...</source>
        <translation>Arresto dei servizi ...</translation>
    </message>
    <message id="setup-1318">
        <source>Copying files ...</source>
        <translation>Copia dei file ...</translation>
    </message>
    <message id="setup-1319">
        <source>Deleting files ...</source>
        <translation>Eliminazione dei file ...</translation>
    </message>
    <message id="setup-1320">
        <source>Updating registry ...</source>
        <translation>Aggiornamento del registro ...</translation>
    </message>
    <message id="setup-1321">
        <source>Updating shortcuts ...</source>
        <translation>Aggiornamento dei collegamenti ...</translation>
    </message>
    <message id="setup-1322">
        <source>Starting services ...</source>
        <translation>Avvio dei servizi ...</translation>
    </message>
    <message id="setup-components-text">
        <source>Place a checkmark beside each software component you want to install, or remove the checkmark to exclude it from installation.</source>
        <translation>Mettete un segno di spunta accanto a ogni componente da installare, o toglietelo per escluderlo dall'installazione.</translation>
    </message>
    <message id="setup-description">
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message id="setup-target-text">
        <source>Please enter the target directory where the software should be installed. Or, search for the apropriate folder by clicking Browse.</source>
        <translation>Inserite la cartella di destinazione in cui installare il software, oppure cercate la cartella adatta facendo clic su Sfoglia.</translation>
    </message>
    <message id="setup-target-label">
        <source>&amp;Target directory:</source>
        <translation>Cartella di &amp;destinazione:</translation>
    </message>
    <message id="setup-browse">
        <source>B&amp;rowse...</source>
        <translation>Sfo&amp;glia...</translation>
    </message>
    <message id="setup-ready">
        <source>Setup is now ready to install the selected software.</source>
        <translation>Il programma è pronto a installare il software scelto.</translation>
    </message>
    <message id="setup-click-next-install">
        <source>Click on the Next button to start the installation.</source>
        <translation>Fate clic su Avanti per avviare l'installazione.</translation>
    </message>
    <message id="setup-cd-hint">
        <source>Please keep your Microsoft Windows CD-ROM handy. Files from this CD may be required during the installation.</source>
        <translation>Tenete a portata di mano il CD-ROM di Microsoft Windows. Durante l'installazione potrebbero servire file di questo CD.</translation>
    </message>
    <message id="setup-complete">
        <source>Setup complete</source>
        <translation>Installazione completata</translation>
    </message>
    <message id="setup-success">
        <source>The installation was successful.</source>
        <translation>L'installazione è riuscita.</translation>
    </message>
    <message id="setup-click-finish">
        <source>Click Finish to exit Setup.</source>
        <translation>Fate clic su Fine per uscire.</translation>
    </message>
    <message id="setup-restart-install">
        <source>A number of the updated files are currently in use. The system must therefore be restarted before the newly installed software can be used.</source>
        <translation>Alcuni dei file aggiornati sono in uso. Il sistema deve quindi essere riavviato prima di poter usare il software appena installato.</translation>
    </message>
    <message id="setup-remove-intro">
        <source>You are about to remove the following software component from your computer:</source>
        <translation>State per rimuovere dal computer il seguente componente software:</translation>
    </message>
    <message id="setup-click-next-remove">
        <source>Click Next to uninstall.</source>
        <translation>Fate clic su Avanti per disinstallare.</translation>
    </message>
    <message id="setup-uninstall-complete">
        <source>Uninstall complete</source>
        <translation>Disinstallazione completata</translation>
    </message>
    <message id="setup-removed">
        <source>The software was successfully removed.</source>
        <translation>Il software è stato rimosso.</translation>
    </message>
    <message id="setup-restart-remove">
        <source>You have to reboot your system to remove some files that are currently in use.</source>
        <translation>Dovete riavviare il sistema per rimuovere alcuni file attualmente in uso.</translation>
    </message>
    <message id="setup-restart-question">
        <source>Some files are in use and were scheduled; they are replaced or removed the next time setup starts. Restart the computer now?</source>
        <translation>Alcuni file sono in uso e sono stati programmati; verranno sostituiti o rimossi al prossimo avvio dell'installazione. Riavviare ora il computer?</translation>
    </message>
    <message id="setup-uninstall">
        <source>Uninstall %1</source>
        <translation>Disinstalla %1</translation>
    </message>
    <message id="setup-back">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Indietro</translation>
    </message>
    <message id="setup-next">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Avanti &gt;</translation>
    </message>
    <message id="setup-finish">
        <source>&amp;Finish</source>
        <translation>&amp;Fine</translation>
    </message>
    <message id="setup-cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="setup-error-path">
        <source>The path %1 leaves the folders setup may write to (line %2).</source>
        <translation>Il percorso %1 esce dalle cartelle in cui l'installazione può scrivere (riga %2).</translation>
    </message>
    <message id="setup-error-section">
        <source>The section %1 is missing (line %2).</source>
        <translation>Manca la sezione %1 (riga %2).</translation>
    </message>
    <message id="setup-error-directory">
        <source>Unknown directory %1 (line %2).</source>
        <translation>Cartella sconosciuta %1 (riga %2).</translation>
    </message>
    <message id="setup-error-service-section">
        <source>The service section %1 is missing or empty (line %2).</source>
        <translation>La sezione del servizio %1 manca o è vuota (riga %2).</translation>
    </message>
    <message id="setup-error-service">
        <source>The service %1 could not be set up (line %2).</source>
        <translation>Non è stato possibile configurare il servizio %1 (riga %2).</translation>
    </message>
    <message id="setup-error-key">
        <source>The key %1 could not be written (line %2).</source>
        <translation>Non è stato possibile scrivere la chiave %1 (riga %2).</translation>
    </message>
</context>
</TS>
