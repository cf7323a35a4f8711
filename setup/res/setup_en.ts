<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="setup-1300">
        <source>Parlavo for Windows Setup</source>
        <translation>Parlavo for Windows Setup</translation>
    </message>
    <message id="setup-1301">
        <source>This wizard installs Parlavo for Windows onto your computer, a full-featured and highly configurable answering machine for ISDN.

Parlavo provides many handy functions which you can customise to your requirements.  You can configure personalised greetings for individual callers, call your mobile phone when new messages are left by specific callers and much more.

Please press Next to begin the installation.</source>
        <translation>This wizard installs Parlavo for Windows onto your computer, a full-featured and highly configurable answering machine for ISDN.

Parlavo provides many handy functions which you can customise to your requirements.  You can configure personalised greetings for individual callers, call your mobile phone when new messages are left by specific callers and much more.

Please press Next to begin the installation.</translation>
    </message>
    <message id="setup-1303">
        <source>Select Components</source>
        <translation>Select Components</translation>
    </message>
    <message id="setup-1304">
        <source>Choose the software components you want to install.</source>
        <translation>Choose the software components you want to install.</translation>
    </message>
    <message id="setup-1305">
        <source>Target Directory</source>
        <translation>Target Directory</translation>
    </message>
    <message id="setup-1306">
        <source>Choose the folder in which to install the software.</source>
        <translation>Choose the folder in which to install the software.</translation>
    </message>
    <message id="setup-1307">
        <source>Ready to Install</source>
        <translation>Ready to Install</translation>
    </message>
    <message id="setup-1308">
        <source>Setup is ready to install the selected software.</source>
        <translation>Setup is ready to install the selected software.</translation>
    </message>
    <message id="setup-1311">
        <source>The installation did not complete successfully.</source>
        <translation>The installation did not complete successfully.</translation>
    </message>
    <message id="setup-1312">
        <source>The deinstallation did not complete successfully.</source>
        <translation>The deinstallation did not complete successfully.</translation>
    </message>
    <message id="setup-1313">
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message id="setup-1314">
        <source>A more recent version of %1 is currently installed on your system.

Do you really want to replace the existing version?</source>
        <translation>A more recent version of %1 is currently installed on your system.

