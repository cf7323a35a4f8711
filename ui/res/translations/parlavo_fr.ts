<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="s200">
        <source>Activates or deactivates the answering machine.</source>
        <translation>Active ou désactive le répondeur.</translation>
    </message>
    <message id="s201">
        <source>Shows or hides the menu, toolbar and statusbar.</source>
        <translation>Affiche ou masque le menu, la barre d'outils et la barre d'état.</translation>
    </message>
    <message id="s202">
        <source>Opens the settings of the program.</source>
        <translation>Ouvre les paramètres du programme.</translation>
    </message>
    <message id="s203">
        <source>Opens a list with all ports.</source>
        <translation>Ouvre la liste de tous les ports.</translation>
    </message>
    <message id="s204">
        <source>Opens a list with all known callers.</source>
        <translation>Ouvre la liste de tous les appelants connus.</translation>
    </message>
    <message id="s205">
        <source>Opens a list with remote controled actions.</source>
        <translation>Ouvre la liste des actions commandées à distance.</translation>
    </message>
    <message id="s206">
        <source>Closes Parlavo.</source>
        <translation>Ferme Parlavo.</translation>
    </message>
    <message id="s207">
        <source>Plays the selected call.</source>
        <translation>Écoute l'appel sélectionné.</translation>
    </message>
    <message id="s208">
        <source>Plays all calls.</source>
        <translation>Écoute tous les appels.</translation>
    </message>
    <message id="s209">
        <source>Deletes the selected call.</source>
        <translation>Supprime l'appel sélectionné.</translation>
    </message>
    <message id="s210">
        <source>Saves the selected call to a sound file.</source>
        <translation>Enregistre l'appel sélectionné dans un fichier son.</translation>
    </message>
    <message id="s211">
        <source>Adds the phonenumber of selected call to caller list.</source>
        <translation>Ajoute le numéro de l'appel sélectionné à la liste des appelants.</translation>
    </message>
    <message id="s212">
        <source>Records a new welcome text.</source>
        <translation>Enregistre un nouveau message d'accueil.</translation>
    </message>
    <message id="s213">
        <source>View product information.</source>
        <translation>Affiche les informations sur le produit.</translation>
    </message>
    <message id="s218">
        <source>Opens the Parlavo Homepage.</source>
        <translation>Ouvre la page d'accueil de Parlavo.</translation>
    </message>
    <message id="s219">
        <source>Opens the ReadMe.Txt.</source>
        <translation>Ouvre le fichier ReadMe.Txt.</translation>
    </message>
    <message id="s222">
        <source>Opens the License Agreement.</source>
        <translation>Ouvre le contrat de licence.</translation>
    </message>
    <message id="s223">
        <source>Opens the WhatsNew.Txt.</source>
        <translation>Ouvre le fichier WhatsNew.Txt.</translation>
    </message>
    <message id="s224">
        <source>Parlavo remains in front of all other windows unless minimized.</source>
        <translation>Parlavo reste devant toutes les autres fenêtres, sauf s'il est réduit.</translation>
    </message>
    <message id="s225">
        <source>Shows status icon in the taskbar.</source>
        <translation>Affiche une icône d'état dans la barre des tâches.</translation>
    </message>
    <message id="s226">
        <source>Hide Parlavo when it is minimized.</source>
        <translation>Masque Parlavo lorsqu'il est réduit.</translation>
    </message>
    <message id="s227">
        <source>Activates the Parlavo main window.</source>
        <translation>Active la fenêtre principale de Parlavo.</translation>
    </message>
    <message id="s228">
        <source>Selects all items in the window.</source>
        <translation>Sélectionne tous les éléments de la fenêtre.</translation>
    </message>
    <message id="s229">
        <source>Reverses which items are selected and wich are not.</source>
        <translation>Inverse la sélection : les éléments sélectionnés sont désélectionnés et inversement.</translation>
    </message>
    <message id="s500">
        <source>Contains commands to change the behaviour of Parlavo.</source>
        <translation>Contient les commandes qui modifient le comportement de Parlavo.</translation>
    </message>
    <message id="s501">
        <source>Contains commands to play or delete your calls.</source>
        <translation>Contient les commandes pour écouter ou supprimer vos appels.</translation>
    </message>
    <message id="s502">
        <source>Contains commands for manipulating the view.</source>
        <translation>Contient les commandes qui modifient l'affichage.</translation>
    </message>
    <message id="s503">
        <source>Contains commands to display Help.</source>
        <translation>Contient les commandes qui affichent l'aide.</translation>
    </message>
    <message id="s505">
        <source>Version %s</source>
        <translation>Version %s</translation>
    </message>
    <message id="s510">
        <source>Parlavo</source>
        <translation>Parlavo</translation>
    </message>
    <message id="s514">
        <source>Answering machine disabled ...</source>
        <translation>Répondeur désactivé ...</translation>
    </message>
    <message id="s515">
        <source>Converting wave files ...</source>
        <translation>Conversion des fichiers wave ...</translation>
    </message>
    <message id="s516">
        <source>Recording welcome text ...</source>
        <translation>Enregistrement du message d'accueil ...</translation>
    </message>
    <message id="s517">
        <source>Caller</source>
        <translation>Appelant</translation>
    </message>
    <message id="s518">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="s519">
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message id="s520">
        <source>Sec.</source>
        <translation>Sec.</translation>
    </message>
    <message id="s521">
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message id="s547">
        <source>Save Welcome Text As</source>
        <translation>Enregistrer le message d'accueil sous</translation>
    </message>
    <message id="s549">
        <source>Save Call As</source>
        <translation>Enregistrer l'appel sous</translation>
    </message>
    <message id="s551">
        <source>Call from %s.wav</source>
        <translation>Appel de %s.wav</translation>
    </message>
    <message id="s556">
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message id="s559">
        <source>Please enter a phone number!</source>
        <translation>Veuillez saisir un numéro de téléphone !</translation>
    </message>
    <message id="s560">
        <source>Please enter a DTMF code!</source>
        <translation>Veuillez saisir un code DTMF !</translation>
    </message>
    <message id="s561">
        <source>readme.txt</source>
        <translation>readme.txt</translation>
    </message>
    <message id="s568">
        <source>licence.txt</source>
        <translation>licence.txt</translation>
    </message>
    <message id="s569">
        <source>whatsnew.txt</source>
        <translation>whatsnew.txt</translation>
    </message>
    <message id="s562">
        <source>Are you sure you want to delete the selected calls?</source>
        <translation>Voulez-vous vraiment supprimer les appels sélectionnés ?</translation>
    </message>
    <message id="s563">
        <source>You haven't listen in some of the selected calls.

