<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="s200">
        <source>Activates or deactivates the answering machine.</source>
        <translation>Schaltet den Anrufbeantworter ein oder aus.</translation>
    </message>
    <message id="s201">
        <source>Shows or hides the menu, toolbar and statusbar.</source>
        <translation>Zeigt oder verbirgt Menü, Symbolleiste und Statusleiste.</translation>
    </message>
    <message id="s202">
        <source>Opens the settings of the program.</source>
        <translation>Öffnet die Einstellungen des Programms.</translation>
    </message>
    <message id="s203">
        <source>Opens a list with all ports.</source>
        <translation>Öffnet eine Liste aller Anschlüsse.</translation>
    </message>
    <message id="s204">
        <source>Opens a list with all known callers.</source>
        <translation>Öffnet eine Liste aller bekannten Anrufer.</translation>
    </message>
    <message id="s205">
        <source>Opens a list with remote controled actions.</source>
        <translation>Öffnet eine Liste der fernsteuerbaren Aktionen.</translation>
    </message>
    <message id="s206">
        <source>Closes Parlavo.</source>
        <translation>Beendet Parlavo.</translation>
    </message>
    <message id="s207">
        <source>Plays the selected call.</source>
        <translation>Spielt den ausgewählten Anruf ab.</translation>
    </message>
    <message id="s208">
        <source>Plays all calls.</source>
        <translation>Spielt alle Anrufe ab.</translation>
    </message>
    <message id="s209">
        <source>Deletes the selected call.</source>
        <translation>Löscht den ausgewählten Anruf.</translation>
    </message>
    <message id="s210">
        <source>Saves the selected call to a sound file.</source>
        <translation>Speichert den ausgewählten Anruf als Audiodatei.</translation>
    </message>
    <message id="s211">
        <source>Adds the phonenumber of selected call to caller list.</source>
        <translation>Fügt die Rufnummer des ausgewählten Anrufs der Anruferliste hinzu.</translation>
    </message>
    <message id="s212">
        <source>Records a new welcome text.</source>
        <translation>Nimmt einen neuen Begrüßungstext auf.</translation>
    </message>
    <message id="s213">
        <source>View product information.</source>
        <translation>Zeigt Informationen über das Produkt an.</translation>
    </message>
    <message id="s218">
        <source>Opens the Parlavo Homepage.</source>
        <translation>Öffnet die Homepage von Parlavo.</translation>
    </message>
    <message id="s219">
        <source>Opens the ReadMe.Txt.</source>
        <translation>Öffnet die Datei ReadMe.Txt.</translation>
    </message>
    <message id="s222">
        <source>Opens the License Agreement.</source>
        <translation>Öffnet den Lizenzvertrag.</translation>
    </message>
    <message id="s223">
        <source>Opens the WhatsNew.Txt.</source>
        <translation>Öffnet die Datei WhatsNew.Txt.</translation>
    </message>
    <message id="s224">
        <source>Parlavo remains in front of all other windows unless minimized.</source>
        <translation>Parlavo bleibt vor allen anderen Fenstern, solange es nicht minimiert ist.</translation>
    </message>
    <message id="s225">
        <source>Shows status icon in the taskbar.</source>
        <translation>Zeigt ein Statussymbol in der Taskleiste.</translation>
    </message>
    <message id="s226">
        <source>Hide Parlavo when it is minimized.</source>
        <translation>Verbirgt Parlavo, wenn es minimiert wird.</translation>
    </message>
    <message id="s227">
        <source>Activates the Parlavo main window.</source>
        <translation>Aktiviert das Hauptfenster von Parlavo.</translation>
    </message>
    <message id="s228">
        <source>Selects all items in the window.</source>
        <translation>Wählt alle Einträge im Fenster aus.</translation>
    </message>
    <message id="s229">
        <source>Reverses which items are selected and wich are not.</source>
        <translation>Kehrt die Auswahl um: Ausgewählte Einträge werden abgewählt und umgekehrt.</translation>
    </message>
    <message id="s500">
        <source>Contains commands to change the behaviour of Parlavo.</source>
        <translation>Enthält Befehle, mit denen das Verhalten von Parlavo geändert wird.</translation>
    </message>
    <message id="s501">
        <source>Contains commands to play or delete your calls.</source>
        <translation>Enthält Befehle zum Abspielen oder Löschen Ihrer Anrufe.</translation>
    </message>
    <message id="s502">
        <source>Contains commands for manipulating the view.</source>
        <translation>Enthält Befehle zum Ändern der Ansicht.</translation>
    </message>
    <message id="s503">
        <source>Contains commands to display Help.</source>
        <translation>Enthält Befehle zum Anzeigen der Hilfe.</translation>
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
        <translation>Anrufbeantworter ausgeschaltet ...</translation>
    </message>
    <message id="s515">
        <source>Converting wave files ...</source>
        <translation>Wave-Dateien werden umgewandelt ...</translation>
    </message>
    <message id="s516">
        <source>Recording welcome text ...</source>
        <translation>Begrüßungstext wird aufgenommen ...</translation>
    </message>
    <message id="s517">
        <source>Caller</source>
        <translation>Anrufer</translation>
    </message>
    <message id="s518">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="s519">
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message id="s520">
        <source>Sec.</source>
        <translation>Sek.</translation>
    </message>
    <message id="s521">
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message id="s547">
        <source>Save Welcome Text As</source>
        <translation>Begrüßungstext speichern unter</translation>
    </message>
    <message id="s549">
        <source>Save Call As</source>
        <translation>Anruf speichern unter</translation>
    </message>
    <message id="s551">
        <source>Call from %s.wav</source>
        <translation>Anruf von %s.wav</translation>
    </message>
    <message id="s556">
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message id="s559">
        <source>Please enter a phone number!</source>
        <translation>Bitte geben Sie eine Rufnummer ein!</translation>
    </message>
    <message id="s560">
        <source>Please enter a DTMF code!</source>
        <translation>Bitte geben Sie einen DTMF-Code ein!</translation>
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
        <translation>Möchten Sie die ausgewählten Anrufe wirklich löschen?</translation>
    </message>
    <message id="s563">
        <source>You haven't listen in some of the selected calls.

