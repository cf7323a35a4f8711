<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name></name>
    <message id="setup-1300">
        <source>Parlavo for Windows Setup</source>
        <translation>Parlavo for Windows -asennus</translation>
    </message>
    <message id="setup-1301">
        <source>This wizard installs Parlavo for Windows onto your computer, a full-featured and highly configurable answering machine for ISDN.

Parlavo provides many handy functions which you can customise to your requirements.  You can configure personalised greetings for individual callers, call your mobile phone when new messages are left by specific callers and much more.

Please press Next to begin the installation.</source>
        <translation>Tämä ohjattu toiminto asentaa tietokoneeseesi Parlavo for Windowsin, monipuolisen ja laajasti säädettävän ISDN-puhelinvastaajan.

Parlavossa on monia käteviä toimintoja, joita voit muokata tarpeidesi mukaan.  Voit määrittää henkilökohtaisia tervehdyksiä yksittäisille soittajille, saada soiton matkapuhelimeesi, kun tietyt soittajat jättävät viestin, ja paljon muuta.

Aloita asennus valitsemalla Seuraava.</translation>
    </message>
    <message id="setup-1303">
        <source>Select Components</source>
        <translation>Valitse osat</translation>
    </message>
    <message id="setup-1304">
        <source>Choose the software components you want to install.</source>
        <translation>Valitse asennettavat ohjelmiston osat.</translation>
    </message>
    <message id="setup-1305">
        <source>Target Directory</source>
        <translation>Kohdekansio</translation>
    </message>
    <message id="setup-1306">
        <source>Choose the folder in which to install the software.</source>
        <translation>Valitse kansio, johon ohjelmisto asennetaan.</translation>
    </message>
    <message id="setup-1307">
        <source>Ready to Install</source>
        <translation>Valmis asennukseen</translation>
    </message>
    <message id="setup-1308">
        <source>Setup is ready to install the selected software.</source>
        <translation>Asennus on valmis asentamaan valitun ohjelmiston.</translation>
    </message>
    <message id="setup-1311">
        <source>The installation did not complete successfully.</source>
        <translation>Asennus ei onnistunut.</translation>
    </message>
    <message id="setup-1312">
        <source>The deinstallation did not complete successfully.</source>
        <translation>Asennuksen poisto ei onnistunut.</translation>
    </message>
    <message id="setup-1313">
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message id="setup-1314">
        <source>A more recent version of %1 is currently installed on your system.

Do you really want to replace the existing version?</source>
        <translation>Järjestelmään on jo asennettu uudempi %1-versio.

