<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="s200">
        <source>Activates or deactivates the answering machine.</source>
        <translation>Slår telefonsvareren på eller av.</translation>
    </message>
    <message id="s201">
        <source>Shows or hides the menu, toolbar and statusbar.</source>
        <translation>Viser eller skjuler menyen, verktøylinjen og statuslinjen.</translation>
    </message>
    <message id="s202">
        <source>Opens the settings of the program.</source>
        <translation>Åpner innstillingene for programmet.</translation>
    </message>
    <message id="s203">
        <source>Opens a list with all ports.</source>
        <translation>Åpner en liste over alle porter.</translation>
    </message>
    <message id="s204">
        <source>Opens a list with all known callers.</source>
        <translation>Åpner en liste over alle kjente innringere.</translation>
    </message>
    <message id="s205">
        <source>Opens a list with remote controled actions.</source>
        <translation>Åpner en liste over fjernstyrte handlinger.</translation>
    </message>
    <message id="s206">
        <source>Closes Parlavo.</source>
        <translation>Lukker Parlavo.</translation>
    </message>
    <message id="s207">
        <source>Plays the selected call.</source>
        <translation>Spiller av den valgte samtalen.</translation>
    </message>
    <message id="s208">
        <source>Plays all calls.</source>
        <translation>Spiller av alle samtaler.</translation>
    </message>
    <message id="s209">
        <source>Deletes the selected call.</source>
        <translation>Sletter den valgte samtalen.</translation>
    </message>
    <message id="s210">
        <source>Saves the selected call to a sound file.</source>
        <translation>Lagrer den valgte samtalen i en lydfil.</translation>
    </message>
    <message id="s211">
        <source>Adds the phonenumber of selected call to caller list.</source>
        <translation>Legger til telefonnummeret til den valgte samtalen i innringerlisten.</translation>
    </message>
    <message id="s212">
        <source>Records a new welcome text.</source>
        <translation>Tar opp en ny velkomsttekst.</translation>
    </message>
    <message id="s213">
        <source>View product information.</source>
        <translation>Viser produktinformasjon.</translation>
    </message>
    <message id="s218">
        <source>Opens the Parlavo Homepage.</source>
        <translation>Åpner Parlavos hjemmeside.</translation>
    </message>
    <message id="s219">
        <source>Opens the ReadMe.Txt.</source>
        <translation>Åpner filen ReadMe.Txt.</translation>
    </message>
    <message id="s222">
        <source>Opens the License Agreement.</source>
        <translation>Åpner lisensavtalen.</translation>
    </message>
    <message id="s223">
        <source>Opens the WhatsNew.Txt.</source>
        <translation>Åpner filen WhatsNew.Txt.</translation>
    </message>
    <message id="s224">
        <source>Parlavo remains in front of all other windows unless minimized.</source>
        <translation>Parlavo blir liggende foran alle andre vinduer, med mindre det er minimert.</translation>
    </message>
    <message id="s225">
        <source>Shows status icon in the taskbar.</source>
        <translation>Viser et statusikon på oppgavelinjen.</translation>
    </message>
    <message id="s226">
        <source>Hide Parlavo when it is minimized.</source>
        <translation>Skjuler Parlavo når det minimeres.</translation>
    </message>
    <message id="s227">
        <source>Activates the Parlavo main window.</source>
        <translation>Aktiverer hovedvinduet til Parlavo.</translation>
    </message>
    <message id="s228">
        <source>Selects all items in the window.</source>
        <translation>Merker alle elementene i vinduet.</translation>
    </message>
    <message id="s229">
        <source>Reverses which items are selected and wich are not.</source>
        <translation>Snur merkingen: merkede elementer blir umerket og omvendt.</translation>
    </message>
    <message id="s500">
        <source>Contains commands to change the behaviour of Parlavo.</source>
        <translation>Inneholder kommandoer for å endre hvordan Parlavo oppfører seg.</translation>
    </message>
    <message id="s501">
        <source>Contains commands to play or delete your calls.</source>
        <translation>Inneholder kommandoer for å spille av eller slette samtalene dine.</translation>
    </message>
    <message id="s502">
        <source>Contains commands for manipulating the view.</source>
        <translation>Inneholder kommandoer for å endre visningen.</translation>
    </message>
    <message id="s503">
        <source>Contains commands to display Help.</source>
        <translation>Inneholder kommandoer for å vise hjelp.</translation>
    </message>
    <message id="s505">
        <source>Version %s</source>
        <translation>Versjon %s</translation>
    </message>
    <message id="s510">
        <source>Parlavo</source>
        <translation>Parlavo</translation>
    </message>
    <message id="s514">
        <source>Answering machine disabled ...</source>
        <translation>Telefonsvarer slått av ...</translation>
    </message>
    <message id="s515">
        <source>Converting wave files ...</source>
        <translation>Konverterer wave-filer ...</translation>
    </message>
    <message id="s516">
        <source>Recording welcome text ...</source>
        <translation>Tar opp velkomsttekst ...</translation>
    </message>
    <message id="s517">
        <source>Caller</source>
        <translation>Innringer</translation>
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
        <translation>Mål</translation>
    </message>
    <message id="s547">
        <source>Save Welcome Text As</source>
        <translation>Lagre velkomsttekst som</translation>
    </message>
    <message id="s549">
        <source>Save Call As</source>
        <translation>Lagre samtale som</translation>
    </message>
    <message id="s551">
        <source>Call from %s.wav</source>
        <translation>Samtale fra %s.wav</translation>
    </message>
    <message id="s556">
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message id="s559">
        <source>Please enter a phone number!</source>
        <translation>Skriv inn et telefonnummer!</translation>
    </message>
    <message id="s560">
        <source>Please enter a DTMF code!</source>
        <translation>Skriv inn en DTMF-kode!</translation>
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
        <translation>Er du sikker på at du vil slette de valgte samtalene?</translation>
    </message>
    <message id="s563">
        <source>You haven't listen in some of the selected calls.