Do you really want to replace the existing version?</translation>
    </message>
    <message id="setup-1315">
        <source>There is an error in file %1, line %2. Installation can not continue.</source>
        <translation>There is an error in file %1, line %2. Installation can not continue.</translation>
    </message>
    <message id="setup-1316">
        <source>Please select a target folder for installation:</source>
        <translation>Please select a target folder for installation:</translation>
    </message>
    <message id="setup-1317">
        <source>Stoping services ...</source>
        <translation>Stoping services ...</translation>
    </message>
    <message id="setup-1318">
        <source>Copying files ...</source>
        <translation>Copying files ...</translation>
    </message>
    <message id="setup-1319">
        <source>Deleting files ...</source>
        <translation>Deleting files ...</translation>
    </message>
    <message id="setup-1320">
        <source>Updating registry ...</source>
        <translation>Updating registry ...</translation>
    </message>
    <message id="setup-1321">
        <source>Updating shortcuts ...</source>
        <translation>Updating shortcuts ...</translation>
    </message>
    <message id="setup-1322">
        <source>Starting services ...</source>
        <translation>Starting services ...</translation>
    </message>
    <message id="setup-components-text">
        <source>Place a checkmark beside each software component you want to install, or remove the checkmark to exclude it from installation.</source>
        <translation>Place a checkmark beside each software component you want to install, or remove the checkmark to exclude it from installation.</translation>
    </message>
    <message id="setup-description">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="setup-target-text">
        <source>Please enter the target directory where the software should be installed. Or, search for the apropriate folder by clicking Browse.</source>
        <translation>Please enter the target directory where the software should be installed. Or, search for the apropriate folder by clicking Browse.</translation>
    </message>
    <message id="setup-target-label">
        <source>&amp;Target directory:</source>
        <translation>&amp;Target directory:</translation>
    </message>
    <message id="setup-browse">
        <source>B&amp;rowse...</source>
        <translation>B&amp;rowse...</translation>
    </message>
    <message id="setup-ready">
        <source>Setup is now ready to install the selected software.</source>
        <translation>Setup is now ready to install the selected software.</translation>
    </message>
    <message id="setup-click-next-install">
        <source>Click on the Next button to start the installation.</source>
        <translation>Click on the Next button to start the installation.</translation>
    </message>
    <message id="setup-cd-hint">
        <source>Please keep your Microsoft Windows CD-ROM handy. Files from this CD may be required during the installation.</source>
        <translation>Please keep your Microsoft Windows CD-ROM handy. Files from this CD may be required during the installation.</translation>
    </message>
    <message id="setup-complete">
        <source>Setup complete</source>
        <translation>Setup complete</translation>
    </message>
    <message id="setup-success">
        <source>The installation was successful.</source>
        <translation>The installation was successful.</translation>
    </message>
    <message id="setup-click-finish">
        <source>Click Finish to exit Setup.</source>
        <translation>Click Finish to exit Setup.</translation>
    </message>
    <message id="setup-restart-install">
        <source>A number of the updated files are currently in use. The system must therefore be restarted before the newly installed software can be used.</source>
        <translation>A number of the updated files are currently in use. The system must therefore be restarted before the newly installed software can be used.</translation>
    </message>
    <message id="setup-remove-intro">
        <source>You are about to remove the following software component from your computer:</source>
        <translation>You are about to remove the following software component from your computer:</translation>
    </message>
    <message id="setup-click-next-remove">
        <source>Click Next to uninstall.</source>
        <translation>Click Next to uninstall.</translation>
    </message>
    <message id="setup-uninstall-complete">
        <source>Uninstall complete</source>
        <translation>Uninstall complete</translation>
    </message>
    <message id="setup-removed">
        <source>The software was successfully removed.</source>
        <translation>The software was successfully removed.</translation>
    </message>
    <message id="setup-restart-remove">
        <source>You have to reboot your system to remove some files that are currently in use.</source>
        <translation>You have to reboot your system to remove some files that are currently in use.</translation>
    </message>
    <message id="setup-restart-question">
        <source>Some files are in use and were scheduled; they are replaced or removed the next time setup starts. Restart the computer now?</source>
        <translation>Some files are in use and were scheduled; they are replaced or removed the next time setup starts. Restart the computer now?</translation>
    </message>
    <message id="setup-uninstall">
        <source>Uninstall %1</source>
        <translation>Uninstall %1</translation>
    </message>
    <message id="setup-back">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message id="setup-next">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Next &gt;</translation>
    </message>
    <message id="setup-finish">
        <source>&amp;Finish</source>
        <translation>&amp;Finish</translation>
    </message>
    <message id="setup-cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="setup-error-path">
        <source>The path %1 leaves the folders setup may write to (line %2).</source>
        <translation>The path %1 leaves the folders setup may write to (line %2).</translation>
    </message>
    <message id="setup-error-section">
        <source>The section %1 is missing (line %2).</source>
        <translation>The section %1 is missing (line %2).</translation>
    </message>
    <message id="setup-error-directory">
        <source>Unknown directory %1 (line %2).</source>
        <translation>Unknown directory %1 (line %2).</translation>
    </message>
    <message id="setup-error-service-section">
        <source>The service section %1 is missing or empty (line %2).</source>
        <translation>The service section %1 is missing or empty (line %2).</translation>
    </message>
    <message id="setup-error-service">
        <source>The service %1 could not be set up (line %2).</source>
        <translation>The service %1 could not be set up (line %2).</translation>
    </message>
    <message id="setup-error-key">
        <source>The key %1 could not be written (line %2).</source>
        <translation>The key %1 could not be written (line %2).</translation>
    </message>
</context>
</TS>