Are you sure you want to delete them anyway?</source>
        <translation>Sie haben einige der ausgewählten Anrufe noch nicht abgehört.

Möchten Sie sie trotzdem löschen?</translation>
    </message>
    <message id="s564">
        <source>Do you wish to end Parlavo?</source>
        <translation>Möchten Sie Parlavo beenden?</translation>
    </message>
    <message id="s565">
        <source>&amp;Do not display this query again</source>
        <translation>&amp;Diese Abfrage nicht mehr anzeigen</translation>
    </message>
    <message id="p100_0">
        <source>&amp;General</source>
        <translation>A&amp;llgemein</translation>
    </message>
    <message id="p100_1">
        <source>&amp;Call</source>
        <translation>A&amp;nruf</translation>
    </message>
    <message id="p100_2">
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message id="p100_3">
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message id="m100_200">
        <source>&amp;Answering Machine Active	Alt+A</source>
        <translation>&amp;Anrufbeantworter aktiv	Alt+A</translation>
    </message>
    <message id="mContext_200">
        <source>&amp;Answering Machine Active	Alt+A</source>
        <translation>&amp;Anrufbeantworter aktiv	Alt+A</translation>
    </message>
    <message id="m100_201">
        <source>&amp;Hide Window Controls	Alt+C</source>
        <translation>&amp;Fensterelemente ausblenden	Alt+C</translation>
    </message>
    <message id="mContext_201">
        <source>&amp;Hide Window Controls	Alt+C</source>
        <translation>&amp;Fensterelemente ausblenden	Alt+C</translation>
    </message>
    <message id="m100_202">
        <source>P&amp;roperties ...</source>
        <translation>&amp;Einstellungen ...</translation>
    </message>
    <message id="mContext_202">
        <source>P&amp;roperties ...</source>
        <translation>&amp;Einstellungen ...</translation>
    </message>
    <message id="m100_206">
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message id="mContext_206">
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message id="m100_209">
        <source>&amp;Delete	Del</source>
        <translation>&amp;Löschen	Entf</translation>
    </message>
    <message id="mContext_209">
        <source>&amp;Delete	Del</source>
        <translation>&amp;Löschen	Entf</translation>
    </message>
    <message id="m100_210">
        <source>&amp;Save As ...</source>
        <translation>&amp;Speichern unter ...</translation>
    </message>
    <message id="mContext_210">
        <source>&amp;Save As ...</source>
        <translation>&amp;Speichern unter ...</translation>
    </message>
    <message id="m100_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Als &amp;neuen Anrufer hinzufügen	Alt+N</translation>
    </message>
    <message id="mContext_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Als &amp;neuen Anrufer hinzufügen	Alt+N</translation>
    </message>
    <message id="m100_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>Alle abs&amp;pielen	Alt+P</translation>
    </message>
    <message id="mContext_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>Alle abs&amp;pielen	Alt+P</translation>
    </message>
    <message id="m100_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>Begrüßungstext a&amp;ufnehmen	Alt+R</translation>
    </message>
    <message id="mContext_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>Begrüßungstext a&amp;ufnehmen	Alt+R</translation>
    </message>
    <message id="m100_213">
        <source>&amp;About Parlavo</source>
        <translation>&amp;Info über Parlavo</translation>
    </message>
    <message id="mContext_213">
        <source>&amp;About Parlavo</source>
        <translation>&amp;Info über Parlavo</translation>
    </message>
    <message id="m100_207">
        <source>P&amp;lay	Enter</source>
        <translation>&amp;Abspielen	Eingabe</translation>
    </message>
    <message id="mContext_207">
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message id="m100_224">
        <source>&amp;Always On Top</source>
        <translation>&amp;Immer im Vordergrund</translation>
    </message>
    <message id="m100_225">
        <source>&amp;Show Status in Taskbar</source>
        <translation>&amp;Status in der Taskleiste anzeigen</translation>
    </message>
    <message id="m100_226">
        <source>&amp;Hide When Minimized</source>
        <translation>&amp;Beim Minimieren ausblenden</translation>
    </message>
    <message id="m100_228">
        <source>Select &amp;All	Ctrl+A</source>
        <translation>&amp;Alles auswählen	Strg+A</translation>
    </message>
    <message id="m100_229">
        <source>&amp;Invert Selection</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
    <message id="m100_219">
        <source>&amp;ReadMe</source>
        <translation>&amp;Liesmich</translation>
    </message>
    <message id="m100_223">
        <source>&amp;What's new?</source>
        <translation>&amp;Was ist neu?</translation>
    </message>
    <message id="m100_222">
        <source>&amp;License</source>
        <translation>Li&amp;zenz</translation>
    </message>
    <message id="m100_218">
        <source>&amp;Homepage on the Web</source>
        <translation>&amp;Homepage im Web</translation>
    </message>
    <message id="mTray_1_227">
        <source>&amp;Show Parlavo</source>
        <translation>Parlavo &amp;anzeigen</translation>
    </message>
    <message id="mTray_1_208">
        <source>&amp;Play All Calls</source>
        <translation>Alle Anrufe abs&amp;pielen</translation>
    </message>
    <message id="mTray_1_206">
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message id="d1000">
        <source>About Parlavo</source>
        <translation>Über Parlavo</translation>
    </message>
    <message id="d1500_1">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="d1500_2">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="d1500_6">
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message id="d1500_7">
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message id="x_about_product">
        <source>Parlavo for Linux</source>
        <translation>Parlavo für Linux</translation>
    </message>
    <message id="x_about_authors">
        <source>The authors</source>
        <translation>Die Autoren</translation>
    </message>
    <message id="x_about_author1">
        <source>Written by the Parlavo developers.</source>
        <translation>Geschrieben von den Entwicklern von Parlavo.</translation>
    </message>
    <message id="x_about_author2">
        <source>Texts translated by the Parlavo translators.</source>
        <translation>Texte übersetzt von den Übersetzern von Parlavo.</translation>
    </message>
    <message id="x_filter_wave">
        <source>Wave file</source>
        <translation>Wave-Datei</translation>
    </message>
    <message id="x_filter_welcome">
        <source>Welcome text</source>
        <translation>Begrüßungstext</translation>
    </message>
    <message id="x_filter_all">
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message id="x_save_failed">
        <source>The call could not be saved as %1.</source>
        <translation>Der Anruf konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message id="x_no_sound_device">
        <source>No sound device: Parlavo plays no sound.</source>
        <translation>Kein Audiogerät: Parlavo gibt keinen Ton aus.</translation>
    </message>
    <message id="x_sound_failed">
        <source>The sound %1 cannot be played.</source>
        <translation>Der Klang %1 kann nicht abgespielt werden.</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="s552">
        <source>Incoming call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message id="s553">
        <source>From %s</source>
        <translation>Von %s</translation>
    </message>
    <message id="s554">
        <source>To %s</source>
        <translation>An %s</translation>
    </message>
    <message id="x_new_message">
        <source>New message from %s</source>
        <translation>Neue Nachricht von %s</translation>
    </message>