Are you sure you want to delete them anyway?</source>
        <translation>Vous n'avez pas encore écouté certains des appels sélectionnés.

Voulez-vous vraiment les supprimer quand même ?</translation>
    </message>
    <message id="s564">
        <source>Do you wish to end Parlavo?</source>
        <translation>Voulez-vous quitter Parlavo ?</translation>
    </message>
    <message id="s565">
        <source>&amp;Do not display this query again</source>
        <translation>&amp;Ne plus afficher cette question</translation>
    </message>
    <message id="p100_0">
        <source>&amp;General</source>
        <translation>&amp;Général</translation>
    </message>
    <message id="p100_1">
        <source>&amp;Call</source>
        <translation>A&amp;ppel</translation>
    </message>
    <message id="p100_2">
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message id="p100_3">
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message id="m100_200">
        <source>&amp;Answering Machine Active	Alt+A</source>
        <translation>&amp;Répondeur actif	Alt+A</translation>
    </message>
    <message id="mContext_200">
        <source>&amp;Answering Machine Active	Alt+A</source>
        <translation>&amp;Répondeur actif	Alt+A</translation>
    </message>
    <message id="m100_201">
        <source>&amp;Hide Window Controls	Alt+C</source>
        <translation>&amp;Masquer les éléments de la fenêtre	Alt+C</translation>
    </message>
    <message id="mContext_201">
        <source>&amp;Hide Window Controls	Alt+C</source>
        <translation>&amp;Masquer les éléments de la fenêtre	Alt+C</translation>
    </message>
    <message id="m100_202">
        <source>P&amp;roperties ...</source>
        <translation>&amp;Propriétés ...</translation>
    </message>
    <message id="mContext_202">
        <source>P&amp;roperties ...</source>
        <translation>&amp;Propriétés ...</translation>
    </message>
    <message id="m100_206">
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message id="mContext_206">
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message id="m100_209">
        <source>&amp;Delete	Del</source>
        <translation>&amp;Supprimer	Suppr</translation>
    </message>
    <message id="mContext_209">
        <source>&amp;Delete	Del</source>
        <translation>&amp;Supprimer	Suppr</translation>
    </message>
    <message id="m100_210">
        <source>&amp;Save As ...</source>
        <translation>&amp;Enregistrer sous ...</translation>
    </message>
    <message id="mContext_210">
        <source>&amp;Save As ...</source>
        <translation>&amp;Enregistrer sous ...</translation>
    </message>
    <message id="m100_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Ajouter comme &amp;nouvel appelant	Alt+N</translation>
    </message>
    <message id="mContext_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Ajouter comme &amp;nouvel appelant	Alt+N</translation>
    </message>
    <message id="m100_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>Écouter &amp;tout	Alt+P</translation>
    </message>
    <message id="mContext_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>Écouter &amp;tout	Alt+P</translation>
    </message>
    <message id="m100_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>Enregistrer le message d'&amp;accueil	Alt+R</translation>
    </message>
    <message id="mContext_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>Enregistrer le message d'&amp;accueil	Alt+R</translation>
    </message>
    <message id="m100_213">
        <source>&amp;About Parlavo</source>
        <translation>À pr&amp;opos de Parlavo</translation>
    </message>
    <message id="mContext_213">
        <source>&amp;About Parlavo</source>
        <translation>À pr&amp;opos de Parlavo</translation>
    </message>
    <message id="m100_207">
        <source>P&amp;lay	Enter</source>
        <translation>É&amp;couter	Entrée</translation>
    </message>
    <message id="mContext_207">
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message id="m100_224">
        <source>&amp;Always On Top</source>
        <translation>&amp;Toujours au premier plan</translation>
    </message>
    <message id="m100_225">
        <source>&amp;Show Status in Taskbar</source>
        <translation>Afficher l'&amp;état dans la barre des tâches</translation>
    </message>
    <message id="m100_226">
        <source>&amp;Hide When Minimized</source>
        <translation>&amp;Masquer lorsque réduit</translation>
    </message>
    <message id="m100_228">
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Tout &amp;sélectionner	Ctrl+A</translation>
    </message>
    <message id="m100_229">
        <source>&amp;Invert Selection</source>
        <translation>&amp;Inverser la sélection</translation>
    </message>
    <message id="m100_219">
        <source>&amp;ReadMe</source>
        <translation>&amp;Lisez-moi</translation>
    </message>
    <message id="m100_223">
        <source>&amp;What's new?</source>
        <translation>&amp;Nouveautés</translation>
    </message>
    <message id="m100_222">
        <source>&amp;License</source>
        <translation>Li&amp;cence</translation>
    </message>
    <message id="m100_218">
        <source>&amp;Homepage on the Web</source>
        <translation>Page d'accueil sur le &amp;Web</translation>
    </message>
    <message id="mTray_1_227">
        <source>&amp;Show Parlavo</source>
        <translation>&amp;Afficher Parlavo</translation>
    </message>
    <message id="mTray_1_208">
        <source>&amp;Play All Calls</source>
        <translation>Écouter &amp;tous les appels</translation>
    </message>
    <message id="mTray_1_206">
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message id="d1000">
        <source>About Parlavo</source>
        <translation>À propos de Parlavo</translation>
    </message>
    <message id="d1500_1">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="d1500_2">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="d1500_6">
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message id="d1500_7">
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message id="x_about_product">
        <source>Parlavo for Linux</source>
        <translation>Parlavo pour Linux</translation>
    </message>
    <message id="x_about_authors">
        <source>The authors</source>
        <translation>Les auteurs</translation>
    </message>
    <message id="x_about_author1">
        <source>Written by the Parlavo developers.</source>
        <translation>Écrit par les développeurs de Parlavo.</translation>
    </message>
    <message id="x_about_author2">
        <source>Texts translated by the Parlavo translators.</source>
        <translation>Textes traduits par les traducteurs de Parlavo.</translation>
    </message>
    <message id="x_filter_wave">
        <source>Wave file</source>
        <translation>Fichier wave</translation>
    </message>
    <message id="x_filter_welcome">
        <source>Welcome text</source>
        <translation>Message d'accueil</translation>
    </message>
    <message id="x_filter_all">
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message id="x_save_failed">
        <source>The call could not be saved as %1.</source>
        <translation>Impossible d'enregistrer l'appel sous %1.</translation>
    </message>
    <message id="x_no_sound_device">
        <source>No sound device: Parlavo plays no sound.</source>
        <translation>Aucun périphérique audio : Parlavo ne joue aucun son.</translation>
    </message>
    <message id="x_sound_failed">
        <source>The sound %1 cannot be played.</source>
        <translation>Impossible de jouer le son %1.</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="s552">
        <source>Incoming call</source>
        <translation>Appel entrant</translation>
    </message>
    <message id="s553">
        <source>From %s</source>
        <translation>De %s</translation>
    </message>
    <message id="s554">
        <source>To %s</source>
        <translation>À %s</translation>
    </message>
    <message id="x_new_message">
        <source>New message from %s</source>
        <translation>Nouveau message de %s</translation>
    </message>
