<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="s200">
        <source>Activates or deactivates the answering machine.</source>
        <translation>Ottaa puhelinvastaajan käyttöön tai poistaa sen käytöstä.</translation>
    </message>
    <message id="s201">
        <source>Shows or hides the menu, toolbar and statusbar.</source>
        <translation>Näyttää tai piilottaa valikon, työkalurivin ja tilarivin.</translation>
    </message>
    <message id="s202">
        <source>Opens the settings of the program.</source>
        <translation>Avaa ohjelman asetukset.</translation>
    </message>
    <message id="s203">
        <source>Opens a list with all ports.</source>
        <translation>Avaa luettelon kaikista porteista.</translation>
    </message>
    <message id="s204">
        <source>Opens a list with all known callers.</source>
        <translation>Avaa luettelon kaikista tunnetuista soittajista.</translation>
    </message>
    <message id="s205">
        <source>Opens a list with remote controled actions.</source>
        <translation>Avaa luettelon etäohjattavista toiminnoista.</translation>
    </message>
    <message id="s206">
        <source>Closes Parlavo.</source>
        <translation>Sulkee Parlavon.</translation>
    </message>
    <message id="s207">
        <source>Plays the selected call.</source>
        <translation>Toistaa valitun puhelun.</translation>
    </message>
    <message id="s208">
        <source>Plays all calls.</source>
        <translation>Toistaa kaikki puhelut.</translation>
    </message>
    <message id="s209">
        <source>Deletes the selected call.</source>
        <translation>Poistaa valitun puhelun.</translation>
    </message>
    <message id="s210">
        <source>Saves the selected call to a sound file.</source>
        <translation>Tallentaa valitun puhelun äänitiedostoon.</translation>
    </message>
    <message id="s211">
        <source>Adds the phonenumber of selected call to caller list.</source>
        <translation>Lisää valitun puhelun puhelinnumeron soittajaluetteloon.</translation>
    </message>
    <message id="s212">
        <source>Records a new welcome text.</source>
        <translation>Nauhoittaa uuden tervehdyksen.</translation>
    </message>
    <message id="s213">
        <source>View product information.</source>
        <translation>Näyttää tuotetiedot.</translation>
    </message>
    <message id="s218">
        <source>Opens the Parlavo Homepage.</source>
        <translation>Avaa Parlavon kotisivun.</translation>
    </message>
    <message id="s219">
        <source>Opens the ReadMe.Txt.</source>
        <translation>Avaa tiedoston ReadMe.Txt.</translation>
    </message>
    <message id="s222">
        <source>Opens the License Agreement.</source>
        <translation>Avaa käyttöoikeussopimuksen.</translation>
    </message>
    <message id="s223">
        <source>Opens the WhatsNew.Txt.</source>
        <translation>Avaa tiedoston WhatsNew.Txt.</translation>
    </message>
    <message id="s224">
        <source>Parlavo remains in front of all other windows unless minimized.</source>
        <translation>Parlavo pysyy kaikkien muiden ikkunoiden edessä, ellei sitä ole pienennetty.</translation>
    </message>
    <message id="s225">
        <source>Shows status icon in the taskbar.</source>
        <translation>Näyttää tilakuvakkeen tehtäväpalkissa.</translation>
    </message>
    <message id="s226">
        <source>Hide Parlavo when it is minimized.</source>
        <translation>Piilottaa Parlavon, kun se pienennetään.</translation>
    </message>
    <message id="s227">
        <source>Activates the Parlavo main window.</source>
        <translation>Aktivoi Parlavon pääikkunan.</translation>
    </message>
    <message id="s228">
        <source>Selects all items in the window.</source>
        <translation>Valitsee kaikki ikkunan kohteet.</translation>
    </message>
    <message id="s229">
        <source>Reverses which items are selected and wich are not.</source>
        <translation>Kääntää valinnan: valitut kohteet poistetaan valinnasta ja päinvastoin.</translation>
    </message>
    <message id="s500">
        <source>Contains commands to change the behaviour of Parlavo.</source>
        <translation>Sisältää komennot Parlavon toiminnan muuttamiseen.</translation>
    </message>
    <message id="s501">
        <source>Contains commands to play or delete your calls.</source>
        <translation>Sisältää komennot puhelujen toistamiseen tai poistamiseen.</translation>
    </message>
    <message id="s502">
        <source>Contains commands for manipulating the view.</source>
        <translation>Sisältää näkymän muuttamiseen tarkoitetut komennot.</translation>
    </message>
    <message id="s503">
        <source>Contains commands to display Help.</source>
        <translation>Sisältää ohjeen näyttämiseen tarkoitetut komennot.</translation>
    </message>
    <message id="s505">
        <source>Version %s</source>
        <translation>Versio %s</translation>
    </message>
    <message id="s510">
        <source>Parlavo</source>
        <translation>Parlavo</translation>
    </message>
    <message id="s514">
        <source>Answering machine disabled ...</source>
        <translation>Puhelinvastaaja poissa käytöstä ...</translation>
    </message>
    <message id="s515">
        <source>Converting wave files ...</source>
        <translation>Muunnetaan wave-tiedostoja ...</translation>
    </message>
    <message id="s516">
        <source>Recording welcome text ...</source>
        <translation>Nauhoitetaan tervehdystä ...</translation>
    </message>
    <message id="s517">
        <source>Caller</source>
        <translation>Soittaja</translation>
    </message>
    <message id="s518">
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message id="s519">
        <source>Time</source>
        <translation>Aika</translation>
    </message>
    <message id="s520">
        <source>Sec.</source>
        <translation>Sek.</translation>
    </message>
    <message id="s521">
        <source>Destination</source>
        <translation>Kohde</translation>
    </message>
    <message id="s547">
        <source>Save Welcome Text As</source>
        <translation>Tallenna tervehdys nimellä</translation>
    </message>
    <message id="s549">
        <source>Save Call As</source>
        <translation>Tallenna puhelu nimellä</translation>
    </message>
    <message id="s551">
        <source>Call from %s.wav</source>
        <translation>Puhelu soittajalta %s.wav</translation>
    </message>
    <message id="s556">
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message id="s559">
        <source>Please enter a phone number!</source>
        <translation>Anna puhelinnumero!</translation>
    </message>
    <message id="s560">
        <source>Please enter a DTMF code!</source>
        <translation>Anna DTMF-koodi!</translation>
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
        <translation>Haluatko varmasti poistaa valitut puhelut?</translation>
    </message>
    <message id="s563">
        <source>You haven't listen in some of the selected calls.

