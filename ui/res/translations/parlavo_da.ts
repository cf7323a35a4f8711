<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="s200">
        <source>Activates or deactivates the answering machine.</source>
        <translation>Slår telefonsvareren til eller fra.</translation>
    </message>
    <message id="s201">
        <source>Shows or hides the menu, toolbar and statusbar.</source>
        <translation>Viser eller skjuler menuen, værktøjslinjen og statuslinjen.</translation>
    </message>
    <message id="s202">
        <source>Opens the settings of the program.</source>
        <translation>Åbner programmets indstillinger.</translation>
    </message>
    <message id="s203">
        <source>Opens a list with all ports.</source>
        <translation>Åbner en liste over alle porte.</translation>
    </message>
    <message id="s204">
        <source>Opens a list with all known callers.</source>
        <translation>Åbner en liste over alle kendte opkaldere.</translation>
    </message>
    <message id="s205">
        <source>Opens a list with remote controled actions.</source>
        <translation>Åbner en liste over fjernstyrede handlinger.</translation>
    </message>
    <message id="s206">
        <source>Closes Parlavo.</source>
        <translation>Lukker Parlavo.</translation>
    </message>
    <message id="s207">
        <source>Plays the selected call.</source>
        <translation>Afspiller det valgte opkald.</translation>
    </message>
    <message id="s208">
        <source>Plays all calls.</source>
        <translation>Afspiller alle opkald.</translation>
    </message>
    <message id="s209">
        <source>Deletes the selected call.</source>
        <translation>Sletter det valgte opkald.</translation>
    </message>
    <message id="s210">
        <source>Saves the selected call to a sound file.</source>
        <translation>Gemmer det valgte opkald i en lydfil.</translation>
    </message>
    <message id="s211">
        <source>Adds the phonenumber of selected call to caller list.</source>
        <translation>Føjer telefonnummeret fra det valgte opkald til listen over opkaldere.</translation>
    </message>
    <message id="s212">
        <source>Records a new welcome text.</source>
        <translation>Indspiller en ny velkomsttekst.</translation>
    </message>
    <message id="s213">
        <source>View product information.</source>
        <translation>Viser produktoplysninger.</translation>
    </message>
    <message id="s218">
        <source>Opens the Parlavo Homepage.</source>
        <translation>Åbner Parlavos hjemmeside.</translation>
    </message>
    <message id="s219">
        <source>Opens the ReadMe.Txt.</source>
        <translation>Åbner filen ReadMe.Txt.</translation>
    </message>
    <message id="s222">
        <source>Opens the License Agreement.</source>
        <translation>Åbner licensaftalen.</translation>
    </message>
    <message id="s223">
        <source>Opens the WhatsNew.Txt.</source>
        <translation>Åbner filen WhatsNew.Txt.</translation>
    </message>
    <message id="s224">
        <source>Parlavo remains in front of all other windows unless minimized.</source>
        <translation>Parlavo forbliver foran alle andre vinduer, medmindre det er minimeret.</translation>
    </message>
    <message id="s225">
        <source>Shows status icon in the taskbar.</source>
        <translation>Viser et statusikon på proceslinjen.</translation>
    </message>
    <message id="s226">
        <source>Hide Parlavo when it is minimized.</source>
        <translation>Skjuler Parlavo, når det minimeres.</translation>
    </message>
    <message id="s227">
        <source>Activates the Parlavo main window.</source>
        <translation>Aktiverer Parlavos hovedvindue.</translation>
    </message>
    <message id="s228">
        <source>Selects all items in the window.</source>
        <translation>Markerer alle elementer i vinduet.</translation>
    </message>
    <message id="s229">
        <source>Reverses which items are selected and wich are not.</source>
        <translation>Vender markeringen om: markerede elementer fravælges og omvendt.</translation>
    </message>
    <message id="s500">
        <source>Contains commands to change the behaviour of Parlavo.</source>
        <translation>Indeholder kommandoer til at ændre Parlavos opførsel.</translation>
    </message>
    <message id="s501">
        <source>Contains commands to play or delete your calls.</source>
        <translation>Indeholder kommandoer til at afspille eller slette dine opkald.</translation>
    </message>
    <message id="s502">
        <source>Contains commands for manipulating the view.</source>
        <translation>Indeholder kommandoer til at ændre visningen.</translation>
    </message>
    <message id="s503">
        <source>Contains commands to display Help.</source>
        <translation>Indeholder kommandoer til at vise Hjælp.</translation>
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
        <translation>Telefonsvarer slået fra ...</translation>
    </message>
    <message id="s515">
        <source>Converting wave files ...</source>
        <translation>Konverterer wave-filer ...</translation>
    </message>
    <message id="s516">
        <source>Recording welcome text ...</source>
        <translation>Indspiller velkomsttekst ...</translation>
    </message>
    <message id="s517">
        <source>Caller</source>
        <translation>Opkalder</translation>
    </message>
    <message id="s518">
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message id="s519">
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message id="s520">
        <source>Sec.</source>
        <translation>Sek.</translation>
    </message>
    <message id="s521">
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message id="s547">
        <source>Save Welcome Text As</source>
        <translation>Gem velkomsttekst som</translation>
    </message>
    <message id="s549">
        <source>Save Call As</source>
        <translation>Gem opkald som</translation>
    </message>
    <message id="s551">
        <source>Call from %s.wav</source>
        <translation>Opkald fra %s.wav</translation>
    </message>
    <message id="s556">
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message id="s559">
        <source>Please enter a phone number!</source>
        <translation>Indtast et telefonnummer!</translation>
    </message>
    <message id="s560">
        <source>Please enter a DTMF code!</source>
        <translation>Indtast en DTMF-kode!</translation>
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
        <translation>Er du sikker på, at du vil slette de valgte opkald?</translation>
    </message>
    <message id="s563">
        <source>You haven't listen in some of the selected calls.