</context>
<context>
    <name>browse</name>
    <message id="s543">
        <source>Select Welcome Text</source>
        <translation>Begrüßungstext auswählen</translation>
    </message>
    <message id="s545">
        <source>Select Ringing</source>
        <translation>Klingelton auswählen</translation>
    </message>
</context>
<context>
    <name>tray</name>
    <message id="x_message_length">
        <source>Length: %s</source>
        <translation>Länge: %s</translation>
    </message>
    <message id="x_no_tray">
        <source>No notification area on this desktop</source>
        <translation>Kein Benachrichtigungsbereich auf diesem Desktop</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message id="d1001">
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message id="d1002">
        <source>Answering Machine</source>
        <translation>Anrufbeantworter</translation>
    </message>
    <message id="d1003">
        <source>Remote Control</source>
        <translation>Fernabfrage</translation>
    </message>
    <message id="d1004">
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message id="x_settings_title">
        <source>%s Properties</source>
        <translation>%s-Einstellungen</translation>
    </message>
    <message id="x_settings_timed">
        <source>Value in force now; saving replaces its weekday/time alternatives.</source>
        <translation>Aktuell gültiger Wert; Speichern ersetzt seine Wochentag-/Uhrzeit-Varianten.</translation>
    </message>
    <message id="d1001_calls">
        <source>Call accepting</source>
        <translation>Anrufannahme</translation>
    </message>
    <message id="d1001_2007">
        <source>&amp;Pick up phone after</source>
        <translation>&amp;Abheben nach</translation>
    </message>
    <message id="d1001_2007_unit">
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message id="d1001_2008">
        <source>&amp;Limit record time to</source>
        <translation>Aufnahmezeit be&amp;grenzen auf</translation>
    </message>
    <message id="d1001_2008_unit">
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message id="d1001_2009">
        <source>&amp;Stop recording after</source>
        <translation>Aufnahme &amp;stoppen nach</translation>
    </message>
    <message id="d1001_2009_unit">
        <source>seconds of silence</source>
        <translation>Sekunden Stille</translation>
    </message>
    <message id="d1001_display">
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message id="d1001_2002">
        <source>&amp;Restore minimized window on new calls</source>
        <translation>Minimiertes Fenster bei neuen Anrufen &amp;wiederherstellen</translation>
    </message>
    <message id="d1001_2004">
        <source>Show &amp;only those calls where the caller has left a message on the answering machine</source>
        <translation>&amp;Nur Anrufe anzeigen, bei denen der Anrufer eine Nachricht auf dem Anrufbeantworter hinterlassen hat</translation>
    </message>
    <message id="d1001_2005">
        <source>&amp;If the caller is unknown, display the area indicated by the transmitted area code (works only in Germany)</source>
        <translation>&amp;Vorwahlgebiet bei unbekannten Anrufern anzeigen (funktioniert nur in Deutschland)</translation>
    </message>
    <message id="d1001_2014">
        <source>Show also &amp;digital calls (Fax, Data)</source>
        <translation>Auch &amp;digitale Anrufe anzeigen (Fax, Daten)</translation>
    </message>
    <message id="d1001_2003">
        <source>&amp;Confirm delete of a call from the list</source>
        <translation>&amp;Löschen eines Anrufs aus der Liste bestätigen</translation>
    </message>
    <message id="d1001_popup">
        <source>If the main window is minimized and a call comes in, a popup window can be displayed.</source>
        <translation>Wenn das Hauptfenster minimiert ist und ein Anruf eingeht, kann ein Popup-Fenster angezeigt werden.</translation>
    </message>
    <message id="d1001_2015">
        <source>Show popup window:</source>
        <translation>Popup-Fenster anzeigen:</translation>
    </message>
    <message id="s533">
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message id="s534">
        <source>Top left</source>
        <translation>Oben links</translation>
    </message>
    <message id="s535">
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message id="s536">
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message id="s537">
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message id="d1002_welcome">
        <source>Welcome text</source>
        <translation>Begrüßungstext</translation>
    </message>
    <message id="d1002_2010">
        <source>Use the following file as &amp;welcome text:</source>
        <translation>Folgende Datei als &amp;Begrüßungstext verwenden:</translation>
    </message>
    <message id="d1002_2410">
        <source>Browse ...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message id="d1002_ring">
        <source>Ring</source>
        <translation>Klingeln</translation>
    </message>
    <message id="d1002_2000">
        <source>&amp;Play the following wave as 'ringing phone' on incoming calls:</source>
        <translation>Folgende Wave-Datei bei eingehenden Anrufen als „Telefonklingeln“ &amp;abspielen:</translation>
    </message>
    <message id="d1002_2411">
        <source>Browse ...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message id="d1002_lists">
        <source>Ports and callers</source>
        <translation>Anschlüsse und Anrufer</translation>
    </message>
    <message id="d1002_ports">
        <source>Use the port list to enter your own calling numbers on which the answering machine should react.</source>
        <translation>In der Anschlussliste tragen Sie Ihre eigenen Rufnummern ein, auf die der Anrufbeantworter reagieren soll.</translation>
    </message>
    <message id="d1002_2800">
        <source>Ports ...</source>
        <translation>Anschlüsse ...</translation>
    </message>
    <message id="d1002_callers">
        <source>The Callers list contains peoply with kown phone numbers, so Parlavo can show you their names.</source>
        <translation>Die Anruferliste enthält Personen mit bekannten Rufnummern, damit Parlavo Ihnen deren Namen anzeigen kann.</translation>
    </message>
    <message id="d1002_2801">
        <source>Known callers ...</source>
        <translation>Bekannte Anrufer ...</translation>
    </message>
    <message id="d1003_remote">
        <source>Remote control</source>
        <translation>Fernabfrage</translation>
    </message>
    <message id="d1003_2006">
        <source>Enable &amp;DTMF tone recognition</source>
        <translation>&amp;DTMF-Tonerkennung aktivieren</translation>
    </message>
    <message id="d1003_about">
        <source>Remote control allows you to call your answering machine and hear your messages from anywhere. Additionally, Parlavo can call you automatically when new messages are on the answering machine.</source>
        <translation>Mit der Fernabfrage können Sie Ihren Anrufbeantworter anrufen und Ihre Nachrichten von überall abhören. Außerdem kann Parlavo Sie automatisch anrufen, wenn neue Nachrichten auf dem Anrufbeantworter sind.</translation>
    </message>
    <message id="d1003_2412">
        <source>Automatically call me at the following phone number:</source>
        <translation>Mich automatisch unter folgender Rufnummer anrufen:</translation>
    </message>
    <message id="d1003_actions">
        <source>Remote actions</source>
        <translation>Fernaktionen</translation>
    </message>
    <message id="d1003_list">
        <source>This list contains actions, which can be activated by entering the corresponding DTMF codes.</source>
        <translation>Diese Liste enthält Aktionen, die durch Eingabe der zugehörigen DTMF-Codes ausgelöst werden können.</translation>
    </message>
    <message id="d1003_2802">
        <source>Remote control actions ...</source>
        <translation>Fernabfrage-Aktionen ...</translation>
    </message>
    <message id="d1004_options">
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message id="d1004_2013">
        <source>Sp&amp;eech data is µLaw coded (only in the USA)</source>
        <translation>Sprach&amp;daten sind µLaw-codiert (nur in den USA)</translation>
    </message>
    <message id="d1004_logging">
        <source>Logging</source>
        <translation>Protokoll</translation>
    </message>
    <message id="d1004_2012">
        <source>All calls will be written to the following file:</source>
        <translation>Alle Anrufe werden in folgende Datei geschrieben:</translation>
    </message>
    <message id="x_settings_desktop">
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message id="x_settings_notify">
        <source>Show a desktop &amp;notification for each new message</source>
        <translation>Für jede neue Nachricht eine Desktop-&amp;Benachrichtigung anzeigen</translation>
    </message>