Are you sure you want to delete them anyway?</source>
        <translation>Et ole kuunnellut kaikkia valittuja puheluja.

Haluatko silti poistaa ne?</translation>
    </message>
    <message id="s564">
        <source>Do you wish to end Parlavo?</source>
        <translation>Haluatko lopettaa Parlavon?</translation>
    </message>
    <message id="s565">
        <source>&amp;Do not display this query again</source>
        <translation>&amp;Älä näytä tätä kysymystä uudelleen</translation>
    </message>
    <message id="p100_0">
        <source>&amp;General</source>
        <translation>&amp;Yleiset</translation>
    </message>
    <message id="p100_1">
        <source>&amp;Call</source>
        <translation>&amp;Puhelu</translation>
    </message>
    <message id="p100_2">
        <source>&amp;View</source>
        <translation>&amp;Näytä</translation>
    </message>
    <message id="p100_3">
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message id="m100_200">
        <source>&amp;Answering Machine Active	Alt+A</source>
        <translation>&amp;Puhelinvastaaja käytössä	Alt+A</translation>
    </message>
    <message id="mContext_200">
        <source>&amp;Answering Machine Active	Alt+A</source>
        <translation>&amp;Puhelinvastaaja käytössä	Alt+A</translation>
    </message>
    <message id="m100_201">
        <source>&amp;Hide Window Controls	Alt+C</source>
        <translation>Piilota ikkunan &amp;ohjaimet	Alt+C</translation>
    </message>
    <message id="mContext_201">
        <source>&amp;Hide Window Controls	Alt+C</source>
        <translation>Piilota ikkunan &amp;ohjaimet	Alt+C</translation>
    </message>
    <message id="m100_202">
        <source>P&amp;roperties ...</source>
        <translation>&amp;Asetukset ...</translation>
    </message>
    <message id="mContext_202">
        <source>P&amp;roperties ...</source>
        <translation>&amp;Asetukset ...</translation>
    </message>
    <message id="m100_206">
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message id="mContext_206">
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message id="m100_209">
        <source>&amp;Delete	Del</source>
        <translation>Poi&amp;sta	Del</translation>
    </message>
    <message id="mContext_209">
        <source>&amp;Delete	Del</source>
        <translation>Poi&amp;sta	Del</translation>
    </message>
    <message id="m100_210">
        <source>&amp;Save As ...</source>
        <translation>Tallenna &amp;nimellä ...</translation>
    </message>
    <message id="mContext_210">
        <source>&amp;Save As ...</source>
        <translation>Tallenna &amp;nimellä ...</translation>
    </message>
    <message id="m100_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Lisää &amp;uudeksi soittajaksi	Alt+N</translation>
    </message>
    <message id="mContext_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Lisää &amp;uudeksi soittajaksi	Alt+N</translation>
    </message>
    <message id="m100_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>Toista &amp;kaikki	Alt+P</translation>
    </message>
    <message id="mContext_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>Toista &amp;kaikki	Alt+P</translation>
    </message>
    <message id="m100_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>Nauhoita t&amp;ervehdys	Alt+R</translation>
    </message>
    <message id="mContext_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>Nauhoita t&amp;ervehdys	Alt+R</translation>
    </message>
    <message id="m100_213">
        <source>&amp;About Parlavo</source>
        <translation>Tieto&amp;ja Parlavosta</translation>
    </message>
    <message id="mContext_213">
        <source>&amp;About Parlavo</source>
        <translation>Tieto&amp;ja Parlavosta</translation>
    </message>
    <message id="m100_207">
        <source>P&amp;lay	Enter</source>
        <translation>&amp;Toista	Enter</translation>
    </message>
    <message id="mContext_207">
        <source>Play</source>
        <translation>Toista</translation>
    </message>
    <message id="m100_224">
        <source>&amp;Always On Top</source>
        <translation>&amp;Aina päällimmäisenä</translation>
    </message>
    <message id="m100_225">
        <source>&amp;Show Status in Taskbar</source>
        <translation>Näytä &amp;tila tehtäväpalkissa</translation>
    </message>
    <message id="m100_226">
        <source>&amp;Hide When Minimized</source>
        <translation>&amp;Piilota pienennettäessä</translation>
    </message>
    <message id="m100_228">
        <source>Select &amp;All	Ctrl+A</source>
        <translation>&amp;Valitse kaikki	Ctrl+A</translation>
    </message>
    <message id="m100_229">
        <source>&amp;Invert Selection</source>
        <translation>&amp;Käänteinen valinta</translation>
    </message>
    <message id="m100_219">
        <source>&amp;ReadMe</source>
        <translation>&amp;Lueminut</translation>
    </message>
    <message id="m100_223">
        <source>&amp;What's new?</source>
        <translation>&amp;Mitä uutta?</translation>
    </message>
    <message id="m100_222">
        <source>&amp;License</source>
        <translation>&amp;Käyttöoikeus</translation>
    </message>
    <message id="m100_218">
        <source>&amp;Homepage on the Web</source>
        <translation>&amp;Parlavon kotisivu</translation>
    </message>
    <message id="mTray_1_227">
        <source>&amp;Show Parlavo</source>
        <translation>&amp;Näytä Parlavo</translation>
    </message>
    <message id="mTray_1_208">
        <source>&amp;Play All Calls</source>
        <translation>&amp;Toista kaikki puhelut</translation>
    </message>
    <message id="mTray_1_206">
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message id="d1000">
        <source>About Parlavo</source>
        <translation>Tietoja Parlavosta</translation>
    </message>
    <message id="d1500_1">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="d1500_2">
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message id="d1500_6">
        <source>&amp;Yes</source>
        <translation>&amp;Kyllä</translation>
    </message>
    <message id="d1500_7">
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
    <message id="x_about_product">
        <source>Parlavo for Linux</source>
        <translation>Parlavo Linuxille</translation>
    </message>
    <message id="x_about_authors">
        <source>The authors</source>
        <translation>Tekijät</translation>
    </message>
    <message id="x_about_author1">
        <source>Written by the Parlavo developers.</source>
        <translation>Kirjoittaneet Parlavon kehittäjät.</translation>
    </message>
    <message id="x_about_author2">
        <source>Texts translated by the Parlavo translators.</source>
        <translation>Tekstit ovat kääntäneet Parlavon kääntäjät.</translation>
    </message>
    <message id="x_filter_wave">
        <source>Wave file</source>
        <translation>Wave-tiedosto</translation>
    </message>
    <message id="x_filter_welcome">
        <source>Welcome text</source>
        <translation>Tervehdys</translation>
    </message>
    <message id="x_filter_all">
        <source>All files</source>
        <translation>Kaikki tiedostot</translation>
    </message>
    <message id="x_save_failed">
        <source>The call could not be saved as %1.</source>
        <translation>Puhelua ei voitu tallentaa nimellä %1.</translation>
    </message>
    <message id="x_no_sound_device">
        <source>No sound device: Parlavo plays no sound.</source>
        <translation>Ei äänilaitetta: Parlavo ei toista ääntä.</translation>
    </message>
    <message id="x_sound_failed">
        <source>The sound %1 cannot be played.</source>
        <translation>Ääntä %1 ei voi toistaa.</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="s552">
        <source>Incoming call</source>
        <translation>Saapuva puhelu</translation>
    </message>
    <message id="s553">
        <source>From %s</source>
        <translation>Soittaja %s</translation>
    </message>
    <message id="s554">
        <source>To %s</source>
        <translation>Vastaanottaja %s</translation>
    </message>
    <message id="x_new_message">
        <source>New message from %s</source>
        <translation>Uusi viesti soittajalta %s</translation>
    </message>