</context>
<context>
    <name>browse</name>
    <message id="s543">
        <source>Select Welcome Text</source>
        <translation>Choisir le message d'accueil</translation>
    </message>
    <message id="s545">
        <source>Select Ringing</source>
        <translation>Choisir la sonnerie</translation>
    </message>
</context>
<context>
    <name>tray</name>
    <message id="x_message_length">
        <source>Length: %s</source>
        <translation>Durée : %s</translation>
    </message>
    <message id="x_no_tray">
        <source>No notification area on this desktop</source>
        <translation>Aucune zone de notification sur ce bureau</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message id="d1001">
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message id="d1002">
        <source>Answering Machine</source>
        <translation>Répondeur</translation>
    </message>
    <message id="d1003">
        <source>Remote Control</source>
        <translation>Commande à distance</translation>
    </message>
    <message id="d1004">
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message id="x_settings_title">
        <source>%s Properties</source>
        <translation>Propriétés de %s</translation>
    </message>
    <message id="x_settings_timed">
        <source>Value in force now; saving replaces its weekday/time alternatives.</source>
        <translation>Valeur en vigueur actuellement ; l'enregistrement remplace ses variantes selon le jour et l'heure.</translation>
    </message>
    <message id="d1001_calls">
        <source>Call accepting</source>
        <translation>Prise d'appel</translation>
    </message>
    <message id="d1001_2007">
        <source>&amp;Pick up phone after</source>
        <translation>&amp;Décrocher après</translation>
    </message>
    <message id="d1001_2007_unit">
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message id="d1001_2008">
        <source>&amp;Limit record time to</source>
        <translation>&amp;Limiter l'enregistrement à</translation>
    </message>
    <message id="d1001_2008_unit">
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message id="d1001_2009">
        <source>&amp;Stop recording after</source>
        <translation>&amp;Arrêter l'enregistrement après</translation>
    </message>
    <message id="d1001_2009_unit">
        <source>seconds of silence</source>
        <translation>secondes de silence</translation>
    </message>
    <message id="d1001_display">
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message id="d1001_2002">
        <source>&amp;Restore minimized window on new calls</source>
        <translation>&amp;Restaurer la fenêtre réduite lors de nouveaux appels</translation>
    </message>
    <message id="d1001_2004">
        <source>Show &amp;only those calls where the caller has left a message on the answering machine</source>
        <translation>Afficher &amp;uniquement les appels pour lesquels l'appelant a laissé un message sur le répondeur</translation>
    </message>
    <message id="d1001_2005">
        <source>&amp;If the caller is unknown, display the area indicated by the transmitted area code (works only in Germany)</source>
        <translation>&amp;Si l'appelant est inconnu, afficher la région de l'indicatif transmis (uniquement en Allemagne)</translation>
    </message>
    <message id="d1001_2014">
        <source>Show also &amp;digital calls (Fax, Data)</source>
        <translation>Afficher aussi les appels &amp;numériques (fax, données)</translation>
    </message>
    <message id="d1001_2003">
        <source>&amp;Confirm delete of a call from the list</source>
        <translation>&amp;Confirmer la suppression d'un appel de la liste</translation>
    </message>
    <message id="d1001_popup">
        <source>If the main window is minimized and a call comes in, a popup window can be displayed.</source>
        <translation>Si la fenêtre principale est réduite et qu'un appel arrive, une fenêtre contextuelle peut s'afficher.</translation>
    </message>
    <message id="d1001_2015">
        <source>Show popup window:</source>
        <translation>Afficher la fenêtre contextuelle :</translation>
    </message>
    <message id="s533">
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message id="s534">
        <source>Top left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message id="s535">
        <source>Top right</source>
        <translation>En haut à droite</translation>
    </message>
    <message id="s536">
        <source>Bottom left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message id="s537">
        <source>Bottom right</source>
        <translation>En bas à droite</translation>
    </message>
    <message id="d1002_welcome">
        <source>Welcome text</source>
        <translation>Message d'accueil</translation>
    </message>
    <message id="d1002_2010">
        <source>Use the following file as &amp;welcome text:</source>
        <translation>Utiliser le fichier suivant comme message d'&amp;accueil :</translation>
    </message>
    <message id="d1002_2410">
        <source>Browse ...</source>
        <translation>Parcourir ...</translation>
    </message>
    <message id="d1002_ring">
        <source>Ring</source>
        <translation>Sonnerie</translation>
    </message>
    <message id="d1002_2000">
        <source>&amp;Play the following wave as 'ringing phone' on incoming calls:</source>
        <translation>&amp;Jouer le fichier wave suivant comme « sonnerie » lors des appels entrants :</translation>
    </message>
    <message id="d1002_2411">
        <source>Browse ...</source>
        <translation>Parcourir ...</translation>
    </message>
    <message id="d1002_lists">
        <source>Ports and callers</source>
        <translation>Ports et appelants</translation>
    </message>
    <message id="d1002_ports">
        <source>Use the port list to enter your own calling numbers on which the answering machine should react.</source>
        <translation>Utilisez la liste des ports pour saisir vos propres numéros d'appel auxquels le répondeur doit réagir.</translation>
    </message>
    <message id="d1002_2800">
        <source>Ports ...</source>
        <translation>Ports ...</translation>
    </message>
    <message id="d1002_callers">
        <source>The Callers list contains peoply with kown phone numbers, so Parlavo can show you their names.</source>
        <translation>La liste des appelants contient les personnes dont le numéro est connu, afin que Parlavo puisse afficher leur nom.</translation>
    </message>
    <message id="d1002_2801">
        <source>Known callers ...</source>
        <translation>Appelants connus ...</translation>
    </message>
    <message id="d1003_remote">
        <source>Remote control</source>
        <translation>Commande à distance</translation>
    </message>
    <message id="d1003_2006">
        <source>Enable &amp;DTMF tone recognition</source>
        <translation>Activer la reconnaissance des tonalités &amp;DTMF</translation>
    </message>
    <message id="d1003_about">
        <source>Remote control allows you to call your answering machine and hear your messages from anywhere. Additionally, Parlavo can call you automatically when new messages are on the answering machine.</source>
        <translation>La commande à distance vous permet d'appeler votre répondeur et d'écouter vos messages de n'importe où. De plus, Parlavo peut vous appeler automatiquement lorsque de nouveaux messages se trouvent sur le répondeur.</translation>
    </message>
    <message id="d1003_2412">
        <source>Automatically call me at the following phone number:</source>
        <translation>M'appeler automatiquement au numéro suivant :</translation>
    </message>
    <message id="d1003_actions">
        <source>Remote actions</source>
        <translation>Actions à distance</translation>
    </message>
    <message id="d1003_list">
        <source>This list contains actions, which can be activated by entering the corresponding DTMF codes.</source>
        <translation>Cette liste contient des actions qui peuvent être déclenchées en saisissant les codes DTMF correspondants.</translation>
    </message>
    <message id="d1003_2802">
        <source>Remote control actions ...</source>
        <translation>Actions de commande à distance ...</translation>
    </message>
    <message id="d1004_options">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="d1004_2013">
        <source>Sp&amp;eech data is µLaw coded (only in the USA)</source>
        <translation>Les données &amp;vocales sont codées en µLaw (uniquement aux États-Unis)</translation>
    </message>
    <message id="d1004_logging">
        <source>Logging</source>
        <translation>Journal</translation>
    </message>
    <message id="d1004_2012">
        <source>All calls will be written to the following file:</source>
        <translation>Tous les appels seront écrits dans le fichier suivant :</translation>
    </message>
    <message id="x_settings_desktop">
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message id="x_settings_notify">
        <source>Show a desktop &amp;notification for each new message</source>
        <translation>Afficher une &amp;notification sur le bureau pour chaque nouveau message</translation>
    </message>