</context>
<context>
    <name>lists</name>
    <message id="d1005">
        <source>Ports</source>
        <translation>Anschlüsse</translation>
    </message>
    <message id="d1007">
        <source>Known Callers</source>
        <translation>Bekannte Anrufer</translation>
    </message>
    <message id="d1009">
        <source>Remote Control Actions</source>
        <translation>Fernsteuerungsaktionen</translation>
    </message>
    <message id="s522">
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message id="s523">
        <source>Calling number (MSN)</source>
        <translation>Rufnummer (MSN)</translation>
    </message>
    <message id="s524">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="s525">
        <source>Calling number</source>
        <translation>Rufnummer</translation>
    </message>
    <message id="s526">
        <source>DTMF code</source>
        <translation>DTMF-Code</translation>
    </message>
    <message id="s527">
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message id="s528">
        <source>Port setting</source>
        <translation>Anschlusseinstellung</translation>
    </message>
    <message id="s529">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="s530">
        <source>Busy</source>
        <translation>Besetzt</translation>
    </message>
    <message id="s531">
        <source>Refuse</source>
        <translation>Abweisen</translation>
    </message>
    <message id="s532">
        <source>Unavailable</source>
        <translation>Nicht erreichbar</translation>
    </message>
    <message id="s538">
        <source>Remote control</source>
        <translation>Fernsteuerung</translation>
    </message>
    <message id="s539">
        <source>Reboot computer</source>
        <translation>Computer neu starten</translation>
    </message>
    <message id="s540">
        <source>Deactivate Parlavo</source>
        <translation>Parlavo deaktivieren</translation>
    </message>
    <message id="s541">
        <source>Exit Parlavo</source>
        <translation>Parlavo beenden</translation>
    </message>
    <message id="s542">
        <source>Change callback number</source>
        <translation>Rückrufnummer ändern</translation>
    </message>
    <message id="d1005_214">
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message id="d1005_215">
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message id="d1005_209">
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message id="mContext_2_214">
        <source>&amp;New..</source>
        <translation>&amp;Neu..</translation>
    </message>
    <message id="mContext_2_215">
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message id="mContext_2_209">
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message id="mContext_2_216">
        <source>&amp;Active</source>
        <translation>&amp;Aktiv</translation>
    </message>
    <message id="d1006">
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message id="d1008">
        <source>Caller</source>
        <translation>Anrufer</translation>
    </message>
    <message id="d1010">
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message id="d1006_2409">
        <source>&amp;Port is enabled</source>
        <translation>&amp;Anschluss ist aktiviert</translation>
    </message>
    <message id="d1008_2409">
        <source>&amp;Entry is enabled</source>
        <translation>&amp;Eintrag ist aktiviert</translation>
    </message>
    <message id="d1006_2400">
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message id="d1006_2401">
        <source>&amp;Calling number (MSN):</source>
        <translation>&amp;Rufnummer (MSN):</translation>
    </message>
    <message id="d1008_2401">
        <source>Caller's &amp;phone number:</source>
        <translation>Tele&amp;fonnummer des Anrufers:</translation>
    </message>
    <message id="d1006_2406">
        <source>&amp;Reaction:</source>
        <translation>Rea&amp;ktion:</translation>
    </message>
    <message id="d1006_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this port.</source>
        <translation>Lassen Sie die folgenden Felder leer, um die entsprechenden Standardeinstellungen für diesen Anschluss zu verwenden.</translation>
    </message>
    <message id="d1008_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this caller.</source>
        <translation>Lassen Sie die folgenden Felder leer, um die entsprechenden Standardeinstellungen für diesen Anrufer zu verwenden.</translation>
    </message>
    <message id="d1006_2407">
        <source>Pick &amp;up after</source>
        <translation>Abheben &amp;nach</translation>
    </message>
    <message id="d1006_2408">
        <source>&amp;Limit record to</source>
        <translation>Aufnahme be&amp;grenzen auf</translation>
    </message>
    <message id="d1006_seconds">
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message id="d1006_2404">
        <source>&amp;Welcome text:</source>
        <translation>Begrüßungs&amp;text:</translation>
    </message>
    <message id="d1006_2405">
        <source>R&amp;ing:</source>
        <translation>Kl&amp;ingelton:</translation>
    </message>
    <message id="d1006_2412">
        <source>&amp;Automatically call me at the following phone number:</source>
        <translation>A&amp;utomatisch unter folgender Rufnummer zurückrufen:</translation>
    </message>
    <message id="d1006_2410">
        <source>Browse ...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message id="d1010_2409">
        <source>&amp;Action is enabled</source>
        <translation>&amp;Aktion ist aktiviert</translation>
    </message>
    <message id="d1010_2500">
        <source>&amp;DTMF code:</source>
        <translation>&amp;DTMF-Code:</translation>
    </message>
    <message id="d1010_text">
        <source>When dialing this DTMF code, i want to ...</source>
        <translation>Bei Eingabe dieses DTMF-Codes möchte ich ...</translation>
    </message>
    <message id="d1010_2501">
        <source>&amp;Remote control the answering machine, hearing or deleting my messages.</source>
        <translation>Den Anrufbeantworter fe&amp;rnsteuern, meine Nachrichten abhören oder löschen.</translation>
    </message>
    <message id="d1010_2502">
        <source>&amp;Enter a new phone number to be called automatically when there are new messages.</source>
        <translation>Eine n&amp;eue Rufnummer eingeben, die bei neuen Nachrichten automatisch angerufen wird.</translation>
    </message>
    <message id="d1010_2503">
        <source>Re&amp;boot the computer.</source>
        <translation>Den Computer neu &amp;starten.</translation>
    </message>
    <message id="d1010_2504">
        <source>&amp;Turn off the answering machine.</source>
        <translation>Den Anrufbeantworter a&amp;usschalten.</translation>
    </message>
    <message id="d1010_2505">
        <source>&amp;Close the answering machine.</source>
        <translation>Den Anrufbeantworter &amp;beenden.</translation>
    </message>
    <message id="d1010_2506">
        <source>&amp;Start an external program:</source>
        <translation>Ein externes &amp;Programm starten:</translation>
    </message>
    <message id="d1010_2700">
        <source>Pr&amp;ogram:</source>
        <translation>Pr&amp;ogramm:</translation>
    </message>
    <message id="d1010_2701">
        <source>Ar&amp;guments:</source>
        <translation>Ar&amp;gumente:</translation>
    </message>
    <message id="x_list_not_written">
        <source>The list could not be written to %s. Your changes are kept: OK tries again, Cancel discards them.</source>
        <translation>Die Liste konnte nicht nach %s geschrieben werden. Ihre Änderungen sind noch da: Drücken Sie OK, um es erneut zu versuchen, oder Abbrechen, um sie zu verwerfen.</translation>
    </message>
    <message id="x_caller_not_added">
        <source>The caller could not be added to %s.</source>
        <translation>Der Anrufer konnte nicht zu %s hinzugefügt werden.</translation>
    </message>