</context>
<context>
    <name>browse</name>
    <message id="s543">
        <source>Select Welcome Text</source>
        <translation>Valitse tervehdys</translation>
    </message>
    <message id="s545">
        <source>Select Ringing</source>
        <translation>Valitse soittoääni</translation>
    </message>
</context>
<context>
    <name>tray</name>
    <message id="x_message_length">
        <source>Length: %s</source>
        <translation>Kesto: %s</translation>
    </message>
    <message id="x_no_tray">
        <source>No notification area on this desktop</source>
        <translation>Tällä työpöydällä ei ole ilmoitusaluetta</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message id="d1001">
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message id="d1002">
        <source>Answering Machine</source>
        <translation>Vastaaja</translation>
    </message>
    <message id="d1003">
        <source>Remote Control</source>
        <translation>Etäohjaus</translation>
    </message>
    <message id="d1004">
        <source>Other</source>
        <translation>Muut</translation>
    </message>
    <message id="x_settings_title">
        <source>%s Properties</source>
        <translation>%s-asetukset</translation>
    </message>
    <message id="x_settings_timed">
        <source>Value in force now; saving replaces its weekday/time alternatives.</source>
        <translation>Nyt voimassa oleva arvo; tallennus korvaa sen viikonpäivä- ja aikavaihtoehdot.</translation>
    </message>
    <message id="d1001_calls">
        <source>Call accepting</source>
        <translation>Puhelujen vastaanotto</translation>
    </message>
    <message id="d1001_2007">
        <source>&amp;Pick up phone after</source>
        <translation>&amp;Vastaa puheluun</translation>
    </message>
    <message id="d1001_2007_unit">
        <source>seconds</source>
        <translation>sekunnin kuluttua</translation>
    </message>
    <message id="d1001_2008">
        <source>&amp;Limit record time to</source>
        <translation>&amp;Rajoita tallennusaika</translation>
    </message>
    <message id="d1001_2008_unit">
        <source>seconds</source>
        <translation>sekuntiin</translation>
    </message>
    <message id="d1001_2009">
        <source>&amp;Stop recording after</source>
        <translation>&amp;Lopeta tallennus</translation>
    </message>
    <message id="d1001_2009_unit">
        <source>seconds of silence</source>
        <translation>sekunnin hiljaisuuden jälkeen</translation>
    </message>
    <message id="d1001_display">
        <source>Display</source>
        <translation>Näyttö</translation>
    </message>
    <message id="d1001_2002">
        <source>&amp;Restore minimized window on new calls</source>
        <translation>&amp;Palauta pienennetty ikkuna uusien puhelujen tullessa</translation>
    </message>
    <message id="d1001_2004">
        <source>Show &amp;only those calls where the caller has left a message on the answering machine</source>
        <translation>Näytä va&amp;in puhelut, joissa soittaja on jättänyt viestin vastaajaan</translation>
    </message>
    <message id="d1001_2005">
        <source>&amp;If the caller is unknown, display the area indicated by the transmitted area code (works only in Germany)</source>
        <translation>&amp;Jos soittaja on tuntematon, näytä välitetyn suuntanumeron alue (toimii vain Saksassa)</translation>
    </message>
    <message id="d1001_2014">
        <source>Show also &amp;digital calls (Fax, Data)</source>
        <translation>Näytä myös &amp;digitaaliset puhelut (faksi, data)</translation>
    </message>
    <message id="d1001_2003">
        <source>&amp;Confirm delete of a call from the list</source>
        <translation>&amp;Kysy vahvistus ennen puhelun poistamista luettelosta</translation>
    </message>
    <message id="d1001_popup">
        <source>If the main window is minimized and a call comes in, a popup window can be displayed.</source>
        <translation>Jos pääikkuna on pienennetty ja puhelu tulee, voidaan näyttää ponnahdusikkuna.</translation>
    </message>
    <message id="d1001_2015">
        <source>Show popup window:</source>
        <translation>Näytä ponnahdusikkuna:</translation>
    </message>
    <message id="s533">
        <source>Never</source>
        <translation>Ei koskaan</translation>
    </message>
    <message id="s534">
        <source>Top left</source>
        <translation>Ylhäällä vasemmalla</translation>
    </message>
    <message id="s535">
        <source>Top right</source>
        <translation>Ylhäällä oikealla</translation>
    </message>
    <message id="s536">
        <source>Bottom left</source>
        <translation>Alhaalla vasemmalla</translation>
    </message>
    <message id="s537">
        <source>Bottom right</source>
        <translation>Alhaalla oikealla</translation>
    </message>
    <message id="d1002_welcome">
        <source>Welcome text</source>
        <translation>Tervehdys</translation>
    </message>
    <message id="d1002_2010">
        <source>Use the following file as &amp;welcome text:</source>
        <translation>Käytä seuraavaa tiedostoa &amp;tervehdyksenä:</translation>
    </message>
    <message id="d1002_2410">
        <source>Browse ...</source>
        <translation>Selaa ...</translation>
    </message>
    <message id="d1002_ring">
        <source>Ring</source>
        <translation>Soittoääni</translation>
    </message>
    <message id="d1002_2000">
        <source>&amp;Play the following wave as 'ringing phone' on incoming calls:</source>
        <translation>&amp;Soita seuraava wave-tiedosto "soivana puhelimena" saapuvista puheluista:</translation>
    </message>
    <message id="d1002_2411">
        <source>Browse ...</source>
        <translation>Selaa ...</translation>
    </message>
    <message id="d1002_lists">
        <source>Ports and callers</source>
        <translation>Portit ja soittajat</translation>
    </message>
    <message id="d1002_ports">
        <source>Use the port list to enter your own calling numbers on which the answering machine should react.</source>
        <translation>Syötä porttiluetteloon omat numerosi, joihin vastaajan pitää reagoida.</translation>
    </message>
    <message id="d1002_2800">
        <source>Ports ...</source>
        <translation>Portit ...</translation>
    </message>
    <message id="d1002_callers">
        <source>The Callers list contains peoply with kown phone numbers, so Parlavo can show you their names.</source>
        <translation>Soittajaluettelo sisältää henkilöt, joiden puhelinnumero tunnetaan, joten Parlavo voi näyttää heidän nimensä.</translation>
    </message>
    <message id="d1002_2801">
        <source>Known callers ...</source>
        <translation>Tunnetut soittajat ...</translation>
    </message>
    <message id="d1003_remote">
        <source>Remote control</source>
        <translation>Etäohjaus</translation>
    </message>
    <message id="d1003_2006">
        <source>Enable &amp;DTMF tone recognition</source>
        <translation>Ota &amp;DTMF-äänten tunnistus käyttöön</translation>
    </message>
    <message id="d1003_about">
        <source>Remote control allows you to call your answering machine and hear your messages from anywhere. Additionally, Parlavo can call you automatically when new messages are on the answering machine.</source>
        <translation>Etäohjauksen avulla voit soittaa vastaajaasi ja kuunnella viestisi mistä tahansa. Lisäksi Parlavo voi soittaa sinulle automaattisesti, kun vastaajassa on uusia viestejä.</translation>
    </message>
    <message id="d1003_2412">
        <source>Automatically call me at the following phone number:</source>
        <translation>Soita minulle automaattisesti seuraavaan numeroon:</translation>
    </message>
    <message id="d1003_actions">
        <source>Remote actions</source>
        <translation>Etätoiminnot</translation>
    </message>
    <message id="d1003_list">
        <source>This list contains actions, which can be activated by entering the corresponding DTMF codes.</source>
        <translation>Tämä luettelo sisältää toiminnot, jotka voidaan käynnistää näppäilemällä vastaavat DTMF-koodit.</translation>
    </message>
    <message id="d1003_2802">
        <source>Remote control actions ...</source>
        <translation>Etäohjauksen toiminnot ...</translation>
    </message>
    <message id="d1004_options">
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message id="d1004_2013">
        <source>Sp&amp;eech data is µLaw coded (only in the USA)</source>
        <translation>&amp;Puhedata on µLaw-koodattua (vain Yhdysvalloissa)</translation>
    </message>
    <message id="d1004_logging">
        <source>Logging</source>
        <translation>Loki</translation>
    </message>
    <message id="d1004_2012">
        <source>All calls will be written to the following file:</source>
        <translation>Kaikki puhelut kirjoitetaan seuraavaan tiedostoon:</translation>
    </message>
    <message id="x_settings_desktop">
        <source>Desktop</source>
        <translation>Työpöytä</translation>
    </message>
    <message id="x_settings_notify">
        <source>Show a desktop &amp;notification for each new message</source>
        <translation>Näytä työpöydällä &amp;ilmoitus jokaisesta uudesta viestistä</translation>
    </message>
