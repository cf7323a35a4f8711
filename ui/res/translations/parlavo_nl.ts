<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="s200">
        <source>Activates or deactivates the answering machine.</source>
        <translation>Schakelt het antwoordapparaat in of uit.</translation>
    </message>
    <message id="s201">
        <source>Shows or hides the menu, toolbar and statusbar.</source>
        <translation>Toont of verbergt het menu, de werkbalk en de statusbalk.</translation>
    </message>
    <message id="s202">
        <source>Opens the settings of the program.</source>
        <translation>Opent de instellingen van het programma.</translation>
    </message>
    <message id="s203">
        <source>Opens a list with all ports.</source>
        <translation>Opent een lijst met alle poorten.</translation>
    </message>
    <message id="s204">
        <source>Opens a list with all known callers.</source>
        <translation>Opent een lijst met alle bekende bellers.</translation>
    </message>
    <message id="s205">
        <source>Opens a list with remote controled actions.</source>
        <translation>Opent een lijst met op afstand bestuurde acties.</translation>
    </message>
    <message id="s206">
        <source>Closes Parlavo.</source>
        <translation>Sluit Parlavo af.</translation>
    </message>
    <message id="s207">
        <source>Plays the selected call.</source>
        <translation>Speelt het geselecteerde gesprek af.</translation>
    </message>
    <message id="s208">
        <source>Plays all calls.</source>
        <translation>Speelt alle gesprekken af.</translation>
    </message>
    <message id="s209">
        <source>Deletes the selected call.</source>
        <translation>Verwijdert het geselecteerde gesprek.</translation>
    </message>
    <message id="s210">
        <source>Saves the selected call to a sound file.</source>
        <translation>Slaat het geselecteerde gesprek op als geluidsbestand.</translation>
    </message>
    <message id="s211">
        <source>Adds the phonenumber of selected call to caller list.</source>
        <translation>Voegt het telefoonnummer van het geselecteerde gesprek toe aan de bellerslijst.</translation>
    </message>
    <message id="s212">
        <source>Records a new welcome text.</source>
        <translation>Neemt een nieuwe welkomsttekst op.</translation>
    </message>
    <message id="s213">
        <source>View product information.</source>
        <translation>Toont productinformatie.</translation>
    </message>
    <message id="s218">
        <source>Opens the Parlavo Homepage.</source>
        <translation>Opent de homepage van Parlavo.</translation>
    </message>
    <message id="s219">
        <source>Opens the ReadMe.Txt.</source>
        <translation>Opent het bestand ReadMe.Txt.</translation>
    </message>
    <message id="s222">
        <source>Opens the License Agreement.</source>
        <translation>Opent de licentieovereenkomst.</translation>
    </message>
    <message id="s223">
        <source>Opens the WhatsNew.Txt.</source>
        <translation>Opent het bestand WhatsNew.Txt.</translation>
    </message>
    <message id="s224">
        <source>Parlavo remains in front of all other windows unless minimized.</source>
        <translation>Parlavo blijft vóór alle andere vensters, tenzij het geminimaliseerd is.</translation>
    </message>
    <message id="s225">
        <source>Shows status icon in the taskbar.</source>
        <translation>Toont een statuspictogram op de taakbalk.</translation>
    </message>
    <message id="s226">
        <source>Hide Parlavo when it is minimized.</source>
        <translation>Verbergt Parlavo wanneer het geminimaliseerd wordt.</translation>
    </message>
    <message id="s227">
        <source>Activates the Parlavo main window.</source>
        <translation>Activeert het hoofdvenster van Parlavo.</translation>
    </message>
    <message id="s228">
        <source>Selects all items in the window.</source>
        <translation>Selecteert alle items in het venster.</translation>
    </message>
    <message id="s229">
        <source>Reverses which items are selected and wich are not.</source>
        <translation>Keert de selectie om: geselecteerde items worden gedeselecteerd en omgekeerd.</translation>
    </message>
    <message id="s500">
        <source>Contains commands to change the behaviour of Parlavo.</source>
        <translation>Bevat opdrachten om het gedrag van Parlavo te wijzigen.</translation>
    </message>
    <message id="s501">
        <source>Contains commands to play or delete your calls.</source>
        <translation>Bevat opdrachten om uw gesprekken af te spelen of te verwijderen.</translation>
    </message>
    <message id="s502">
        <source>Contains commands for manipulating the view.</source>
        <translation>Bevat opdrachten om de weergave aan te passen.</translation>
    </message>
    <message id="s503">
        <source>Contains commands to display Help.</source>
        <translation>Bevat opdrachten om Help weer te geven.</translation>
    </message>
    <message id="s505">
        <source>Version %s</source>
        <translation>Versie %s</translation>
    </message>
    <message id="s510">
        <source>Parlavo</source>
        <translation>Parlavo</translation>
    </message>
    <message id="s514">
        <source>Answering machine disabled ...</source>
        <translation>Antwoordapparaat uitgeschakeld ...</translation>
    </message>
    <message id="s515">
        <source>Converting wave files ...</source>
        <translation>Wave-bestanden worden geconverteerd ...</translation>
    </message>
    <message id="s516">
        <source>Recording welcome text ...</source>
        <translation>Welkomsttekst wordt opgenomen ...</translation>
    </message>
    <message id="s517">
        <source>Caller</source>
        <translation>Beller</translation>
    </message>
    <message id="s518">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="s519">
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message id="s520">
        <source>Sec.</source>
        <translation>Sec.</translation>
    </message>
    <message id="s521">
        <source>Destination</source>
        <translation>Bestemming</translation>
    </message>
    <message id="s547">
        <source>Save Welcome Text As</source>
        <translation>Welkomsttekst opslaan als</translation>
    </message>
    <message id="s549">
        <source>Save Call As</source>
        <translation>Gesprek opslaan als</translation>
    </message>
    <message id="s551">
        <source>Call from %s.wav</source>
        <translation>Gesprek van %s.wav</translation>
    </message>
    <message id="s556">
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message id="s559">
        <source>Please enter a phone number!</source>
        <translation>Voer een telefoonnummer in!</translation>
    </message>
    <message id="s560">
        <source>Please enter a DTMF code!</source>
        <translation>Voer een DTMF-code in!</translation>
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
        <translation>Weet u zeker dat u de geselecteerde gesprekken wilt verwijderen?</translation>
    </message>
    <message id="s563">
        <source>You haven't listen in some of the selected calls.

