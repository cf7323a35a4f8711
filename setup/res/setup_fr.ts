<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="setup-1300">
        <source>Parlavo for Windows Setup</source>
        <translation>Installation de Parlavo pour Windows</translation>
    </message>
    <message id="setup-1301">
        <source>This wizard installs Parlavo for Windows onto your computer, a full-featured and highly configurable answering machine for ISDN.

Parlavo provides many handy functions which you can customise to your requirements.  You can configure personalised greetings for individual callers, call your mobile phone when new messages are left by specific callers and much more.

Please press Next to begin the installation.</source>
        <translation>Cet assistant installe sur votre ordinateur Parlavo pour Windows, un répondeur RNIS complet et entièrement paramétrable.

Parlavo offre de nombreuses fonctions pratiques que vous pouvez adapter à vos besoins.  Vous pouvez configurer des annonces personnalisées pour chaque correspondant, faire appeler votre portable quand certains correspondants laissent un message, et bien plus encore.

Cliquez sur Suivant pour commencer l'installation.</translation>
    </message>
    <message id="setup-1303">
        <source>Select Components</source>
        <translation>Choix des composants</translation>
    </message>
    <message id="setup-1304">
        <source>Choose the software components you want to install.</source>
        <translation>Choisissez les composants logiciels à installer.</translation>
    </message>
    <message id="setup-1305">
        <source>Target Directory</source>
        <translation>Dossier de destination</translation>
    </message>
    <message id="setup-1306">
        <source>Choose the folder in which to install the software.</source>
        <translation>Choisissez le dossier dans lequel installer le logiciel.</translation>
    </message>
    <message id="setup-1307">
        <source>Ready to Install</source>
        <translation>Prêt à installer</translation>
    </message>
    <message id="setup-1308">
        <source>Setup is ready to install the selected software.</source>
        <translation>L'installation du logiciel choisi peut commencer.</translation>
    </message>
    <message id="setup-1311">
        <source>The installation did not complete successfully.</source>
        <translation>L'installation ne s'est pas terminée correctement.</translation>
    </message>
    <message id="setup-1312">
        <source>The deinstallation did not complete successfully.</source>
        <translation>La désinstallation ne s'est pas terminée correctement.</translation>
    </message>
    <message id="setup-1313">
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message id="setup-1314">
        <source>A more recent version of %1 is currently installed on your system.

Do you really want to replace the existing version?</source>
        <translation>Une version plus récente de %1 est déjà installée sur votre système.