</context>
<context>
    <name>lists</name>
    <message id="d1005">
        <source>Ports</source>
        <translation>Portit</translation>
    </message>
    <message id="d1007">
        <source>Known Callers</source>
        <translation>Tunnetut soittajat</translation>
    </message>
    <message id="d1009">
        <source>Remote Control Actions</source>
        <translation>Etäohjaustoiminnot</translation>
    </message>
    <message id="s522">
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message id="s523">
        <source>Calling number (MSN)</source>
        <translation>Kutsuttu numero (MSN)</translation>
    </message>
    <message id="s524">
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message id="s525">
        <source>Calling number</source>
        <translation>Soittajan numero</translation>
    </message>
    <message id="s526">
        <source>DTMF code</source>
        <translation>DTMF-koodi</translation>
    </message>
    <message id="s527">
        <source>Action</source>
        <translation>Toiminto</translation>
    </message>
    <message id="s528">
        <source>Port setting</source>
        <translation>Portin asetus</translation>
    </message>
    <message id="s529">
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message id="s530">
        <source>Busy</source>
        <translation>Varattu</translation>
    </message>
    <message id="s531">
        <source>Refuse</source>
        <translation>Hylkää</translation>
    </message>
    <message id="s532">
        <source>Unavailable</source>
        <translation>Ei tavoitettavissa</translation>
    </message>
    <message id="s538">
        <source>Remote control</source>
        <translation>Etäohjaus</translation>
    </message>
    <message id="s539">
        <source>Reboot computer</source>
        <translation>Käynnistä tietokone uudelleen</translation>
    </message>
    <message id="s540">
        <source>Deactivate Parlavo</source>
        <translation>Poista Parlavo käytöstä</translation>
    </message>
    <message id="s541">
        <source>Exit Parlavo</source>
        <translation>Lopeta Parlavo</translation>
    </message>
    <message id="s542">
        <source>Change callback number</source>
        <translation>Vaihda takaisinsoittonumero</translation>
    </message>
    <message id="d1005_214">
        <source>&amp;New</source>
        <translation>&amp;Uusi</translation>
    </message>
    <message id="d1005_215">
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message id="d1005_209">
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message id="mContext_2_214">
        <source>&amp;New..</source>
        <translation>&amp;Uusi..</translation>
    </message>
    <message id="mContext_2_215">
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message id="mContext_2_209">
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message id="mContext_2_216">
        <source>&amp;Active</source>
        <translation>&amp;Käytössä</translation>
    </message>
    <message id="d1006">
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message id="d1008">
        <source>Caller</source>
        <translation>Soittaja</translation>
    </message>
    <message id="d1010">
        <source>Action</source>
        <translation>Toiminto</translation>
    </message>
    <message id="d1006_2409">
        <source>&amp;Port is enabled</source>
        <translation>&amp;Portti on käytössä</translation>
    </message>
    <message id="d1008_2409">
        <source>&amp;Entry is enabled</source>
        <translation>&amp;Merkintä on käytössä</translation>
    </message>
    <message id="d1006_2400">
        <source>&amp;Description:</source>
        <translation>&amp;Kuvaus:</translation>
    </message>
    <message id="d1006_2401">
        <source>&amp;Calling number (MSN):</source>
        <translation>K&amp;utsuttu numero (MSN):</translation>
    </message>
    <message id="d1008_2401">
        <source>Caller's &amp;phone number:</source>
        <translation>Soittajan &amp;puhelinnumero:</translation>
    </message>
    <message id="d1006_2406">
        <source>&amp;Reaction:</source>
        <translation>&amp;Reaktio:</translation>
    </message>
    <message id="d1006_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this port.</source>
        <translation>Jätä seuraavat kentät tyhjiksi, jos haluat käyttää tämän portin vastaavia oletusasetuksia.</translation>
    </message>
    <message id="d1008_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this caller.</source>
        <translation>Jätä seuraavat kentät tyhjiksi, jos haluat käyttää tämän soittajan vastaavia oletusasetuksia.</translation>
    </message>
    <message id="d1006_2407">
        <source>Pick &amp;up after</source>
        <translation>&amp;Vastausviive</translation>
    </message>
    <message id="d1006_2408">
        <source>&amp;Limit record to</source>
        <translation>&amp;Tallennuksen enimmäispituus</translation>
    </message>
    <message id="d1006_seconds">
        <source>seconds</source>
        <translation>sekuntia</translation>
    </message>
    <message id="d1006_2404">
        <source>&amp;Welcome text:</source>
        <translation>T&amp;ervehdys:</translation>
    </message>
    <message id="d1006_2405">
        <source>R&amp;ing:</source>
        <translation>S&amp;oittoääni:</translation>
    </message>
    <message id="d1006_2412">
        <source>&amp;Automatically call me at the following phone number:</source>
        <translation>Soita minulle &amp;automaattisesti seuraavaan puhelinnumeroon:</translation>
    </message>
    <message id="d1006_2410">
        <source>Browse ...</source>
        <translation>Selaa ...</translation>
    </message>
    <message id="d1010_2409">
        <source>&amp;Action is enabled</source>
        <translation>&amp;Toiminto on käytössä</translation>
    </message>
    <message id="d1010_2500">
        <source>&amp;DTMF code:</source>
        <translation>&amp;DTMF-koodi:</translation>
    </message>
    <message id="d1010_text">
        <source>When dialing this DTMF code, i want to ...</source>
        <translation>Kun tämä DTMF-koodi valitaan, haluan ...</translation>
    </message>
    <message id="d1010_2501">
        <source>&amp;Remote control the answering machine, hearing or deleting my messages.</source>
        <translation>&amp;Etäohjata vastaajaa, kuunnella tai poistaa viestejäni.</translation>
    </message>
    <message id="d1010_2502">
        <source>&amp;Enter a new phone number to be called automatically when there are new messages.</source>
        <translation>A&amp;ntaa uuden puhelinnumeron, johon soitetaan automaattisesti, kun on uusia viestejä.</translation>
    </message>
    <message id="d1010_2503">
        <source>Re&amp;boot the computer.</source>
        <translation>&amp;Käynnistää tietokoneen uudelleen.</translation>
    </message>
    <message id="d1010_2504">
        <source>&amp;Turn off the answering machine.</source>
        <translation>&amp;Sammuttaa vastaajan.</translation>
    </message>
    <message id="d1010_2505">
        <source>&amp;Close the answering machine.</source>
        <translation>&amp;Lopettaa vastaajaohjelman.</translation>
    </message>
    <message id="d1010_2506">
        <source>&amp;Start an external program:</source>
        <translation>Käynnistää &amp;ulkoisen ohjelman:</translation>
    </message>
    <message id="d1010_2700">
        <source>Pr&amp;ogram:</source>
        <translation>&amp;Ohjelma:</translation>
    </message>
    <message id="d1010_2701">
        <source>Ar&amp;guments:</source>
        <translation>&amp;Parametrit:</translation>
    </message>
    <message id="x_list_not_written">
        <source>The list could not be written to %s. Your changes are kept: OK tries again, Cancel discards them.</source>
        <translation>Luetteloa ei voitu kirjoittaa tiedostoon %s. Muutoksesi ovat yhä tallessa: yritä uudelleen painamalla OK tai hylkää ne painamalla Peruuta.</translation>
    </message>
    <message id="x_caller_not_added">
        <source>The caller could not be added to %s.</source>
        <translation>Soittajaa ei voitu lisätä tiedostoon %s.</translation>
    </message>