Are you sure you want to delete them anyway?</source>
        <translation>Du har ikke lyttet til noen av de valgte samtalene.

Er du sikker på at du vil slette dem likevel?</translation>
    </message>
    <message id="s564">
        <source>Do you wish to end Parlavo?</source>
        <translation>Vil du avslutte Parlavo?</translation>
    </message>
    <message id="s565">
        <source>&amp;Do not display this query again</source>
        <translation>&amp;Ikke vis dette spørsmålet igjen</translation>
    </message>
    <message id="p100_0">
        <source>&amp;General</source>
        <translation>&amp;Generelt</translation>
    </message>
    <message id="p100_1">
        <source>&amp;Call</source>
        <translation>&amp;Samtale</translation>
    </message>
    <message id="p100_2">
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message id="p100_3">
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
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
        <translation>S&amp;kjul vinduskontroller	Alt+C</translation>
    </message>
    <message id="mContext_201">
        <source>&amp;Hide Window Controls	Alt+C</source>
        <translation>S&amp;kjul vinduskontroller	Alt+C</translation>
    </message>
    <message id="m100_202">
        <source>P&amp;roperties ...</source>
        <translation>&amp;Egenskaper ...</translation>
    </message>
    <message id="mContext_202">
        <source>P&amp;roperties ...</source>
        <translation>&amp;Egenskaper ...</translation>
    </message>
    <message id="m100_206">
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message id="mContext_206">
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message id="m100_209">
        <source>&amp;Delete	Del</source>
        <translation>&amp;Slett	Del</translation>
    </message>
    <message id="mContext_209">
        <source>&amp;Delete	Del</source>
        <translation>&amp;Slett	Del</translation>
    </message>
    <message id="m100_210">
        <source>&amp;Save As ...</source>
        <translation>La&amp;gre som ...</translation>
    </message>
    <message id="mContext_210">
        <source>&amp;Save As ...</source>
        <translation>La&amp;gre som ...</translation>
    </message>
    <message id="m100_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Legg til som &amp;ny innringer	Alt+N</translation>
    </message>
    <message id="mContext_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Legg til som &amp;ny innringer	Alt+N</translation>
    </message>
    <message id="m100_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>Spill av a&amp;lle	Alt+P</translation>
    </message>
    <message id="mContext_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>Spill av a&amp;lle	Alt+P</translation>
    </message>
    <message id="m100_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>Ta opp &amp;velkomsttekst	Alt+R</translation>
    </message>
    <message id="mContext_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>Ta opp &amp;velkomsttekst	Alt+R</translation>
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
        <translation>Spill &amp;av	Enter</translation>
    </message>
    <message id="mContext_207">
        <source>Play</source>
        <translation>Spill av</translation>
    </message>
    <message id="m100_224">
        <source>&amp;Always On Top</source>
        <translation>&amp;Alltid øverst</translation>
    </message>
    <message id="m100_225">
        <source>&amp;Show Status in Taskbar</source>
        <translation>Vis &amp;status på oppgavelinjen</translation>
    </message>
    <message id="m100_226">
        <source>&amp;Hide When Minimized</source>
        <translation>S&amp;kjul ved minimering</translation>
    </message>
    <message id="m100_228">
        <source>Select &amp;All	Ctrl+A</source>
        <translation>&amp;Merk alt	Ctrl+A</translation>
    </message>
    <message id="m100_229">
        <source>&amp;Invert Selection</source>
        <translation>&amp;Inverter merking</translation>
    </message>
    <message id="m100_219">
        <source>&amp;ReadMe</source>
        <translation>&amp;Les meg</translation>
    </message>
    <message id="m100_223">
        <source>&amp;What's new?</source>
        <translation>Hva er &amp;nytt?</translation>
    </message>
    <message id="m100_222">
        <source>&amp;License</source>
        <translation>Li&amp;sens</translation>
    </message>
    <message id="m100_218">
        <source>&amp;Homepage on the Web</source>
        <translation>&amp;Hjemmeside på nettet</translation>
    </message>
    <message id="mTray_1_227">
        <source>&amp;Show Parlavo</source>
        <translation>&amp;Vis Parlavo</translation>
    </message>
    <message id="mTray_1_208">
        <source>&amp;Play All Calls</source>
        <translation>Spill av a&amp;lle samtaler</translation>
    </message>
    <message id="mTray_1_206">
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message id="d1500_6">
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message id="d1500_7">
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
    <message id="x_about_product">
        <source>Parlavo for Linux</source>
        <translation>Parlavo for Linux</translation>
    </message>
    <message id="x_about_authors">
        <source>The authors</source>
        <translation>Forfatterne</translation>
    </message>
    <message id="x_about_author1">
        <source>Written by the Parlavo developers.</source>
        <translation>Skrevet av Parlavos utviklere.</translation>
    </message>
    <message id="x_about_author2">
        <source>Texts translated by the Parlavo translators.</source>
        <translation>Tekstene er oversatt av Parlavos oversettere.</translation>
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
        <translation>Samtalen kunne ikke lagres som %1.</translation>
    </message>
    <message id="x_no_sound_device">
        <source>No sound device: Parlavo plays no sound.</source>
        <translation>Ingen lydenhet: Parlavo spiller ikke av lyd.</translation>
    </message>
    <message id="x_sound_failed">
        <source>The sound %1 cannot be played.</source>
        <translation>Lyden %1 kan ikke spilles av.</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="s552">
        <source>Incoming call</source>
        <translation>Innkommende anrop</translation>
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
        <translation>Ny melding fra %s</translation>
    </message>
