<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="s200">
        <source>Activates or deactivates the answering machine.</source>
        <translation>Attiva o disattiva la segreteria telefonica.</translation>
    </message>
    <message id="s201">
        <source>Shows or hides the menu, toolbar and statusbar.</source>
        <translation>Mostra o nasconde il menu, la barra degli strumenti e la barra di stato.</translation>
    </message>
    <message id="s202">
        <source>Opens the settings of the program.</source>
        <translation>Apre le impostazioni del programma.</translation>
    </message>
    <message id="s203">
        <source>Opens a list with all ports.</source>
        <translation>Apre un elenco di tutte le porte.</translation>
    </message>
    <message id="s204">
        <source>Opens a list with all known callers.</source>
        <translation>Apre un elenco di tutti i chiamanti conosciuti.</translation>
    </message>
    <message id="s205">
        <source>Opens a list with remote controled actions.</source>
        <translation>Apre un elenco delle azioni comandate a distanza.</translation>
    </message>
    <message id="s206">
        <source>Closes Parlavo.</source>
        <translation>Chiude Parlavo.</translation>
    </message>
    <message id="s207">
        <source>Plays the selected call.</source>
        <translation>Riproduce la chiamata selezionata.</translation>
    </message>
    <message id="s208">
        <source>Plays all calls.</source>
        <translation>Riproduce tutte le chiamate.</translation>
    </message>
    <message id="s209">
        <source>Deletes the selected call.</source>
        <translation>Elimina la chiamata selezionata.</translation>
    </message>
    <message id="s210">
        <source>Saves the selected call to a sound file.</source>
        <translation>Salva la chiamata selezionata in un file audio.</translation>
    </message>
    <message id="s211">
        <source>Adds the phonenumber of selected call to caller list.</source>
        <translation>Aggiunge il numero della chiamata selezionata all'elenco dei chiamanti.</translation>
    </message>
    <message id="s212">
        <source>Records a new welcome text.</source>
        <translation>Registra un nuovo messaggio di benvenuto.</translation>
    </message>
    <message id="s213">
        <source>View product information.</source>
        <translation>Mostra le informazioni sul prodotto.</translation>
    </message>
    <message id="s218">
        <source>Opens the Parlavo Homepage.</source>
        <translation>Apre la home page di Parlavo.</translation>
    </message>
    <message id="s219">
        <source>Opens the ReadMe.Txt.</source>
        <translation>Apre il file ReadMe.Txt.</translation>
    </message>
    <message id="s222">
        <source>Opens the License Agreement.</source>
        <translation>Apre il contratto di licenza.</translation>
    </message>
    <message id="s223">
        <source>Opens the WhatsNew.Txt.</source>
        <translation>Apre il file WhatsNew.Txt.</translation>
    </message>
    <message id="s224">
        <source>Parlavo remains in front of all other windows unless minimized.</source>
        <translation>Parlavo rimane davanti a tutte le altre finestre, a meno che non sia ridotto a icona.</translation>
    </message>
    <message id="s225">
        <source>Shows status icon in the taskbar.</source>
        <translation>Mostra un'icona di stato nella barra delle applicazioni.</translation>
    </message>
    <message id="s226">
        <source>Hide Parlavo when it is minimized.</source>
        <translation>Nasconde Parlavo quando viene ridotto a icona.</translation>
    </message>
    <message id="s227">
        <source>Activates the Parlavo main window.</source>
        <translation>Attiva la finestra principale di Parlavo.</translation>
    </message>
    <message id="s228">
        <source>Selects all items in the window.</source>
        <translation>Seleziona tutti gli elementi della finestra.</translation>
    </message>
    <message id="s229">
        <source>Reverses which items are selected and wich are not.</source>
        <translation>Inverte la selezione: gli elementi selezionati vengono deselezionati e viceversa.</translation>
    </message>
    <message id="s500">
        <source>Contains commands to change the behaviour of Parlavo.</source>
        <translation>Contiene i comandi per modificare il comportamento di Parlavo.</translation>
    </message>
    <message id="s501">
        <source>Contains commands to play or delete your calls.</source>
        <translation>Contiene i comandi per riprodurre o eliminare le chiamate.</translation>
    </message>
    <message id="s502">
        <source>Contains commands for manipulating the view.</source>
        <translation>Contiene i comandi per modificare la visualizzazione.</translation>
    </message>
    <message id="s503">
        <source>Contains commands to display Help.</source>
        <translation>Contiene i comandi per visualizzare la Guida.</translation>
    </message>
    <message id="s505">
        <source>Version %s</source>
        <translation>Versione %s</translation>
    </message>
    <message id="s510">
        <source>Parlavo</source>
        <translation>Parlavo</translation>
    </message>
    <message id="s514">
        <source>Answering machine disabled ...</source>
        <translation>Segreteria telefonica disattivata ...</translation>
    </message>
    <message id="s515">
        <source>Converting wave files ...</source>
        <translation>Conversione dei file wave ...</translation>
    </message>
    <message id="s516">
        <source>Recording welcome text ...</source>
        <translation>Registrazione del messaggio di benvenuto ...</translation>
    </message>
    <message id="s517">
        <source>Caller</source>
        <translation>Chiamante</translation>
    </message>
    <message id="s518">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="s519">
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message id="s520">
        <source>Sec.</source>
        <translation>Sec.</translation>
    </message>
    <message id="s521">
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message id="s547">
        <source>Save Welcome Text As</source>
        <translation>Salva messaggio di benvenuto con nome</translation>
    </message>
    <message id="s549">
        <source>Save Call As</source>
        <translation>Salva chiamata con nome</translation>
    </message>
    <message id="s551">
        <source>Call from %s.wav</source>
        <translation>Chiamata da %s.wav</translation>
    </message>
    <message id="s556">
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message id="s559">
        <source>Please enter a phone number!</source>
        <translation>Inserire un numero di telefono!</translation>
    </message>
    <message id="s560">
        <source>Please enter a DTMF code!</source>
        <translation>Inserire un codice DTMF!</translation>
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
        <translation>Eliminare davvero le chiamate selezionate?</translation>
    </message>
    <message id="s563">
        <source>You haven't listen in some of the selected calls.