</context>
<context>
    <name>product</name>
    <message id="x_mail_title">
        <source>Mail</source>
        <translation>Sähköposti</translation>
    </message>
    <message id="x_mail_enabled">
        <source>Mail every new message</source>
        <translation>Lähetä jokainen uusi viesti sähköpostilla</translation>
    </message>
    <message id="x_mail_group_server">
        <source>Mail server</source>
        <translation>Sähköpostipalvelin</translation>
    </message>
    <message id="x_mail_server">
        <source>Server:</source>
        <translation>Palvelin:</translation>
    </message>
    <message id="x_mail_user">
        <source>Login name:</source>
        <translation>Käyttäjätunnus:</translation>
    </message>
    <message id="x_pwd_label">
        <source>Password:</source>
        <translation>Salasana:</translation>
    </message>
    <message id="x_mail_require_tls">
        <source>Require encryption (STARTTLS) for smtp://</source>
        <translation>Vaadi salaus (STARTTLS) osoitteille smtp://</translation>
    </message>
    <message id="x_mail_ca_title">
        <source>Select CA Certificates</source>
        <translation>Valitse CA-varmenteet</translation>
    </message>
    <message id="x_mail_ca_file">
        <source>Further CA certificates:</source>
        <translation>Muut CA-varmenteet:</translation>
    </message>
    <message id="x_mail_insecure">
        <source>Do not check the server's certificate (unsafe)</source>
        <translation>Älä tarkista palvelimen varmennetta (turvatonta)</translation>
    </message>
    <message id="x_mail_group_mails">
        <source>Mails</source>
        <translation>Sähköpostit</translation>
    </message>
    <message id="x_mail_to">
        <source>Recipients:</source>
        <translation>Vastaanottajat:</translation>
    </message>
    <message id="x_mail_from">
        <source>Sender:</source>
        <translation>Lähettäjä:</translation>
    </message>
    <message id="x_mail_seconds">
        <source>s</source>
        <translation>s</translation>
    </message>
    <message id="x_mail_min_length">
        <source>Shortest message mailed:</source>
        <translation>Lyhin lähetettävä viesti:</translation>
    </message>
    <message id="x_mail_without_message">
        <source>Mail calls without a message too</source>
        <translation>Lähetä myös puhelut ilman viestiä</translation>
    </message>
    <message id="x_mail_opus">
        <source>Attach the recording as Opus (smaller) instead of WAV</source>
        <translation>Liitä tallenne Opus-muodossa (pienempi) WAV:n sijaan</translation>
    </message>
    <message id="x_mail_test">
        <source>Send Test Mail</source>
        <translation>Lähetä testiviesti</translation>
    </message>
    <message id="x_mail_sending">
        <source>Sending the test mail ...</source>
        <translation>Testiviestiä lähetetään ...</translation>
    </message>
    <message id="x_mail_bad_server">
        <source>Server: write smtp://host:587 (STARTTLS) or smtps://host:465.</source>
        <translation>Palvelin: kirjoita smtp://palvelin:587 (STARTTLS) tai smtps://palvelin:465.</translation>
    </message>
    <message id="x_mail_bad_to">
        <source>Recipients: write mail addresses separated by commas.</source>
        <translation>Vastaanottajat: kirjoita sähköpostiosoitteet pilkuilla erotettuina.</translation>
    </message>
    <message id="x_mail_bad_from">
        <source>Sender: write one mail address, or leave it empty.</source>
        <translation>Lähettäjä: kirjoita yksi sähköpostiosoite tai jätä kenttä tyhjäksi.</translation>
    </message>
    <message id="x_mail_needs">
        <source>Mail every new message: needs a server and at least one recipient.</source>
        <translation>Lähetä jokainen uusi viesti sähköpostilla: tarvitaan palvelin ja vähintään yksi vastaanottaja.</translation>
    </message>
    <message id="x_mail_test_title">
        <source>Test Mail</source>
        <translation>Testiviesti</translation>
    </message>
    <message id="x_mail_test_sent">
        <source>The test mail was sent to %s.</source>
        <translation>Testiviesti lähetettiin osoitteeseen %s.</translation>
    </message>
    <message id="x_mail_test_failed">
        <source>The test mail could not be sent: %s</source>
        <translation>Testiviestiä ei voitu lähettää: %s</translation>
    </message>
    <message id="x_pwd_keep">
        <source>Leave empty to keep the stored password</source>
        <translation>Jätä tyhjäksi, niin tallennettu salasana säilyy</translation>
    </message>
    <message id="x_pwd_repeat">
        <source>Repeat the password</source>
        <translation>Toista salasana</translation>
    </message>
    <message id="x_pwd_stored">
        <source>A password is stored.</source>
        <translation>Salasana on tallennettu.</translation>
    </message>
    <message id="x_pwd_none">
        <source>No password stored.</source>
        <translation>Salasanaa ei ole tallennettu.</translation>
    </message>
    <message id="x_pwd_differ">
        <source>Password: the two entries differ.</source>
        <translation>Salasana: syötteet eivät täsmää.</translation>
    </message>
    <message id="x_file_browse">
        <source>Browse ...</source>
        <translation>Selaa ...</translation>
    </message>
    <message id="x_filter_pem">
        <source>Certificate files</source>
        <translation>Varmennetiedostot</translation>
    </message>
    <message id="x_not_saved">
        <source>These settings were not saved and keep their previous values:</source>
        <translation>Näitä asetuksia ei tallennettu, ja niillä on edelleen aiemmat arvonsa:</translation>
    </message>
    <message id="x_web_title">
        <source>Web Page</source>
        <translation>Verkkosivu</translation>
    </message>
    <message id="x_web_enabled">
        <source>Serve the call list as a web page</source>
        <translation>Tarjoa puhelulista verkkosivuna</translation>
    </message>
    <message id="x_web_group_server">
        <source>Server</source>
        <translation>Palvelin</translation>
    </message>
    <message id="x_web_address">
        <source>Address:</source>
        <translation>Osoite:</translation>
    </message>
    <message id="x_web_address_hint">
        <source>127.0.0.1: this computer only; 0.0.0.0: every network, to be reached from a phone.</source>
        <translation>127.0.0.1: vain tämä tietokone; 0.0.0.0: kaikki verkot, jotta sivulle pääsee puhelimesta.</translation>
    </message>
    <message id="x_web_port">
        <source>Port:</source>
        <translation>Portti:</translation>
    </message>
    <message id="x_web_tls">
        <source>Use HTTPS (plain HTTP only on 127.0.0.1)</source>
        <translation>Käytä HTTPS:ää (salaamaton HTTP vain osoitteessa 127.0.0.1)</translation>
    </message>
    <message id="x_web_cert_title">
        <source>Select a Certificate File</source>
        <translation>Valitse varmennetiedosto</translation>
    </message>
    <message id="x_web_cert">
        <source>Certificate:</source>
        <translation>Varmenne:</translation>
    </message>
    <message id="x_web_key">
        <source>Private key:</source>
        <translation>Yksityinen avain:</translation>
    </message>
    <message id="x_web_cert_hint">
        <source>Both empty: the program makes a certificate of its own.</source>
        <translation>Molemmat tyhjiä: ohjelma tekee oman varmenteen.</translation>
    </message>
    <message id="x_web_group_login">
        <source>Login</source>
        <translation>Kirjautuminen</translation>
    </message>
    <message id="x_web_next_start">
        <source>The web page takes these settings when the program starts next.</source>
        <translation>Verkkosivu ottaa nämä asetukset käyttöön, kun ohjelma käynnistyy seuraavan kerran.</translation>
    </message>
    <message id="x_web_bad_address">
        <source>Address: write an IP address such as 127.0.0.1 or 0.0.0.0, or a host name.</source>
        <translation>Osoite: kirjoita IP-osoite, kuten 127.0.0.1 tai 0.0.0.0, tai palvelimen nimi.</translation>
    </message>
    <message id="x_web_plain_http">
        <source>HTTPS: plain HTTP works only on a loopback address such as 127.0.0.1.</source>
        <translation>HTTPS: salaamaton HTTP toimii vain paikallisessa osoitteessa, kuten 127.0.0.1.</translation>
    </message>
    <message id="x_web_cert_pair">
        <source>Certificate and private key: give both files, or neither.</source>
        <translation>Varmenne ja yksityinen avain: anna molemmat tiedostot tai ei kumpaakaan.</translation>
    </message>
    <message id="x_line_title">
        <source>Line</source>
        <translation>Linja</translation>
    </message>
    <message id="x_line_capi">
        <source>ISDN card (CAPI)</source>
        <translation>ISDN-kortti (CAPI)</translation>
    </message>
    <message id="x_line_modem">
        <source>Voice modem or ISDN terminal adapter</source>
        <translation>Puhemodeemi tai ISDN-päätesovitin</translation>
    </message>
    <message id="x_line_none">
        <source>None (no line)</source>
        <translation>Ei mitään (ei linjaa)</translation>
    </message>
    <message id="x_line_driver">
        <source>Line driver:</source>
        <translation>Linjan ajuri:</translation>
    </message>
    <message id="x_line_next_start">
        <source>The line driver is chosen when the program starts.</source>
        <translation>Linjan ajuri valitaan ohjelman käynnistyessä.</translation>
    </message>
    <message id="x_modem_group">
        <source>Modem</source>
        <translation>Modeemi</translation>
    </message>
    <message id="x_modem_to">
        <source>to</source>
        <translation>–</translation>
    </message>
    <message id="x_modem_from">
        <source>Search ports from:</source>
        <translation>Etsi portit alkaen:</translation>
    </message>
    <message id="x_modem_devices">
        <source>Devices of COM9 and up, separated by commas:</source>
        <translation>COM9:n ja sitä suurempien porttien laitteet pilkuilla erotettuina:</translation>
    </message>
    <message id="x_modem_bitrate">
        <source>Bit rate:</source>
        <translation>Bittinopeus:</translation>
    </message>
    <message id="x_modem_init">
        <source>Initialisation command:</source>
        <translation>Alustuskomento:</translation>
    </message>
    <message id="x_modem_ring">
        <source>Ring text:</source>
        <translation>Soittoteksti:</translation>
    </message>
    <message id="x_com_no_device">
        <source>no device</source>
        <translation>ei laitetta</translation>
    </message>
    <message id="x_modem_bad_range">
        <source>Search ports: the first port comes after the last one.</source>
        <translation>Etsi portit: ensimmäinen portti on viimeisen jälkeen.</translation>
    </message>
    <message id="x_modem_bad_devices">
        <source>Devices: write full paths such as /dev/ttyACM0, separated by commas.</source>
        <translation>Laitteet: kirjoita täydet polut, kuten /dev/ttyACM0, pilkuilla erotettuina.</translation>
    </message>
    <message id="x_keys_group">
        <source>DTMF keys</source>
        <translation>DTMF-näppäimet</translation>
    </message>
    <message id="x_dtmf_original">
        <source>Original (tuned by the two thresholds)</source>
        <translation>Alkuperäinen (säädetään kahdella kynnysarvolla)</translation>
    </message>
    <message id="x_dtmf_standard">
        <source>Standard (finds soft and loud keys)</source>
        <translation>Vakio (tunnistaa hiljaiset ja voimakkaat näppäimet)</translation>
    </message>
    <message id="x_dtmf_detector">
        <source>Detector:</source>
        <translation>Tunnistin:</translation>
    </message>
    <message id="x_guard_enabled">
        <source>Accept remote control codes</source>
        <translation>Hyväksy etäohjauskoodit</translation>
    </message>
    <message id="x_guard_hint">
        <source>The program switches this off after too many wrong codes within 24 hours.</source>
        <translation>Ohjelma poistaa tämän käytöstä, jos vääriä koodeja tulee liikaa 24 tunnin aikana.</translation>
    </message>
    <message id="x_guard_no_limit">
        <source>No limit</source>
        <translation>Ei rajaa</translation>
    </message>
    <message id="x_guard_per_call">
        <source>Wrong codes that end a call:</source>
        <translation>Väärät koodit, jotka lopettavat puhelun:</translation>
    </message>
    <message id="x_guard_per_day">
        <source>Wrong codes in 24 hours that switch remote control off:</source>
        <translation>Väärät koodit 24 tunnissa, jotka poistavat etäohjauksen käytöstä:</translation>
    </message>
    <message id="x_mail_test_needs">
        <source>A test mail needs a server and at least one recipient.</source>
        <translation>Testiviesti tarvitsee palvelimen ja vähintään yhden vastaanottajan.</translation>
    </message>
    <message id="x_line_sip">
        <source>Internet telephony (SIP)</source>
        <translation>Internetpuhelu (SIP)</translation>
    </message>
    <message id="x_sip_group">
        <source>SIP account</source>
        <translation>SIP-tili</translation>
    </message>
    <message id="x_sip_registrar">
        <source>Registrar:</source>
        <translation>Rekisteröintipalvelin:</translation>
    </message>
    <message id="x_sip_user">
        <source>User:</source>
        <translation>Käyttäjä:</translation>
    </message>
    <message id="x_sip_auth_same">
        <source>As the user</source>
        <translation>Sama kuin käyttäjä</translation>
    </message>
    <message id="x_sip_auth_user">
        <source>Login name:</source>
        <translation>Kirjautumisnimi:</translation>
    </message>
    <message id="x_sip_display_name">
        <source>Display name:</source>
        <translation>Näyttönimi:</translation>
    </message>
    <message id="x_sip_country_code">
        <source>Country code:</source>
        <translation>Maatunnus:</translation>
    </message>
    <message id="x_sip_transport">
        <source>Transport:</source>
        <translation>Siirtotapa:</translation>
    </message>
    <message id="x_sip_tls_verify">
        <source>Check the server's certificate (TLS)</source>
        <translation>Tarkista palvelimen varmenne (TLS)</translation>
    </message>
    <message id="x_sip_none">
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message id="x_sip_outbound_proxy">
        <source>Outbound proxy:</source>
        <translation>Lähtevä välityspalvelin:</translation>
    </message>
    <message id="x_sip_expiry">
        <source>Registration lasts:</source>
        <translation>Rekisteröinti kestää:</translation>
    </message>
    <message id="x_sip_any_address">
        <source>Any</source>
        <translation>Mikä tahansa</translation>
    </message>
    <message id="x_sip_local_address">
        <source>Local address:</source>
        <translation>Paikallinen osoite:</translation>
    </message>
    <message id="x_sip_any_port">
        <source>Any free port</source>
        <translation>Mikä tahansa vapaa portti</translation>
    </message>
    <message id="x_sip_local_port">
        <source>Local SIP port:</source>
        <translation>Paikallinen SIP-portti:</translation>
    </message>
    <message id="x_sip_rtp_ports">
        <source>Audio (RTP) ports:</source>
        <translation>Ääniportit (RTP):</translation>
    </message>
    <message id="x_sip_media_timeout">
        <source>End a call without audio after:</source>
        <translation>Lopeta puhelu ilman ääntä, kun on kulunut:</translation>
    </message>
    <message id="x_sip_allow_direct">
        <source>Take calls that do not come through the registrar</source>
        <translation>Ota vastaan puhelut, jotka eivät tule rekisteröintipalvelimen kautta</translation>
    </message>
    <message id="x_sip_bad_registrar">
        <source>Registrar: write sip:host or sip:host:port, e.g. sip:192.168.1.1.</source>
        <translation>Rekisteröintipalvelin: kirjoita sip:palvelin tai sip:palvelin:portti, esim. sip:192.168.1.1.</translation>
    </message>
    <message id="x_sip_bad_proxy">
        <source>Outbound proxy: write sip:host or sip:host:port, or leave it empty.</source>
        <translation>Lähtevä välityspalvelin: kirjoita sip:palvelin tai sip:palvelin:portti, tai jätä tyhjäksi.</translation>
    </message>
    <message id="x_sip_bad_address">
        <source>Local address: write an address of this computer, or leave it empty.</source>
        <translation>Paikallinen osoite: kirjoita tämän tietokoneen osoite, tai jätä tyhjäksi.</translation>
    </message>
    <message id="x_sip_bad_country">
        <source>Country code: write the digits without + or 00, e.g. 49.</source>
        <translation>Maatunnus: kirjoita numerot ilman +- tai 00-alkua, esim. 49.</translation>
    </message>
    <message id="x_sip_bad_rtp">
        <source>Audio ports: the first port must lie below the last one.</source>
        <translation>Ääniportit: ensimmäisen portin on oltava viimeistä pienempi.</translation>
    </message>
    <message id="x_sip_needs">
        <source>SIP line: needs a registrar and a user.</source>
        <translation>SIP-linja: tarvitsee rekisteröintipalvelimen ja käyttäjän.</translation>
    </message>