Are you sure you want to delete them anyway?</source>
        <translation>U hebt enkele van de geselecteerde gesprekken nog niet beluisterd.

Weet u zeker dat u ze toch wilt verwijderen?</translation>
    </message>
    <message id="s564">
        <source>Do you wish to end Parlavo?</source>
        <translation>Wilt u Parlavo afsluiten?</translation>
    </message>
    <message id="s565">
        <source>&amp;Do not display this query again</source>
        <translation>&amp;Deze vraag niet meer weergeven</translation>
    </message>
    <message id="p100_0">
        <source>&amp;General</source>
        <translation>&amp;Algemeen</translation>
    </message>
    <message id="p100_1">
        <source>&amp;Call</source>
        <translation>&amp;Gesprek</translation>
    </message>
    <message id="p100_2">
        <source>&amp;View</source>
        <translation>Bee&amp;ld</translation>
    </message>
    <message id="p100_3">
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message id="m100_200">
        <source>&amp;Answering Machine Active	Alt+A</source>
        <translation>&amp;Antwoordapparaat actief	Alt+A</translation>
    </message>
    <message id="mContext_200">
        <source>&amp;Answering Machine Active	Alt+A</source>
        <translation>&amp;Antwoordapparaat actief	Alt+A</translation>
    </message>
    <message id="m100_201">
        <source>&amp;Hide Window Controls	Alt+C</source>
        <translation>Vensterelementen ver&amp;bergen	Alt+C</translation>
    </message>
    <message id="mContext_201">
        <source>&amp;Hide Window Controls	Alt+C</source>
        <translation>Vensterelementen ver&amp;bergen	Alt+C</translation>
    </message>
    <message id="m100_202">
        <source>P&amp;roperties ...</source>
        <translation>&amp;Eigenschappen ...</translation>
    </message>
    <message id="mContext_202">
        <source>P&amp;roperties ...</source>
        <translation>&amp;Eigenschappen ...</translation>
    </message>
    <message id="m100_206">
        <source>E&amp;xit</source>
        <translation>Afs&amp;luiten</translation>
    </message>
    <message id="mContext_206">
        <source>E&amp;xit</source>
        <translation>Afs&amp;luiten</translation>
    </message>
    <message id="m100_209">
        <source>&amp;Delete	Del</source>
        <translation>&amp;Verwijderen	Del</translation>
    </message>
    <message id="mContext_209">
        <source>&amp;Delete	Del</source>
        <translation>&amp;Verwijderen	Del</translation>
    </message>
    <message id="m100_210">
        <source>&amp;Save As ...</source>
        <translation>&amp;Opslaan als ...</translation>
    </message>
    <message id="mContext_210">
        <source>&amp;Save As ...</source>
        <translation>&amp;Opslaan als ...</translation>
    </message>
    <message id="m100_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Toevoegen als &amp;nieuwe beller	Alt+N</translation>
    </message>
    <message id="mContext_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Toevoegen als &amp;nieuwe beller	Alt+N</translation>
    </message>
    <message id="m100_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>Alles a&amp;fspelen	Alt+P</translation>
    </message>
    <message id="mContext_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>Alles a&amp;fspelen	Alt+P</translation>
    </message>
    <message id="m100_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>&amp;Welkomsttekst opnemen	Alt+R</translation>
    </message>
    <message id="mContext_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>&amp;Welkomsttekst opnemen	Alt+R</translation>
    </message>
    <message id="m100_213">
        <source>&amp;About Parlavo</source>
        <translation>&amp;Info over Parlavo</translation>
    </message>
    <message id="mContext_213">
        <source>&amp;About Parlavo</source>
        <translation>&amp;Info over Parlavo</translation>
    </message>
    <message id="m100_207">
        <source>P&amp;lay	Enter</source>
        <translation>Af&amp;spelen	Enter</translation>
    </message>
    <message id="mContext_207">
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message id="m100_224">
        <source>&amp;Always On Top</source>
        <translation>&amp;Altijd op voorgrond</translation>
    </message>
    <message id="m100_225">
        <source>&amp;Show Status in Taskbar</source>
        <translation>&amp;Status op taakbalk weergeven</translation>
    </message>
    <message id="m100_226">
        <source>&amp;Hide When Minimized</source>
        <translation>&amp;Verbergen bij minimaliseren</translation>
    </message>
    <message id="m100_228">
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Alles se&amp;lecteren	Ctrl+A</translation>
    </message>
    <message id="m100_229">
        <source>&amp;Invert Selection</source>
        <translation>Selectie &amp;omkeren</translation>
    </message>
    <message id="m100_219">
        <source>&amp;ReadMe</source>
        <translation>&amp;Leesmij</translation>
    </message>
    <message id="m100_223">
        <source>&amp;What's new?</source>
        <translation>&amp;Wat is er nieuw?</translation>
    </message>
    <message id="m100_222">
        <source>&amp;License</source>
        <translation>Li&amp;centie</translation>
    </message>
    <message id="m100_218">
        <source>&amp;Homepage on the Web</source>
        <translation>&amp;Homepage op het web</translation>
    </message>
    <message id="mTray_1_227">
        <source>&amp;Show Parlavo</source>
        <translation>Parlavo &amp;weergeven</translation>
    </message>
    <message id="mTray_1_208">
        <source>&amp;Play All Calls</source>
        <translation>Alle gesprekken a&amp;fspelen</translation>
    </message>
    <message id="mTray_1_206">
        <source>E&amp;xit</source>
        <translation>Afs&amp;luiten</translation>
    </message>
    <message id="d1000">
        <source>About Parlavo</source>
        <translation>Info over Parlavo</translation>
    </message>
    <message id="d1500_1">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="d1500_2">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="d1500_6">
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message id="d1500_7">
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message id="x_about_product">
        <source>Parlavo for Linux</source>
        <translation>Parlavo voor Linux</translation>
    </message>
    <message id="x_about_authors">
        <source>The authors</source>
        <translation>De auteurs</translation>
    </message>
    <message id="x_about_author1">
        <source>Written by the Parlavo developers.</source>
        <translation>Geschreven door de ontwikkelaars van Parlavo.</translation>
    </message>
    <message id="x_about_author2">
        <source>Texts translated by the Parlavo translators.</source>
        <translation>Teksten vertaald door de vertalers van Parlavo.</translation>
    </message>
    <message id="x_filter_wave">
        <source>Wave file</source>
        <translation>Wave-bestand</translation>
    </message>
    <message id="x_filter_welcome">
        <source>Welcome text</source>
        <translation>Welkomsttekst</translation>
    </message>
    <message id="x_filter_all">
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message id="x_save_failed">
        <source>The call could not be saved as %1.</source>
        <translation>Het gesprek kon niet worden opgeslagen als %1.</translation>
    </message>
    <message id="x_no_sound_device">
        <source>No sound device: Parlavo plays no sound.</source>
        <translation>Geen geluidsapparaat: Parlavo speelt geen geluid af.</translation>
    </message>
    <message id="x_sound_failed">
        <source>The sound %1 cannot be played.</source>
        <translation>Het geluid %1 kan niet worden afgespeeld.</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="s552">
        <source>Incoming call</source>
        <translation>Inkomende oproep</translation>
    </message>
    <message id="s553">
        <source>From %s</source>
        <translation>Van %s</translation>
    </message>
    <message id="s554">
        <source>To %s</source>
        <translation>Aan %s</translation>
    </message>
    <message id="x_new_message">
        <source>New message from %s</source>
        <translation>Nieuw bericht van %s</translation>
    </message>