Are you sure you want to delete them anyway?</source>
        <translation>Du har ikke lyttet til nogle af de valgte opkald.

Er du sikker på, at du vil slette dem alligevel?</translation>
    </message>
    <message id="s564">
        <source>Do you wish to end Parlavo?</source>
        <translation>Vil du afslutte Parlavo?</translation>
    </message>
    <message id="s565">
        <source>&amp;Do not display this query again</source>
        <translation>&amp;Vis ikke denne forespørgsel igen</translation>
    </message>
    <message id="p100_0">
        <source>&amp;General</source>
        <translation>&amp;Generelt</translation>
    </message>
    <message id="p100_1">
        <source>&amp;Call</source>
        <translation>&amp;Opkald</translation>
    </message>
    <message id="p100_2">
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message id="p100_3">
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message id="m100_200">
        <source>&amp;Answering Machine Active	Alt+A</source>
        <translation>&amp;Telefonsvarer aktiv	Alt+A</translation>
    </message>
    <message id="mContext_200">
        <source>&amp;Answering Machine Active	Alt+A</source>
        <translation>&amp;Telefonsvarer aktiv	Alt+A</translation>
    </message>
    <message id="m100_201">
        <source>&amp;Hide Window Controls	Alt+C</source>
        <translation>S&amp;kjul vinduets kontrolelementer	Alt+C</translation>
    </message>
    <message id="mContext_201">
        <source>&amp;Hide Window Controls	Alt+C</source>
        <translation>S&amp;kjul vinduets kontrolelementer	Alt+C</translation>
    </message>
    <message id="m100_202">
        <source>P&amp;roperties ...</source>
        <translation>&amp;Egenskaber ...</translation>
    </message>
    <message id="mContext_202">
        <source>P&amp;roperties ...</source>
        <translation>&amp;Egenskaber ...</translation>
    </message>
    <message id="m100_206">
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message id="mContext_206">
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message id="m100_209">
        <source>&amp;Delete	Del</source>
        <translation>&amp;Slet	Delete</translation>
    </message>
    <message id="mContext_209">
        <source>&amp;Delete	Del</source>
        <translation>&amp;Slet	Delete</translation>
    </message>
    <message id="m100_210">
        <source>&amp;Save As ...</source>
        <translation>&amp;Gem som ...</translation>
    </message>
    <message id="mContext_210">
        <source>&amp;Save As ...</source>
        <translation>&amp;Gem som ...</translation>
    </message>
    <message id="m100_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Tilføj som &amp;ny opkalder	Alt+N</translation>
    </message>
    <message id="mContext_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Tilføj som &amp;ny opkalder	Alt+N</translation>
    </message>
    <message id="m100_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>Afspil a&amp;lle	Alt+P</translation>
    </message>
    <message id="mContext_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>Afspil a&amp;lle	Alt+P</translation>
    </message>
    <message id="m100_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>&amp;Indspil velkomsttekst	Alt+R</translation>
    </message>
    <message id="mContext_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>&amp;Indspil velkomsttekst	Alt+R</translation>
    </message>
    <message id="m100_213">
        <source>&amp;About Parlavo</source>
        <translation>&amp;Om Parlavo</translation>
    </message>
    <message id="mContext_213">
        <source>&amp;About Parlavo</source>
        <translation>&amp;Om Parlavo</translation>
    </message>
    <message id="m100_207">
        <source>P&amp;lay	Enter</source>
        <translation>&amp;Afspil	Enter</translation>
    </message>
    <message id="mContext_207">
        <source>Play</source>
        <translation>Afspil</translation>
    </message>
    <message id="m100_224">
        <source>&amp;Always On Top</source>
        <translation>&amp;Altid øverst</translation>
    </message>
    <message id="m100_225">
        <source>&amp;Show Status in Taskbar</source>
        <translation>Vis &amp;status på proceslinjen</translation>
    </message>
    <message id="m100_226">
        <source>&amp;Hide When Minimized</source>
        <translation>S&amp;kjul ved minimering</translation>
    </message>
    <message id="m100_228">
        <source>Select &amp;All	Ctrl+A</source>
        <translation>&amp;Markér alt	Ctrl+A</translation>
    </message>
    <message id="m100_229">
        <source>&amp;Invert Selection</source>
        <translation>&amp;Invertér markering</translation>
    </message>
    <message id="m100_219">
        <source>&amp;ReadMe</source>
        <translation>&amp;Læs mig</translation>
    </message>
    <message id="m100_223">
        <source>&amp;What's new?</source>
        <translation>Hvad er &amp;nyt?</translation>
    </message>
    <message id="m100_222">
        <source>&amp;License</source>
        <translation>Li&amp;cens</translation>
    </message>
    <message id="m100_218">
        <source>&amp;Homepage on the Web</source>
        <translation>&amp;Hjemmeside på internettet</translation>
    </message>
    <message id="mTray_1_227">
        <source>&amp;Show Parlavo</source>
        <translation>&amp;Vis Parlavo</translation>
    </message>
    <message id="mTray_1_208">
        <source>&amp;Play All Calls</source>
        <translation>Afspil a&amp;lle opkald</translation>
    </message>
    <message id="mTray_1_206">
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message id="d1000">
        <source>About Parlavo</source>
        <translation>Om Parlavo</translation>
    </message>
    <message id="d1500_1">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="d1500_2">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="d1500_6">
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message id="d1500_7">
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message id="x_about_product">
        <source>Parlavo for Linux</source>
        <translation>Parlavo til Linux</translation>
    </message>
    <message id="x_about_authors">
        <source>The authors</source>
        <translation>Forfatterne</translation>
    </message>
    <message id="x_about_author1">
        <source>Written by the Parlavo developers.</source>
        <translation>Skrevet af Parlavos udviklere.</translation>
    </message>
    <message id="x_about_author2">
        <source>Texts translated by the Parlavo translators.</source>
        <translation>Teksterne er oversat af Parlavos oversættere.</translation>
    </message>
    <message id="x_filter_wave">
        <source>Wave file</source>
        <translation>Wave-fil</translation>
    </message>
    <message id="x_filter_welcome">
        <source>Welcome text</source>
        <translation>Velkomsttekst</translation>
    </message>
    <message id="x_filter_all">
        <source>All files</source>
        <translation>Alle filer</translation>
    </message>
    <message id="x_save_failed">
        <source>The call could not be saved as %1.</source>
        <translation>Opkaldet kunne ikke gemmes som %1.</translation>
    </message>
    <message id="x_no_sound_device">
        <source>No sound device: Parlavo plays no sound.</source>
        <translation>Ingen lydenhed: Parlavo afspiller ingen lyd.</translation>
    </message>
    <message id="x_sound_failed">
        <source>The sound %1 cannot be played.</source>
        <translation>Lyden %1 kan ikke afspilles.</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="s552">
        <source>Incoming call</source>
        <translation>Indgående opkald</translation>
    </message>
    <message id="s553">
        <source>From %s</source>
        <translation>Fra %s</translation>
    </message>
    <message id="s554">
        <source>To %s</source>
        <translation>Til %s</translation>
    </message>
    <message id="x_new_message">
        <source>New message from %s</source>
        <translation>Ny besked fra %s</translation>
    </message>