Are you sure you want to delete them anyway?</source>
        <translation>Alcune delle chiamate selezionate non sono ancora state ascoltate.

Eliminarle comunque?</translation>
    </message>
    <message id="s564">
        <source>Do you wish to end Parlavo?</source>
        <translation>Uscire da Parlavo?</translation>
    </message>
    <message id="s565">
        <source>&amp;Do not display this query again</source>
        <translation>&amp;Non mostrare più questa domanda</translation>
    </message>
    <message id="p100_0">
        <source>&amp;General</source>
        <translation>&amp;Generale</translation>
    </message>
    <message id="p100_1">
        <source>&amp;Call</source>
        <translation>&amp;Chiamata</translation>
    </message>
    <message id="p100_2">
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message id="p100_3">
        <source>&amp;Help</source>
        <translation>G&amp;uida</translation>
    </message>
    <message id="m100_200">
        <source>&amp;Answering Machine Active	Alt+A</source>
        <translation>Segreteria &amp;attiva	Alt+A</translation>
    </message>
    <message id="mContext_200">
        <source>&amp;Answering Machine Active	Alt+A</source>
        <translation>Segreteria &amp;attiva	Alt+A</translation>
    </message>
    <message id="m100_201">
        <source>&amp;Hide Window Controls	Alt+C</source>
        <translation>Nascon&amp;di controlli della finestra	Alt+C</translation>
    </message>
    <message id="mContext_201">
        <source>&amp;Hide Window Controls	Alt+C</source>
        <translation>Nascon&amp;di controlli della finestra	Alt+C</translation>
    </message>
    <message id="m100_202">
        <source>P&amp;roperties ...</source>
        <translation>&amp;Proprietà ...</translation>
    </message>
    <message id="mContext_202">
        <source>P&amp;roperties ...</source>
        <translation>&amp;Proprietà ...</translation>
    </message>
    <message id="m100_206">
        <source>E&amp;xit</source>
        <translation>Es&amp;ci</translation>
    </message>
    <message id="mContext_206">
        <source>E&amp;xit</source>
        <translation>Es&amp;ci</translation>
    </message>
    <message id="m100_209">
        <source>&amp;Delete	Del</source>
        <translation>&amp;Elimina	Canc</translation>
    </message>
    <message id="mContext_209">
        <source>&amp;Delete	Del</source>
        <translation>&amp;Elimina	Canc</translation>
    </message>
    <message id="m100_210">
        <source>&amp;Save As ...</source>
        <translation>&amp;Salva con nome ...</translation>
    </message>
    <message id="mContext_210">
        <source>&amp;Save As ...</source>
        <translation>&amp;Salva con nome ...</translation>
    </message>
    <message id="m100_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Aggiungi come &amp;nuovo chiamante	Alt+N</translation>
    </message>
    <message id="mContext_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Aggiungi come &amp;nuovo chiamante	Alt+N</translation>
    </message>
    <message id="m100_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>Riproduci &amp;tutte	Alt+P</translation>
    </message>
    <message id="mContext_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>Riproduci &amp;tutte	Alt+P</translation>
    </message>
    <message id="m100_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>Registra &amp;messaggio di benvenuto	Alt+R</translation>
    </message>
    <message id="mContext_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>Registra &amp;messaggio di benvenuto	Alt+R</translation>
    </message>
    <message id="m100_213">
        <source>&amp;About Parlavo</source>
        <translation>&amp;Informazioni su Parlavo</translation>
    </message>
    <message id="mContext_213">
        <source>&amp;About Parlavo</source>
        <translation>&amp;Informazioni su Parlavo</translation>
    </message>
    <message id="m100_207">
        <source>P&amp;lay	Enter</source>
        <translation>&amp;Riproduci	Invio</translation>
    </message>
    <message id="mContext_207">
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message id="m100_224">
        <source>&amp;Always On Top</source>
        <translation>&amp;Sempre in primo piano</translation>
    </message>
    <message id="m100_225">
        <source>&amp;Show Status in Taskbar</source>
        <translation>Mostra s&amp;tato nella barra delle applicazioni</translation>
    </message>
    <message id="m100_226">
        <source>&amp;Hide When Minimized</source>
        <translation>&amp;Nascondi se ridotto a icona</translation>
    </message>
    <message id="m100_228">
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Seleziona t&amp;utto	Ctrl+A</translation>
    </message>
    <message id="m100_229">
        <source>&amp;Invert Selection</source>
        <translation>&amp;Inverti selezione</translation>
    </message>
    <message id="m100_219">
        <source>&amp;ReadMe</source>
        <translation>&amp;Leggimi</translation>
    </message>
    <message id="m100_223">
        <source>&amp;What's new?</source>
        <translation>&amp;Novità</translation>
    </message>
    <message id="m100_222">
        <source>&amp;License</source>
        <translation>Li&amp;cenza</translation>
    </message>
    <message id="m100_218">
        <source>&amp;Homepage on the Web</source>
        <translation>Sito &amp;web di Parlavo</translation>
    </message>
    <message id="mTray_1_227">
        <source>&amp;Show Parlavo</source>
        <translation>&amp;Mostra Parlavo</translation>
    </message>
    <message id="mTray_1_208">
        <source>&amp;Play All Calls</source>
        <translation>&amp;Riproduci tutte le chiamate</translation>
    </message>
    <message id="mTray_1_206">
        <source>E&amp;xit</source>
        <translation>Es&amp;ci</translation>
    </message>
    <message id="d1000">
        <source>About Parlavo</source>
        <translation>Informazioni su Parlavo</translation>
    </message>
    <message id="d1500_1">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="d1500_2">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="d1500_6">
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message id="d1500_7">
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message id="x_about_product">
        <source>Parlavo for Linux</source>
        <translation>Parlavo per Linux</translation>
    </message>
    <message id="x_about_authors">
        <source>The authors</source>
        <translation>Gli autori</translation>
    </message>
    <message id="x_about_author1">
        <source>Written by the Parlavo developers.</source>
        <translation>Scritto dagli sviluppatori di Parlavo.</translation>
    </message>
    <message id="x_about_author2">
        <source>Texts translated by the Parlavo translators.</source>
        <translation>Testi tradotti dai traduttori di Parlavo.</translation>
    </message>
    <message id="x_filter_wave">
        <source>Wave file</source>
        <translation>File wave</translation>
    </message>
    <message id="x_filter_welcome">
        <source>Welcome text</source>
        <translation>Messaggio di benvenuto</translation>
    </message>
    <message id="x_filter_all">
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message id="x_save_failed">
        <source>The call could not be saved as %1.</source>
        <translation>Impossibile salvare la chiamata come %1.</translation>
    </message>
    <message id="x_no_sound_device">
        <source>No sound device: Parlavo plays no sound.</source>
        <translation>Nessun dispositivo audio: Parlavo non riproduce suoni.</translation>
    </message>
    <message id="x_sound_failed">
        <source>The sound %1 cannot be played.</source>
        <translation>Impossibile riprodurre il suono %1.</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="s552">
        <source>Incoming call</source>
        <translation>Chiamata in arrivo</translation>
    </message>
    <message id="s553">
        <source>From %s</source>
        <translation>Da %s</translation>
    </message>
    <message id="s554">
        <source>To %s</source>
        <translation>A %s</translation>
    </message>
    <message id="x_new_message">
        <source>New message from %s</source>
        <translation>Nuovo messaggio da %s</translation>
    </message>