</context>
<context>
    <name>browse</name>
    <message id="s543">
        <source>Select Welcome Text</source>
        <translation>Welkomsttekst kiezen</translation>
    </message>
    <message id="s545">
        <source>Select Ringing</source>
        <translation>Beltoon kiezen</translation>
    </message>
</context>
<context>
    <name>tray</name>
    <message id="x_message_length">
        <source>Length: %s</source>
        <translation>Duur: %s</translation>
    </message>
    <message id="x_no_tray">
        <source>No notification area on this desktop</source>
        <translation>Geen meldingsgebied op dit bureaublad</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message id="d1001">
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message id="d1002">
        <source>Answering Machine</source>
        <translation>Antwoordapparaat</translation>
    </message>
    <message id="d1003">
        <source>Remote Control</source>
        <translation>Afstandsbediening</translation>
    </message>
    <message id="d1004">
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message id="x_settings_title">
        <source>%s Properties</source>
        <translation>Eigenschappen van %s</translation>
    </message>
    <message id="x_settings_timed">
        <source>Value in force now; saving replaces its weekday/time alternatives.</source>
        <translation>Nu geldende waarde; opslaan vervangt de varianten per weekdag en tijd.</translation>
    </message>
    <message id="d1001_calls">
        <source>Call accepting</source>
        <translation>Oproepen aannemen</translation>
    </message>
    <message id="d1001_2007">
        <source>&amp;Pick up phone after</source>
        <translation>&amp;Opnemen na</translation>
    </message>
    <message id="d1001_2007_unit">
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message id="d1001_2008">
        <source>&amp;Limit record time to</source>
        <translation>Opnametijd &amp;beperken tot</translation>
    </message>
    <message id="d1001_2008_unit">
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message id="d1001_2009">
        <source>&amp;Stop recording after</source>
        <translation>Opname &amp;stoppen na</translation>
    </message>
    <message id="d1001_2009_unit">
        <source>seconds of silence</source>
        <translation>seconden stilte</translation>
    </message>
    <message id="d1001_display">
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message id="d1001_2002">
        <source>&amp;Restore minimized window on new calls</source>
        <translation>Geminimaliseerd venster bij nieuwe oproepen &amp;herstellen</translation>
    </message>
    <message id="d1001_2004">
        <source>Show &amp;only those calls where the caller has left a message on the answering machine</source>
        <translation>Alleen oproepen tonen &amp;waarbij de beller een bericht op het antwoordapparaat heeft achtergelaten</translation>
    </message>
    <message id="d1001_2005">
        <source>&amp;If the caller is unknown, display the area indicated by the transmitted area code (works only in Germany)</source>
        <translation>&amp;Als de beller onbekend is, het gebied van het doorgegeven netnummer tonen (werkt alleen in Duitsland)</translation>
    </message>
    <message id="d1001_2014">
        <source>Show also &amp;digital calls (Fax, Data)</source>
        <translation>Ook &amp;digitale oproepen tonen (fax, data)</translation>
    </message>
    <message id="d1001_2003">
        <source>&amp;Confirm delete of a call from the list</source>
        <translation>Verwijderen van een oproep uit de lijst be&amp;vestigen</translation>
    </message>
    <message id="d1001_popup">
        <source>If the main window is minimized and a call comes in, a popup window can be displayed.</source>
        <translation>Als het hoofdvenster geminimaliseerd is en er een oproep binnenkomt, kan een pop-upvenster worden getoond.</translation>
    </message>
    <message id="d1001_2015">
        <source>Show popup window:</source>
        <translation>Pop-upvenster tonen:</translation>
    </message>
    <message id="s533">
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message id="s534">
        <source>Top left</source>
        <translation>Linksboven</translation>
    </message>
    <message id="s535">
        <source>Top right</source>
        <translation>Rechtsboven</translation>
    </message>
    <message id="s536">
        <source>Bottom left</source>
        <translation>Linksonder</translation>
    </message>
    <message id="s537">
        <source>Bottom right</source>
        <translation>Rechtsonder</translation>
    </message>
    <message id="d1002_welcome">
        <source>Welcome text</source>
        <translation>Welkomsttekst</translation>
    </message>
    <message id="d1002_2010">
        <source>Use the following file as &amp;welcome text:</source>
        <translation>Het volgende bestand als &amp;welkomsttekst gebruiken:</translation>
    </message>
    <message id="d1002_2410">
        <source>Browse ...</source>
        <translation>Bladeren ...</translation>
    </message>
    <message id="d1002_ring">
        <source>Ring</source>
        <translation>Bellen</translation>
    </message>
    <message id="d1002_2000">
        <source>&amp;Play the following wave as 'ringing phone' on incoming calls:</source>
        <translation>Bij inkomende oproepen de volgende wave als 'rinkelende telefoon' &amp;afspelen:</translation>
    </message>
    <message id="d1002_2411">
        <source>Browse ...</source>
        <translation>Bladeren ...</translation>
    </message>
    <message id="d1002_lists">
        <source>Ports and callers</source>
        <translation>Poorten en bellers</translation>
    </message>
    <message id="d1002_ports">
        <source>Use the port list to enter your own calling numbers on which the answering machine should react.</source>
        <translation>Voer in de poortlijst uw eigen nummers in waarop het antwoordapparaat moet reageren.</translation>
    </message>
    <message id="d1002_2800">
        <source>Ports ...</source>
        <translation>Poorten ...</translation>
    </message>
    <message id="d1002_callers">
        <source>The Callers list contains peoply with kown phone numbers, so Parlavo can show you their names.</source>
        <translation>De bellerslijst bevat personen met bekende telefoonnummers, zodat Parlavo u hun namen kan tonen.</translation>
    </message>
    <message id="d1002_2801">
        <source>Known callers ...</source>
        <translation>Bekende bellers ...</translation>
    </message>
    <message id="d1003_remote">
        <source>Remote control</source>
        <translation>Afstandsbediening</translation>
    </message>
    <message id="d1003_2006">
        <source>Enable &amp;DTMF tone recognition</source>
        <translation>&amp;DTMF-toonherkenning inschakelen</translation>
    </message>
    <message id="d1003_about">
        <source>Remote control allows you to call your answering machine and hear your messages from anywhere. Additionally, Parlavo can call you automatically when new messages are on the answering machine.</source>
        <translation>Met de afstandsbediening kunt u uw antwoordapparaat bellen en uw berichten overal beluisteren. Bovendien kan Parlavo u automatisch bellen als er nieuwe berichten op het antwoordapparaat staan.</translation>
    </message>
    <message id="d1003_2412">
        <source>Automatically call me at the following phone number:</source>
        <translation>Mij automatisch bellen op het volgende telefoonnummer:</translation>
    </message>
    <message id="d1003_actions">
        <source>Remote actions</source>
        <translation>Acties op afstand</translation>
    </message>
    <message id="d1003_list">
        <source>This list contains actions, which can be activated by entering the corresponding DTMF codes.</source>
        <translation>Deze lijst bevat acties die door het invoeren van de bijbehorende DTMF-codes kunnen worden geactiveerd.</translation>
    </message>
    <message id="d1003_2802">
        <source>Remote control actions ...</source>
        <translation>Acties voor afstandsbediening ...</translation>
    </message>
    <message id="d1004_options">
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message id="d1004_2013">
        <source>Sp&amp;eech data is µLaw coded (only in the USA)</source>
        <translation>&amp;Spraakgegevens zijn µLaw-gecodeerd (alleen in de VS)</translation>
    </message>
    <message id="d1004_logging">
        <source>Logging</source>
        <translation>Logboek</translation>
    </message>
    <message id="d1004_2012">
        <source>All calls will be written to the following file:</source>
        <translation>Alle oproepen worden naar het volgende bestand geschreven:</translation>
    </message>
    <message id="x_settings_desktop">
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message id="x_settings_notify">
        <source>Show a desktop &amp;notification for each new message</source>
        <translation>Een &amp;melding op het bureaublad tonen voor elk nieuw bericht</translation>
    </message>