</context>
<context>
    <name>lists</name>
    <message id="d1005">
        <source>Ports</source>
        <translation>Ports</translation>
    </message>
    <message id="d1007">
        <source>Known Callers</source>
        <translation>Appelants connus</translation>
    </message>
    <message id="d1009">
        <source>Remote Control Actions</source>
        <translation>Actions de commande à distance</translation>
    </message>
    <message id="s522">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="s523">
        <source>Calling number (MSN)</source>
        <translation>Numéro appelé (MSN)</translation>
    </message>
    <message id="s524">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="s525">
        <source>Calling number</source>
        <translation>Numéro appelant</translation>
    </message>
    <message id="s526">
        <source>DTMF code</source>
        <translation>Code DTMF</translation>
    </message>
    <message id="s527">
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message id="s528">
        <source>Port setting</source>
        <translation>Réglage du port</translation>
    </message>
    <message id="s529">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="s530">
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
    <message id="s531">
        <source>Refuse</source>
        <translation>Refuser</translation>
    </message>
    <message id="s532">
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message id="s538">
        <source>Remote control</source>
        <translation>Commande à distance</translation>
    </message>
    <message id="s539">
        <source>Reboot computer</source>
        <translation>Redémarrer l'ordinateur</translation>
    </message>
    <message id="s540">
        <source>Deactivate Parlavo</source>
        <translation>Désactiver Parlavo</translation>
    </message>
    <message id="s541">
        <source>Exit Parlavo</source>
        <translation>Quitter Parlavo</translation>
    </message>
    <message id="s542">
        <source>Change callback number</source>
        <translation>Changer le numéro de rappel</translation>
    </message>
    <message id="d1005_214">
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message id="d1005_215">
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message id="d1005_209">
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message id="mContext_2_214">
        <source>&amp;New..</source>
        <translation>&amp;Nouveau..</translation>
    </message>
    <message id="mContext_2_215">
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message id="mContext_2_209">
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message id="mContext_2_216">
        <source>&amp;Active</source>
        <translation>&amp;Actif</translation>
    </message>
    <message id="d1006">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="d1008">
        <source>Caller</source>
        <translation>Appelant</translation>
    </message>
    <message id="d1010">
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message id="d1006_2409">
        <source>&amp;Port is enabled</source>
        <translation>&amp;Port activé</translation>
    </message>
    <message id="d1008_2409">
        <source>&amp;Entry is enabled</source>
        <translation>&amp;Entrée activée</translation>
    </message>
    <message id="d1006_2400">
        <source>&amp;Description:</source>
        <translation>&amp;Description :</translation>
    </message>
    <message id="d1006_2401">
        <source>&amp;Calling number (MSN):</source>
        <translation>&amp;Numéro appelé (MSN) :</translation>
    </message>
    <message id="d1008_2401">
        <source>Caller's &amp;phone number:</source>
        <translation>Numéro de &amp;téléphone de l'appelant :</translation>
    </message>
    <message id="d1006_2406">
        <source>&amp;Reaction:</source>
        <translation>&amp;Réaction :</translation>
    </message>
    <message id="d1006_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this port.</source>
        <translation>Laissez vides les champs suivants pour utiliser les réglages par défaut correspondants de ce port.</translation>
    </message>
    <message id="d1008_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this caller.</source>
        <translation>Laissez vides les champs suivants pour utiliser les réglages par défaut correspondants de cet appelant.</translation>
    </message>
    <message id="d1006_2407">
        <source>Pick &amp;up after</source>
        <translation>Déc&amp;rocher après</translation>
    </message>
    <message id="d1006_2408">
        <source>&amp;Limit record to</source>
        <translation>&amp;Limiter l'enregistrement à</translation>
    </message>
    <message id="d1006_seconds">
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message id="d1006_2404">
        <source>&amp;Welcome text:</source>
        <translation>Message d'&amp;accueil :</translation>
    </message>
    <message id="d1006_2405">
        <source>R&amp;ing:</source>
        <translation>S&amp;onnerie :</translation>
    </message>
    <message id="d1006_2412">
        <source>&amp;Automatically call me at the following phone number:</source>
        <translation>M'appeler a&amp;utomatiquement au numéro suivant :</translation>
    </message>
    <message id="d1006_2410">
        <source>Browse ...</source>
        <translation>Parcourir ...</translation>
    </message>
    <message id="d1010_2409">
        <source>&amp;Action is enabled</source>
        <translation>&amp;Action activée</translation>
    </message>
    <message id="d1010_2500">
        <source>&amp;DTMF code:</source>
        <translation>Code &amp;DTMF :</translation>
    </message>
    <message id="d1010_text">
        <source>When dialing this DTMF code, i want to ...</source>
        <translation>Quand ce code DTMF est composé, je veux ...</translation>
    </message>
    <message id="d1010_2501">
        <source>&amp;Remote control the answering machine, hearing or deleting my messages.</source>
        <translation>&amp;Commander le répondeur à distance, écouter ou effacer mes messages.</translation>
    </message>
    <message id="d1010_2502">
        <source>&amp;Enter a new phone number to be called automatically when there are new messages.</source>
        <translation>&amp;Entrer un nouveau numéro à appeler automatiquement quand il y a de nouveaux messages.</translation>
    </message>
    <message id="d1010_2503">
        <source>Re&amp;boot the computer.</source>
        <translation>&amp;Redémarrer l'ordinateur.</translation>
    </message>
    <message id="d1010_2504">
        <source>&amp;Turn off the answering machine.</source>
        <translation>É&amp;teindre le répondeur.</translation>
    </message>
    <message id="d1010_2505">
        <source>&amp;Close the answering machine.</source>
        <translation>&amp;Fermer le répondeur.</translation>
    </message>
    <message id="d1010_2506">
        <source>&amp;Start an external program:</source>
        <translation>Lancer un &amp;programme externe :</translation>
    </message>
    <message id="d1010_2700">
        <source>Pr&amp;ogram:</source>
        <translation>Pr&amp;ogramme :</translation>
    </message>
    <message id="d1010_2701">
        <source>Ar&amp;guments:</source>
        <translation>Ar&amp;guments :</translation>
    </message>
    <message id="x_list_not_written">
        <source>The list could not be written to %s. Your changes are kept: OK tries again, Cancel discards them.</source>
        <translation>Impossible d'écrire la liste dans %s. Vos modifications sont toujours là : appuyez sur OK pour réessayer ou sur Annuler pour les abandonner.</translation>
    </message>
    <message id="x_caller_not_added">
        <source>The caller could not be added to %s.</source>
        <translation>Impossible d'ajouter l'appelant à %s.</translation>
    </message>