</context>
<context>
    <name>line</name>
    <message id="x_linestate_none">
        <source>No line in use.</source>
        <translation>Mikään linja ei ole käytössä.</translation>
    </message>
    <message id="x_linestate_starting">
        <source>Line: connecting…</source>
        <translation>Linja: yhdistetään…</translation>
    </message>
    <message id="x_linestate_up">
        <source>Line connected since %1</source>
        <translation>Linja yhdistetty %1 alkaen</translation>
    </message>
    <message id="x_linestate_registered">
        <source>Line registered since %1</source>
        <translation>Linja rekisteröity %1 alkaen</translation>
    </message>
    <message id="x_linestate_down">
        <source>Line lost since %1</source>
        <translation>Linja katkennut %1 alkaen</translation>
    </message>
    <message id="x_linestate_last_error">
        <source>Last lost at %1: %2</source>
        <translation>Katkesi viimeksi %1: %2</translation>
    </message>
    <message id="x_linestate_capi">
        <source>ISDN (CAPI), controller %1</source>
        <translation>ISDN (CAPI), ohjain %1</translation>
    </message>
    <message id="x_linestate_modem">
        <source>Modem on %1</source>
        <translation>Modeemi portissa %1</translation>
    </message>
    <message id="x_linestate_sip">
        <source>SIP, %1</source>
        <translation>SIP, %1</translation>
    </message>
    <message id="x_column_strip">
        <source>Message</source>
        <translation>Viesti</translation>
    </message>
    <message id="x_strip_tip">
        <source>Click to play the message from there</source>
        <translation>Napsauta toistaaksesi viestin tästä kohdasta</translation>
    </message>
    <message id="x_search_hint">
        <source>Search: name, number, place, port, date (17.12. or 2026-12), new, heard</source>
        <translation>Haku: nimi, numero, paikka, portti, päivämäärä (17.12. tai 2026-12), uusi, kuultu</translation>
    </message>
    <message id="x_search_new">
        <source>new</source>
        <translation>uusi</translation>
    </message>
    <message id="x_search_heard">
        <source>heard</source>
        <translation>kuultu</translation>
    </message>
    <message id="x_calls_in_progress">
        <source>Calls in progress: %1</source>
        <translation>Käynnissä olevat puhelut: %1</translation>
    </message>
</context>
</TS>