</context>
<context>
    <name>browse</name>
    <message id="s543">
        <source>Select Welcome Text</source>
        <translation>Vælg velkomsttekst</translation>
    </message>
    <message id="s545">
        <source>Select Ringing</source>
        <translation>Vælg ringelyd</translation>
    </message>
</context>
<context>
    <name>tray</name>
    <message id="x_message_length">
        <source>Length: %s</source>
        <translation>Længde: %s</translation>
    </message>
    <message id="x_no_tray">
        <source>No notification area on this desktop</source>
        <translation>Intet meddelelsesområde på dette skrivebord</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message id="d1001">
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message id="d1002">
        <source>Answering Machine</source>
        <translation>Telefonsvarer</translation>
    </message>
    <message id="d1003">
        <source>Remote Control</source>
        <translation>Fjernbetjening</translation>
    </message>
    <message id="d1004">
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message id="x_settings_title">
        <source>%s Properties</source>
        <translation>Egenskaber for %s</translation>
    </message>
    <message id="x_settings_timed">
        <source>Value in force now; saving replaces its weekday/time alternatives.</source>
        <translation>Værdien, der gælder nu; gem erstatter dens ugedags-/tidsvarianter.</translation>
    </message>
    <message id="d1001_calls">
        <source>Call accepting</source>
        <translation>Besvarelse af opkald</translation>
    </message>
    <message id="d1001_2007">
        <source>&amp;Pick up phone after</source>
        <translation>&amp;Tag telefonen efter</translation>
    </message>
    <message id="d1001_2007_unit">
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message id="d1001_2008">
        <source>&amp;Limit record time to</source>
        <translation>&amp;Begræns optagetiden til</translation>
    </message>
    <message id="d1001_2008_unit">
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message id="d1001_2009">
        <source>&amp;Stop recording after</source>
        <translation>&amp;Stop optagelsen efter</translation>
    </message>
    <message id="d1001_2009_unit">
        <source>seconds of silence</source>
        <translation>sekunders stilhed</translation>
    </message>
    <message id="d1001_display">
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message id="d1001_2002">
        <source>&amp;Restore minimized window on new calls</source>
        <translation>&amp;Gendan minimeret vindue ved nye opkald</translation>
    </message>
    <message id="d1001_2004">
        <source>Show &amp;only those calls where the caller has left a message on the answering machine</source>
        <translation>Vis k&amp;un de opkald, hvor den, der ringer, har lagt en besked på telefonsvareren</translation>
    </message>
    <message id="d1001_2005">
        <source>&amp;If the caller is unknown, display the area indicated by the transmitted area code (works only in Germany)</source>
        <translation>&amp;Hvis den, der ringer, er ukendt, vis området for det overførte områdenummer (virker kun i Tyskland)</translation>
    </message>
    <message id="d1001_2014">
        <source>Show also &amp;digital calls (Fax, Data)</source>
        <translation>Vis også &amp;digitale opkald (fax, data)</translation>
    </message>
    <message id="d1001_2003">
        <source>&amp;Confirm delete of a call from the list</source>
        <translation>Be&amp;kræft sletning af et opkald fra listen</translation>
    </message>
    <message id="d1001_popup">
        <source>If the main window is minimized and a call comes in, a popup window can be displayed.</source>
        <translation>Hvis hovedvinduet er minimeret, og der kommer et opkald, kan der vises et pop op-vindue.</translation>
    </message>
    <message id="d1001_2015">
        <source>Show popup window:</source>
        <translation>Vis pop op-vindue:</translation>
    </message>
    <message id="s533">
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message id="s534">
        <source>Top left</source>
        <translation>Øverst til venstre</translation>
    </message>
    <message id="s535">
        <source>Top right</source>
        <translation>Øverst til højre</translation>
    </message>
    <message id="s536">
        <source>Bottom left</source>
        <translation>Nederst til venstre</translation>
    </message>
    <message id="s537">
        <source>Bottom right</source>
        <translation>Nederst til højre</translation>
    </message>
    <message id="d1002_welcome">
        <source>Welcome text</source>
        <translation>Velkomsttekst</translation>
    </message>
    <message id="d1002_2010">
        <source>Use the following file as &amp;welcome text:</source>
        <translation>Brug følgende fil som &amp;velkomsttekst:</translation>
    </message>
    <message id="d1002_2410">
        <source>Browse ...</source>
        <translation>Gennemse ...</translation>
    </message>
    <message id="d1002_ring">
        <source>Ring</source>
        <translation>Ringning</translation>
    </message>
    <message id="d1002_2000">
        <source>&amp;Play the following wave as 'ringing phone' on incoming calls:</source>
        <translation>&amp;Afspil følgende wave som 'ringende telefon' ved indgående opkald:</translation>
    </message>
    <message id="d1002_2411">
        <source>Browse ...</source>
        <translation>Gennemse ...</translation>
    </message>
    <message id="d1002_lists">
        <source>Ports and callers</source>
        <translation>Porte og opkaldere</translation>
    </message>
    <message id="d1002_ports">
        <source>Use the port list to enter your own calling numbers on which the answering machine should react.</source>
        <translation>Brug portlisten til at indtaste dine egne numre, som telefonsvareren skal reagere på.</translation>
    </message>
    <message id="d1002_2800">
        <source>Ports ...</source>
        <translation>Porte ...</translation>
    </message>
    <message id="d1002_callers">
        <source>The Callers list contains peoply with kown phone numbers, so Parlavo can show you their names.</source>
        <translation>Listen over opkaldere indeholder personer med kendte telefonnumre, så Parlavo kan vise dig deres navne.</translation>
    </message>
    <message id="d1002_2801">
        <source>Known callers ...</source>
        <translation>Kendte opkaldere ...</translation>
    </message>
    <message id="d1003_remote">
        <source>Remote control</source>
        <translation>Fjernbetjening</translation>
    </message>
    <message id="d1003_2006">
        <source>Enable &amp;DTMF tone recognition</source>
        <translation>Aktivér genkendelse af &amp;DTMF-toner</translation>
    </message>
    <message id="d1003_about">
        <source>Remote control allows you to call your answering machine and hear your messages from anywhere. Additionally, Parlavo can call you automatically when new messages are on the answering machine.</source>
        <translation>Med fjernbetjening kan du ringe til din telefonsvarer og høre dine beskeder hvor som helst fra. Desuden kan Parlavo ringe dig op automatisk, når der er nye beskeder på telefonsvareren.</translation>
    </message>
    <message id="d1003_2412">
        <source>Automatically call me at the following phone number:</source>
        <translation>Ring mig automatisk op på følgende telefonnummer:</translation>
    </message>
    <message id="d1003_actions">
        <source>Remote actions</source>
        <translation>Fjernhandlinger</translation>
    </message>
    <message id="d1003_list">
        <source>This list contains actions, which can be activated by entering the corresponding DTMF codes.</source>
        <translation>Denne liste indeholder handlinger, som kan aktiveres ved at indtaste de tilhørende DTMF-koder.</translation>
    </message>
    <message id="d1003_2802">
        <source>Remote control actions ...</source>
        <translation>Fjernbetjeningshandlinger ...</translation>
    </message>
    <message id="d1004_options">
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message id="d1004_2013">
        <source>Sp&amp;eech data is µLaw coded (only in the USA)</source>
        <translation>&amp;Taledata er µLaw-kodet (kun i USA)</translation>
    </message>
    <message id="d1004_logging">
        <source>Logging</source>
        <translation>Logføring</translation>
    </message>
    <message id="d1004_2012">
        <source>All calls will be written to the following file:</source>
        <translation>Alle opkald skrives til følgende fil:</translation>
    </message>
    <message id="x_settings_desktop">
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message id="x_settings_notify">
        <source>Show a desktop &amp;notification for each new message</source>
        <translation>Vis en &amp;meddelelse på skrivebordet for hver ny besked</translation>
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
        <translation>Kendte opkaldere</translation>
    </message>
    <message id="d1009">
        <source>Remote Control Actions</source>
        <translation>Fjernbetjeningshandlinger</translation>
    </message>
    <message id="s522">
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message id="s523">
        <source>Calling number (MSN)</source>
        <translation>Opkaldt nummer (MSN)</translation>
    </message>
    <message id="s524">
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message id="s525">
        <source>Calling number</source>
        <translation>Opkaldsnummer</translation>
    </message>
    <message id="s526">
        <source>DTMF code</source>
        <translation>DTMF-kode</translation>
    </message>
    <message id="s527">
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message id="s528">
        <source>Port setting</source>
        <translation>Portindstilling</translation>
    </message>
    <message id="s529">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="s530">
        <source>Busy</source>
        <translation>Optaget</translation>
    </message>
    <message id="s531">
        <source>Refuse</source>
        <translation>Afvis</translation>
    </message>
    <message id="s532">
        <source>Unavailable</source>
        <translation>Ikke tilgængelig</translation>
    </message>
    <message id="s538">
        <source>Remote control</source>
        <translation>Fjernbetjening</translation>
    </message>
    <message id="s539">
        <source>Reboot computer</source>
        <translation>Genstart computeren</translation>
    </message>
    <message id="s540">
        <source>Deactivate Parlavo</source>
        <translation>Deaktiver Parlavo</translation>
    </message>
    <message id="s541">
        <source>Exit Parlavo</source>
        <translation>Afslut Parlavo</translation>
    </message>
    <message id="s542">
        <source>Change callback number</source>
        <translation>Skift tilbagekaldsnummer</translation>
    </message>
    <message id="d1005_214">
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message id="d1005_215">
        <source>&amp;Edit</source>
        <translation>R&amp;ediger</translation>
    </message>
    <message id="d1005_209">
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message id="mContext_2_214">
        <source>&amp;New..</source>
        <translation>&amp;Ny..</translation>
    </message>
    <message id="mContext_2_215">
        <source>&amp;Edit</source>
        <translation>R&amp;ediger</translation>
    </message>
    <message id="mContext_2_209">
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message id="mContext_2_216">
        <source>&amp;Active</source>
        <translation>&amp;Aktiv</translation>
    </message>
    <message id="d1006">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="d1008">
        <source>Caller</source>
        <translation>Opkalder</translation>
    </message>
    <message id="d1010">
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message id="d1006_2409">
        <source>&amp;Port is enabled</source>
        <translation>&amp;Porten er aktiveret</translation>
    </message>
    <message id="d1008_2409">
        <source>&amp;Entry is enabled</source>
        <translation>&amp;Posten er aktiveret</translation>
    </message>
    <message id="d1006_2400">
        <source>&amp;Description:</source>
        <translation>&amp;Beskrivelse:</translation>
    </message>
    <message id="d1006_2401">
        <source>&amp;Calling number (MSN):</source>
        <translation>&amp;Opkaldt nummer (MSN):</translation>
    </message>
    <message id="d1008_2401">
        <source>Caller's &amp;phone number:</source>
        <translation>Opkalderens &amp;telefonnummer:</translation>
    </message>
    <message id="d1006_2406">
        <source>&amp;Reaction:</source>
        <translation>&amp;Reaktion:</translation>
    </message>
    <message id="d1006_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this port.</source>
        <translation>Lad følgende felter stå tomme for at bruge de tilsvarende standardindstillinger for denne port.</translation>
    </message>
    <message id="d1008_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this caller.</source>
        <translation>Lad følgende felter stå tomme for at bruge de tilsvarende standardindstillinger for denne opkalder.</translation>
    </message>
    <message id="d1006_2407">
        <source>Pick &amp;up after</source>
        <translation>&amp;Løft røret efter</translation>
    </message>
    <message id="d1006_2408">
        <source>&amp;Limit record to</source>
        <translation>Be&amp;græns optagelse til</translation>
    </message>
    <message id="d1006_seconds">
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message id="d1006_2404">
        <source>&amp;Welcome text:</source>
        <translation>&amp;Velkomsttekst:</translation>
    </message>
    <message id="d1006_2405">
        <source>R&amp;ing:</source>
        <translation>R&amp;ingelyd:</translation>
    </message>
    <message id="d1006_2412">
        <source>&amp;Automatically call me at the following phone number:</source>
        <translation>Ring a&amp;utomatisk til mig på følgende telefonnummer:</translation>
    </message>
    <message id="d1006_2410">
        <source>Browse ...</source>
        <translation>Gennemse ...</translation>
    </message>
    <message id="d1010_2409">
        <source>&amp;Action is enabled</source>
        <translation>&amp;Handlingen er aktiveret</translation>
    </message>
    <message id="d1010_2500">
        <source>&amp;DTMF code:</source>
        <translation>&amp;DTMF-kode:</translation>
    </message>
    <message id="d1010_text">
        <source>When dialing this DTMF code, i want to ...</source>
        <translation>Når denne DTMF-kode tastes, vil jeg ...</translation>
    </message>
    <message id="d1010_2501">
        <source>&amp;Remote control the answering machine, hearing or deleting my messages.</source>
        <translation>&amp;Fjernbetjene telefonsvareren, høre eller slette mine beskeder.</translation>
    </message>
    <message id="d1010_2502">
        <source>&amp;Enter a new phone number to be called automatically when there are new messages.</source>
        <translation>Ind&amp;taste et nyt telefonnummer, der automatisk ringes op, når der er nye beskeder.</translation>
    </message>
    <message id="d1010_2503">
        <source>Re&amp;boot the computer.</source>
        <translation>&amp;Genstarte computeren.</translation>
    </message>
    <message id="d1010_2504">
        <source>&amp;Turn off the answering machine.</source>
        <translation>S&amp;lukke telefonsvareren.</translation>
    </message>
    <message id="d1010_2505">
        <source>&amp;Close the answering machine.</source>
        <translation>Af&amp;slutte telefonsvareren.</translation>
    </message>
    <message id="d1010_2506">
        <source>&amp;Start an external program:</source>
        <translation>Starte et &amp;eksternt program:</translation>
    </message>
    <message id="d1010_2700">
        <source>Pr&amp;ogram:</source>
        <translation>Pr&amp;ogram:</translation>
    </message>
    <message id="d1010_2701">
        <source>Ar&amp;guments:</source>
        <translation>Ar&amp;gumenter:</translation>
    </message>
    <message id="x_list_not_written">
        <source>The list could not be written to %s. Your changes are kept: OK tries again, Cancel discards them.</source>
        <translation>Listen kunne ikke skrives til %s. Dine ændringer er her stadig: tryk på OK for at prøve igen eller på Annuller for at kassere dem.</translation>
    </message>
    <message id="x_caller_not_added">
        <source>The caller could not be added to %s.</source>
        <translation>Opkalderen kunne ikke føjes til %s.</translation>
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
        <translation>Send hver ny besked som e-mail</translation>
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
        <translation>Brugernavn:</translation>
    </message>
    <message id="x_pwd_label">
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message id="x_mail_require_tls">
        <source>Require encryption (STARTTLS) for smtp://</source>
        <translation>Kræv kryptering (STARTTLS) for smtp://</translation>
    </message>
    <message id="x_mail_ca_title">
        <source>Select CA Certificates</source>
        <translation>Vælg CA-certifikater</translation>
    </message>
    <message id="x_mail_ca_file">
        <source>Further CA certificates:</source>
        <translation>Yderligere CA-certifikater:</translation>
    </message>
    <message id="x_mail_insecure">
        <source>Do not check the server's certificate (unsafe)</source>
        <translation>Kontrollér ikke serverens certifikat (usikkert)</translation>
    </message>
    <message id="x_mail_group_mails">
        <source>Mails</source>
        <translation>E-mails</translation>
    </message>
    <message id="x_mail_to">
        <source>Recipients:</source>
        <translation>Modtagere:</translation>
    </message>
    <message id="x_mail_from">
        <source>Sender:</source>
        <translation>Afsender:</translation>
    </message>
    <message id="x_mail_seconds">
        <source>s</source>
        <translation>s</translation>
    </message>
    <message id="x_mail_min_length">
        <source>Shortest message mailed:</source>
        <translation>Korteste besked, der sendes:</translation>
    </message>
    <message id="x_mail_without_message">
        <source>Mail calls without a message too</source>
        <translation>Send også opkald uden besked</translation>
    </message>
    <message id="x_mail_opus">
        <source>Attach the recording as Opus (smaller) instead of WAV</source>
        <translation>Vedhæft optagelsen som Opus (mindre) i stedet for WAV</translation>
    </message>
    <message id="x_mail_test">
        <source>Send Test Mail</source>
        <translation>Send testmail</translation>
    </message>
    <message id="x_mail_sending">
        <source>Sending the test mail ...</source>
        <translation>Sender testmailen ...</translation>
    </message>
    <message id="x_mail_bad_server">
        <source>Server: write smtp://host:587 (STARTTLS) or smtps://host:465.</source>
        <translation>Server: skriv smtp://vært:587 (STARTTLS) eller smtps://vært:465.</translation>
    </message>
    <message id="x_mail_bad_to">
        <source>Recipients: write mail addresses separated by commas.</source>
        <translation>Modtagere: skriv e-mailadresser adskilt af kommaer.</translation>
    </message>
    <message id="x_mail_bad_from">
        <source>Sender: write one mail address, or leave it empty.</source>
        <translation>Afsender: skriv én e-mailadresse, eller lad feltet være tomt.</translation>
    </message>
    <message id="x_mail_needs">
        <source>Mail every new message: needs a server and at least one recipient.</source>
        <translation>Send hver ny besked som e-mail: kræver en server og mindst én modtager.</translation>
    </message>
    <message id="x_mail_test_title">
        <source>Test Mail</source>
        <translation>Testmail</translation>
    </message>
    <message id="x_mail_test_sent">
        <source>The test mail was sent to %s.</source>
        <translation>Testmailen blev sendt til %s.</translation>
    </message>
    <message id="x_mail_test_failed">
        <source>The test mail could not be sent: %s</source>
        <translation>Testmailen kunne ikke sendes: %s</translation>
    </message>
    <message id="x_pwd_keep">
        <source>Leave empty to keep the stored password</source>
        <translation>Lad feltet være tomt for at beholde den gemte adgangskode</translation>
    </message>
    <message id="x_pwd_repeat">
        <source>Repeat the password</source>
        <translation>Gentag adgangskoden</translation>
    </message>
    <message id="x_pwd_stored">
        <source>A password is stored.</source>
        <translation>En adgangskode er gemt.</translation>
    </message>
    <message id="x_pwd_none">
        <source>No password stored.</source>
        <translation>Ingen adgangskode gemt.</translation>
    </message>
    <message id="x_pwd_differ">
        <source>Password: the two entries differ.</source>
        <translation>Adgangskode: de to indtastninger er forskellige.</translation>
    </message>
    <message id="x_file_browse">
        <source>Browse ...</source>
        <translation>Gennemse ...</translation>
    </message>
    <message id="x_filter_pem">
        <source>Certificate files</source>
        <translation>Certifikatfiler</translation>
    </message>
    <message id="x_not_saved">
        <source>These settings were not saved and keep their previous values:</source>
        <translation>Disse indstillinger blev ikke gemt og beholder deres tidligere værdier:</translation>
    </message>
    <message id="x_web_title">
        <source>Web Page</source>
        <translation>Webside</translation>
    </message>
    <message id="x_web_enabled">
        <source>Serve the call list as a web page</source>
        <translation>Vis opkaldslisten som en webside</translation>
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
        <translation>127.0.0.1: kun denne computer; 0.0.0.0: alle netværk, så den kan nås fra en telefon.</translation>
    </message>
    <message id="x_web_port">
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message id="x_web_tls">
        <source>Use HTTPS (plain HTTP only on 127.0.0.1)</source>
        <translation>Brug HTTPS (ukrypteret HTTP kun på 127.0.0.1)</translation>
    </message>
    <message id="x_web_cert_title">
        <source>Select a Certificate File</source>
        <translation>Vælg en certifikatfil</translation>
    </message>
    <message id="x_web_cert">
        <source>Certificate:</source>
        <translation>Certifikat:</translation>
    </message>
    <message id="x_web_key">
        <source>Private key:</source>
        <translation>Privat nøgle:</translation>
    </message>
    <message id="x_web_cert_hint">
        <source>Both empty: the program makes a certificate of its own.</source>
        <translation>Begge tomme: programmet laver sit eget certifikat.</translation>
    </message>
    <message id="x_web_group_login">
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message id="x_web_next_start">
        <source>The web page takes these settings when the program starts next.</source>
        <translation>Websiden bruger disse indstillinger, næste gang programmet startes.</translation>
    </message>
    <message id="x_web_bad_address">
        <source>Address: write an IP address such as 127.0.0.1 or 0.0.0.0, or a host name.</source>
        <translation>Adresse: skriv en IP-adresse som 127.0.0.1 eller 0.0.0.0 eller et værtsnavn.</translation>
    </message>
    <message id="x_web_plain_http">
        <source>HTTPS: plain HTTP works only on a loopback address such as 127.0.0.1.</source>
        <translation>HTTPS: ukrypteret HTTP virker kun på en loopback-adresse som 127.0.0.1.</translation>
    </message>
    <message id="x_web_cert_pair">
        <source>Certificate and private key: give both files, or neither.</source>
        <translation>Certifikat og privat nøgle: angiv begge filer eller ingen af dem.</translation>
    </message>
    <message id="x_line_title">
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message id="x_line_capi">
        <source>ISDN card (CAPI)</source>
        <translation>ISDN-kort (CAPI)</translation>
    </message>
    <message id="x_line_modem">
        <source>Voice modem or ISDN terminal adapter</source>
        <translation>Talemodem eller ISDN-terminaladapter</translation>
    </message>
    <message id="x_line_none">
        <source>None (no line)</source>
        <translation>Ingen (ingen linje)</translation>
    </message>
    <message id="x_line_driver">
        <source>Line driver:</source>
        <translation>Linjedriver:</translation>
    </message>
    <message id="x_line_next_start">
        <source>The line driver is chosen when the program starts.</source>
        <translation>Linjedriveren vælges, når programmet starter.</translation>
    </message>
    <message id="x_modem_group">
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message id="x_modem_to">
        <source>to</source>
        <translation>til</translation>
    </message>
    <message id="x_modem_from">
        <source>Search ports from:</source>
        <translation>Søg i porte fra:</translation>
    </message>
    <message id="x_modem_devices">
        <source>Devices of COM9 and up, separated by commas:</source>
        <translation>Enheder for COM9 og opefter, adskilt af kommaer:</translation>
    </message>
    <message id="x_modem_bitrate">
        <source>Bit rate:</source>
        <translation>Bithastighed:</translation>
    </message>
    <message id="x_modem_init">
        <source>Initialisation command:</source>
        <translation>Initialiseringskommando:</translation>
    </message>
    <message id="x_modem_ring">
        <source>Ring text:</source>
        <translation>Ringetekst:</translation>
    </message>
    <message id="x_com_no_device">
        <source>no device</source>
        <translation>ingen enhed</translation>
    </message>
    <message id="x_modem_bad_range">
        <source>Search ports: the first port comes after the last one.</source>
        <translation>Søg i porte: den første port kommer efter den sidste.</translation>
    </message>
    <message id="x_modem_bad_devices">
        <source>Devices: write full paths such as /dev/ttyACM0, separated by commas.</source>
        <translation>Enheder: skriv fulde stier som /dev/ttyACM0, adskilt af kommaer.</translation>
    </message>
    <message id="x_keys_group">
        <source>DTMF keys</source>
        <translation>DTMF-taster</translation>
    </message>
    <message id="x_dtmf_original">
        <source>Original (tuned by the two thresholds)</source>
        <translation>Original (justeret med de to tærskler)</translation>
    </message>
    <message id="x_dtmf_standard">
        <source>Standard (finds soft and loud keys)</source>
        <translation>Standard (finder svage og kraftige tastetryk)</translation>
    </message>
    <message id="x_dtmf_detector">
        <source>Detector:</source>
        <translation>Detektor:</translation>
    </message>
    <message id="x_guard_enabled">
        <source>Accept remote control codes</source>
        <translation>Accepter fjernbetjeningskoder</translation>
    </message>
    <message id="x_guard_hint">
        <source>The program switches this off after too many wrong codes within 24 hours.</source>
        <translation>Programmet slår dette fra efter for mange forkerte koder inden for 24 timer.</translation>
    </message>
    <message id="x_guard_no_limit">
        <source>No limit</source>
        <translation>Ingen grænse</translation>
    </message>
    <message id="x_guard_per_call">
        <source>Wrong codes that end a call:</source>
        <translation>Forkerte koder, der afslutter et opkald:</translation>
    </message>
    <message id="x_guard_per_day">
        <source>Wrong codes in 24 hours that switch remote control off:</source>
        <translation>Forkerte koder på 24 timer, der slår fjernbetjening fra:</translation>
    </message>
    <message id="x_mail_test_needs">
        <source>A test mail needs a server and at least one recipient.</source>
        <translation>En testmail kræver en server og mindst én modtager.</translation>
    </message>
    <message id="x_line_sip">
        <source>Internet telephony (SIP)</source>
        <translation>Internettelefoni (SIP)</translation>
    </message>
    <message id="x_sip_group">
        <source>SIP account</source>
        <translation>SIP-konto</translation>
    </message>
    <message id="x_sip_registrar">
        <source>Registrar:</source>
        <translation>Registrar:</translation>
    </message>
    <message id="x_sip_user">
        <source>User:</source>
        <translation>Bruger:</translation>
    </message>
    <message id="x_sip_auth_same">
        <source>As the user</source>
        <translation>Som brugeren</translation>
    </message>
    <message id="x_sip_auth_user">
        <source>Login name:</source>
        <translation>Login-navn:</translation>
    </message>
    <message id="x_sip_display_name">
        <source>Display name:</source>
        <translation>Vist navn:</translation>
    </message>
    <message id="x_sip_country_code">
        <source>Country code:</source>
        <translation>Landekode:</translation>
    </message>
    <message id="x_sip_transport">
        <source>Transport:</source>
        <translation>Transport:</translation>
    </message>
    <message id="x_sip_tls_verify">
        <source>Check the server's certificate (TLS)</source>
        <translation>Kontrollér serverens certifikat (TLS)</translation>
    </message>
    <message id="x_sip_none">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="x_sip_outbound_proxy">
        <source>Outbound proxy:</source>
        <translation>Udgående proxy:</translation>
    </message>
    <message id="x_sip_expiry">
        <source>Registration lasts:</source>
        <translation>Registrering varer:</translation>
    </message>
    <message id="x_sip_any_address">
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message id="x_sip_local_address">
        <source>Local address:</source>
        <translation>Lokal adresse:</translation>
    </message>
    <message id="x_sip_any_port">
        <source>Any free port</source>
        <translation>Enhver ledig port</translation>
    </message>
    <message id="x_sip_local_port">
        <source>Local SIP port:</source>
        <translation>Lokal SIP-port:</translation>
    </message>
    <message id="x_sip_rtp_ports">
        <source>Audio (RTP) ports:</source>
        <translation>Lydporte (RTP):</translation>
    </message>
    <message id="x_sip_media_timeout">
        <source>End a call without audio after:</source>
        <translation>Afslut et opkald uden lyd efter:</translation>
    </message>
    <message id="x_sip_allow_direct">
        <source>Take calls that do not come through the registrar</source>
        <translation>Modtag opkald, der ikke kommer via registraren</translation>
    </message>
    <message id="x_sip_bad_registrar">
        <source>Registrar: write sip:host or sip:host:port, e.g. sip:192.168.1.1.</source>
        <translation>Registrar: skriv sip:vært eller sip:vært:port, f.eks. sip:192.168.1.1.</translation>
    </message>
    <message id="x_sip_bad_proxy">
        <source>Outbound proxy: write sip:host or sip:host:port, or leave it empty.</source>
        <translation>Udgående proxy: skriv sip:vært eller sip:vært:port, eller lad feltet være tomt.</translation>
    </message>
    <message id="x_sip_bad_address">
        <source>Local address: write an address of this computer, or leave it empty.</source>
        <translation>Lokal adresse: skriv en adresse på denne computer, eller lad feltet være tomt.</translation>
    </message>
    <message id="x_sip_bad_country">
        <source>Country code: write the digits without + or 00, e.g. 49.</source>
        <translation>Landekode: skriv cifrene uden + eller 00, f.eks. 49.</translation>
    </message>
    <message id="x_sip_bad_rtp">
        <source>Audio ports: the first port must lie below the last one.</source>
        <translation>Lydporte: den første port skal ligge under den sidste.</translation>
    </message>
    <message id="x_sip_needs">
        <source>SIP line: needs a registrar and a user.</source>
        <translation>SIP-linje: kræver en registrar og en bruger.</translation>
    </message>