Haluatko todella korvata nykyisen version?</translation>
    </message>
    <message id="setup-1315">
        <source>There is an error in file %1, line %2. Installation can not continue.</source>
        <translation>Tiedostossa %1 on virhe rivillä %2. Asennusta ei voi jatkaa.</translation>
    </message>
    <message id="setup-1316">
        <source>Please select a target folder for installation:</source>
        <translation>Valitse asennuksen kohdekansio:</translation>
    </message>
    <message id="setup-1317">
        <source>Stoping services ...</source>
        <translation>Pysäytetään palveluja ...</translation>
    </message>
    <message id="setup-1318">
        <source>Copying files ...</source>
        <translation>Kopioidaan tiedostoja ...</translation>
    </message>
    <message id="setup-1319">
        <source>Deleting files ...</source>
        <translation>Poistetaan tiedostoja ...</translation>
    </message>
    <message id="setup-1320">
        <source>Updating registry ...</source>
        <translation>Päivitetään rekisteriä ...</translation>
    </message>
    <message id="setup-1321">
        <source>Updating shortcuts ...</source>
        <translation>Päivitetään pikakuvakkeita ...</translation>
    </message>
    <message id="setup-1322">
        <source>Starting services ...</source>
        <translation>Käynnistetään palveluja ...</translation>
    </message>
    <message id="setup-components-text">
        <source>Place a checkmark beside each software component you want to install, or remove the checkmark to exclude it from installation.</source>
        <translation>Merkitse jokainen ohjelmiston osa, jonka haluat asentaa, tai poista merkintä jättääksesi sen pois asennuksesta.</translation>
    </message>
    <message id="setup-description">
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message id="setup-target-text">
        <source>Please enter the target directory where the software should be installed. Or, search for the apropriate folder by clicking Browse.</source>
        <translation>Kirjoita kohdekansio, johon ohjelmisto asennetaan, tai etsi sopiva kansio valitsemalla Selaa.</translation>
    </message>
    <message id="setup-target-label">
        <source>&amp;Target directory:</source>
        <translation>&amp;Kohdekansio:</translation>
    </message>
    <message id="setup-browse">
        <source>B&amp;rowse...</source>
        <translation>&amp;Selaa...</translation>
    </message>
    <message id="setup-ready">
        <source>Setup is now ready to install the selected software.</source>
        <translation>Asennus on nyt valmis asentamaan valitun ohjelmiston.</translation>
    </message>
    <message id="setup-click-next-install">
        <source>Click on the Next button to start the installation.</source>
        <translation>Aloita asennus valitsemalla Seuraava.</translation>
    </message>
    <message id="setup-cd-hint">
        <source>Please keep your Microsoft Windows CD-ROM handy. Files from this CD may be required during the installation.</source>
        <translation>Pidä Microsoft Windows -CD-levy käsillä. Asennuksen aikana saatetaan tarvita tiedostoja tältä levyltä.</translation>
    </message>
    <message id="setup-complete">
        <source>Setup complete</source>
        <translation>Asennus valmis</translation>
    </message>
    <message id="setup-success">
        <source>The installation was successful.</source>
        <translation>Asennus onnistui.</translation>
    </message>
    <message id="setup-click-finish">
        <source>Click Finish to exit Setup.</source>
        <translation>Lopeta asennus valitsemalla Valmis.</translation>
    </message>
    <message id="setup-restart-install">
        <source>A number of the updated files are currently in use. The system must therefore be restarted before the newly installed software can be used.</source>
        <translation>Osa päivitetyistä tiedostoista on käytössä. Järjestelmä on siksi käynnistettävä uudelleen ennen kuin uutta ohjelmistoa voi käyttää.</translation>
    </message>
    <message id="setup-remove-intro">
        <source>You are about to remove the following software component from your computer:</source>
        <translation>Olet poistamassa tietokoneesta seuraavan ohjelmiston osan:</translation>
    </message>
    <message id="setup-click-next-remove">
        <source>Click Next to uninstall.</source>
        <translation>Poista asennus valitsemalla Seuraava.</translation>
    </message>
    <message id="setup-uninstall-complete">
        <source>Uninstall complete</source>
        <translation>Asennuksen poisto valmis</translation>
    </message>
    <message id="setup-removed">
        <source>The software was successfully removed.</source>
        <translation>Ohjelmisto poistettiin.</translation>
    </message>
    <message id="setup-restart-remove">
        <source>You have to reboot your system to remove some files that are currently in use.</source>
        <translation>Järjestelmä on käynnistettävä uudelleen, jotta käytössä olevat tiedostot voidaan poistaa.</translation>
    </message>
    <message id="setup-restart-question">
        <source>Some files are in use and were scheduled; they are replaced or removed the next time setup starts. Restart the computer now?</source>
        <translation>Osa tiedostoista on käytössä, ja niiden käsittely on ajoitettu; ne korvataan tai poistetaan, kun asennus käynnistetään seuraavan kerran. Käynnistetäänkö tietokone uudelleen nyt?</translation>
    </message>
    <message id="setup-uninstall">
        <source>Uninstall %1</source>
        <translation>Poista %1</translation>
    </message>
    <message id="setup-back">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Edellinen</translation>
    </message>
    <message id="setup-next">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Seuraava &gt;</translation>
    </message>
    <message id="setup-finish">
        <source>&amp;Finish</source>
        <translation>&amp;Valmis</translation>
    </message>
    <message id="setup-cancel">
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message id="setup-error-path">
        <source>The path %1 leaves the folders setup may write to (line %2).</source>
        <translation>Polku %1 johtaa ulos kansioista, joihin asennus saa kirjoittaa (rivi %2).</translation>
    </message>
    <message id="setup-error-section">
        <source>The section %1 is missing (line %2).</source>
        <translation>Osio %1 puuttuu (rivi %2).</translation>
    </message>
    <message id="setup-error-directory">
        <source>Unknown directory %1 (line %2).</source>
        <translation>Tuntematon kansio %1 (rivi %2).</translation>
    </message>
    <message id="setup-error-service-section">
        <source>The service section %1 is missing or empty (line %2).</source>
        <translation>Palveluosio %1 puuttuu tai on tyhjä (rivi %2).</translation>
    </message>
    <message id="setup-error-service">
        <source>The service %1 could not be set up (line %2).</source>
        <translation>Palvelua %1 ei voitu määrittää (rivi %2).</translation>
    </message>
    <message id="setup-error-key">
        <source>The key %1 could not be written (line %2).</source>
        <translation>Avainta %1 ei voitu kirjoittaa (rivi %2).</translation>
    </message>
</context>
</TS>
