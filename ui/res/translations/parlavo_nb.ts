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
        <source>seconds</source>
        <translation>sekunder</translation>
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
</context>
</TS>