</context>
<context>
    <name>browse</name>
    <message id="s543">
        <source>Select Welcome Text</source>
        <translation>Velg velkomsttekst</translation>
    </message>
    <message id="s545">
        <source>Select Ringing</source>
        <translation>Velg ringelyd</translation>
    </message>
</context>
<context>
    <name>tray</name>
    <message id="x_message_length">
        <source>Length: %s</source>
        <translation>Lengde: %s</translation>
    </message>
    <message id="x_no_tray">
        <source>No notification area on this desktop</source>
        <translation>Ikke noe varslingsområde på dette skrivebordet</translation>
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
        <translation>Fjernstyring</translation>
    </message>
    <message id="d1004">
        <source>Other</source>
        <translation>Annet</translation>
    </message>
    <message id="x_settings_title">
        <source>%s Properties</source>
        <translation>Egenskaper for %s</translation>
    </message>
    <message id="x_settings_timed">
        <source>Value in force now; saving replaces its weekday/time alternatives.</source>
        <translation>Verdien som gjelder nå; lagring erstatter ukedags-/tidsvariantene.</translation>
    </message>
    <message id="d1001_calls">
        <source>Call accepting</source>
        <translation>Svar på anrop</translation>
    </message>
    <message id="d1001_2007">
        <source>&amp;Pick up phone after</source>
        <translation>&amp;Ta telefonen etter</translation>
    </message>
    <message id="d1001_2007_unit">
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message id="d1001_2008">
        <source>&amp;Limit record time to</source>
        <translation>&amp;Begrens opptakstiden til</translation>
    </message>
    <message id="d1001_2008_unit">
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message id="d1001_2009">
        <source>&amp;Stop recording after</source>
        <translation>&amp;Stopp opptaket etter</translation>
    </message>
    <message id="d1001_2009_unit">
        <source>seconds of silence</source>
        <translation>sekunder stillhet</translation>
    </message>
    <message id="d1001_display">
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message id="d1001_2002">
        <source>&amp;Restore minimized window on new calls</source>
        <translation>&amp;Gjenopprett minimert vindu ved nye anrop</translation>
    </message>
    <message id="d1001_2004">
        <source>Show &amp;only those calls where the caller has left a message on the answering machine</source>
        <translation>Vis b&amp;are anrop der innringeren har lagt igjen en melding på telefonsvareren</translation>
    </message>
    <message id="d1001_2005">
        <source>&amp;If the caller is unknown, display the area indicated by the transmitted area code (works only in Germany)</source>
        <translation>&amp;Hvis innringeren er ukjent, vis området for det overførte retningsnummeret (virker bare i Tyskland)</translation>
    </message>
    <message id="d1001_2014">
        <source>Show also &amp;digital calls (Fax, Data)</source>
        <translation>Vis også &amp;digitale anrop (faks, data)</translation>
    </message>
    <message id="d1001_2003">
        <source>&amp;Confirm delete of a call from the list</source>
        <translation>Be&amp;kreft sletting av et anrop fra listen</translation>
    </message>
    <message id="d1001_popup">
        <source>If the main window is minimized and a call comes in, a popup window can be displayed.</source>
        <translation>Hvis hovedvinduet er minimert og et anrop kommer inn, kan et hurtigvindu vises.</translation>
    </message>
    <message id="d1001_2015">
        <source>Show popup window:</source>
        <translation>Vis hurtigvindu:</translation>
    </message>
    <message id="s533">
        <source>Never</source>
        <translation>Aldri</translation>
    </message>
    <message id="s534">
        <source>Top left</source>
        <translation>Øverst til venstre</translation>
    </message>
    <message id="s535">
        <source>Top right</source>
        <translation>Øverst til høyre</translation>
    </message>
    <message id="s536">
        <source>Bottom left</source>
        <translation>Nederst til venstre</translation>
    </message>
    <message id="s537">
        <source>Bottom right</source>
        <translation>Nederst til høyre</translation>
    </message>
    <message id="d1002_welcome">
        <source>Welcome text</source>
        <translation>Velkomsttekst</translation>
    </message>
    <message id="d1002_2010">
        <source>Use the following file as &amp;welcome text:</source>
        <translation>Bruk følgende fil som &amp;velkomsttekst:</translation>
    </message>
    <message id="d1002_2410">
        <source>Browse ...</source>
        <translation>Bla gjennom ...</translation>
    </message>
    <message id="d1002_ring">
        <source>Ring</source>
        <translation>Ringing</translation>
    </message>
    <message id="d1002_2000">
        <source>&amp;Play the following wave as 'ringing phone' on incoming calls:</source>
        <translation>&amp;Spill av følgende wave som «ringende telefon» ved innkommende anrop:</translation>
    </message>
    <message id="d1002_2411">
        <source>Browse ...</source>
        <translation>Bla gjennom ...</translation>
    </message>
    <message id="d1002_lists">
        <source>Ports and callers</source>
        <translation>Porter og innringere</translation>
    </message>
    <message id="d1002_ports">
        <source>Use the port list to enter your own calling numbers on which the answering machine should react.</source>
        <translation>Bruk portlisten til å legge inn dine egne numre som telefonsvareren skal reagere på.</translation>
    </message>
    <message id="d1002_2800">
        <source>Ports ...</source>
        <translation>Porter ...</translation>
    </message>
    <message id="d1002_callers">
        <source>The Callers list contains peoply with kown phone numbers, so Parlavo can show you their names.</source>
        <translation>Innringerlisten inneholder personer med kjente telefonnumre, slik at Parlavo kan vise deg navnene deres.</translation>
    </message>
    <message id="d1002_2801">
        <source>Known callers ...</source>
        <translation>Kjente innringere ...</translation>
    </message>
    <message id="d1003_remote">
        <source>Remote control</source>
        <translation>Fjernstyring</translation>
    </message>
    <message id="d1003_2006">
        <source>Enable &amp;DTMF tone recognition</source>
        <translation>Slå på gjenkjenning av &amp;DTMF-toner</translation>
    </message>
    <message id="d1003_about">
        <source>Remote control allows you to call your answering machine and hear your messages from anywhere. Additionally, Parlavo can call you automatically when new messages are on the answering machine.</source>
        <translation>Med fjernstyring kan du ringe telefonsvareren og høre meldingene dine hvor som helst fra. I tillegg kan Parlavo ringe deg automatisk når det er nye meldinger på telefonsvareren.</translation>
    </message>
    <message id="d1003_2412">
        <source>Automatically call me at the following phone number:</source>
        <translation>Ring meg automatisk på følgende telefonnummer:</translation>
    </message>
    <message id="d1003_actions">
        <source>Remote actions</source>
        <translation>Fjernhandlinger</translation>
    </message>
    <message id="d1003_list">
        <source>This list contains actions, which can be activated by entering the corresponding DTMF codes.</source>
        <translation>Denne listen inneholder handlinger som kan utløses ved å taste de tilhørende DTMF-kodene.</translation>
    </message>
    <message id="d1003_2802">
        <source>Remote control actions ...</source>
        <translation>Fjernstyringshandlinger ...</translation>
    </message>
    <message id="d1004_options">
        <source>Options</source>
        <translation>Alternativer</translation>
    </message>
    <message id="d1004_2013">
        <source>Sp&amp;eech data is µLaw coded (only in the USA)</source>
        <translation>&amp;Taledata er µLaw-kodet (bare i USA)</translation>
    </message>
    <message id="d1004_logging">
        <source>Logging</source>
        <translation>Logging</translation>
    </message>
    <message id="d1004_2012">
        <source>All calls will be written to the following file:</source>
        <translation>Alle anrop skrives til følgende fil:</translation>
    </message>
    <message id="x_settings_desktop">
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message id="x_settings_notify">
        <source>Show a desktop &amp;notification for each new message</source>
        <translation>Vis et skrivebords&amp;varsel for hver ny melding</translation>
    </message>