</context>
<context>
    <name>product</name>
    <message id="x_mail_title">
        <source>Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message id="x_mail_enabled">
        <source>Mail every new message</source>
        <translation>Jede neue Nachricht per E-Mail senden</translation>
    </message>
    <message id="x_mail_group_server">
        <source>Mail server</source>
        <translation>Mailserver</translation>
    </message>
    <message id="x_mail_server">
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message id="x_mail_user">
        <source>Login name:</source>
        <translation>Anmeldename:</translation>
    </message>
    <message id="x_pwd_label">
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message id="x_mail_require_tls">
        <source>Require encryption (STARTTLS) for smtp://</source>
        <translation>Verschlüsselung (STARTTLS) für smtp:// verlangen</translation>
    </message>
    <message id="x_mail_ca_title">
        <source>Select CA Certificates</source>
        <translation>CA-Zertifikate auswählen</translation>
    </message>
    <message id="x_mail_ca_file">
        <source>Further CA certificates:</source>
        <translation>Weitere CA-Zertifikate:</translation>
    </message>
    <message id="x_mail_insecure">
        <source>Do not check the server's certificate (unsafe)</source>
        <translation>Zertifikat des Servers nicht prüfen (unsicher)</translation>
    </message>
    <message id="x_mail_group_mails">
        <source>Mails</source>
        <translation>E-Mails</translation>
    </message>
    <message id="x_mail_to">
        <source>Recipients:</source>
        <translation>Empfänger:</translation>
    </message>
    <message id="x_mail_from">
        <source>Sender:</source>
        <translation>Absender:</translation>
    </message>
    <message id="x_mail_seconds">
        <source>s</source>
        <translation>s</translation>
    </message>
    <message id="x_mail_min_length">
        <source>Shortest message mailed:</source>
        <translation>Kürzeste Nachricht, die gesendet wird:</translation>
    </message>
    <message id="x_mail_without_message">
        <source>Mail calls without a message too</source>
        <translation>Auch Anrufe ohne Nachricht senden</translation>
    </message>
    <message id="x_mail_opus">
        <source>Attach the recording as Opus (smaller) instead of WAV</source>
        <translation>Aufnahme als Opus (kleiner) statt als WAV anhängen</translation>
    </message>
    <message id="x_mail_test">
        <source>Send Test Mail</source>
        <translation>Test-E-Mail senden</translation>
    </message>
    <message id="x_mail_sending">
        <source>Sending the test mail ...</source>
        <translation>Test-E-Mail wird gesendet ...</translation>
    </message>
    <message id="x_mail_bad_server">
        <source>Server: write smtp://host:587 (STARTTLS) or smtps://host:465.</source>
        <translation>Server: smtp://host:587 (STARTTLS) oder smtps://host:465 eingeben.</translation>
    </message>
    <message id="x_mail_bad_to">
        <source>Recipients: write mail addresses separated by commas.</source>
        <translation>Empfänger: E-Mail-Adressen durch Kommas getrennt eingeben.</translation>
    </message>
    <message id="x_mail_bad_from">
        <source>Sender: write one mail address, or leave it empty.</source>
        <translation>Absender: eine E-Mail-Adresse eingeben oder leer lassen.</translation>
    </message>
    <message id="x_mail_needs">
        <source>Mail every new message: needs a server and at least one recipient.</source>
        <translation>Jede neue Nachricht per E-Mail senden: braucht einen Server und mindestens einen Empfänger.</translation>
    </message>
    <message id="x_mail_test_title">
        <source>Test Mail</source>
        <translation>Test-E-Mail</translation>
    </message>
    <message id="x_mail_test_sent">
        <source>The test mail was sent to %s.</source>
        <translation>Die Test-E-Mail wurde an %s gesendet.</translation>
    </message>
    <message id="x_mail_test_failed">
        <source>The test mail could not be sent: %s</source>
        <translation>Die Test-E-Mail konnte nicht gesendet werden: %s</translation>
    </message>
    <message id="x_pwd_keep">
        <source>Leave empty to keep the stored password</source>
        <translation>Leer lassen, um das gespeicherte Passwort zu behalten</translation>
    </message>
    <message id="x_pwd_repeat">
        <source>Repeat the password</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message id="x_pwd_stored">
        <source>A password is stored.</source>
        <translation>Ein Passwort ist gespeichert.</translation>
    </message>
    <message id="x_pwd_none">
        <source>No password stored.</source>
        <translation>Kein Passwort gespeichert.</translation>
    </message>
    <message id="x_pwd_differ">
        <source>Password: the two entries differ.</source>
        <translation>Passwort: die beiden Eingaben stimmen nicht überein.</translation>
    </message>
    <message id="x_file_browse">
        <source>Browse ...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message id="x_filter_pem">
        <source>Certificate files</source>
        <translation>Zertifikatdateien</translation>
    </message>
    <message id="x_not_saved">
        <source>These settings were not saved and keep their previous values:</source>
        <translation>Diese Einstellungen wurden nicht gespeichert und behalten ihre bisherigen Werte:</translation>
    </message>
    <message id="x_web_title">
        <source>Web Page</source>
        <translation>Webseite</translation>
    </message>
    <message id="x_web_enabled">
        <source>Serve the call list as a web page</source>
        <translation>Anrufliste als Webseite anbieten</translation>
    </message>
    <message id="x_web_group_server">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="x_web_address">
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message id="x_web_address_hint">
        <source>127.0.0.1: this computer only; 0.0.0.0: every network, to be reached from a phone.</source>
        <translation>127.0.0.1: nur dieser Computer; 0.0.0.0: alle Netze, um vom Telefon aus erreichbar zu sein.</translation>
    </message>
    <message id="x_web_port">
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message id="x_web_tls">
        <source>Use HTTPS (plain HTTP only on 127.0.0.1)</source>
        <translation>HTTPS verwenden (einfaches HTTP nur auf 127.0.0.1)</translation>
    </message>
    <message id="x_web_cert_title">
        <source>Select a Certificate File</source>
        <translation>Zertifikatdatei auswählen</translation>
    </message>
    <message id="x_web_cert">
        <source>Certificate:</source>
        <translation>Zertifikat:</translation>
    </message>
    <message id="x_web_key">
        <source>Private key:</source>
        <translation>Privater Schlüssel:</translation>
    </message>
    <message id="x_web_cert_hint">
        <source>Both empty: the program makes a certificate of its own.</source>
        <translation>Beide leer: das Programm erstellt ein eigenes Zertifikat.</translation>
    </message>
    <message id="x_web_group_login">
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message id="x_web_next_start">
        <source>The web page takes these settings when the program starts next.</source>
        <translation>Die Webseite übernimmt diese Einstellungen beim nächsten Programmstart.</translation>
    </message>
    <message id="x_web_bad_address">
        <source>Address: write an IP address such as 127.0.0.1 or 0.0.0.0, or a host name.</source>
        <translation>Adresse: eine IP-Adresse wie 127.0.0.1 oder 0.0.0.0 oder einen Hostnamen eingeben.</translation>
    </message>
    <message id="x_web_plain_http">
        <source>HTTPS: plain HTTP works only on a loopback address such as 127.0.0.1.</source>
        <translation>HTTPS: einfaches HTTP funktioniert nur auf einer Loopback-Adresse wie 127.0.0.1.</translation>
    </message>
    <message id="x_web_cert_pair">
        <source>Certificate and private key: give both files, or neither.</source>
        <translation>Zertifikat und privater Schlüssel: beide Dateien angeben oder keine.</translation>
    </message>
    <message id="x_line_title">
        <source>Line</source>
        <translation>Leitung</translation>
    </message>
    <message id="x_line_capi">
        <source>ISDN card (CAPI)</source>
        <translation>ISDN-Karte (CAPI)</translation>
    </message>
    <message id="x_line_modem">
        <source>Voice modem or ISDN terminal adapter</source>
        <translation>Sprachmodem oder ISDN-Terminaladapter</translation>
    </message>
    <message id="x_line_none">
        <source>None (no line)</source>
        <translation>Keiner (keine Leitung)</translation>
    </message>
    <message id="x_line_driver">
        <source>Line driver:</source>
        <translation>Leitungstreiber:</translation>
    </message>
    <message id="x_line_next_start">
        <source>The line driver is chosen when the program starts.</source>
        <translation>Der Leitungstreiber wird beim Programmstart gewählt.</translation>
    </message>
    <message id="x_modem_group">
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message id="x_modem_to">
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message id="x_modem_from">
        <source>Search ports from:</source>
        <translation>Anschlüsse durchsuchen von:</translation>
    </message>
    <message id="x_modem_devices">
        <source>Devices of COM9 and up, separated by commas:</source>
        <translation>Geräte für COM9 und höher, durch Kommas getrennt:</translation>
    </message>
    <message id="x_modem_bitrate">
        <source>Bit rate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message id="x_modem_init">
        <source>Initialisation command:</source>
        <translation>Initialisierungsbefehl:</translation>
    </message>
    <message id="x_modem_ring">
        <source>Ring text:</source>
        <translation>Klingeltext:</translation>
    </message>
    <message id="x_com_no_device">
        <source>no device</source>
        <translation>kein Gerät</translation>
    </message>
    <message id="x_modem_bad_range">
        <source>Search ports: the first port comes after the last one.</source>
        <translation>Anschlüsse durchsuchen: der erste Anschluss liegt hinter dem letzten.</translation>
    </message>
    <message id="x_modem_bad_devices">
        <source>Devices: write full paths such as /dev/ttyACM0, separated by commas.</source>
        <translation>Geräte: vollständige Pfade wie /dev/ttyACM0 durch Kommas getrennt eingeben.</translation>
    </message>
    <message id="x_keys_group">
        <source>DTMF keys</source>
        <translation>DTMF-Tasten</translation>
    </message>
    <message id="x_dtmf_original">
        <source>Original (tuned by the two thresholds)</source>
        <translation>Original (über die beiden Schwellen eingestellt)</translation>
    </message>
    <message id="x_dtmf_standard">
        <source>Standard (finds soft and loud keys)</source>
        <translation>Standard (erkennt leise und laute Tasten)</translation>
    </message>
    <message id="x_dtmf_detector">
        <source>Detector:</source>
        <translation>Erkennung:</translation>
    </message>
    <message id="x_guard_enabled">
        <source>Accept remote control codes</source>
        <translation>Fernabfrage-Codes annehmen</translation>
    </message>
    <message id="x_guard_hint">
        <source>The program switches this off after too many wrong codes within 24 hours.</source>
        <translation>Das Programm schaltet dies nach zu vielen falschen Codes innerhalb von 24 Stunden aus.</translation>
    </message>
    <message id="x_guard_no_limit">
        <source>No limit</source>
        <translation>Keine Grenze</translation>
    </message>
    <message id="x_guard_per_call">
        <source>Wrong codes that end a call:</source>
        <translation>Falsche Codes, die einen Anruf beenden:</translation>
    </message>
    <message id="x_guard_per_day">
        <source>Wrong codes in 24 hours that switch remote control off:</source>
        <translation>Falsche Codes in 24 Stunden, die die Fernabfrage ausschalten:</translation>
    </message>
    <message id="x_mail_test_needs">
        <source>A test mail needs a server and at least one recipient.</source>
        <translation>Eine Test-E-Mail braucht einen Server und mindestens einen Empfänger.</translation>
    </message>
    <message id="x_line_sip">
        <source>Internet telephony (SIP)</source>
        <translation>Internettelefonie (SIP)</translation>
    </message>
    <message id="x_sip_group">
        <source>SIP account</source>
        <translation>SIP-Konto</translation>
    </message>
    <message id="x_sip_registrar">
        <source>Registrar:</source>
        <translation>Registrar:</translation>
    </message>
    <message id="x_sip_user">
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message id="x_sip_auth_same">
        <source>As the user</source>
        <translation>Wie der Benutzer</translation>
    </message>
    <message id="x_sip_auth_user">
        <source>Login name:</source>
        <translation>Anmeldename:</translation>
    </message>
    <message id="x_sip_display_name">
        <source>Display name:</source>
        <translation>Angezeigter Name:</translation>
    </message>
    <message id="x_sip_country_code">
        <source>Country code:</source>
        <translation>Landesvorwahl:</translation>
    </message>
    <message id="x_sip_transport">
        <source>Transport:</source>
        <translation>Transport:</translation>
    </message>
    <message id="x_sip_tls_verify">
        <source>Check the server's certificate (TLS)</source>
        <translation>Zertifikat des Servers prüfen (TLS)</translation>
    </message>
    <message id="x_sip_none">
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message id="x_sip_outbound_proxy">
        <source>Outbound proxy:</source>
        <translation>Ausgehender Proxy:</translation>
    </message>
    <message id="x_sip_expiry">
        <source>Registration lasts:</source>
        <translation>Anmeldung gilt:</translation>
    </message>
    <message id="x_sip_any_address">
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message id="x_sip_local_address">
        <source>Local address:</source>
        <translation>Lokale Adresse:</translation>
    </message>
    <message id="x_sip_any_port">
        <source>Any free port</source>
        <translation>Beliebiger freier Port</translation>
    </message>
    <message id="x_sip_local_port">
        <source>Local SIP port:</source>
        <translation>Lokaler SIP-Port:</translation>
    </message>
    <message id="x_sip_rtp_ports">
        <source>Audio (RTP) ports:</source>
        <translation>Audio-Ports (RTP):</translation>
    </message>
    <message id="x_sip_media_timeout">
        <source>End a call without audio after:</source>
        <translation>Anruf ohne Audio beenden nach:</translation>
    </message>
    <message id="x_sip_allow_direct">
        <source>Take calls that do not come through the registrar</source>
        <translation>Anrufe annehmen, die nicht über den Registrar kommen</translation>
    </message>
    <message id="x_sip_bad_registrar">
        <source>Registrar: write sip:host or sip:host:port, e.g. sip:192.168.1.1.</source>
        <translation>Registrar: sip:host oder sip:host:port schreiben, z. B. sip:192.168.1.1.</translation>
    </message>
    <message id="x_sip_bad_proxy">
        <source>Outbound proxy: write sip:host or sip:host:port, or leave it empty.</source>
        <translation>Ausgehender Proxy: sip:host oder sip:host:port schreiben oder leer lassen.</translation>
    </message>
    <message id="x_sip_bad_address">
        <source>Local address: write an address of this computer, or leave it empty.</source>
        <translation>Lokale Adresse: eine Adresse dieses Computers schreiben oder leer lassen.</translation>
    </message>
    <message id="x_sip_bad_country">
        <source>Country code: write the digits without + or 00, e.g. 49.</source>
        <translation>Landesvorwahl: die Ziffern ohne + oder 00 schreiben, z. B. 49.</translation>
    </message>
    <message id="x_sip_bad_rtp">
        <source>Audio ports: the first port must lie below the last one.</source>
        <translation>Audio-Ports: der erste Port muss unter dem letzten liegen.</translation>
    </message>
    <message id="x_sip_needs">
        <source>SIP line: needs a registrar and a user.</source>
        <translation>SIP-Leitung: braucht einen Registrar und einen Benutzer.</translation>
    </message>
