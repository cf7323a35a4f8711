<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name></name>
    <message id="setup-1300">
        <source>Parlavo for Windows Setup</source>
        <translation>Installation af Parlavo til Windows</translation>
    </message>
    <message id="setup-1301">
        <source>This wizard installs Parlavo for Windows onto your computer, a full-featured and highly configurable answering machine for ISDN.

Parlavo provides many handy functions which you can customise to your requirements.  You can configure personalised greetings for individual callers, call your mobile phone when new messages are left by specific callers and much more.

Please press Next to begin the installation.</source>
        <translation>Denne guide installerer Parlavo til Windows på din computer, en alsidig og meget konfigurerbar telefonsvarer til ISDN.

Parlavo har mange praktiske funktioner, som du kan tilpasse efter dine ønsker.  Du kan indstille personlige velkomsthilsner til enkelte opkaldere, få ringet op på din mobiltelefon, når bestemte opkaldere lægger en besked, og meget mere.

Tryk på Næste for at begynde installationen.</translation>
    </message>
    <message id="setup-1303">
        <source>Select Components</source>
        <translation>Vælg komponenter</translation>
    </message>
    <message id="setup-1304">
        <source>Choose the software components you want to install.</source>
        <translation>Vælg de softwarekomponenter, der skal installeres.</translation>
    </message>
    <message id="setup-1305">
        <source>Target Directory</source>
        <translation>Destinationsmappe</translation>
    </message>
    <message id="setup-1306">
        <source>Choose the folder in which to install the software.</source>
        <translation>Vælg den mappe, softwaren skal installeres i.</translation>
    </message>
    <message id="setup-1307">
        <source>Ready to Install</source>
        <translation>Klar til installation</translation>
    </message>
    <message id="setup-1308">
        <source>Setup is ready to install the selected software.</source>
        <translation>Installationen af den valgte software kan begynde.</translation>
    </message>
    <message id="setup-1311">
        <source>The installation did not complete successfully.</source>
        <translation>Installationen blev ikke gennemført.</translation>
    </message>
    <message id="setup-1312">
        <source>The deinstallation did not complete successfully.</source>
        <translation>Afinstallationen blev ikke gennemført.</translation>
    </message>
    <message id="setup-1313">
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message id="setup-1314">
        <source>A more recent version of %1 is currently installed on your system.

Do you really want to replace the existing version?</source>
        <translation>En nyere version af %1 er allerede installeret på dit system.

