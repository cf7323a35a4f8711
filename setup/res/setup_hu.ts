<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name></name>
    <message id="setup-1300">
        <source>Parlavo for Windows Setup</source>
        <translation>Parlavo for Windows telepítő</translation>
    </message>
    <message id="setup-1301">
        <source>This wizard installs Parlavo for Windows onto your computer, a full-featured and highly configurable answering machine for ISDN.

Parlavo provides many handy functions which you can customise to your requirements.  You can configure personalised greetings for individual callers, call your mobile phone when new messages are left by specific callers and much more.

Please press Next to begin the installation.</source>
        <translation>Ez a varázsló telepíti a számítógépre a Parlavo for Windows programot, egy sokoldalú és részletesen beállítható ISDN üzenetrögzítőt.

A Parlavo sok hasznos funkciót kínál, amelyeket igényei szerint alakíthat.  Beállíthat személyes üdvözlést egyes hívóknak, kérheti, hogy a program felhívja a mobiltelefonját, ha bizonyos hívók üzenetet hagynak, és még sok mást.

A telepítés megkezdéséhez kattintson a Tovább gombra.</translation>
    </message>
    <message id="setup-1303">
        <source>Select Components</source>
        <translation>Összetevők kiválasztása</translation>
    </message>
    <message id="setup-1304">
        <source>Choose the software components you want to install.</source>
        <translation>Válassza ki a telepítendő szoftver-összetevőket.</translation>
    </message>
    <message id="setup-1305">
        <source>Target Directory</source>
        <translation>Célmappa</translation>
    </message>
    <message id="setup-1306">
        <source>Choose the folder in which to install the software.</source>
        <translation>Válassza ki a mappát, ahová a szoftver települ.</translation>
    </message>
    <message id="setup-1307">
        <source>Ready to Install</source>
        <translation>Telepítésre kész</translation>
    </message>
    <message id="setup-1308">
        <source>Setup is ready to install the selected software.</source>
        <translation>A telepítő készen áll a kiválasztott szoftver telepítésére.</translation>
    </message>
    <message id="setup-1311">
        <source>The installation did not complete successfully.</source>
        <translation>A telepítés nem fejeződött be sikeresen.</translation>
    </message>
    <message id="setup-1312">
        <source>The deinstallation did not complete successfully.</source>
        <translation>Az eltávolítás nem fejeződött be sikeresen.</translation>
    </message>
    <message id="setup-1313">
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message id="setup-1314">
        <source>A more recent version of %1 is currently installed on your system.

Do you really want to replace the existing version?</source>
        <translation>A rendszeren már a(z) %1 egy újabb változata van telepítve.