</context>
<context>
    <name>lists</name>
    <message id="d1005">
        <source>Ports</source>
        <translation>Poorten</translation>
    </message>
    <message id="d1007">
        <source>Known Callers</source>
        <translation>Bekende bellers</translation>
    </message>
    <message id="d1009">
        <source>Remote Control Actions</source>
        <translation>Acties voor afstandsbediening</translation>
    </message>
    <message id="s522">
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message id="s523">
        <source>Calling number (MSN)</source>
        <translation>Gebeld nummer (MSN)</translation>
    </message>
    <message id="s524">
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message id="s525">
        <source>Calling number</source>
        <translation>Nummer beller</translation>
    </message>
    <message id="s526">
        <source>DTMF code</source>
        <translation>DTMF-code</translation>
    </message>
    <message id="s527">
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message id="s528">
        <source>Port setting</source>
        <translation>Poortinstelling</translation>
    </message>
    <message id="s529">
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message id="s530">
        <source>Busy</source>
        <translation>Bezet</translation>
    </message>
    <message id="s531">
        <source>Refuse</source>
        <translation>Weigeren</translation>
    </message>
    <message id="s532">
        <source>Unavailable</source>
        <translation>Onbereikbaar</translation>
    </message>
    <message id="s538">
        <source>Remote control</source>
        <translation>Afstandsbediening</translation>
    </message>
    <message id="s539">
        <source>Reboot computer</source>
        <translation>Computer opnieuw opstarten</translation>
    </message>
    <message id="s540">
        <source>Deactivate Parlavo</source>
        <translation>Parlavo uitschakelen</translation>
    </message>
    <message id="s541">
        <source>Exit Parlavo</source>
        <translation>Parlavo afsluiten</translation>
    </message>
    <message id="s542">
        <source>Change callback number</source>
        <translation>Terugbelnummer wijzigen</translation>
    </message>
    <message id="d1005_214">
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message id="d1005_215">
        <source>&amp;Edit</source>
        <translation>&amp;Bewerken</translation>
    </message>
    <message id="d1005_209">
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message id="mContext_2_214">
        <source>&amp;New..</source>
        <translation>&amp;Nieuw..</translation>
    </message>
    <message id="mContext_2_215">
        <source>&amp;Edit</source>
        <translation>&amp;Bewerken</translation>
    </message>
    <message id="mContext_2_209">
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message id="mContext_2_216">
        <source>&amp;Active</source>
        <translation>&amp;Actief</translation>
    </message>
    <message id="d1006">
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message id="d1008">
        <source>Caller</source>
        <translation>Beller</translation>
    </message>
    <message id="d1010">
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message id="d1006_2409">
        <source>&amp;Port is enabled</source>
        <translation>&amp;Poort is ingeschakeld</translation>
    </message>
    <message id="d1008_2409">
        <source>&amp;Entry is enabled</source>
        <translation>&amp;Item is ingeschakeld</translation>
    </message>
    <message id="d1006_2400">
        <source>&amp;Description:</source>
        <translation>&amp;Beschrijving:</translation>
    </message>
    <message id="d1006_2401">
        <source>&amp;Calling number (MSN):</source>
        <translation>Gebeld &amp;nummer (MSN):</translation>
    </message>
    <message id="d1008_2401">
        <source>Caller's &amp;phone number:</source>
        <translation>&amp;Telefoonnummer van de beller:</translation>
    </message>
    <message id="d1006_2406">
        <source>&amp;Reaction:</source>
        <translation>&amp;Reactie:</translation>
    </message>
    <message id="d1006_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this port.</source>
        <translation>Laat de volgende velden leeg om de bijbehorende standaardinstellingen voor deze poort te gebruiken.</translation>
    </message>
    <message id="d1008_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this caller.</source>
        <translation>Laat de volgende velden leeg om de bijbehorende standaardinstellingen voor deze beller te gebruiken.</translation>
    </message>
    <message id="d1006_2407">
        <source>Pick &amp;up after</source>
        <translation>&amp;Opnemen na</translation>
    </message>
    <message id="d1006_2408">
        <source>&amp;Limit record to</source>
        <translation>Opname b&amp;eperken tot</translation>
    </message>
    <message id="d1006_seconds">
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message id="d1006_2404">
        <source>&amp;Welcome text:</source>
        <translation>&amp;Welkomsttekst:</translation>
    </message>
    <message id="d1006_2405">
        <source>R&amp;ing:</source>
        <translation>Be&amp;ltoon:</translation>
    </message>
    <message id="d1006_2412">
        <source>&amp;Automatically call me at the following phone number:</source>
        <translation>Mij a&amp;utomatisch bellen op het volgende telefoonnummer:</translation>
    </message>
    <message id="d1006_2410">
        <source>Browse ...</source>
        <translation>Bladeren ...</translation>
    </message>
    <message id="d1010_2409">
        <source>&amp;Action is enabled</source>
        <translation>&amp;Actie is ingeschakeld</translation>
    </message>
    <message id="d1010_2500">
        <source>&amp;DTMF code:</source>
        <translation>&amp;DTMF-code:</translation>
    </message>
    <message id="d1010_text">
        <source>When dialing this DTMF code, i want to ...</source>
        <translation>Bij het kiezen van deze DTMF-code wil ik ...</translation>
    </message>
    <message id="d1010_2501">
        <source>&amp;Remote control the answering machine, hearing or deleting my messages.</source>
        <translation>Het antwoordapparaat op afstand &amp;bedienen, mijn berichten beluisteren of verwijderen.</translation>
    </message>
    <message id="d1010_2502">
        <source>&amp;Enter a new phone number to be called automatically when there are new messages.</source>
        <translation>Een nieuw telefoonnummer &amp;invoeren dat automatisch wordt gebeld als er nieuwe berichten zijn.</translation>
    </message>
    <message id="d1010_2503">
        <source>Re&amp;boot the computer.</source>
        <translation>De computer opnieuw o&amp;pstarten.</translation>
    </message>
    <message id="d1010_2504">
        <source>&amp;Turn off the answering machine.</source>
        <translation>Het antwoordapparaat &amp;uitschakelen.</translation>
    </message>
    <message id="d1010_2505">
        <source>&amp;Close the answering machine.</source>
        <translation>Het antwoordapparaat &amp;sluiten.</translation>
    </message>
    <message id="d1010_2506">
        <source>&amp;Start an external program:</source>
        <translation>Een &amp;extern programma starten:</translation>
    </message>
    <message id="d1010_2700">
        <source>Pr&amp;ogram:</source>
        <translation>Pr&amp;ogramma:</translation>
    </message>
    <message id="d1010_2701">
        <source>Ar&amp;guments:</source>
        <translation>Ar&amp;gumenten:</translation>
    </message>
    <message id="x_list_not_written">
        <source>The list could not be written to %s. Your changes are kept: OK tries again, Cancel discards them.</source>
        <translation>De lijst kon niet naar %s worden geschreven. Uw wijzigingen zijn er nog: druk op OK om het opnieuw te proberen of op Annuleren om ze te verwerpen.</translation>
    </message>
    <message id="x_caller_not_added">
        <source>The caller could not be added to %s.</source>
        <translation>De beller kon niet aan %s worden toegevoegd.</translation>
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
        <translation>Elk nieuw bericht per e-mail versturen</translation>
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
        <translation>Gebruikersnaam:</translation>
    </message>
    <message id="x_pwd_label">
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message id="x_mail_require_tls">
        <source>Require encryption (STARTTLS) for smtp://</source>
        <translation>Versleuteling (STARTTLS) vereisen voor smtp://</translation>
    </message>
    <message id="x_mail_ca_title">
        <source>Select CA Certificates</source>
        <translation>CA-certificaten kiezen</translation>
    </message>
    <message id="x_mail_ca_file">
        <source>Further CA certificates:</source>
        <translation>Extra CA-certificaten:</translation>
    </message>
    <message id="x_mail_insecure">
        <source>Do not check the server's certificate (unsafe)</source>
        <translation>Certificaat van de server niet controleren (onveilig)</translation>
    </message>
    <message id="x_mail_group_mails">
        <source>Mails</source>
        <translation>E-mails</translation>
    </message>
    <message id="x_mail_to">
        <source>Recipients:</source>
        <translation>Ontvangers:</translation>
    </message>
    <message id="x_mail_from">
        <source>Sender:</source>
        <translation>Afzender:</translation>
    </message>
    <message id="x_mail_seconds">
        <source>s</source>
        <translation>s</translation>
    </message>
    <message id="x_mail_min_length">
        <source>Shortest message mailed:</source>
        <translation>Kortste bericht dat wordt verstuurd:</translation>
    </message>
    <message id="x_mail_without_message">
        <source>Mail calls without a message too</source>
        <translation>Ook oproepen zonder bericht versturen</translation>
    </message>
    <message id="x_mail_opus">
        <source>Attach the recording as Opus (smaller) instead of WAV</source>
        <translation>Opname als Opus (kleiner) in plaats van WAV bijvoegen</translation>
    </message>
    <message id="x_mail_test">
        <source>Send Test Mail</source>
        <translation>Testmail versturen</translation>
    </message>
    <message id="x_mail_sending">
        <source>Sending the test mail ...</source>
        <translation>Testmail wordt verstuurd ...</translation>
    </message>
    <message id="x_mail_bad_server">
        <source>Server: write smtp://host:587 (STARTTLS) or smtps://host:465.</source>
        <translation>Server: vul smtp://host:587 (STARTTLS) of smtps://host:465 in.</translation>
    </message>
    <message id="x_mail_bad_to">
        <source>Recipients: write mail addresses separated by commas.</source>
        <translation>Ontvangers: vul e-mailadressen in, gescheiden door komma's.</translation>
    </message>
    <message id="x_mail_bad_from">
        <source>Sender: write one mail address, or leave it empty.</source>
        <translation>Afzender: vul één e-mailadres in of laat het leeg.</translation>
    </message>
    <message id="x_mail_needs">
        <source>Mail every new message: needs a server and at least one recipient.</source>
        <translation>Elk nieuw bericht per e-mail versturen: vereist een server en minstens één ontvanger.</translation>
    </message>
    <message id="x_mail_test_title">
        <source>Test Mail</source>
        <translation>Testmail</translation>
    </message>
    <message id="x_mail_test_sent">
        <source>The test mail was sent to %s.</source>
        <translation>De testmail is verstuurd naar %s.</translation>
    </message>
    <message id="x_mail_test_failed">
        <source>The test mail could not be sent: %s</source>
        <translation>De testmail kon niet worden verstuurd: %s</translation>
    </message>
    <message id="x_pwd_keep">
        <source>Leave empty to keep the stored password</source>
        <translation>Leeg laten om het opgeslagen wachtwoord te behouden</translation>
    </message>
    <message id="x_pwd_repeat">
        <source>Repeat the password</source>
        <translation>Herhaal het wachtwoord</translation>
    </message>
    <message id="x_pwd_stored">
        <source>A password is stored.</source>
        <translation>Er is een wachtwoord opgeslagen.</translation>
    </message>
    <message id="x_pwd_none">
        <source>No password stored.</source>
        <translation>Geen wachtwoord opgeslagen.</translation>
    </message>
    <message id="x_pwd_differ">
        <source>Password: the two entries differ.</source>
        <translation>Wachtwoord: de twee invoeren verschillen.</translation>
    </message>
    <message id="x_file_browse">
        <source>Browse ...</source>
        <translation>Bladeren ...</translation>
    </message>
    <message id="x_filter_pem">
        <source>Certificate files</source>
        <translation>Certificaatbestanden</translation>
    </message>
    <message id="x_not_saved">
        <source>These settings were not saved and keep their previous values:</source>
        <translation>Deze instellingen zijn niet opgeslagen en houden hun vorige waarden:</translation>
    </message>
    <message id="x_web_title">
        <source>Web Page</source>
        <translation>Webpagina</translation>
    </message>
    <message id="x_web_enabled">
        <source>Serve the call list as a web page</source>
        <translation>De lijst met oproepen als webpagina aanbieden</translation>
    </message>
    <message id="x_web_group_server">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="x_web_address">
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message id="x_web_address_hint">
        <source>127.0.0.1: this computer only; 0.0.0.0: every network, to be reached from a phone.</source>
        <translation>127.0.0.1: alleen deze computer; 0.0.0.0: alle netwerken, om vanaf een telefoon bereikbaar te zijn.</translation>
    </message>
    <message id="x_web_port">
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message id="x_web_tls">
        <source>Use HTTPS (plain HTTP only on 127.0.0.1)</source>
        <translation>HTTPS gebruiken (gewoon HTTP alleen op 127.0.0.1)</translation>
    </message>
    <message id="x_web_cert_title">
        <source>Select a Certificate File</source>
        <translation>Certificaatbestand kiezen</translation>
    </message>
    <message id="x_web_cert">
        <source>Certificate:</source>
        <translation>Certificaat:</translation>
    </message>
    <message id="x_web_key">
        <source>Private key:</source>
        <translation>Privésleutel:</translation>
    </message>
    <message id="x_web_cert_hint">
        <source>Both empty: the program makes a certificate of its own.</source>
        <translation>Beide leeg: het programma maakt een eigen certificaat.</translation>
    </message>
    <message id="x_web_group_login">
        <source>Login</source>
        <translation>Aanmelding</translation>
    </message>
    <message id="x_web_next_start">
        <source>The web page takes these settings when the program starts next.</source>
        <translation>De webpagina gebruikt deze instellingen bij de volgende start van het programma.</translation>
    </message>
    <message id="x_web_bad_address">
        <source>Address: write an IP address such as 127.0.0.1 or 0.0.0.0, or a host name.</source>
        <translation>Adres: vul een IP-adres zoals 127.0.0.1 of 0.0.0.0 in, of een hostnaam.</translation>
    </message>
    <message id="x_web_plain_http">
        <source>HTTPS: plain HTTP works only on a loopback address such as 127.0.0.1.</source>
        <translation>HTTPS: gewoon HTTP werkt alleen op een loopbackadres zoals 127.0.0.1.</translation>
    </message>
    <message id="x_web_cert_pair">
        <source>Certificate and private key: give both files, or neither.</source>
        <translation>Certificaat en privésleutel: geef beide bestanden op, of geen van beide.</translation>
    </message>
    <message id="x_line_title">
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message id="x_line_capi">
        <source>ISDN card (CAPI)</source>
        <translation>ISDN-kaart (CAPI)</translation>
    </message>
    <message id="x_line_modem">
        <source>Voice modem or ISDN terminal adapter</source>
        <translation>Spraakmodem of ISDN-terminaladapter</translation>
    </message>
    <message id="x_line_none">
        <source>None (no line)</source>
        <translation>Geen (geen lijn)</translation>
    </message>
    <message id="x_line_driver">
        <source>Line driver:</source>
        <translation>Lijnstuurprogramma:</translation>
    </message>
    <message id="x_line_next_start">
        <source>The line driver is chosen when the program starts.</source>
        <translation>Het lijnstuurprogramma wordt gekozen bij de start van het programma.</translation>
    </message>
    <message id="x_modem_group">
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message id="x_modem_to">
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message id="x_modem_from">
        <source>Search ports from:</source>
        <translation>Poorten doorzoeken van:</translation>
    </message>
    <message id="x_modem_devices">
        <source>Devices of COM9 and up, separated by commas:</source>
        <translation>Apparaten voor COM9 en hoger, gescheiden door komma's:</translation>
    </message>
    <message id="x_modem_bitrate">
        <source>Bit rate:</source>
        <translation>Bitsnelheid:</translation>
    </message>
    <message id="x_modem_init">
        <source>Initialisation command:</source>
        <translation>Initialisatieopdracht:</translation>
    </message>
    <message id="x_modem_ring">
        <source>Ring text:</source>
        <translation>Beltekst:</translation>
    </message>
    <message id="x_com_no_device">
        <source>no device</source>
        <translation>geen apparaat</translation>
    </message>
    <message id="x_modem_bad_range">
        <source>Search ports: the first port comes after the last one.</source>
        <translation>Poorten doorzoeken: de eerste poort komt na de laatste.</translation>
    </message>
    <message id="x_modem_bad_devices">
        <source>Devices: write full paths such as /dev/ttyACM0, separated by commas.</source>
        <translation>Apparaten: vul volledige paden zoals /dev/ttyACM0 in, gescheiden door komma's.</translation>
    </message>
    <message id="x_keys_group">
        <source>DTMF keys</source>
        <translation>DTMF-toetsen</translation>
    </message>
    <message id="x_dtmf_original">
        <source>Original (tuned by the two thresholds)</source>
        <translation>Origineel (afgesteld met de twee drempels)</translation>
    </message>
    <message id="x_dtmf_standard">
        <source>Standard (finds soft and loud keys)</source>
        <translation>Standaard (herkent zachte en luide toetsen)</translation>
    </message>
    <message id="x_dtmf_detector">
        <source>Detector:</source>
        <translation>Detector:</translation>
    </message>
    <message id="x_guard_enabled">
        <source>Accept remote control codes</source>
        <translation>Codes voor afstandsbediening accepteren</translation>
    </message>
    <message id="x_guard_hint">
        <source>The program switches this off after too many wrong codes within 24 hours.</source>
        <translation>Het programma schakelt dit uit na te veel verkeerde codes binnen 24 uur.</translation>
    </message>
    <message id="x_guard_no_limit">
        <source>No limit</source>
        <translation>Geen limiet</translation>
    </message>
    <message id="x_guard_per_call">
        <source>Wrong codes that end a call:</source>
        <translation>Verkeerde codes die een oproep beëindigen:</translation>
    </message>
    <message id="x_guard_per_day">
        <source>Wrong codes in 24 hours that switch remote control off:</source>
        <translation>Verkeerde codes binnen 24 uur die de afstandsbediening uitschakelen:</translation>
    </message>
    <message id="x_mail_test_needs">
        <source>A test mail needs a server and at least one recipient.</source>
        <translation>Een testmail vereist een server en minstens één ontvanger.</translation>
    </message>
    <message id="x_line_sip">
        <source>Internet telephony (SIP)</source>
        <translation>Internettelefonie (SIP)</translation>
    </message>
    <message id="x_sip_group">
        <source>SIP account</source>
        <translation>SIP-account</translation>
    </message>
    <message id="x_sip_registrar">
        <source>Registrar:</source>
        <translation>Registrar:</translation>
    </message>
    <message id="x_sip_user">
        <source>User:</source>
        <translation>Gebruiker:</translation>
    </message>
    <message id="x_sip_auth_same">
        <source>As the user</source>
        <translation>Als de gebruiker</translation>
    </message>
    <message id="x_sip_auth_user">
        <source>Login name:</source>
        <translation>Inlognaam:</translation>
    </message>
    <message id="x_sip_display_name">
        <source>Display name:</source>
        <translation>Weergavenaam:</translation>
    </message>
    <message id="x_sip_country_code">
        <source>Country code:</source>
        <translation>Landcode:</translation>
    </message>
    <message id="x_sip_transport">
        <source>Transport:</source>
        <translation>Transport:</translation>
    </message>
    <message id="x_sip_tls_verify">
        <source>Check the server's certificate (TLS)</source>
        <translation>Certificaat van de server controleren (TLS)</translation>
    </message>
    <message id="x_sip_none">
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message id="x_sip_outbound_proxy">
        <source>Outbound proxy:</source>
        <translation>Uitgaande proxy:</translation>
    </message>
    <message id="x_sip_expiry">
        <source>Registration lasts:</source>
        <translation>Registratie geldt:</translation>
    </message>
    <message id="x_sip_any_address">
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message id="x_sip_local_address">
        <source>Local address:</source>
        <translation>Lokaal adres:</translation>
    </message>
    <message id="x_sip_any_port">
        <source>Any free port</source>
        <translation>Willekeurige vrije poort</translation>
    </message>
    <message id="x_sip_local_port">
        <source>Local SIP port:</source>
        <translation>Lokale SIP-poort:</translation>
    </message>
    <message id="x_sip_rtp_ports">
        <source>Audio (RTP) ports:</source>
        <translation>Audiopoorten (RTP):</translation>
    </message>
    <message id="x_sip_media_timeout">
        <source>End a call without audio after:</source>
        <translation>Gesprek zonder audio beëindigen na:</translation>
    </message>
    <message id="x_sip_allow_direct">
        <source>Take calls that do not come through the registrar</source>
        <translation>Gesprekken aannemen die niet via de registrar komen</translation>
    </message>
    <message id="x_sip_bad_registrar">
        <source>Registrar: write sip:host or sip:host:port, e.g. sip:192.168.1.1.</source>
        <translation>Registrar: schrijf sip:host of sip:host:poort, bijv. sip:192.168.1.1.</translation>
    </message>
    <message id="x_sip_bad_proxy">
        <source>Outbound proxy: write sip:host or sip:host:port, or leave it empty.</source>
        <translation>Uitgaande proxy: schrijf sip:host of sip:host:poort, of laat leeg.</translation>
    </message>
    <message id="x_sip_bad_address">
        <source>Local address: write an address of this computer, or leave it empty.</source>
        <translation>Lokaal adres: schrijf een adres van deze computer, of laat leeg.</translation>
    </message>
    <message id="x_sip_bad_country">
        <source>Country code: write the digits without + or 00, e.g. 49.</source>
        <translation>Landcode: schrijf de cijfers zonder + of 00, bijv. 49.</translation>
    </message>
    <message id="x_sip_bad_rtp">
        <source>Audio ports: the first port must lie below the last one.</source>
        <translation>Audiopoorten: de eerste poort moet lager liggen dan de laatste.</translation>
    </message>
    <message id="x_sip_needs">
        <source>SIP line: needs a registrar and a user.</source>
        <translation>SIP-lijn: heeft een registrar en een gebruiker nodig.</translation>
    </message>