</context>
<context>
    <name>line</name>
    <message id="x_linestate_none">
        <source>No line in use.</source>
        <translation>Keine Leitung in Gebrauch.</translation>
    </message>
    <message id="x_linestate_starting">
        <source>Line: connecting…</source>
        <translation>Leitung: wird verbunden …</translation>
    </message>
    <message id="x_linestate_up">
        <source>Line connected since %1</source>
        <translation>Leitung verbunden seit %1</translation>
    </message>
    <message id="x_linestate_registered">
        <source>Line registered since %1</source>
        <translation>Leitung angemeldet seit %1</translation>
    </message>
    <message id="x_linestate_down">
        <source>Line lost since %1</source>
        <translation>Leitung getrennt seit %1</translation>
    </message>
    <message id="x_linestate_last_error">
        <source>Last lost at %1: %2</source>
        <translation>Zuletzt getrennt um %1: %2</translation>
    </message>
    <message id="x_linestate_capi">
        <source>ISDN (CAPI), controller %1</source>
        <translation>ISDN (CAPI), Controller %1</translation>
    </message>
    <message id="x_linestate_modem">
        <source>Modem on %1</source>
        <translation>Modem an %1</translation>
    </message>
    <message id="x_linestate_sip">
        <source>SIP, %1</source>
        <translation>SIP, %1</translation>
    </message>
    <message id="x_column_strip">
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message id="x_strip_tip">
        <source>Click to play the message from there</source>
        <translation>Klicken, um die Nachricht ab hier abzuspielen</translation>
    </message>
    <message id="x_search_hint">
        <source>Search: name, number, place, port, date (17.12. or 2026-12), new, heard</source>
        <translation>Suchen: Name, Nummer, Ort, Anschluss, Datum (17.12. oder 2026-12), neu, gehört</translation>
    </message>
    <message id="x_search_new">
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message id="x_search_heard">
        <source>heard</source>
        <translation>gehört</translation>
    </message>
    <message id="x_calls_in_progress">
        <source>Calls in progress: %1</source>
        <translation>Laufende Anrufe: %1</translation>
    </message>
</context>
</TS>