</context>
<context>
    <name>product</name>
    <message id="x_mail_title">
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="x_mail_enabled">
        <source>Mail every new message</source>
        <translation>Envoyer chaque nouveau message par e-mail</translation>
    </message>
    <message id="x_mail_group_server">
        <source>Mail server</source>
        <translation>Serveur de messagerie</translation>
    </message>
    <message id="x_mail_server">
        <source>Server:</source>
        <translation>Serveur :</translation>
    </message>
    <message id="x_mail_user">
        <source>Login name:</source>
        <translation>Identifiant :</translation>
    </message>
    <message id="x_pwd_label">
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message id="x_mail_require_tls">
        <source>Require encryption (STARTTLS) for smtp://</source>
        <translation>Exiger le chiffrement (STARTTLS) pour smtp://</translation>
    </message>
    <message id="x_mail_ca_title">
        <source>Select CA Certificates</source>
        <translation>Choisir les certificats d'autorité</translation>
    </message>
    <message id="x_mail_ca_file">
        <source>Further CA certificates:</source>
        <translation>Autres certificats d'autorité :</translation>
    </message>
    <message id="x_mail_insecure">
        <source>Do not check the server's certificate (unsafe)</source>
        <translation>Ne pas vérifier le certificat du serveur (dangereux)</translation>
    </message>
    <message id="x_mail_group_mails">
        <source>Mails</source>
        <translation>E-mails</translation>
    </message>
    <message id="x_mail_to">
        <source>Recipients:</source>
        <translation>Destinataires :</translation>
    </message>
    <message id="x_mail_from">
        <source>Sender:</source>
        <translation>Expéditeur :</translation>
    </message>
    <message id="x_mail_seconds">
        <source>s</source>
        <translation>s</translation>
    </message>
    <message id="x_mail_min_length">
        <source>Shortest message mailed:</source>
        <translation>Message le plus court envoyé :</translation>
    </message>
    <message id="x_mail_without_message">
        <source>Mail calls without a message too</source>
        <translation>Envoyer aussi les appels sans message</translation>
    </message>
    <message id="x_mail_opus">
        <source>Attach the recording as Opus (smaller) instead of WAV</source>
        <translation>Joindre l'enregistrement en Opus (plus petit) au lieu de WAV</translation>
    </message>
    <message id="x_mail_test">
        <source>Send Test Mail</source>
        <translation>Envoyer un e-mail de test</translation>
    </message>
    <message id="x_mail_sending">
        <source>Sending the test mail ...</source>
        <translation>Envoi de l'e-mail de test ...</translation>
    </message>
    <message id="x_mail_bad_server">
        <source>Server: write smtp://host:587 (STARTTLS) or smtps://host:465.</source>
        <translation>Serveur : saisissez smtp://hôte:587 (STARTTLS) ou smtps://hôte:465.</translation>
    </message>
    <message id="x_mail_bad_to">
        <source>Recipients: write mail addresses separated by commas.</source>
        <translation>Destinataires : saisissez des adresses e-mail séparées par des virgules.</translation>
    </message>
    <message id="x_mail_bad_from">
        <source>Sender: write one mail address, or leave it empty.</source>
        <translation>Expéditeur : saisissez une adresse e-mail ou laissez vide.</translation>
    </message>
    <message id="x_mail_needs">
        <source>Mail every new message: needs a server and at least one recipient.</source>
        <translation>Envoyer chaque nouveau message par e-mail : il faut un serveur et au moins un destinataire.</translation>
    </message>
    <message id="x_mail_test_title">
        <source>Test Mail</source>
        <translation>E-mail de test</translation>
    </message>
    <message id="x_mail_test_sent">
        <source>The test mail was sent to %s.</source>
        <translation>L'e-mail de test a été envoyé à %s.</translation>
    </message>
    <message id="x_mail_test_failed">
        <source>The test mail could not be sent: %s</source>
        <translation>L'e-mail de test n'a pas pu être envoyé : %s</translation>
    </message>
    <message id="x_pwd_keep">
        <source>Leave empty to keep the stored password</source>
        <translation>Laisser vide pour garder le mot de passe enregistré</translation>
    </message>
    <message id="x_pwd_repeat">
        <source>Repeat the password</source>
        <translation>Répétez le mot de passe</translation>
    </message>
    <message id="x_pwd_stored">
        <source>A password is stored.</source>
        <translation>Un mot de passe est enregistré.</translation>
    </message>
    <message id="x_pwd_none">
        <source>No password stored.</source>
        <translation>Aucun mot de passe enregistré.</translation>
    </message>
    <message id="x_pwd_differ">
        <source>Password: the two entries differ.</source>
        <translation>Mot de passe : les deux saisies diffèrent.</translation>
    </message>
    <message id="x_file_browse">
        <source>Browse ...</source>
        <translation>Parcourir ...</translation>
    </message>
    <message id="x_filter_pem">
        <source>Certificate files</source>
        <translation>Fichiers de certificat</translation>
    </message>
    <message id="x_not_saved">
        <source>These settings were not saved and keep their previous values:</source>
        <translation>Ces réglages n'ont pas été enregistrés et gardent leurs valeurs précédentes :</translation>
    </message>
    <message id="x_web_title">
        <source>Web Page</source>
        <translation>Page web</translation>
    </message>
    <message id="x_web_enabled">
        <source>Serve the call list as a web page</source>
        <translation>Proposer la liste des appels comme page web</translation>
    </message>
    <message id="x_web_group_server">
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message id="x_web_address">
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message id="x_web_address_hint">
        <source>127.0.0.1: this computer only; 0.0.0.0: every network, to be reached from a phone.</source>
        <translation>127.0.0.1 : cet ordinateur seulement ; 0.0.0.0 : tous les réseaux, pour y accéder depuis un téléphone.</translation>
    </message>
    <message id="x_web_port">
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message id="x_web_tls">
        <source>Use HTTPS (plain HTTP only on 127.0.0.1)</source>
        <translation>Utiliser HTTPS (HTTP simple seulement sur 127.0.0.1)</translation>
    </message>
    <message id="x_web_cert_title">
        <source>Select a Certificate File</source>
        <translation>Choisir un fichier de certificat</translation>
    </message>
    <message id="x_web_cert">
        <source>Certificate:</source>
        <translation>Certificat :</translation>
    </message>
    <message id="x_web_key">
        <source>Private key:</source>
        <translation>Clé privée :</translation>
    </message>
    <message id="x_web_cert_hint">
        <source>Both empty: the program makes a certificate of its own.</source>
        <translation>Les deux vides : le programme crée son propre certificat.</translation>
    </message>
    <message id="x_web_group_login">
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message id="x_web_next_start">
        <source>The web page takes these settings when the program starts next.</source>
        <translation>La page web prendra ces réglages au prochain démarrage du programme.</translation>
    </message>
    <message id="x_web_bad_address">
        <source>Address: write an IP address such as 127.0.0.1 or 0.0.0.0, or a host name.</source>
        <translation>Adresse : saisissez une adresse IP comme 127.0.0.1 ou 0.0.0.0, ou un nom d'hôte.</translation>
    </message>
    <message id="x_web_plain_http">
        <source>HTTPS: plain HTTP works only on a loopback address such as 127.0.0.1.</source>
        <translation>HTTPS : le HTTP simple ne fonctionne que sur une adresse de bouclage comme 127.0.0.1.</translation>
    </message>
    <message id="x_web_cert_pair">
        <source>Certificate and private key: give both files, or neither.</source>
        <translation>Certificat et clé privée : indiquez les deux fichiers, ou aucun.</translation>
    </message>
    <message id="x_line_title">
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message id="x_line_capi">
        <source>ISDN card (CAPI)</source>
        <translation>Carte RNIS (CAPI)</translation>
    </message>
    <message id="x_line_modem">
        <source>Voice modem or ISDN terminal adapter</source>
        <translation>Modem vocal ou adaptateur de terminal RNIS</translation>
    </message>
    <message id="x_line_none">
        <source>None (no line)</source>
        <translation>Aucun (pas de ligne)</translation>
    </message>
    <message id="x_line_driver">
        <source>Line driver:</source>
        <translation>Pilote de ligne :</translation>
    </message>
    <message id="x_line_next_start">
        <source>The line driver is chosen when the program starts.</source>
        <translation>Le pilote de ligne est choisi au démarrage du programme.</translation>
    </message>
    <message id="x_modem_group">
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message id="x_modem_to">
        <source>to</source>
        <translation>à</translation>
    </message>
    <message id="x_modem_from">
        <source>Search ports from:</source>
        <translation>Chercher sur les ports de :</translation>
    </message>
    <message id="x_modem_devices">
        <source>Devices of COM9 and up, separated by commas:</source>
        <translation>Périphériques de COM9 et suivants, séparés par des virgules :</translation>
    </message>
    <message id="x_modem_bitrate">
        <source>Bit rate:</source>
        <translation>Débit :</translation>
    </message>
    <message id="x_modem_init">
        <source>Initialisation command:</source>
        <translation>Commande d'initialisation :</translation>
    </message>
    <message id="x_modem_ring">
        <source>Ring text:</source>
        <translation>Texte de sonnerie :</translation>
    </message>
    <message id="x_com_no_device">
        <source>no device</source>
        <translation>aucun périphérique</translation>
    </message>
    <message id="x_modem_bad_range">
        <source>Search ports: the first port comes after the last one.</source>
        <translation>Chercher sur les ports : le premier port vient après le dernier.</translation>
    </message>
    <message id="x_modem_bad_devices">
        <source>Devices: write full paths such as /dev/ttyACM0, separated by commas.</source>
        <translation>Périphériques : saisissez des chemins complets comme /dev/ttyACM0, séparés par des virgules.</translation>
    </message>
    <message id="x_keys_group">
        <source>DTMF keys</source>
        <translation>Touches DTMF</translation>
    </message>
    <message id="x_dtmf_original">
        <source>Original (tuned by the two thresholds)</source>
        <translation>Original (réglé par les deux seuils)</translation>
    </message>
    <message id="x_dtmf_standard">
        <source>Standard (finds soft and loud keys)</source>
        <translation>Standard (détecte les touches faibles et fortes)</translation>
    </message>
    <message id="x_dtmf_detector">
        <source>Detector:</source>
        <translation>Détecteur :</translation>
    </message>
    <message id="x_guard_enabled">
        <source>Accept remote control codes</source>
        <translation>Accepter les codes de commande à distance</translation>
    </message>
    <message id="x_guard_hint">
        <source>The program switches this off after too many wrong codes within 24 hours.</source>
        <translation>Le programme le désactive après trop de codes erronés en 24 heures.</translation>
    </message>
    <message id="x_guard_no_limit">
        <source>No limit</source>
        <translation>Pas de limite</translation>
    </message>
    <message id="x_guard_per_call">
        <source>Wrong codes that end a call:</source>
        <translation>Codes erronés qui terminent un appel :</translation>
    </message>
    <message id="x_guard_per_day">
        <source>Wrong codes in 24 hours that switch remote control off:</source>
        <translation>Codes erronés en 24 heures qui désactivent la commande à distance :</translation>
    </message>
    <message id="x_mail_test_needs">
        <source>A test mail needs a server and at least one recipient.</source>
        <translation>Un e-mail de test nécessite un serveur et au moins un destinataire.</translation>
    </message>
    <message id="x_line_sip">
        <source>Internet telephony (SIP)</source>
        <translation>Téléphonie par Internet (SIP)</translation>
    </message>
    <message id="x_sip_group">
        <source>SIP account</source>
        <translation>Compte SIP</translation>
    </message>
    <message id="x_sip_registrar">
        <source>Registrar:</source>
        <translation>Registraire :</translation>
    </message>
    <message id="x_sip_user">
        <source>User:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message id="x_sip_auth_same">
        <source>As the user</source>
        <translation>Comme l'utilisateur</translation>
    </message>
    <message id="x_sip_auth_user">
        <source>Login name:</source>
        <translation>Identifiant :</translation>
    </message>
    <message id="x_sip_display_name">
        <source>Display name:</source>
        <translation>Nom affiché :</translation>
    </message>
    <message id="x_sip_country_code">
        <source>Country code:</source>
        <translation>Indicatif du pays :</translation>
    </message>
    <message id="x_sip_transport">
        <source>Transport:</source>
        <translation>Transport :</translation>
    </message>
    <message id="x_sip_tls_verify">
        <source>Check the server's certificate (TLS)</source>
        <translation>Vérifier le certificat du serveur (TLS)</translation>
    </message>
    <message id="x_sip_none">
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message id="x_sip_outbound_proxy">
        <source>Outbound proxy:</source>
        <translation>Proxy sortant :</translation>
    </message>
    <message id="x_sip_expiry">
        <source>Registration lasts:</source>
        <translation>Durée de l'enregistrement :</translation>
    </message>
    <message id="x_sip_any_address">
        <source>Any</source>
        <translation>Toutes</translation>
    </message>
    <message id="x_sip_local_address">
        <source>Local address:</source>
        <translation>Adresse locale :</translation>
    </message>
    <message id="x_sip_any_port">
        <source>Any free port</source>
        <translation>N'importe quel port libre</translation>
    </message>
    <message id="x_sip_local_port">
        <source>Local SIP port:</source>
        <translation>Port SIP local :</translation>
    </message>
    <message id="x_sip_rtp_ports">
        <source>Audio (RTP) ports:</source>
        <translation>Ports audio (RTP) :</translation>
    </message>
    <message id="x_sip_media_timeout">
        <source>End a call without audio after:</source>
        <translation>Terminer un appel sans audio après :</translation>
    </message>
    <message id="x_sip_allow_direct">
        <source>Take calls that do not come through the registrar</source>
        <translation>Accepter les appels qui ne passent pas par le registraire</translation>
    </message>
    <message id="x_sip_bad_registrar">
        <source>Registrar: write sip:host or sip:host:port, e.g. sip:192.168.1.1.</source>
        <translation>Registraire : écrivez sip:hôte ou sip:hôte:port, p. ex. sip:192.168.1.1.</translation>
    </message>
    <message id="x_sip_bad_proxy">
        <source>Outbound proxy: write sip:host or sip:host:port, or leave it empty.</source>
        <translation>Proxy sortant : écrivez sip:hôte ou sip:hôte:port, ou laissez vide.</translation>
    </message>
    <message id="x_sip_bad_address">
        <source>Local address: write an address of this computer, or leave it empty.</source>
        <translation>Adresse locale : écrivez une adresse de cet ordinateur, ou laissez vide.</translation>
    </message>
    <message id="x_sip_bad_country">
        <source>Country code: write the digits without + or 00, e.g. 49.</source>
        <translation>Indicatif du pays : écrivez les chiffres sans + ni 00, p. ex. 49.</translation>
    </message>
    <message id="x_sip_bad_rtp">
        <source>Audio ports: the first port must lie below the last one.</source>
        <translation>Ports audio : le premier port doit être inférieur au dernier.</translation>
    </message>
    <message id="x_sip_needs">
        <source>SIP line: needs a registrar and a user.</source>
        <translation>Ligne SIP : il faut un registraire et un utilisateur.</translation>
    </message>