</context>
<context>
    <name>line</name>
    <message id="x_linestate_none">
        <source>No line in use.</source>
        <translation>Geen lijn in gebruik.</translation>
    </message>
    <message id="x_linestate_starting">
        <source>Line: connecting…</source>
        <translation>Lijn: verbinding maken…</translation>
    </message>
    <message id="x_linestate_up">
        <source>Line connected since %1</source>
        <translation>Lijn verbonden sinds %1</translation>
    </message>
    <message id="x_linestate_registered">
        <source>Line registered since %1</source>
        <translation>Lijn aangemeld sinds %1</translation>
    </message>
    <message id="x_linestate_down">
        <source>Line lost since %1</source>
        <translation>Lijn verbroken sinds %1</translation>
    </message>
    <message id="x_linestate_last_error">
        <source>Last lost at %1: %2</source>
        <translation>Laatst verbroken (%1): %2</translation>
    </message>
    <message id="x_linestate_capi">
        <source>ISDN (CAPI), controller %1</source>
        <translation>ISDN (CAPI), controller %1</translation>
    </message>
    <message id="x_linestate_modem">
        <source>Modem on %1</source>
        <translation>Modem op %1</translation>
    </message>
    <message id="x_linestate_sip">
        <source>SIP, %1</source>
        <translation>SIP, %1</translation>
    </message>
    <message id="x_column_strip">
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message id="x_strip_tip">
        <source>Click to play the message from there</source>
        <translation>Klik om het bericht vanaf hier af te spelen</translation>
    </message>
    <message id="x_search_hint">
        <source>Search: name, number, place, port, date (17.12. or 2026-12), new, heard</source>
        <translation>Zoeken: naam, nummer, plaats, poort, datum (17.12. of 2026-12), nieuw, gehoord</translation>
    </message>
    <message id="x_search_new">
        <source>new</source>
        <translation>nieuw</translation>
    </message>
    <message id="x_search_heard">
        <source>heard</source>
        <translation>gehoord</translation>
    </message>
    <message id="x_calls_in_progress">
        <source>Calls in progress: %1</source>
        <translation>Lopende gesprekken: %1</translation>
    </message>
</context>
</TS>