</context>
<context>
    <name>browse</name>
    <message id="s543">
        <source>Select Welcome Text</source>
        <translation>Seleziona messaggio di benvenuto</translation>
    </message>
    <message id="s545">
        <source>Select Ringing</source>
        <translation>Seleziona squillo</translation>
    </message>
</context>
<context>
    <name>tray</name>
    <message id="x_message_length">
        <source>Length: %s</source>
        <translation>Durata: %s</translation>
    </message>
    <message id="x_no_tray">
        <source>No notification area on this desktop</source>
        <translation>Nessuna area di notifica su questo desktop</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message id="d1001">
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message id="d1002">
        <source>Answering Machine</source>
        <translation>Segreteria telefonica</translation>
    </message>
    <message id="d1003">
        <source>Remote Control</source>
        <translation>Controllo remoto</translation>
    </message>
    <message id="d1004">
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message id="x_settings_title">
        <source>%s Properties</source>
        <translation>Proprietà di %s</translation>
    </message>
    <message id="x_settings_timed">
        <source>Value in force now; saving replaces its weekday/time alternatives.</source>
        <translation>Valore in vigore ora; il salvataggio sostituisce le sue varianti per giorno e ora.</translation>
    </message>
    <message id="d1001_calls">
        <source>Call accepting</source>
        <translation>Risposta alle chiamate</translation>
    </message>
    <message id="d1001_2007">
        <source>&amp;Pick up phone after</source>
        <translation>&amp;Rispondi dopo</translation>
    </message>
    <message id="d1001_2007_unit">
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message id="d1001_2008">
        <source>&amp;Limit record time to</source>
        <translation>&amp;Limita la registrazione a</translation>
    </message>
    <message id="d1001_2008_unit">
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message id="d1001_2009">
        <source>&amp;Stop recording after</source>
        <translation>&amp;Termina la registrazione dopo</translation>
    </message>
    <message id="d1001_2009_unit">
        <source>seconds of silence</source>
        <translation>secondi di silenzio</translation>
    </message>
    <message id="d1001_display">
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message id="d1001_2002">
        <source>&amp;Restore minimized window on new calls</source>
        <translation>Ri&amp;pristina la finestra ridotta a icona alle nuove chiamate</translation>
    </message>
    <message id="d1001_2004">
        <source>Show &amp;only those calls where the caller has left a message on the answering machine</source>
        <translation>Mostra s&amp;olo le chiamate in cui il chiamante ha lasciato un messaggio in segreteria</translation>
    </message>
    <message id="d1001_2005">
        <source>&amp;If the caller is unknown, display the area indicated by the transmitted area code (works only in Germany)</source>
        <translation>&amp;Se il chiamante è sconosciuto, mostra la zona del prefisso trasmesso (funziona solo in Germania)</translation>
    </message>
    <message id="d1001_2014">
        <source>Show also &amp;digital calls (Fax, Data)</source>
        <translation>Mostra anche le chiamate &amp;digitali (fax, dati)</translation>
    </message>
    <message id="d1001_2003">
        <source>&amp;Confirm delete of a call from the list</source>
        <translation>&amp;Conferma l'eliminazione di una chiamata dall'elenco</translation>
    </message>
    <message id="d1001_popup">
        <source>If the main window is minimized and a call comes in, a popup window can be displayed.</source>
        <translation>Se la finestra principale è ridotta a icona e arriva una chiamata, può essere mostrata una finestra a comparsa.</translation>
    </message>
    <message id="d1001_2015">
        <source>Show popup window:</source>
        <translation>Mostra finestra a comparsa:</translation>
    </message>
    <message id="s533">
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message id="s534">
        <source>Top left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message id="s535">
        <source>Top right</source>
        <translation>In alto a destra</translation>
    </message>
    <message id="s536">
        <source>Bottom left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message id="s537">
        <source>Bottom right</source>
        <translation>In basso a destra</translation>
    </message>
    <message id="d1002_welcome">
        <source>Welcome text</source>
        <translation>Messaggio di benvenuto</translation>
    </message>
    <message id="d1002_2010">
        <source>Use the following file as &amp;welcome text:</source>
        <translation>Usa il seguente file come messaggio di &amp;benvenuto:</translation>
    </message>
    <message id="d1002_2410">
        <source>Browse ...</source>
        <translation>Sfoglia ...</translation>
    </message>
    <message id="d1002_ring">
        <source>Ring</source>
        <translation>Squillo</translation>
    </message>
    <message id="d1002_2000">
        <source>&amp;Play the following wave as 'ringing phone' on incoming calls:</source>
        <translation>Ri&amp;produci il seguente file wave come «telefono che squilla» alle chiamate in arrivo:</translation>
    </message>
    <message id="d1002_2411">
        <source>Browse ...</source>
        <translation>Sfoglia ...</translation>
    </message>
    <message id="d1002_lists">
        <source>Ports and callers</source>
        <translation>Porte e chiamanti</translation>
    </message>
    <message id="d1002_ports">
        <source>Use the port list to enter your own calling numbers on which the answering machine should react.</source>
        <translation>Usa l'elenco delle porte per inserire i tuoi numeri ai quali la segreteria deve rispondere.</translation>
    </message>
    <message id="d1002_2800">
        <source>Ports ...</source>
        <translation>Porte ...</translation>
    </message>
    <message id="d1002_callers">
        <source>The Callers list contains peoply with kown phone numbers, so Parlavo can show you their names.</source>
        <translation>L'elenco dei chiamanti contiene le persone con numeri di telefono noti, così Parlavo può mostrarti i loro nomi.</translation>
    </message>
    <message id="d1002_2801">
        <source>Known callers ...</source>
        <translation>Chiamanti conosciuti ...</translation>
    </message>
    <message id="d1003_remote">
        <source>Remote control</source>
        <translation>Controllo remoto</translation>
    </message>
    <message id="d1003_2006">
        <source>Enable &amp;DTMF tone recognition</source>
        <translation>Attiva il riconoscimento dei toni &amp;DTMF</translation>
    </message>
    <message id="d1003_about">
        <source>Remote control allows you to call your answering machine and hear your messages from anywhere. Additionally, Parlavo can call you automatically when new messages are on the answering machine.</source>
        <translation>Il controllo remoto ti permette di chiamare la tua segreteria e di ascoltare i messaggi da qualsiasi luogo. Inoltre Parlavo può chiamarti automaticamente quando ci sono nuovi messaggi in segreteria.</translation>
    </message>
    <message id="d1003_2412">
        <source>Automatically call me at the following phone number:</source>
        <translation>Chiamami automaticamente al seguente numero di telefono:</translation>
    </message>
    <message id="d1003_actions">
        <source>Remote actions</source>
        <translation>Azioni remote</translation>
    </message>
    <message id="d1003_list">
        <source>This list contains actions, which can be activated by entering the corresponding DTMF codes.</source>
        <translation>Questo elenco contiene le azioni che possono essere attivate digitando i relativi codici DTMF.</translation>
    </message>
    <message id="d1003_2802">
        <source>Remote control actions ...</source>
        <translation>Azioni del controllo remoto ...</translation>
    </message>
    <message id="d1004_options">
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message id="d1004_2013">
        <source>Sp&amp;eech data is µLaw coded (only in the USA)</source>
        <translation>I dati &amp;vocali sono codificati in µLaw (solo negli USA)</translation>
    </message>
    <message id="d1004_logging">
        <source>Logging</source>
        <translation>Registro</translation>
    </message>
    <message id="d1004_2012">
        <source>All calls will be written to the following file:</source>
        <translation>Tutte le chiamate verranno scritte nel seguente file:</translation>
    </message>
    <message id="x_settings_desktop">
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message id="x_settings_notify">
        <source>Show a desktop &amp;notification for each new message</source>
        <translation>Mostra una &amp;notifica sul desktop per ogni nuovo messaggio</translation>
    </message>