</context>
<context>
    <name>line</name>
    <message id="x_linestate_none">
        <source>No line in use.</source>
        <translation>Aucune ligne utilisée.</translation>
    </message>
    <message id="x_linestate_starting">
        <source>Line: connecting…</source>
        <translation>Ligne : connexion en cours…</translation>
    </message>
    <message id="x_linestate_up">
        <source>Line connected since %1</source>
        <translation>Ligne connectée depuis %1</translation>
    </message>
    <message id="x_linestate_registered">
        <source>Line registered since %1</source>
        <translation>Ligne enregistrée depuis %1</translation>
    </message>
    <message id="x_linestate_down">
        <source>Line lost since %1</source>
        <translation>Ligne coupée depuis %1</translation>
    </message>
    <message id="x_linestate_last_error">
        <source>Last lost at %1: %2</source>
        <translation>Dernière coupure (%1) : %2</translation>
    </message>
    <message id="x_linestate_capi">
        <source>ISDN (CAPI), controller %1</source>
        <translation>RNIS (CAPI), contrôleur %1</translation>
    </message>
    <message id="x_linestate_modem">
        <source>Modem on %1</source>
        <translation>Modem sur %1</translation>
    </message>
    <message id="x_linestate_sip">
        <source>SIP, %1</source>
        <translation>SIP, %1</translation>
    </message>
    <message id="x_column_strip">
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message id="x_strip_tip">
        <source>Click to play the message from there</source>
        <translation>Cliquez pour écouter le message à partir d’ici</translation>
    </message>
    <message id="x_search_hint">
        <source>Search: name, number, place, port, date (17.12. or 2026-12), new, heard</source>
        <translation>Rechercher : nom, numéro, lieu, port, date (17.12. ou 2026-12), nouveau, écouté</translation>
    </message>
    <message id="x_search_new">
        <source>new</source>
        <translation>nouveau</translation>
    </message>
    <message id="x_search_heard">
        <source>heard</source>
        <translation>écouté</translation>
    </message>
    <message id="x_calls_in_progress">
        <source>Calls in progress: %1</source>
        <translation>Appels en cours : %1</translation>
    </message>
</context>
</TS>