Vil du virkelig erstatte den eksisterende version?</translation>
    </message>
    <message id="setup-1315">
        <source>There is an error in file %1, line %2. Installation can not continue.</source>
        <translation>Der er en fejl i filen %1, linje %2. Installationen kan ikke fortsætte.</translation>
    </message>
    <message id="setup-1316">
        <source>Please select a target folder for installation:</source>
        <translation>Vælg en destinationsmappe til installationen:</translation>
    </message>
    <message id="setup-1317">
        <source>Stoping services ...</source>
        <translation>Stopper tjenester ...</translation>
    </message>
    <message id="setup-1318">
        <source>Copying files ...</source>
        <translation>Kopierer filer ...</translation>
    </message>
    <message id="setup-1319">
        <source>Deleting files ...</source>
        <translation>Sletter filer ...</translation>
    </message>
    <message id="setup-1320">
        <source>Updating registry ...</source>
        <translation>Opdaterer registreringsdatabasen ...</translation>
    </message>
    <message id="setup-1321">
        <source>Updating shortcuts ...</source>
        <translation>Opdaterer genveje ...</translation>
    </message>
    <message id="setup-1322">
        <source>Starting services ...</source>
        <translation>Starter tjenester ...</translation>
    </message>
    <message id="setup-components-text">
        <source>Place a checkmark beside each software component you want to install, or remove the checkmark to exclude it from installation.</source>
        <translation>Sæt et flueben ud for hver softwarekomponent, du vil installere, eller fjern fluebenet for at udelade den.</translation>
    </message>
    <message id="setup-description">
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message id="setup-target-text">
        <source>Please enter the target directory where the software should be installed. Or, search for the apropriate folder by clicking Browse.</source>
        <translation>Angiv den destinationsmappe, softwaren skal installeres i, eller find den rette mappe ved at klikke på Gennemse.</translation>
    </message>
    <message id="setup-target-label">
        <source>&amp;Target directory:</source>
        <translation>&amp;Destinationsmappe:</translation>
    </message>
    <message id="setup-browse">
        <source>B&amp;rowse...</source>
        <translation>&amp;Gennemse...</translation>
    </message>
    <message id="setup-ready">
        <source>Setup is now ready to install the selected software.</source>
        <translation>Installationsprogrammet er nu klar til at installere den valgte software.</translation>
    </message>
    <message id="setup-click-next-install">
        <source>Click on the Next button to start the installation.</source>
        <translation>Klik på Næste for at starte installationen.</translation>
    </message>
    <message id="setup-cd-hint">
        <source>Please keep your Microsoft Windows CD-ROM handy. Files from this CD may be required during the installation.</source>
        <translation>Hav din Microsoft Windows-cd-rom parat. Der kan blive brug for filer fra denne cd under installationen.</translation>
    </message>
    <message id="setup-complete">
        <source>Setup complete</source>
        <translation>Installationen er fuldført</translation>
    </message>
    <message id="setup-success">
        <source>The installation was successful.</source>
        <translation>Installationen lykkedes.</translation>
    </message>
    <message id="setup-click-finish">
        <source>Click Finish to exit Setup.</source>
        <translation>Klik på Udfør for at afslutte installationsprogrammet.</translation>
    </message>
    <message id="setup-restart-install">
        <source>A number of the updated files are currently in use. The system must therefore be restarted before the newly installed software can be used.</source>
        <translation>Nogle af de opdaterede filer er i brug. Systemet skal derfor genstartes, før den nyinstallerede software kan bruges.</translation>
    </message>
    <message id="setup-remove-intro">
        <source>You are about to remove the following software component from your computer:</source>
        <translation>Du er ved at fjerne følgende softwarekomponent fra din computer:</translation>
    </message>
    <message id="setup-click-next-remove">
        <source>Click Next to uninstall.</source>
        <translation>Klik på Næste for at afinstallere.</translation>
    </message>
    <message id="setup-uninstall-complete">
        <source>Uninstall complete</source>
        <translation>Afinstallationen er fuldført</translation>
    </message>
    <message id="setup-removed">
        <source>The software was successfully removed.</source>
        <translation>Softwaren blev fjernet.</translation>
    </message>
    <message id="setup-restart-remove">
        <source>You have to reboot your system to remove some files that are currently in use.</source>
        <translation>Du skal genstarte dit system for at fjerne nogle filer, der er i brug.</translation>
    </message>
    <message id="setup-restart-question">
        <source>Some files are in use and were scheduled; they are replaced or removed the next time setup starts. Restart the computer now?</source>
        <translation>Nogle filer er i brug og er blevet planlagt; de erstattes eller fjernes, næste gang installationsprogrammet starter. Genstart computeren nu?</translation>
    </message>
    <message id="setup-uninstall">
        <source>Uninstall %1</source>
        <translation>Afinstaller %1</translation>
    </message>
    <message id="setup-back">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Tilbage</translation>
    </message>
    <message id="setup-next">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Næste &gt;</translation>
    </message>
    <message id="setup-finish">
        <source>&amp;Finish</source>
        <translation>&amp;Udfør</translation>
    </message>
    <message id="setup-cancel">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="setup-error-path">
        <source>The path %1 leaves the folders setup may write to (line %2).</source>
        <translation>Stien %1 går uden for de mapper, installationsprogrammet må skrive i (linje %2).</translation>
    </message>
    <message id="setup-error-section">
        <source>The section %1 is missing (line %2).</source>
        <translation>Afsnittet %1 mangler (linje %2).</translation>
    </message>
    <message id="setup-error-directory">
        <source>Unknown directory %1 (line %2).</source>
        <translation>Ukendt mappe %1 (linje %2).</translation>
    </message>
    <message id="setup-error-service-section">
        <source>The service section %1 is missing or empty (line %2).</source>
        <translation>Tjenesteafsnittet %1 mangler eller er tomt (linje %2).</translation>
    </message>
    <message id="setup-error-service">
        <source>The service %1 could not be set up (line %2).</source>
        <translation>Tjenesten %1 kunne ikke oprettes (linje %2).</translation>
    </message>
    <message id="setup-error-key">
        <source>The key %1 could not be written (line %2).</source>
        <translation>Nøglen %1 kunne ikke skrives (linje %2).</translation>
    </message>
</context>
</TS>