Voulez-vous vraiment remplacer la version existante ?</translation>
    </message>
    <message id="setup-1315">
        <source>There is an error in file %1, line %2. Installation can not continue.</source>
        <translation>Le fichier %1 contient une erreur à la ligne %2. L'installation ne peut pas continuer.</translation>
    </message>
    <message id="setup-1316">
        <source>Please select a target folder for installation:</source>
        <translation>Veuillez choisir un dossier de destination pour l'installation :</translation>
    </message>
    <message id="setup-1317">
        <source>Stoping services ...</source>
        <translation>Arrêt des services ...</translation>
    </message>
    <message id="setup-1318">
        <source>Copying files ...</source>
        <translation>Copie des fichiers ...</translation>
    </message>
    <message id="setup-1319">
        <source>Deleting files ...</source>
        <translation>Suppression des fichiers ...</translation>
    </message>
    <message id="setup-1320">
        <source>Updating registry ...</source>
        <translation>Mise à jour du registre ...</translation>
    </message>
    <message id="setup-1321">
        <source>Updating shortcuts ...</source>
        <translation>Mise à jour des raccourcis ...</translation>
    </message>
    <message id="setup-1322">
        <source>Starting services ...</source>
        <translation>Démarrage des services ...</translation>
    </message>
    <message id="setup-components-text">
        <source>Place a checkmark beside each software component you want to install, or remove the checkmark to exclude it from installation.</source>
        <translation>Cochez chaque composant logiciel que vous voulez installer, ou décochez-le pour l'exclure de l'installation.</translation>
    </message>
    <message id="setup-description">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="setup-target-text">
        <source>Please enter the target directory where the software should be installed. Or, search for the apropriate folder by clicking Browse.</source>
        <translation>Veuillez saisir le dossier de destination dans lequel installer le logiciel, ou cherchez le dossier voulu en cliquant sur Parcourir.</translation>
    </message>
    <message id="setup-target-label">
        <source>&amp;Target directory:</source>
        <translation>Dossier de &amp;destination :</translation>
    </message>
    <message id="setup-browse">
        <source>B&amp;rowse...</source>
        <translation>Pa&amp;rcourir...</translation>
    </message>
    <message id="setup-ready">
        <source>Setup is now ready to install the selected software.</source>
        <translation>Le programme est prêt à installer le logiciel choisi.</translation>
    </message>
    <message id="setup-click-next-install">
        <source>Click on the Next button to start the installation.</source>
        <translation>Cliquez sur Suivant pour lancer l'installation.</translation>
    </message>
    <message id="setup-cd-hint">
        <source>Please keep your Microsoft Windows CD-ROM handy. Files from this CD may be required during the installation.</source>
        <translation>Veuillez garder à portée de main votre CD-ROM Microsoft Windows. Des fichiers de ce CD peuvent être nécessaires pendant l'installation.</translation>
    </message>
    <message id="setup-complete">
        <source>Setup complete</source>
        <translation>Installation terminée</translation>
    </message>
    <message id="setup-success">
        <source>The installation was successful.</source>
        <translation>L'installation a réussi.</translation>
    </message>
    <message id="setup-click-finish">
        <source>Click Finish to exit Setup.</source>
        <translation>Cliquez sur Terminer pour quitter l'installation.</translation>
    </message>
    <message id="setup-restart-install">
        <source>A number of the updated files are currently in use. The system must therefore be restarted before the newly installed software can be used.</source>
        <translation>Certains des fichiers mis à jour sont en cours d'utilisation. Le système doit donc être redémarré avant de pouvoir utiliser le logiciel installé.</translation>
    </message>
    <message id="setup-remove-intro">
        <source>You are about to remove the following software component from your computer:</source>
        <translation>Vous êtes sur le point de supprimer de votre ordinateur le composant logiciel suivant :</translation>
    </message>
    <message id="setup-click-next-remove">
        <source>Click Next to uninstall.</source>
        <translation>Cliquez sur Suivant pour désinstaller.</translation>
    </message>
    <message id="setup-uninstall-complete">
        <source>Uninstall complete</source>
        <translation>Désinstallation terminée</translation>
    </message>
    <message id="setup-removed">
        <source>The software was successfully removed.</source>
        <translation>Le logiciel a été supprimé.</translation>
    </message>
    <message id="setup-restart-remove">
        <source>You have to reboot your system to remove some files that are currently in use.</source>
        <translation>Vous devez redémarrer votre système pour supprimer certains fichiers en cours d'utilisation.</translation>
    </message>
    <message id="setup-restart-question">
        <source>Some files are in use and were scheduled; they are replaced or removed the next time setup starts. Restart the computer now?</source>
        <translation>Certains fichiers sont en cours d'utilisation et ont été programmés ; ils seront remplacés ou supprimés au prochain lancement de l'installation. Redémarrer l'ordinateur maintenant ?</translation>
    </message>
    <message id="setup-uninstall">
        <source>Uninstall %1</source>
        <translation>Désinstaller %1</translation>
    </message>
    <message id="setup-back">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message id="setup-next">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message id="setup-finish">
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message id="setup-cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="setup-error-path">
        <source>The path %1 leaves the folders setup may write to (line %2).</source>
        <translation>Le chemin %1 sort des dossiers où l'installation peut écrire (ligne %2).</translation>
    </message>
    <message id="setup-error-section">
        <source>The section %1 is missing (line %2).</source>
        <translation>La section %1 est absente (ligne %2).</translation>
    </message>
    <message id="setup-error-directory">
        <source>Unknown directory %1 (line %2).</source>
        <translation>Dossier inconnu %1 (ligne %2).</translation>
    </message>
    <message id="setup-error-service-section">
        <source>The service section %1 is missing or empty (line %2).</source>
        <translation>La section de service %1 est absente ou vide (ligne %2).</translation>
    </message>
    <message id="setup-error-service">
        <source>The service %1 could not be set up (line %2).</source>
        <translation>Le service %1 n'a pas pu être configuré (ligne %2).</translation>
    </message>
    <message id="setup-error-key">
        <source>The key %1 could not be written (line %2).</source>
        <translation>La clé %1 n'a pas pu être écrite (ligne %2).</translation>
    </message>
</context>
</TS>