</context>
<context>
    <name>line</name>
    <message id="x_linestate_none">
        <source>No line in use.</source>
        <translation>Ingen linje i brug.</translation>
    </message>
    <message id="x_linestate_starting">
        <source>Line: connecting…</source>
        <translation>Linje: forbinder …</translation>
    </message>
    <message id="x_linestate_up">
        <source>Line connected since %1</source>
        <translation>Linjen forbundet siden %1</translation>
    </message>
    <message id="x_linestate_registered">
        <source>Line registered since %1</source>
        <translation>Linjen registreret siden %1</translation>
    </message>
    <message id="x_linestate_down">
        <source>Line lost since %1</source>
        <translation>Linjen afbrudt siden %1</translation>
    </message>
    <message id="x_linestate_last_error">
        <source>Last lost at %1: %2</source>
        <translation>Sidst afbrudt %1: %2</translation>
    </message>
    <message id="x_linestate_capi">
        <source>ISDN (CAPI), controller %1</source>
        <translation>ISDN (CAPI), controller %1</translation>
    </message>
    <message id="x_linestate_modem">
        <source>Modem on %1</source>
        <translation>Modem på %1</translation>
    </message>
    <message id="x_linestate_sip">
        <source>SIP, %1</source>
        <translation>SIP, %1</translation>
    </message>
    <message id="x_column_strip">
        <source>Message</source>
        <translation>Besked</translation>
    </message>
    <message id="x_strip_tip">
        <source>Click to play the message from there</source>
        <translation>Klik for at afspille beskeden herfra</translation>
    </message>
    <message id="x_search_hint">
        <source>Search: name, number, place, port, date (17.12. or 2026-12), new, heard</source>
        <translation>Søg: navn, nummer, sted, port, dato (17.12. eller 2026-12), ny, hørt</translation>
    </message>
    <message id="x_search_new">
        <source>new</source>
        <translation>ny</translation>
    </message>
    <message id="x_search_heard">
        <source>heard</source>
        <translation>hørt</translation>
    </message>
    <message id="x_calls_in_progress">
        <source>Calls in progress: %1</source>
        <translation>Igangværende opkald: %1</translation>
    </message>
</context>
</TS>