</context>
<context>
    <name>lists</name>
    <message id="d1005">
        <source>Ports</source>
        <translation>Porte</translation>
    </message>
    <message id="d1007">
        <source>Known Callers</source>
        <translation>Chiamanti conosciuti</translation>
    </message>
    <message id="d1009">
        <source>Remote Control Actions</source>
        <translation>Azioni di controllo remoto</translation>
    </message>
    <message id="s522">
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message id="s523">
        <source>Calling number (MSN)</source>
        <translation>Numero chiamato (MSN)</translation>
    </message>
    <message id="s524">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="s525">
        <source>Calling number</source>
        <translation>Numero chiamante</translation>
    </message>
    <message id="s526">
        <source>DTMF code</source>
        <translation>Codice DTMF</translation>
    </message>
    <message id="s527">
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message id="s528">
        <source>Port setting</source>
        <translation>Impostazione porta</translation>
    </message>
    <message id="s529">
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message id="s530">
        <source>Busy</source>
        <translation>Occupato</translation>
    </message>
    <message id="s531">
        <source>Refuse</source>
        <translation>Rifiuta</translation>
    </message>
    <message id="s532">
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message id="s538">
        <source>Remote control</source>
        <translation>Controllo remoto</translation>
    </message>
    <message id="s539">
        <source>Reboot computer</source>
        <translation>Riavvia il computer</translation>
    </message>
    <message id="s540">
        <source>Deactivate Parlavo</source>
        <translation>Disattiva Parlavo</translation>
    </message>
    <message id="s541">
        <source>Exit Parlavo</source>
        <translation>Esci da Parlavo</translation>
    </message>
    <message id="s542">
        <source>Change callback number</source>
        <translation>Cambia numero di richiamata</translation>
    </message>
    <message id="d1005_214">
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message id="d1005_215">
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message id="d1005_209">
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message id="mContext_2_214">
        <source>&amp;New..</source>
        <translation>&amp;Nuovo..</translation>
    </message>
    <message id="mContext_2_215">
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message id="mContext_2_209">
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message id="mContext_2_216">
        <source>&amp;Active</source>
        <translation>&amp;Attivo</translation>
    </message>
    <message id="d1006">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="d1008">
        <source>Caller</source>
        <translation>Chiamante</translation>
    </message>
    <message id="d1010">
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message id="d1006_2409">
        <source>&amp;Port is enabled</source>
        <translation>&amp;Porta attivata</translation>
    </message>
    <message id="d1008_2409">
        <source>&amp;Entry is enabled</source>
        <translation>&amp;Voce attivata</translation>
    </message>
    <message id="d1006_2400">
        <source>&amp;Description:</source>
        <translation>&amp;Descrizione:</translation>
    </message>
    <message id="d1006_2401">
        <source>&amp;Calling number (MSN):</source>
        <translation>&amp;Numero chiamato (MSN):</translation>
    </message>
    <message id="d1008_2401">
        <source>Caller's &amp;phone number:</source>
        <translation>Numero di &amp;telefono del chiamante:</translation>
    </message>
    <message id="d1006_2406">
        <source>&amp;Reaction:</source>
        <translation>&amp;Reazione:</translation>
    </message>
    <message id="d1006_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this port.</source>
        <translation>Lasciare vuoti i campi seguenti per usare le impostazioni predefinite corrispondenti di questa porta.</translation>
    </message>
    <message id="d1008_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this caller.</source>
        <translation>Lasciare vuoti i campi seguenti per usare le impostazioni predefinite corrispondenti di questo chiamante.</translation>
    </message>
    <message id="d1006_2407">
        <source>Pick &amp;up after</source>
        <translation>Rispondi d&amp;opo</translation>
    </message>
    <message id="d1006_2408">
        <source>&amp;Limit record to</source>
        <translation>&amp;Limita registrazione a</translation>
    </message>
    <message id="d1006_seconds">
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message id="d1006_2404">
        <source>&amp;Welcome text:</source>
        <translation>Messaggio di &amp;benvenuto:</translation>
    </message>
    <message id="d1006_2405">
        <source>R&amp;ing:</source>
        <translation>S&amp;quillo:</translation>
    </message>
    <message id="d1006_2412">
        <source>&amp;Automatically call me at the following phone number:</source>
        <translation>Chiamami &amp;automaticamente al seguente numero di telefono:</translation>
    </message>
    <message id="d1006_2410">
        <source>Browse ...</source>
        <translation>Sfoglia ...</translation>
    </message>
    <message id="d1010_2409">
        <source>&amp;Action is enabled</source>
        <translation>&amp;Azione attivata</translation>
    </message>
    <message id="d1010_2500">
        <source>&amp;DTMF code:</source>
        <translation>Codice &amp;DTMF:</translation>
    </message>
    <message id="d1010_text">
        <source>When dialing this DTMF code, i want to ...</source>
        <translation>Quando viene composto questo codice DTMF, voglio ...</translation>
    </message>
    <message id="d1010_2501">
        <source>&amp;Remote control the answering machine, hearing or deleting my messages.</source>
        <translation>&amp;Controllare a distanza la segreteria, ascoltare o eliminare i miei messaggi.</translation>
    </message>
    <message id="d1010_2502">
        <source>&amp;Enter a new phone number to be called automatically when there are new messages.</source>
        <translation>&amp;Inserire un nuovo numero di telefono da chiamare automaticamente quando ci sono nuovi messaggi.</translation>
    </message>
    <message id="d1010_2503">
        <source>Re&amp;boot the computer.</source>
        <translation>&amp;Riavviare il computer.</translation>
    </message>
    <message id="d1010_2504">
        <source>&amp;Turn off the answering machine.</source>
        <translation>&amp;Spegnere la segreteria.</translation>
    </message>
    <message id="d1010_2505">
        <source>&amp;Close the answering machine.</source>
        <translation>C&amp;hiudere la segreteria.</translation>
    </message>
    <message id="d1010_2506">
        <source>&amp;Start an external program:</source>
        <translation>Avviare un &amp;programma esterno:</translation>
    </message>
    <message id="d1010_2700">
        <source>Pr&amp;ogram:</source>
        <translation>Pr&amp;ogramma:</translation>
    </message>
    <message id="d1010_2701">
        <source>Ar&amp;guments:</source>
        <translation>Ar&amp;gomenti:</translation>
    </message>
    <message id="x_list_not_written">
        <source>The list could not be written to %s. Your changes are kept: OK tries again, Cancel discards them.</source>
        <translation>Impossibile scrivere l'elenco in %s. Le modifiche sono ancora qui: premere OK per riprovare o Annulla per scartarle.</translation>
    </message>
    <message id="x_caller_not_added">
        <source>The caller could not be added to %s.</source>
        <translation>Impossibile aggiungere il chiamante a %s.</translation>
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
        <translation>Invia ogni nuovo messaggio per e-mail</translation>
    </message>
    <message id="x_mail_group_server">
        <source>Mail server</source>
        <translation>Server di posta</translation>
    </message>
    <message id="x_mail_server">
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message id="x_mail_user">
        <source>Login name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message id="x_pwd_label">
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message id="x_mail_require_tls">
        <source>Require encryption (STARTTLS) for smtp://</source>
        <translation>Richiedi la cifratura (STARTTLS) per smtp://</translation>
    </message>
    <message id="x_mail_ca_title">
        <source>Select CA Certificates</source>
        <translation>Seleziona i certificati CA</translation>
    </message>
    <message id="x_mail_ca_file">
        <source>Further CA certificates:</source>
        <translation>Altri certificati CA:</translation>
    </message>
    <message id="x_mail_insecure">
        <source>Do not check the server's certificate (unsafe)</source>
        <translation>Non verificare il certificato del server (non sicuro)</translation>
    </message>
    <message id="x_mail_group_mails">
        <source>Mails</source>
        <translation>E-mail</translation>
    </message>
    <message id="x_mail_to">
        <source>Recipients:</source>
        <translation>Destinatari:</translation>
    </message>
    <message id="x_mail_from">
        <source>Sender:</source>
        <translation>Mittente:</translation>
    </message>
    <message id="x_mail_seconds">
        <source>s</source>
        <translation>s</translation>
    </message>
    <message id="x_mail_min_length">
        <source>Shortest message mailed:</source>
        <translation>Messaggio più breve inviato:</translation>
    </message>
    <message id="x_mail_without_message">
        <source>Mail calls without a message too</source>
        <translation>Invia anche le chiamate senza messaggio</translation>
    </message>
    <message id="x_mail_opus">
        <source>Attach the recording as Opus (smaller) instead of WAV</source>
        <translation>Allega la registrazione come Opus (più piccola) invece di WAV</translation>
    </message>
    <message id="x_mail_test">
        <source>Send Test Mail</source>
        <translation>Invia e-mail di prova</translation>
    </message>
    <message id="x_mail_sending">
        <source>Sending the test mail ...</source>
        <translation>Invio dell'e-mail di prova ...</translation>
    </message>
    <message id="x_mail_bad_server">
        <source>Server: write smtp://host:587 (STARTTLS) or smtps://host:465.</source>
        <translation>Server: scrivere smtp://host:587 (STARTTLS) o smtps://host:465.</translation>
    </message>
    <message id="x_mail_bad_to">
        <source>Recipients: write mail addresses separated by commas.</source>
        <translation>Destinatari: scrivere indirizzi e-mail separati da virgole.</translation>
    </message>
    <message id="x_mail_bad_from">
        <source>Sender: write one mail address, or leave it empty.</source>
        <translation>Mittente: scrivere un indirizzo e-mail o lasciare vuoto.</translation>
    </message>
    <message id="x_mail_needs">
        <source>Mail every new message: needs a server and at least one recipient.</source>
        <translation>Invia ogni nuovo messaggio per e-mail: servono un server e almeno un destinatario.</translation>
    </message>
    <message id="x_mail_test_title">
        <source>Test Mail</source>
        <translation>E-mail di prova</translation>
    </message>
    <message id="x_mail_test_sent">
        <source>The test mail was sent to %s.</source>
        <translation>L'e-mail di prova è stato inviato a %s.</translation>
    </message>
    <message id="x_mail_test_failed">
        <source>The test mail could not be sent: %s</source>
        <translation>Impossibile inviare l'e-mail di prova: %s</translation>
    </message>
    <message id="x_pwd_keep">
        <source>Leave empty to keep the stored password</source>
        <translation>Lasciare vuoto per mantenere la password salvata</translation>
    </message>
    <message id="x_pwd_repeat">
        <source>Repeat the password</source>
        <translation>Ripetere la password</translation>
    </message>
    <message id="x_pwd_stored">
        <source>A password is stored.</source>
        <translation>È salvata una password.</translation>
    </message>
    <message id="x_pwd_none">
        <source>No password stored.</source>
        <translation>Nessuna password salvata.</translation>
    </message>
    <message id="x_pwd_differ">
        <source>Password: the two entries differ.</source>
        <translation>Password: i due inserimenti non coincidono.</translation>
    </message>
    <message id="x_file_browse">
        <source>Browse ...</source>
        <translation>Sfoglia ...</translation>
    </message>
    <message id="x_filter_pem">
        <source>Certificate files</source>
        <translation>File di certificato</translation>
    </message>
    <message id="x_not_saved">
        <source>These settings were not saved and keep their previous values:</source>
        <translation>Queste impostazioni non sono state salvate e mantengono i valori precedenti:</translation>
    </message>
    <message id="x_web_title">
        <source>Web Page</source>
        <translation>Pagina web</translation>
    </message>
    <message id="x_web_enabled">
        <source>Serve the call list as a web page</source>
        <translation>Offri l'elenco chiamate come pagina web</translation>
    </message>
    <message id="x_web_group_server">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="x_web_address">
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message id="x_web_address_hint">
        <source>127.0.0.1: this computer only; 0.0.0.0: every network, to be reached from a phone.</source>
        <translation>127.0.0.1: solo questo computer; 0.0.0.0: tutte le reti, per accedervi da un telefono.</translation>
    </message>
    <message id="x_web_port">
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message id="x_web_tls">
        <source>Use HTTPS (plain HTTP only on 127.0.0.1)</source>
        <translation>Usa HTTPS (HTTP semplice solo su 127.0.0.1)</translation>
    </message>
    <message id="x_web_cert_title">
        <source>Select a Certificate File</source>
        <translation>Seleziona un file di certificato</translation>
    </message>
    <message id="x_web_cert">
        <source>Certificate:</source>
        <translation>Certificato:</translation>
    </message>
    <message id="x_web_key">
        <source>Private key:</source>
        <translation>Chiave privata:</translation>
    </message>
    <message id="x_web_cert_hint">
        <source>Both empty: the program makes a certificate of its own.</source>
        <translation>Entrambi vuoti: il programma crea un proprio certificato.</translation>
    </message>
    <message id="x_web_group_login">
        <source>Login</source>
        <translation>Accesso</translation>
    </message>
    <message id="x_web_next_start">
        <source>The web page takes these settings when the program starts next.</source>
        <translation>La pagina web userà queste impostazioni al prossimo avvio del programma.</translation>
    </message>
    <message id="x_web_bad_address">
        <source>Address: write an IP address such as 127.0.0.1 or 0.0.0.0, or a host name.</source>
        <translation>Indirizzo: scrivere un indirizzo IP come 127.0.0.1 o 0.0.0.0, o un nome host.</translation>
    </message>
    <message id="x_web_plain_http">
        <source>HTTPS: plain HTTP works only on a loopback address such as 127.0.0.1.</source>
        <translation>HTTPS: l'HTTP semplice funziona solo su un indirizzo di loopback come 127.0.0.1.</translation>
    </message>
    <message id="x_web_cert_pair">
        <source>Certificate and private key: give both files, or neither.</source>
        <translation>Certificato e chiave privata: indicare entrambi i file o nessuno.</translation>
    </message>
    <message id="x_line_title">
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message id="x_line_capi">
        <source>ISDN card (CAPI)</source>
        <translation>Scheda ISDN (CAPI)</translation>
    </message>
    <message id="x_line_modem">
        <source>Voice modem or ISDN terminal adapter</source>
        <translation>Modem vocale o adattatore di terminale ISDN</translation>
    </message>
    <message id="x_line_none">
        <source>None (no line)</source>
        <translation>Nessuno (nessuna linea)</translation>
    </message>
    <message id="x_line_driver">
        <source>Line driver:</source>
        <translation>Driver di linea:</translation>
    </message>
    <message id="x_line_next_start">
        <source>The line driver is chosen when the program starts.</source>
        <translation>Il driver di linea viene scelto all'avvio del programma.</translation>
    </message>
    <message id="x_modem_group">
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message id="x_modem_to">
        <source>to</source>
        <translation>a</translation>
    </message>
    <message id="x_modem_from">
        <source>Search ports from:</source>
        <translation>Cerca nelle porte da:</translation>
    </message>
    <message id="x_modem_devices">
        <source>Devices of COM9 and up, separated by commas:</source>
        <translation>Dispositivi di COM9 e successive, separati da virgole:</translation>
    </message>
    <message id="x_modem_bitrate">
        <source>Bit rate:</source>
        <translation>Velocità in bit:</translation>
    </message>
    <message id="x_modem_init">
        <source>Initialisation command:</source>
        <translation>Comando di inizializzazione:</translation>
    </message>
    <message id="x_modem_ring">
        <source>Ring text:</source>
        <translation>Testo di squillo:</translation>
    </message>
    <message id="x_com_no_device">
        <source>no device</source>
        <translation>nessun dispositivo</translation>
    </message>
    <message id="x_modem_bad_range">
        <source>Search ports: the first port comes after the last one.</source>
        <translation>Cerca nelle porte: la prima porta viene dopo l'ultima.</translation>
    </message>
    <message id="x_modem_bad_devices">
        <source>Devices: write full paths such as /dev/ttyACM0, separated by commas.</source>
        <translation>Dispositivi: scrivere percorsi completi come /dev/ttyACM0, separati da virgole.</translation>
    </message>
    <message id="x_keys_group">
        <source>DTMF keys</source>
        <translation>Tasti DTMF</translation>
    </message>
    <message id="x_dtmf_original">
        <source>Original (tuned by the two thresholds)</source>
        <translation>Originale (regolato dalle due soglie)</translation>
    </message>
    <message id="x_dtmf_standard">
        <source>Standard (finds soft and loud keys)</source>
        <translation>Standard (rileva tasti deboli e forti)</translation>
    </message>
    <message id="x_dtmf_detector">
        <source>Detector:</source>
        <translation>Rilevatore:</translation>
    </message>
    <message id="x_guard_enabled">
        <source>Accept remote control codes</source>
        <translation>Accetta i codici di controllo remoto</translation>
    </message>
    <message id="x_guard_hint">
        <source>The program switches this off after too many wrong codes within 24 hours.</source>
        <translation>Il programma lo disattiva dopo troppi codici errati entro 24 ore.</translation>
    </message>
    <message id="x_guard_no_limit">
        <source>No limit</source>
        <translation>Nessun limite</translation>
    </message>
    <message id="x_guard_per_call">
        <source>Wrong codes that end a call:</source>
        <translation>Codici errati che chiudono una chiamata:</translation>
    </message>
    <message id="x_guard_per_day">
        <source>Wrong codes in 24 hours that switch remote control off:</source>
        <translation>Codici errati in 24 ore che disattivano il controllo remoto:</translation>
    </message>
    <message id="x_mail_test_needs">
        <source>A test mail needs a server and at least one recipient.</source>
        <translation>Un'e-mail di prova richiede un server e almeno un destinatario.</translation>
    </message>
    <message id="x_line_sip">
        <source>Internet telephony (SIP)</source>
        <translation>Telefonia via Internet (SIP)</translation>
    </message>
    <message id="x_sip_group">
        <source>SIP account</source>
        <translation>Account SIP</translation>
    </message>
    <message id="x_sip_registrar">
        <source>Registrar:</source>
        <translation>Registrar:</translation>
    </message>
    <message id="x_sip_user">
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message id="x_sip_auth_same">
        <source>As the user</source>
        <translation>Come l'utente</translation>
    </message>
    <message id="x_sip_auth_user">
        <source>Login name:</source>
        <translation>Nome di accesso:</translation>
    </message>
    <message id="x_sip_display_name">
        <source>Display name:</source>
        <translation>Nome visualizzato:</translation>
    </message>
    <message id="x_sip_country_code">
        <source>Country code:</source>
        <translation>Prefisso internazionale:</translation>
    </message>
    <message id="x_sip_transport">
        <source>Transport:</source>
        <translation>Trasporto:</translation>
    </message>
    <message id="x_sip_tls_verify">
        <source>Check the server's certificate (TLS)</source>
        <translation>Verifica il certificato del server (TLS)</translation>
    </message>
    <message id="x_sip_none">
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message id="x_sip_outbound_proxy">
        <source>Outbound proxy:</source>
        <translation>Proxy in uscita:</translation>
    </message>
    <message id="x_sip_expiry">
        <source>Registration lasts:</source>
        <translation>La registrazione dura:</translation>
    </message>
    <message id="x_sip_any_address">
        <source>Any</source>
        <translation>Qualsiasi</translation>
    </message>
    <message id="x_sip_local_address">
        <source>Local address:</source>
        <translation>Indirizzo locale:</translation>
    </message>
    <message id="x_sip_any_port">
        <source>Any free port</source>
        <translation>Qualsiasi porta libera</translation>
    </message>
    <message id="x_sip_local_port">
        <source>Local SIP port:</source>
        <translation>Porta SIP locale:</translation>
    </message>
    <message id="x_sip_rtp_ports">
        <source>Audio (RTP) ports:</source>
        <translation>Porte audio (RTP):</translation>
    </message>
    <message id="x_sip_media_timeout">
        <source>End a call without audio after:</source>
        <translation>Termina una chiamata senza audio dopo:</translation>
    </message>
    <message id="x_sip_allow_direct">
        <source>Take calls that do not come through the registrar</source>
        <translation>Accetta chiamate che non passano dal registrar</translation>
    </message>
    <message id="x_sip_bad_registrar">
        <source>Registrar: write sip:host or sip:host:port, e.g. sip:192.168.1.1.</source>
        <translation>Registrar: scrivere sip:host o sip:host:porta, ad es. sip:192.168.1.1.</translation>
    </message>
    <message id="x_sip_bad_proxy">
        <source>Outbound proxy: write sip:host or sip:host:port, or leave it empty.</source>
        <translation>Proxy in uscita: scrivere sip:host o sip:host:porta, o lasciare vuoto.</translation>
    </message>
    <message id="x_sip_bad_address">
        <source>Local address: write an address of this computer, or leave it empty.</source>
        <translation>Indirizzo locale: scrivere un indirizzo di questo computer, o lasciare vuoto.</translation>
    </message>
    <message id="x_sip_bad_country">
        <source>Country code: write the digits without + or 00, e.g. 49.</source>
        <translation>Prefisso internazionale: scrivere le cifre senza + o 00, ad es. 49.</translation>
    </message>
    <message id="x_sip_bad_rtp">
        <source>Audio ports: the first port must lie below the last one.</source>
        <translation>Porte audio: la prima porta deve essere inferiore all'ultima.</translation>
    </message>
    <message id="x_sip_needs">
        <source>SIP line: needs a registrar and a user.</source>
        <translation>Linea SIP: servono un registrar e un utente.</translation>
    </message>