</context>
<context>
    <name>lists</name>
    <message id="d1005">
        <source>Ports</source>
        <translation>Porter</translation>
    </message>
    <message id="d1007">
        <source>Known Callers</source>
        <translation>Kjente innringere</translation>
    </message>
    <message id="d1009">
        <source>Remote Control Actions</source>
        <translation>Fjernstyringshandlinger</translation>
    </message>
    <message id="s522">
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message id="s523">
        <source>Calling number (MSN)</source>
        <translation>Oppringt nummer (MSN)</translation>
    </message>
    <message id="s524">
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message id="s525">
        <source>Calling number</source>
        <translation>Innringers nummer</translation>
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
        <translation>Portinnstilling</translation>
    </message>
    <message id="s529">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="s530">
        <source>Busy</source>
        <translation>Opptatt</translation>
    </message>
    <message id="s531">
        <source>Refuse</source>
        <translation>Avvis</translation>
    </message>
    <message id="s532">
        <source>Unavailable</source>
        <translation>Utilgjengelig</translation>
    </message>
    <message id="s538">
        <source>Remote control</source>
        <translation>Fjernstyring</translation>
    </message>
    <message id="s539">
        <source>Reboot computer</source>
        <translation>Start datamaskinen på nytt</translation>
    </message>
    <message id="s540">
        <source>Deactivate Parlavo</source>
        <translation>Deaktiver Parlavo</translation>
    </message>
    <message id="s541">
        <source>Exit Parlavo</source>
        <translation>Avslutt Parlavo</translation>
    </message>
    <message id="s542">
        <source>Change callback number</source>
        <translation>Endre tilbakeringingsnummer</translation>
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
        <translation>&amp;Slett</translation>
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
        <translation>&amp;Slett</translation>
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
        <translation>Innringer</translation>
    </message>
    <message id="d1010">
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message id="d1006_2409">
        <source>&amp;Port is enabled</source>
        <translation>&amp;Porten er aktivert</translation>
    </message>
    <message id="d1008_2409">
        <source>&amp;Entry is enabled</source>
        <translation>&amp;Oppføringen er aktivert</translation>
    </message>
    <message id="d1006_2400">
        <source>&amp;Description:</source>
        <translation>&amp;Beskrivelse:</translation>
    </message>
    <message id="d1006_2401">
        <source>&amp;Calling number (MSN):</source>
        <translation>Oppringt &amp;nummer (MSN):</translation>
    </message>
    <message id="d1008_2401">
        <source>Caller's &amp;phone number:</source>
        <translation>Innringerens &amp;telefonnummer:</translation>
    </message>
    <message id="d1006_2406">
        <source>&amp;Reaction:</source>
        <translation>&amp;Reaksjon:</translation>
    </message>
    <message id="d1006_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this port.</source>
        <translation>La følgende felt stå tomme for å bruke de tilsvarende standardinnstillingene for denne porten.</translation>
    </message>
    <message id="d1008_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this caller.</source>
        <translation>La følgende felt stå tomme for å bruke de tilsvarende standardinnstillingene for denne innringeren.</translation>
    </message>
    <message id="d1006_2407">
        <source>Pick &amp;up after</source>
        <translation>&amp;Løft av etter</translation>
    </message>
    <message id="d1006_2408">
        <source>&amp;Limit record to</source>
        <translation>Be&amp;grens opptak til</translation>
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
        <translation>Ring meg a&amp;utomatisk på følgende telefonnummer:</translation>
    </message>
    <message id="d1006_2410">
        <source>Browse ...</source>
        <translation>Bla gjennom ...</translation>
    </message>
    <message id="d1010_2409">
        <source>&amp;Action is enabled</source>
        <translation>&amp;Handlingen er aktivert</translation>
    </message>
    <message id="d1010_2500">
        <source>&amp;DTMF code:</source>
        <translation>&amp;DTMF-kode:</translation>
    </message>
    <message id="d1010_text">
        <source>When dialing this DTMF code, i want to ...</source>
        <translation>Når denne DTMF-koden tastes, vil jeg ...</translation>
    </message>
    <message id="d1010_2501">
        <source>&amp;Remote control the answering machine, hearing or deleting my messages.</source>
        <translation>&amp;Fjernstyre telefonsvareren, høre eller slette meldingene mine.</translation>
    </message>
    <message id="d1010_2502">
        <source>&amp;Enter a new phone number to be called automatically when there are new messages.</source>
        <translation>Skrive inn et nytt telefonnummer som &amp;ringes automatisk når det kommer nye meldinger.</translation>
    </message>
    <message id="d1010_2503">
        <source>Re&amp;boot the computer.</source>
        <translation>Starte datamaskinen på n&amp;ytt.</translation>
    </message>
    <message id="d1010_2504">
        <source>&amp;Turn off the answering machine.</source>
        <translation>Slå &amp;av telefonsvareren.</translation>
    </message>
    <message id="d1010_2505">
        <source>&amp;Close the answering machine.</source>
        <translation>&amp;Lukke telefonsvareren.</translation>
    </message>
    <message id="d1010_2506">
        <source>&amp;Start an external program:</source>
        <translation>&amp;Starte et eksternt program:</translation>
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
        <translation>Listen kunne ikke skrives til %s. Endringene dine er fortsatt her: trykk OK for å prøve igjen eller Avbryt for å forkaste dem.</translation>
    </message>
    <message id="x_caller_not_added">
        <source>The caller could not be added to %s.</source>
        <translation>Innringeren kunne ikke legges til i %s.</translation>
    </message>