Biztosan le akarja cserélni a meglévő változatot?</translation>
    </message>
    <message id="setup-1315">
        <source>There is an error in file %1, line %2. Installation can not continue.</source>
        <translation>Hiba van a(z) %1 fájl %2. sorában. A telepítés nem folytatható.</translation>
    </message>
    <message id="setup-1316">
        <source>Please select a target folder for installation:</source>
        <translation>Válasszon célmappát a telepítéshez:</translation>
    </message>
    <message id="setup-1317">
        <source>Stoping services ...</source>
        <translation>Szolgáltatások leállítása ...</translation>
    </message>
    <message id="setup-1318">
        <source>Copying files ...</source>
        <translation>Fájlok másolása ...</translation>
    </message>
    <message id="setup-1319">
        <source>Deleting files ...</source>
        <translation>Fájlok törlése ...</translation>
    </message>
    <message id="setup-1320">
        <source>Updating registry ...</source>
        <translation>A beállításjegyzék frissítése ...</translation>
    </message>
    <message id="setup-1321">
        <source>Updating shortcuts ...</source>
        <translation>Parancsikonok frissítése ...</translation>
    </message>
    <message id="setup-1322">
        <source>Starting services ...</source>
        <translation>Szolgáltatások indítása ...</translation>
    </message>
    <message id="setup-components-text">
        <source>Place a checkmark beside each software component you want to install, or remove the checkmark to exclude it from installation.</source>
        <translation>Tegyen pipát minden telepítendő szoftver-összetevő mellé, vagy vegye ki a pipát, ha ki akarja hagyni.</translation>
    </message>
    <message id="setup-description">
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message id="setup-target-text">
        <source>Please enter the target directory where the software should be installed. Or, search for the apropriate folder by clicking Browse.</source>
        <translation>Adja meg a célmappát, ahová a szoftvert telepíteni kell, vagy keresse meg a megfelelő mappát a Tallózás gombbal.</translation>
    </message>
    <message id="setup-target-label">
        <source>&amp;Target directory:</source>
        <translation>&amp;Célmappa:</translation>
    </message>
    <message id="setup-browse">
        <source>B&amp;rowse...</source>
        <translation>&amp;Tallózás...</translation>
    </message>
    <message id="setup-ready">
        <source>Setup is now ready to install the selected software.</source>
        <translation>A telepítő most készen áll a kiválasztott szoftver telepítésére.</translation>
    </message>
    <message id="setup-click-next-install">
        <source>Click on the Next button to start the installation.</source>
        <translation>A telepítés indításához kattintson a Tovább gombra.</translation>
    </message>
    <message id="setup-cd-hint">
        <source>Please keep your Microsoft Windows CD-ROM handy. Files from this CD may be required during the installation.</source>
        <translation>Tartsa kéznél a Microsoft Windows CD-ROM-ot. A telepítés során szükség lehet a CD-n lévő fájlokra.</translation>
    </message>
    <message id="setup-complete">
        <source>Setup complete</source>
        <translation>A telepítés kész</translation>
    </message>
    <message id="setup-success">
        <source>The installation was successful.</source>
        <translation>A telepítés sikerült.</translation>
    </message>
    <message id="setup-click-finish">
        <source>Click Finish to exit Setup.</source>
        <translation>A kilépéshez kattintson a Befejezés gombra.</translation>
    </message>
    <message id="setup-restart-install">
        <source>A number of the updated files are currently in use. The system must therefore be restarted before the newly installed software can be used.</source>
        <translation>A frissített fájlok közül néhány használatban van. Ezért a rendszert újra kell indítani, mielőtt az újonnan telepített szoftvert használni lehetne.</translation>
    </message>
    <message id="setup-remove-intro">
        <source>You are about to remove the following software component from your computer:</source>
        <translation>A következő szoftver-összetevőt készül eltávolítani a számítógépről:</translation>
    </message>
    <message id="setup-click-next-remove">
        <source>Click Next to uninstall.</source>
        <translation>Az eltávolításhoz kattintson a Tovább gombra.</translation>
    </message>
    <message id="setup-uninstall-complete">
        <source>Uninstall complete</source>
        <translation>Az eltávolítás kész</translation>
    </message>
    <message id="setup-removed">
        <source>The software was successfully removed.</source>
        <translation>A szoftver eltávolítása sikerült.</translation>
    </message>
    <message id="setup-restart-remove">
        <source>You have to reboot your system to remove some files that are currently in use.</source>
        <translation>Újra kell indítania a rendszert, hogy a használatban lévő fájlokat is el lehessen távolítani.</translation>
    </message>
    <message id="setup-restart-question">
        <source>Some files are in use and were scheduled; they are replaced or removed the next time setup starts. Restart the computer now?</source>
        <translation>Néhány fájl használatban van, ezeket ütemezte a telepítő; a telepítő következő indításakor cseréli vagy törli őket. Újraindítja most a számítógépet?</translation>
    </message>
    <message id="setup-uninstall">
        <source>Uninstall %1</source>
        <translation>%1 eltávolítása</translation>
    </message>
    <message id="setup-back">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Vissza</translation>
    </message>
    <message id="setup-next">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Tovább &gt;</translation>
    </message>
    <message id="setup-finish">
        <source>&amp;Finish</source>
        <translation>&amp;Befejezés</translation>
    </message>
    <message id="setup-cancel">
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message id="setup-error-path">
        <source>The path %1 leaves the folders setup may write to (line %2).</source>
        <translation>A(z) %1 útvonal kivezet azokból a mappákból, ahová a telepítő írhat (%2. sor).</translation>
    </message>
    <message id="setup-error-section">
        <source>The section %1 is missing (line %2).</source>
        <translation>Hiányzik a(z) %1 szakasz (%2. sor).</translation>
    </message>
    <message id="setup-error-directory">
        <source>Unknown directory %1 (line %2).</source>
        <translation>Ismeretlen mappa: %1 (%2. sor).</translation>
    </message>
    <message id="setup-error-service-section">
        <source>The service section %1 is missing or empty (line %2).</source>
        <translation>A(z) %1 szolgáltatásszakasz hiányzik vagy üres (%2. sor).</translation>
    </message>
    <message id="setup-error-service">
        <source>The service %1 could not be set up (line %2).</source>
        <translation>A(z) %1 szolgáltatást nem sikerült beállítani (%2. sor).</translation>
    </message>
    <message id="setup-error-key">
        <source>The key %1 could not be written (line %2).</source>
        <translation>A(z) %1 kulcsot nem sikerült írni (%2. sor).</translation>
    </message>
</context>
</TS>