</context>
<context>
    <name>line</name>
    <message id="x_linestate_none">
        <source>No line in use.</source>
        <translation>Nessuna linea in uso.</translation>
    </message>
    <message id="x_linestate_starting">
        <source>Line: connecting…</source>
        <translation>Linea: connessione in corso…</translation>
    </message>
    <message id="x_linestate_up">
        <source>Line connected since %1</source>
        <translation>Linea connessa da %1</translation>
    </message>
    <message id="x_linestate_registered">
        <source>Line registered since %1</source>
        <translation>Linea registrata da %1</translation>
    </message>
    <message id="x_linestate_down">
        <source>Line lost since %1</source>
        <translation>Linea caduta da %1</translation>
    </message>
    <message id="x_linestate_last_error">
        <source>Last lost at %1: %2</source>
        <translation>Ultima caduta (%1): %2</translation>
    </message>
    <message id="x_linestate_capi">
        <source>ISDN (CAPI), controller %1</source>
        <translation>ISDN (CAPI), controller %1</translation>
    </message>
    <message id="x_linestate_modem">
        <source>Modem on %1</source>
        <translation>Modem su %1</translation>
    </message>
    <message id="x_linestate_sip">
        <source>SIP, %1</source>
        <translation>SIP, %1</translation>
    </message>
    <message id="x_column_strip">
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message id="x_strip_tip">
        <source>Click to play the message from there</source>
        <translation>Fare clic per riprodurre il messaggio da qui</translation>
    </message>
    <message id="x_search_hint">
        <source>Search: name, number, place, port, date (17.12. or 2026-12), new, heard</source>
        <translation>Cerca: nome, numero, luogo, porta, data (17.12. o 2026-12), nuovo, ascoltato</translation>
    </message>
    <message id="x_search_new">
        <source>new</source>
        <translation>nuovo</translation>
    </message>
    <message id="x_search_heard">
        <source>heard</source>
        <translation>ascoltato</translation>
    </message>
    <message id="x_calls_in_progress">
        <source>Calls in progress: %1</source>
        <translation>Chiamate in corso: %1</translation>
    </message>
</context>
</TS>