</context>
<context>
    <name>product</name>
    <message id="x_mail_title">
        <source>Mail</source>
        <translation>E-post</translation>
    </message>
    <message id="x_mail_enabled">
        <source>Mail every new message</source>
        <translation>Send hver ny melding på e-post</translation>
    </message>
    <message id="x_mail_group_server">
        <source>Mail server</source>
        <translation>E-postserver</translation>
    </message>
    <message id="x_mail_server">
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message id="x_mail_user">
        <source>Login name:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message id="x_pwd_label">
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message id="x_mail_require_tls">
        <source>Require encryption (STARTTLS) for smtp://</source>
        <translation>Krev kryptering (STARTTLS) for smtp://</translation>
    </message>
    <message id="x_mail_ca_title">
        <source>Select CA Certificates</source>
        <translation>Velg CA-sertifikater</translation>
    </message>
    <message id="x_mail_ca_file">
        <source>Further CA certificates:</source>
        <translation>Flere CA-sertifikater:</translation>
    </message>
    <message id="x_mail_insecure">
        <source>Do not check the server's certificate (unsafe)</source>
        <translation>Ikke kontroller serverens sertifikat (usikkert)</translation>
    </message>
    <message id="x_mail_group_mails">
        <source>Mails</source>
        <translation>E-poster</translation>
    </message>
    <message id="x_mail_to">
        <source>Recipients:</source>
        <translation>Mottakere:</translation>
    </message>
    <message id="x_mail_from">
        <source>Sender:</source>
        <translation>Avsender:</translation>
    </message>
    <message id="x_mail_seconds">
        <source>s</source>
        <translation>s</translation>
    </message>
    <message id="x_mail_min_length">
        <source>Shortest message mailed:</source>
        <translation>Korteste melding som sendes:</translation>
    </message>
    <message id="x_mail_without_message">
        <source>Mail calls without a message too</source>
        <translation>Send også anrop uten melding</translation>
    </message>
    <message id="x_mail_opus">
        <source>Attach the recording as Opus (smaller) instead of WAV</source>
        <translation>Legg ved opptaket som Opus (mindre) i stedet for WAV</translation>
    </message>
    <message id="x_mail_test">
        <source>Send Test Mail</source>
        <translation>Send testmelding</translation>
    </message>
    <message id="x_mail_sending">
        <source>Sending the test mail ...</source>
        <translation>Sender testmeldingen ...</translation>
    </message>
    <message id="x_mail_bad_server">
        <source>Server: write smtp://host:587 (STARTTLS) or smtps://host:465.</source>
        <translation>Server: skriv smtp://vert:587 (STARTTLS) eller smtps://vert:465.</translation>
    </message>
    <message id="x_mail_bad_to">
        <source>Recipients: write mail addresses separated by commas.</source>
        <translation>Mottakere: skriv e-postadresser atskilt med komma.</translation>
    </message>
    <message id="x_mail_bad_from">
        <source>Sender: write one mail address, or leave it empty.</source>
        <translation>Avsender: skriv én e-postadresse, eller la feltet stå tomt.</translation>
    </message>
    <message id="x_mail_needs">
        <source>Mail every new message: needs a server and at least one recipient.</source>
        <translation>Send hver ny melding på e-post: krever en server og minst én mottaker.</translation>
    </message>
    <message id="x_mail_test_title">
        <source>Test Mail</source>
        <translation>Testmelding</translation>
    </message>
    <message id="x_mail_test_sent">
        <source>The test mail was sent to %s.</source>
        <translation>Testmeldingen ble sendt til %s.</translation>
    </message>
    <message id="x_mail_test_failed">
        <source>The test mail could not be sent: %s</source>
        <translation>Testmeldingen kunne ikke sendes: %s</translation>
    </message>
    <message id="x_pwd_keep">
        <source>Leave empty to keep the stored password</source>
        <translation>La feltet stå tomt for å beholde det lagrede passordet</translation>
    </message>
    <message id="x_pwd_repeat">
        <source>Repeat the password</source>
        <translation>Gjenta passordet</translation>
    </message>
    <message id="x_pwd_stored">
        <source>A password is stored.</source>
        <translation>Et passord er lagret.</translation>
    </message>
    <message id="x_pwd_none">
        <source>No password stored.</source>
        <translation>Ingen passord lagret.</translation>
    </message>
    <message id="x_pwd_differ">
        <source>Password: the two entries differ.</source>
        <translation>Passord: de to inntastingene er ulike.</translation>
    </message>
    <message id="x_file_browse">
        <source>Browse ...</source>
        <translation>Bla gjennom ...</translation>
    </message>
    <message id="x_filter_pem">
        <source>Certificate files</source>
        <translation>Sertifikatfiler</translation>
    </message>
    <message id="x_not_saved">
        <source>These settings were not saved and keep their previous values:</source>
        <translation>Disse innstillingene ble ikke lagret og beholder de tidligere verdiene:</translation>
    </message>
    <message id="x_web_title">
        <source>Web Page</source>
        <translation>Nettside</translation>
    </message>
    <message id="x_web_enabled">
        <source>Serve the call list as a web page</source>
        <translation>Vis anropslisten som en nettside</translation>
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
        <translation>127.0.0.1: bare denne datamaskinen; 0.0.0.0: alle nettverk, slik at den kan nås fra en telefon.</translation>
    </message>
    <message id="x_web_port">
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message id="x_web_tls">
        <source>Use HTTPS (plain HTTP only on 127.0.0.1)</source>
        <translation>Bruk HTTPS (ukryptert HTTP bare på 127.0.0.1)</translation>
    </message>
    <message id="x_web_cert_title">
        <source>Select a Certificate File</source>
        <translation>Velg en sertifikatfil</translation>
    </message>
    <message id="x_web_cert">
        <source>Certificate:</source>
        <translation>Sertifikat:</translation>
    </message>
    <message id="x_web_key">
        <source>Private key:</source>
        <translation>Privat nøkkel:</translation>
    </message>
    <message id="x_web_cert_hint">
        <source>Both empty: the program makes a certificate of its own.</source>
        <translation>Begge tomme: programmet lager sitt eget sertifikat.</translation>
    </message>
    <message id="x_web_group_login">
        <source>Login</source>
        <translation>Innlogging</translation>
    </message>
    <message id="x_web_next_start">
        <source>The web page takes these settings when the program starts next.</source>
        <translation>Nettsiden tar i bruk disse innstillingene neste gang programmet starter.</translation>
    </message>
    <message id="x_web_bad_address">
        <source>Address: write an IP address such as 127.0.0.1 or 0.0.0.0, or a host name.</source>
        <translation>Adresse: skriv en IP-adresse som 127.0.0.1 eller 0.0.0.0, eller et vertsnavn.</translation>
    </message>
    <message id="x_web_plain_http">
        <source>HTTPS: plain HTTP works only on a loopback address such as 127.0.0.1.</source>
        <translation>HTTPS: ukryptert HTTP virker bare på en loopback-adresse som 127.0.0.1.</translation>
    </message>
    <message id="x_web_cert_pair">
        <source>Certificate and private key: give both files, or neither.</source>
        <translation>Sertifikat og privat nøkkel: oppgi begge filene eller ingen av dem.</translation>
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
        <translation>Linjedriveren velges når programmet starter.</translation>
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
        <translation>Søk i porter fra:</translation>
    </message>
    <message id="x_modem_devices">
        <source>Devices of COM9 and up, separated by commas:</source>
        <translation>Enheter for COM9 og oppover, atskilt med komma:</translation>
    </message>
    <message id="x_modem_bitrate">
        <source>Bit rate:</source>
        <translation>Bithastighet:</translation>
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
        <translation>ingen enhet</translation>
    </message>
    <message id="x_modem_bad_range">
        <source>Search ports: the first port comes after the last one.</source>
        <translation>Søk i porter: den første porten kommer etter den siste.</translation>
    </message>
    <message id="x_modem_bad_devices">
        <source>Devices: write full paths such as /dev/ttyACM0, separated by commas.</source>
        <translation>Enheter: skriv fullstendige stier som /dev/ttyACM0, atskilt med komma.</translation>
    </message>
    <message id="x_keys_group">
        <source>DTMF keys</source>
        <translation>DTMF-taster</translation>
    </message>
    <message id="x_dtmf_original">
        <source>Original (tuned by the two thresholds)</source>
        <translation>Original (justert med de to tersklene)</translation>
    </message>
    <message id="x_dtmf_standard">
        <source>Standard (finds soft and loud keys)</source>
        <translation>Standard (finner svake og kraftige tastetrykk)</translation>
    </message>
    <message id="x_dtmf_detector">
        <source>Detector:</source>
        <translation>Detektor:</translation>
    </message>
    <message id="x_guard_enabled">
        <source>Accept remote control codes</source>
        <translation>Godta fjernstyringskoder</translation>
    </message>
    <message id="x_guard_hint">
        <source>The program switches this off after too many wrong codes within 24 hours.</source>
        <translation>Programmet slår dette av etter for mange feil koder innen 24 timer.</translation>
    </message>
    <message id="x_guard_no_limit">
        <source>No limit</source>
        <translation>Ingen grense</translation>
    </message>
    <message id="x_guard_per_call">
        <source>Wrong codes that end a call:</source>
        <translation>Feil koder som avslutter et anrop:</translation>
    </message>
    <message id="x_guard_per_day">
        <source>Wrong codes in 24 hours that switch remote control off:</source>
        <translation>Feil koder på 24 timer som slår av fjernstyring:</translation>
    </message>
    <message id="x_mail_test_needs">
        <source>A test mail needs a server and at least one recipient.</source>
        <translation>En testmelding krever en server og minst én mottaker.</translation>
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
        <translation>Bruker:</translation>
    </message>
    <message id="x_sip_auth_same">
        <source>As the user</source>
        <translation>Som brukeren</translation>
    </message>
    <message id="x_sip_auth_user">
        <source>Login name:</source>
        <translation>Påloggingsnavn:</translation>
    </message>
    <message id="x_sip_display_name">
        <source>Display name:</source>
        <translation>Visningsnavn:</translation>
    </message>
    <message id="x_sip_country_code">
        <source>Country code:</source>
        <translation>Landskode:</translation>
    </message>
    <message id="x_sip_transport">
        <source>Transport:</source>
        <translation>Transport:</translation>
    </message>
    <message id="x_sip_tls_verify">
        <source>Check the server's certificate (TLS)</source>
        <translation>Kontroller serverens sertifikat (TLS)</translation>
    </message>
    <message id="x_sip_none">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="x_sip_outbound_proxy">
        <source>Outbound proxy:</source>
        <translation>Utgående proxy:</translation>
    </message>
    <message id="x_sip_expiry">
        <source>Registration lasts:</source>
        <translation>Registreringen varer:</translation>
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
        <translation>Hvilken som helst ledig port</translation>
    </message>
    <message id="x_sip_local_port">
        <source>Local SIP port:</source>
        <translation>Lokal SIP-port:</translation>
    </message>
    <message id="x_sip_rtp_ports">
        <source>Audio (RTP) ports:</source>
        <translation>Lydporter (RTP):</translation>
    </message>
    <message id="x_sip_media_timeout">
        <source>End a call without audio after:</source>
        <translation>Avslutt en samtale uten lyd etter:</translation>
    </message>
    <message id="x_sip_allow_direct">
        <source>Take calls that do not come through the registrar</source>
        <translation>Ta imot anrop som ikke kommer via registraren</translation>
    </message>
    <message id="x_sip_bad_registrar">
        <source>Registrar: write sip:host or sip:host:port, e.g. sip:192.168.1.1.</source>
        <translation>Registrar: skriv sip:vert eller sip:vert:port, f.eks. sip:192.168.1.1.</translation>
    </message>
    <message id="x_sip_bad_proxy">
        <source>Outbound proxy: write sip:host or sip:host:port, or leave it empty.</source>
        <translation>Utgående proxy: skriv sip:vert eller sip:vert:port, eller la feltet stå tomt.</translation>
    </message>
    <message id="x_sip_bad_address">
        <source>Local address: write an address of this computer, or leave it empty.</source>
        <translation>Lokal adresse: skriv en adresse til denne datamaskinen, eller la feltet stå tomt.</translation>
    </message>
    <message id="x_sip_bad_country">
        <source>Country code: write the digits without + or 00, e.g. 49.</source>
        <translation>Landskode: skriv sifrene uten + eller 00, f.eks. 49.</translation>
    </message>
    <message id="x_sip_bad_rtp">
        <source>Audio ports: the first port must lie below the last one.</source>
        <translation>Lydporter: den første porten må ligge under den siste.</translation>
    </message>
    <message id="x_sip_needs">
        <source>SIP line: needs a registrar and a user.</source>
        <translation>SIP-linje: trenger en registrar og en bruker.</translation>
    </message>
</context>
<context>
    <name>line</name>
    <message id="x_linestate_none">
        <source>No line in use.</source>
        <translation>Ingen linje i bruk.</translation>
    </message>
    <message id="x_linestate_starting">
        <source>Line: connecting…</source>
        <translation>Linje: kobler til …</translation>
    </message>
    <message id="x_linestate_up">
        <source>Line connected since %1</source>
        <translation>Linjen tilkoblet siden %1</translation>
    </message>
    <message id="x_linestate_registered">
        <source>Line registered since %1</source>
        <translation>Linjen registrert siden %1</translation>
    </message>
    <message id="x_linestate_down">
        <source>Line lost since %1</source>
        <translation>Linjen brutt siden %1</translation>
    </message>
    <message id="x_linestate_last_error">
        <source>Last lost at %1: %2</source>
        <translation>Sist brutt %1: %2</translation>
    </message>
    <message id="x_linestate_capi">
        <source>ISDN (CAPI), controller %1</source>
        <translation>ISDN (CAPI), kontroller %1</translation>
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
        <translation>Melding</translation>
    </message>
    <message id="x_strip_tip">
        <source>Click to play the message from there</source>
        <translation>Klikk for å spille av meldingen herfra</translation>
    </message>
    <message id="x_search_hint">
        <source>Search: name, number, place, port, date (17.12. or 2026-12), new, heard</source>
        <translation>Søk: navn, nummer, sted, port, dato (17.12. eller 2026-12), ny, hørt</translation>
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
        <translation>Samtaler som pågår: %1</translation>
    </message>
</context>
</TS>
