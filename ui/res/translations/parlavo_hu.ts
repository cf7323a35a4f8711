<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="s200">
        <source>Activates or deactivates the answering machine.</source>
        <translation>Be- vagy kikapcsolja az üzenetrögzítőt.</translation>
    </message>
    <message id="s201">
        <source>Shows or hides the menu, toolbar and statusbar.</source>
        <translation>Megjeleníti vagy elrejti a menüt, az eszköztárat és az állapotsort.</translation>
    </message>
    <message id="s202">
        <source>Opens the settings of the program.</source>
        <translation>Megnyitja a program beállításait.</translation>
    </message>
    <message id="s203">
        <source>Opens a list with all ports.</source>
        <translation>Megnyitja az összes port listáját.</translation>
    </message>
    <message id="s204">
        <source>Opens a list with all known callers.</source>
        <translation>Megnyitja az összes ismert hívó listáját.</translation>
    </message>
    <message id="s205">
        <source>Opens a list with remote controled actions.</source>
        <translation>Megnyitja a távvezérelt műveletek listáját.</translation>
    </message>
    <message id="s206">
        <source>Closes Parlavo.</source>
        <translation>Bezárja a Parlavót.</translation>
    </message>
    <message id="s207">
        <source>Plays the selected call.</source>
        <translation>Lejátssza a kijelölt hívást.</translation>
    </message>
    <message id="s208">
        <source>Plays all calls.</source>
        <translation>Lejátssza az összes hívást.</translation>
    </message>
    <message id="s209">
        <source>Deletes the selected call.</source>
        <translation>Törli a kijelölt hívást.</translation>
    </message>
    <message id="s210">
        <source>Saves the selected call to a sound file.</source>
        <translation>A kijelölt hívást hangfájlba menti.</translation>
    </message>
    <message id="s211">
        <source>Adds the phonenumber of selected call to caller list.</source>
        <translation>A kijelölt hívás telefonszámát felveszi a hívók listájára.</translation>
    </message>
    <message id="s212">
        <source>Records a new welcome text.</source>
        <translation>Új üdvözlőszöveget vesz fel.</translation>
    </message>
    <message id="s213">
        <source>View product information.</source>
        <translation>Megjeleníti a termékinformációkat.</translation>
    </message>
    <message id="s218">
        <source>Opens the Parlavo Homepage.</source>
        <translation>Megnyitja a Parlavo honlapját.</translation>
    </message>
    <message id="s219">
        <source>Opens the ReadMe.Txt.</source>
        <translation>Megnyitja a ReadMe.Txt fájlt.</translation>
    </message>
    <message id="s222">
        <source>Opens the License Agreement.</source>
        <translation>Megnyitja a licencszerződést.</translation>
    </message>
    <message id="s223">
        <source>Opens the WhatsNew.Txt.</source>
        <translation>Megnyitja a WhatsNew.Txt fájlt.</translation>
    </message>
    <message id="s224">
        <source>Parlavo remains in front of all other windows unless minimized.</source>
        <translation>A Parlavo minden más ablak előtt marad, hacsak nincs kis méretre állítva.</translation>
    </message>
    <message id="s225">
        <source>Shows status icon in the taskbar.</source>
        <translation>Állapotikont jelenít meg a tálcán.</translation>
    </message>
    <message id="s226">
        <source>Hide Parlavo when it is minimized.</source>
        <translation>Elrejti a Parlavót, ha kis méretre állítják.</translation>
    </message>
    <message id="s227">
        <source>Activates the Parlavo main window.</source>
        <translation>Aktiválja a Parlavo főablakát.</translation>
    </message>
    <message id="s228">
        <source>Selects all items in the window.</source>
        <translation>Kijelöli az ablak összes elemét.</translation>
    </message>
    <message id="s229">
        <source>Reverses which items are selected and wich are not.</source>
        <translation>Megfordítja a kijelölést: a kijelölt elemek kijelöletlenek lesznek és fordítva.</translation>
    </message>
    <message id="s500">
        <source>Contains commands to change the behaviour of Parlavo.</source>
        <translation>A Parlavo működésének módosítására szolgáló parancsokat tartalmaz.</translation>
    </message>
    <message id="s501">
        <source>Contains commands to play or delete your calls.</source>
        <translation>A hívások lejátszására vagy törlésére szolgáló parancsokat tartalmaz.</translation>
    </message>
    <message id="s502">
        <source>Contains commands for manipulating the view.</source>
        <translation>A nézet módosítására szolgáló parancsokat tartalmaz.</translation>
    </message>
    <message id="s503">
        <source>Contains commands to display Help.</source>
        <translation>A súgó megjelenítésére szolgáló parancsokat tartalmaz.</translation>
    </message>
    <message id="s505">
        <source>Version %s</source>
        <translation>Verzió: %s</translation>
    </message>
    <message id="s510">
        <source>Parlavo</source>
        <translation>Parlavo</translation>
    </message>
    <message id="s514">
        <source>Answering machine disabled ...</source>
        <translation>Az üzenetrögzítő kikapcsolva ...</translation>
    </message>
    <message id="s515">
        <source>Converting wave files ...</source>
        <translation>Wave-fájlok konvertálása ...</translation>
    </message>
    <message id="s516">
        <source>Recording welcome text ...</source>
        <translation>Üdvözlőszöveg felvétele ...</translation>
    </message>
    <message id="s517">
        <source>Caller</source>
        <translation>Hívó</translation>
    </message>
    <message id="s518">
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message id="s519">
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message id="s520">
        <source>Sec.</source>
        <translation>Mp.</translation>
    </message>
    <message id="s521">
        <source>Destination</source>
        <translation>Cél</translation>
    </message>
    <message id="s547">
        <source>Save Welcome Text As</source>
        <translation>Üdvözlőszöveg mentése másként</translation>
    </message>
    <message id="s549">
        <source>Save Call As</source>
        <translation>Hívás mentése másként</translation>
    </message>
    <message id="s551">
        <source>Call from %s.wav</source>
        <translation>%s hívása.wav</translation>
    </message>
    <message id="s556">
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message id="s559">
        <source>Please enter a phone number!</source>
        <translation>Adjon meg egy telefonszámot!</translation>
    </message>
    <message id="s560">
        <source>Please enter a DTMF code!</source>
        <translation>Adjon meg egy DTMF-kódot!</translation>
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
        <translation>Biztosan törli a kijelölt hívásokat?</translation>
    </message>
    <message id="s563">
        <source>You haven't listen in some of the selected calls.

Are you sure you want to delete them anyway?</source>
        <translation>A kijelölt hívások némelyikét még nem hallgatta meg.

Biztosan törli őket?</translation>
    </message>
    <message id="s564">
        <source>Do you wish to end Parlavo?</source>
        <translation>Ki szeretne lépni a Parlavóból?</translation>
    </message>
    <message id="s565">
        <source>&amp;Do not display this query again</source>
        <translation>&amp;Ne jelenjen meg többé ez a kérdés</translation>
    </message>
    <message id="p100_0">
        <source>&amp;General</source>
        <translation>&amp;Általános</translation>
    </message>
    <message id="p100_1">
        <source>&amp;Call</source>
        <translation>&amp;Hívás</translation>
    </message>
    <message id="p100_2">
        <source>&amp;View</source>
        <translation>&amp;Nézet</translation>
    </message>
    <message id="p100_3">
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message id="m100_200">
        <source>&amp;Answering Machine Active	Alt+A</source>
        <translation>Üzenetrögzítő &amp;bekapcsolva	Alt+A</translation>
    </message>
    <message id="mContext_200">
        <source>&amp;Answering Machine Active	Alt+A</source>
        <translation>Üzenetrögzítő &amp;bekapcsolva	Alt+A</translation>
    </message>
    <message id="m100_201">
        <source>&amp;Hide Window Controls	Alt+C</source>
        <translation>Ablakelemek &amp;elrejtése	Alt+C</translation>
    </message>
    <message id="mContext_201">
        <source>&amp;Hide Window Controls	Alt+C</source>
        <translation>Ablakelemek &amp;elrejtése	Alt+C</translation>
    </message>
    <message id="m100_202">
        <source>P&amp;roperties ...</source>
        <translation>T&amp;ulajdonságok ...</translation>
    </message>
    <message id="mContext_202">
        <source>P&amp;roperties ...</source>
        <translation>T&amp;ulajdonságok ...</translation>
    </message>
    <message id="m100_206">
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message id="mContext_206">
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message id="m100_209">
        <source>&amp;Delete	Del</source>
        <translation>&amp;Törlés	Del</translation>
    </message>
    <message id="mContext_209">
        <source>&amp;Delete	Del</source>
        <translation>&amp;Törlés	Del</translation>
    </message>
    <message id="m100_210">
        <source>&amp;Save As ...</source>
        <translation>&amp;Mentés másként ...</translation>
    </message>
    <message id="mContext_210">
        <source>&amp;Save As ...</source>
        <translation>&amp;Mentés másként ...</translation>
    </message>
    <message id="m100_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Felvétel új &amp;hívóként	Alt+N</translation>
    </message>
    <message id="mContext_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Felvétel új &amp;hívóként	Alt+N</translation>
    </message>
    <message id="m100_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>Összes le&amp;játszása	Alt+P</translation>
    </message>
    <message id="mContext_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>Összes le&amp;játszása	Alt+P</translation>
    </message>
    <message id="m100_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>Üdvözlőszöveg &amp;felvétele	Alt+R</translation>
    </message>
    <message id="mContext_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>Üdvözlőszöveg &amp;felvétele	Alt+R</translation>
    </message>
    <message id="m100_213">
        <source>&amp;About Parlavo</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message id="mContext_213">
        <source>&amp;About Parlavo</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message id="m100_207">
        <source>P&amp;lay	Enter</source>
        <translation>&amp;Lejátszás	Enter</translation>
    </message>
    <message id="mContext_207">
        <source>Play</source>
        <translation>Lejátszás</translation>
    </message>
    <message id="m100_224">
        <source>&amp;Always On Top</source>
        <translation>&amp;Mindig felül</translation>
    </message>
    <message id="m100_225">
        <source>&amp;Show Status in Taskbar</source>
        <translation>Állapot megjelenítése a &amp;tálcán</translation>
    </message>
    <message id="m100_226">
        <source>&amp;Hide When Minimized</source>
        <translation>&amp;Elrejtés kis méretben</translation>
    </message>
    <message id="m100_228">
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Az összes &amp;kijelölése	Ctrl+A</translation>
    </message>
    <message id="m100_229">
        <source>&amp;Invert Selection</source>
        <translation>Kijelölés meg&amp;fordítása</translation>
    </message>
    <message id="m100_219">
        <source>&amp;ReadMe</source>
        <translation>&amp;Olvass el</translation>
    </message>
    <message id="m100_223">
        <source>&amp;What's new?</source>
        <translation>&amp;Újdonságok</translation>
    </message>
    <message id="m100_222">
        <source>&amp;License</source>
        <translation>&amp;Licenc</translation>
    </message>
    <message id="m100_218">
        <source>&amp;Homepage on the Web</source>
        <translation>&amp;Honlap a weben</translation>
    </message>
    <message id="mTray_1_227">
        <source>&amp;Show Parlavo</source>
        <translation>Parlavo &amp;megjelenítése</translation>
    </message>
    <message id="mTray_1_208">
        <source>&amp;Play All Calls</source>
        <translation>Az összes hívás le&amp;játszása</translation>
    </message>
    <message id="mTray_1_206">
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message id="d1000">
        <source>About Parlavo</source>
        <translation>A Parlavo névjegye</translation>
    </message>
    <message id="d1500_1">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="d1500_2">
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message id="d1500_6">
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message id="d1500_7">
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message id="x_about_product">
        <source>Parlavo for Linux</source>
        <translation>Parlavo Linuxra</translation>
    </message>
    <message id="x_about_authors">
        <source>The authors</source>
        <translation>A szerzők</translation>
    </message>
    <message id="x_about_author1">
        <source>Written by the Parlavo developers.</source>
        <translation>Írták a Parlavo fejlesztői.</translation>
    </message>
    <message id="x_about_author2">
        <source>Texts translated by the Parlavo translators.</source>
        <translation>A szövegeket a Parlavo fordítói fordították.</translation>
    </message>
    <message id="x_filter_wave">
        <source>Wave file</source>
        <translation>Wave-fájl</translation>
    </message>
    <message id="x_filter_welcome">
        <source>Welcome text</source>
        <translation>Üdvözlőszöveg</translation>
    </message>
    <message id="x_filter_all">
        <source>All files</source>
        <translation>Minden fájl</translation>
    </message>
    <message id="x_save_failed">
        <source>The call could not be saved as %1.</source>
        <translation>A hívást nem sikerült %1 néven menteni.</translation>
    </message>
    <message id="x_no_sound_device">
        <source>No sound device: Parlavo plays no sound.</source>
        <translation>Nincs hangeszköz: a Parlavo nem játszik le hangot.</translation>
    </message>
    <message id="x_sound_failed">
        <source>The sound %1 cannot be played.</source>
        <translation>A(z) %1 hang nem játszható le.</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="s552">
        <source>Incoming call</source>
        <translation>Bejövő hívás</translation>
    </message>
    <message id="s553">
        <source>From %s</source>
        <translation>Hívó: %s</translation>
    </message>
    <message id="s554">
        <source>To %s</source>
        <translation>Hívott: %s</translation>
    </message>
    <message id="x_new_message">
        <source>New message from %s</source>
        <translation>Új üzenet tőle: %s</translation>
    </message>
</context>
<context>
    <name>browse</name>
    <message id="s543">
        <source>Select Welcome Text</source>
        <translation>Üdvözlőszöveg kiválasztása</translation>
    </message>
    <message id="s545">
        <source>Select Ringing</source>
        <translation>Csengetés kiválasztása</translation>
    </message>
</context>
<context>
    <name>tray</name>
    <message id="x_message_length">
        <source>Length: %s</source>
        <translation>Hossz: %s</translation>
    </message>
    <message id="x_no_tray">
        <source>No notification area on this desktop</source>
        <translation>Ezen az asztalon nincs értesítési terület</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message id="d1001">
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message id="d1002">
        <source>Answering Machine</source>
        <translation>Üzenetrögzítő</translation>
    </message>
    <message id="d1003">
        <source>Remote Control</source>
        <translation>Távvezérlés</translation>
    </message>
    <message id="d1004">
        <source>Other</source>
        <translation>Egyéb</translation>
    </message>
    <message id="x_settings_title">
        <source>%s Properties</source>
        <translation>%s tulajdonságai</translation>
    </message>
    <message id="x_settings_timed">
        <source>Value in force now; saving replaces its weekday/time alternatives.</source>
        <translation>A most érvényes érték; a mentés felülírja a nap- és időfüggő változatait.</translation>
    </message>
    <message id="d1001_calls">
        <source>Call accepting</source>
        <translation>Hívásfogadás</translation>
    </message>
    <message id="d1001_2007">
        <source>&amp;Pick up phone after</source>
        <translation>Hívás &amp;fogadása</translation>
    </message>
    <message id="d1001_2007_unit">
        <source>seconds</source>
        <translation>másodperc után</translation>
    </message>
    <message id="d1001_2008">
        <source>&amp;Limit record time to</source>
        <translation>Felvételi idő &amp;korlátozása</translation>
    </message>
    <message id="d1001_2008_unit">
        <source>seconds</source>
        <translation>másodpercre</translation>
    </message>
    <message id="d1001_2009">
        <source>&amp;Stop recording after</source>
        <translation>Felvétel &amp;leállítása</translation>
    </message>
    <message id="d1001_2009_unit">
        <source>seconds of silence</source>
        <translation>másodperc csend után</translation>
    </message>
    <message id="d1001_display">
        <source>Display</source>
        <translation>Megjelenítés</translation>
    </message>
    <message id="d1001_2002">
        <source>&amp;Restore minimized window on new calls</source>
        <translation>Kis méretű ablak &amp;visszaállítása új hívásoknál</translation>
    </message>
    <message id="d1001_2004">
        <source>Show &amp;only those calls where the caller has left a message on the answering machine</source>
        <translation>Cs&amp;ak azokat a hívásokat mutassa, amelyeknél a hívó üzenetet hagyott az üzenetrögzítőn</translation>
    </message>
    <message id="d1001_2005">
        <source>&amp;If the caller is unknown, display the area indicated by the transmitted area code (works only in Germany)</source>
        <translation>&amp;Ismeretlen hívónál a továbbított körzetszám szerinti terület megjelenítése (csak Németországban működik)</translation>
    </message>
    <message id="d1001_2014">
        <source>Show also &amp;digital calls (Fax, Data)</source>
        <translation>A &amp;digitális hívások megjelenítése is (fax, adat)</translation>
    </message>
    <message id="d1001_2003">
        <source>&amp;Confirm delete of a call from the list</source>
        <translation>Hívás listából való törlésének &amp;megerősítése</translation>
    </message>
    <message id="d1001_popup">
        <source>If the main window is minimized and a call comes in, a popup window can be displayed.</source>
        <translation>Ha a főablak kis méretű, és hívás érkezik, egy felugró ablak jeleníthető meg.</translation>
    </message>
    <message id="d1001_2015">
        <source>Show popup window:</source>
        <translation>Felugró ablak megjelenítése:</translation>
    </message>
    <message id="s533">
        <source>Never</source>
        <translation>Soha</translation>
    </message>
    <message id="s534">
        <source>Top left</source>
        <translation>Bal felül</translation>
    </message>
    <message id="s535">
        <source>Top right</source>
        <translation>Jobb felül</translation>
    </message>
    <message id="s536">
        <source>Bottom left</source>
        <translation>Bal alul</translation>
    </message>
    <message id="s537">
        <source>Bottom right</source>
        <translation>Jobb alul</translation>
    </message>
    <message id="d1002_welcome">
        <source>Welcome text</source>
        <translation>Üdvözlőszöveg</translation>
    </message>
    <message id="d1002_2010">
        <source>Use the following file as &amp;welcome text:</source>
        <translation>A következő fájl használata &amp;üdvözlőszövegként:</translation>
    </message>
    <message id="d1002_2410">
        <source>Browse ...</source>
        <translation>Tallózás ...</translation>
    </message>
    <message id="d1002_ring">
        <source>Ring</source>
        <translation>Csengetés</translation>
    </message>
    <message id="d1002_2000">
        <source>&amp;Play the following wave as 'ringing phone' on incoming calls:</source>
        <translation>Bejövő hívásoknál a következő wave &amp;lejátszása „csörgő telefonként”:</translation>
    </message>
    <message id="d1002_2411">
        <source>Browse ...</source>
        <translation>Tallózás ...</translation>
    </message>
    <message id="d1002_lists">
        <source>Ports and callers</source>
        <translation>Portok és hívók</translation>
    </message>
    <message id="d1002_ports">
        <source>Use the port list to enter your own calling numbers on which the answering machine should react.</source>
        <translation>A portlistában adhatja meg saját hívószámait, amelyekre az üzenetrögzítőnek reagálnia kell.</translation>
    </message>
    <message id="d1002_2800">
        <source>Ports ...</source>
        <translation>Portok ...</translation>
    </message>
    <message id="d1002_callers">
        <source>The Callers list contains peoply with kown phone numbers, so Parlavo can show you their names.</source>
        <translation>A hívók listája az ismert telefonszámú személyeket tartalmazza, így a Parlavo megjelenítheti a nevüket.</translation>
    </message>
    <message id="d1002_2801">
        <source>Known callers ...</source>
        <translation>Ismert hívók ...</translation>
    </message>
    <message id="d1003_remote">
        <source>Remote control</source>
        <translation>Távvezérlés</translation>
    </message>
    <message id="d1003_2006">
        <source>Enable &amp;DTMF tone recognition</source>
        <translation>&amp;DTMF-hangfelismerés engedélyezése</translation>
    </message>
    <message id="d1003_about">
        <source>Remote control allows you to call your answering machine and hear your messages from anywhere. Additionally, Parlavo can call you automatically when new messages are on the answering machine.</source>
        <translation>A távvezérléssel bárhonnan felhívhatja üzenetrögzítőjét és meghallgathatja üzeneteit. Emellett a Parlavo automatikusan felhívhatja Önt, ha új üzenetek vannak az üzenetrögzítőn.</translation>
    </message>
    <message id="d1003_2412">
        <source>Automatically call me at the following phone number:</source>
        <translation>Automatikus visszahívás a következő telefonszámon:</translation>
    </message>
    <message id="d1003_actions">
        <source>Remote actions</source>
        <translation>Távoli műveletek</translation>
    </message>
    <message id="d1003_list">
        <source>This list contains actions, which can be activated by entering the corresponding DTMF codes.</source>
        <translation>Ez a lista olyan műveleteket tartalmaz, amelyek a megfelelő DTMF-kódok beírásával indíthatók.</translation>
    </message>
    <message id="d1003_2802">
        <source>Remote control actions ...</source>
        <translation>Távvezérlési műveletek ...</translation>
    </message>
    <message id="d1004_options">
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message id="d1004_2013">
        <source>Sp&amp;eech data is µLaw coded (only in the USA)</source>
        <translation>A &amp;beszédadatok µLaw kódolásúak (csak az USA-ban)</translation>
    </message>
    <message id="d1004_logging">
        <source>Logging</source>
        <translation>Naplózás</translation>
    </message>
    <message id="d1004_2012">
        <source>All calls will be written to the following file:</source>
        <translation>Minden hívás a következő fájlba kerül:</translation>
    </message>
    <message id="x_settings_desktop">
        <source>Desktop</source>
        <translation>Asztal</translation>
    </message>
    <message id="x_settings_notify">
        <source>Show a desktop &amp;notification for each new message</source>
        <translation>Asztali &amp;értesítés megjelenítése minden új üzenetnél</translation>
    </message>
</context>
<context>
    <name>lists</name>
    <message id="d1005">
        <source>Ports</source>
        <translation>Portok</translation>
    </message>
    <message id="d1007">
        <source>Known Callers</source>
        <translation>Ismert hívók</translation>
    </message>
    <message id="d1009">
        <source>Remote Control Actions</source>
        <translation>Távvezérlési műveletek</translation>
    </message>
    <message id="s522">
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message id="s523">
        <source>Calling number (MSN)</source>
        <translation>Hívott szám (MSN)</translation>
    </message>
    <message id="s524">
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message id="s525">
        <source>Calling number</source>
        <translation>Hívószám</translation>
    </message>
    <message id="s526">
        <source>DTMF code</source>
        <translation>DTMF-kód</translation>
    </message>
    <message id="s527">
        <source>Action</source>
        <translation>Művelet</translation>
    </message>
    <message id="s528">
        <source>Port setting</source>
        <translation>Port beállítása</translation>
    </message>
    <message id="s529">
        <source>Normal</source>
        <translation>Normál</translation>
    </message>
    <message id="s530">
        <source>Busy</source>
        <translation>Foglalt</translation>
    </message>
    <message id="s531">
        <source>Refuse</source>
        <translation>Elutasítás</translation>
    </message>
    <message id="s532">
        <source>Unavailable</source>
        <translation>Nem elérhető</translation>
    </message>
    <message id="s538">
        <source>Remote control</source>
        <translation>Távvezérlés</translation>
    </message>
    <message id="s539">
        <source>Reboot computer</source>
        <translation>Számítógép újraindítása</translation>
    </message>
    <message id="s540">
        <source>Deactivate Parlavo</source>
        <translation>Parlavo kikapcsolása</translation>
    </message>
    <message id="s541">
        <source>Exit Parlavo</source>
        <translation>Kilépés a Parlavóból</translation>
    </message>
    <message id="s542">
        <source>Change callback number</source>
        <translation>Visszahívási szám módosítása</translation>
    </message>
    <message id="d1005_214">
        <source>&amp;New</source>
        <translation>Ú&amp;j</translation>
    </message>
    <message id="d1005_215">
        <source>&amp;Edit</source>
        <translation>&amp;Szerkesztés</translation>
    </message>
    <message id="d1005_209">
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message id="mContext_2_214">
        <source>&amp;New..</source>
        <translation>Ú&amp;j..</translation>
    </message>
    <message id="mContext_2_215">
        <source>&amp;Edit</source>
        <translation>&amp;Szerkesztés</translation>
    </message>
    <message id="mContext_2_209">
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message id="mContext_2_216">
        <source>&amp;Active</source>
        <translation>&amp;Aktív</translation>
    </message>
    <message id="d1006">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="d1008">
        <source>Caller</source>
        <translation>Hívó</translation>
    </message>
    <message id="d1010">
        <source>Action</source>
        <translation>Művelet</translation>
    </message>
    <message id="d1006_2409">
        <source>&amp;Port is enabled</source>
        <translation>A &amp;port engedélyezve</translation>
    </message>
    <message id="d1008_2409">
        <source>&amp;Entry is enabled</source>
        <translation>A &amp;bejegyzés engedélyezve</translation>
    </message>
    <message id="d1006_2400">
        <source>&amp;Description:</source>
        <translation>&amp;Leírás:</translation>
    </message>
    <message id="d1006_2401">
        <source>&amp;Calling number (MSN):</source>
        <translation>&amp;Hívott szám (MSN):</translation>
    </message>
    <message id="d1008_2401">
        <source>Caller's &amp;phone number:</source>
        <translation>A hívó &amp;telefonszáma:</translation>
    </message>
    <message id="d1006_2406">
        <source>&amp;Reaction:</source>
        <translation>&amp;Reakció:</translation>
    </message>
    <message id="d1006_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this port.</source>
        <translation>Hagyja üresen a következő mezőket, ha ennek a portnak a megfelelő alapértelmezett beállításait szeretné használni.</translation>
    </message>
    <message id="d1008_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this caller.</source>
        <translation>Hagyja üresen a következő mezőket, ha ennek a hívónak a megfelelő alapértelmezett beállításait szeretné használni.</translation>
    </message>
    <message id="d1006_2407">
        <source>Pick &amp;up after</source>
        <translation>&amp;Fogadási késleltetés:</translation>
    </message>
    <message id="d1006_2408">
        <source>&amp;Limit record to</source>
        <translation>Felvétel &amp;max. hossza:</translation>
    </message>
    <message id="d1006_seconds">
        <source>seconds</source>
        <translation>másodperc</translation>
    </message>
    <message id="d1006_2404">
        <source>&amp;Welcome text:</source>
        <translation>Ü&amp;dvözlőszöveg:</translation>
    </message>
    <message id="d1006_2405">
        <source>R&amp;ing:</source>
        <translation>Cs&amp;engetés:</translation>
    </message>
    <message id="d1006_2412">
        <source>&amp;Automatically call me at the following phone number:</source>
        <translation>&amp;Automatikus visszahívás a következő telefonszámon:</translation>
    </message>
    <message id="d1006_2410">
        <source>Browse ...</source>
        <translation>Tallózás ...</translation>
    </message>
    <message id="d1010_2409">
        <source>&amp;Action is enabled</source>
        <translation>A &amp;művelet engedélyezve</translation>
    </message>
    <message id="d1010_2500">
        <source>&amp;DTMF code:</source>
        <translation>&amp;DTMF-kód:</translation>
    </message>
    <message id="d1010_text">
        <source>When dialing this DTMF code, i want to ...</source>
        <translation>E DTMF-kód tárcsázásakor ezt szeretném ...</translation>
    </message>
    <message id="d1010_2501">
        <source>&amp;Remote control the answering machine, hearing or deleting my messages.</source>
        <translation>Az üzenetrögzítő &amp;távvezérlése, üzeneteim meghallgatása vagy törlése.</translation>
    </message>
    <message id="d1010_2502">
        <source>&amp;Enter a new phone number to be called automatically when there are new messages.</source>
        <translation>Új telefonszám m&amp;egadása, amelyet új üzenetek esetén automatikusan hív.</translation>
    </message>
    <message id="d1010_2503">
        <source>Re&amp;boot the computer.</source>
        <translation>A számítógép ú&amp;jraindítása.</translation>
    </message>
    <message id="d1010_2504">
        <source>&amp;Turn off the answering machine.</source>
        <translation>Az üzenetrögzítő &amp;kikapcsolása.</translation>
    </message>
    <message id="d1010_2505">
        <source>&amp;Close the answering machine.</source>
        <translation>Az üzenetrögzítő &amp;bezárása.</translation>
    </message>
    <message id="d1010_2506">
        <source>&amp;Start an external program:</source>
        <translation>Külső &amp;program indítása:</translation>
    </message>
    <message id="d1010_2700">
        <source>Pr&amp;ogram:</source>
        <translation>Pr&amp;ogram:</translation>
    </message>
    <message id="d1010_2701">
        <source>Ar&amp;guments:</source>
        <translation>&amp;Argumentumok:</translation>
    </message>
    <message id="x_list_not_written">
        <source>The list could not be written to %s. Your changes are kept: OK tries again, Cancel discards them.</source>
        <translation>A lista nem írható ide: %s. A módosítások még itt vannak: nyomja meg az OK gombot az újrapróbáláshoz, vagy a Mégse gombot az elvetésükhöz.</translation>
    </message>
    <message id="x_caller_not_added">
        <source>The caller could not be added to %s.</source>
        <translation>A hívót nem sikerült hozzáadni ehhez: %s.</translation>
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
        <translation>Minden új üzenet küldése e-mailben</translation>
    </message>
    <message id="x_mail_group_server">
        <source>Mail server</source>
        <translation>Levelezőkiszolgáló</translation>
    </message>
    <message id="x_mail_server">
        <source>Server:</source>
        <translation>Kiszolgáló:</translation>
    </message>
    <message id="x_mail_user">
        <source>Login name:</source>
        <translation>Felhasználónév:</translation>
    </message>
    <message id="x_pwd_label">
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message id="x_mail_require_tls">
        <source>Require encryption (STARTTLS) for smtp://</source>
        <translation>Titkosítás (STARTTLS) megkövetelése smtp:// esetén</translation>
    </message>
    <message id="x_mail_ca_title">
        <source>Select CA Certificates</source>
        <translation>CA-tanúsítványok kiválasztása</translation>
    </message>
    <message id="x_mail_ca_file">
        <source>Further CA certificates:</source>
        <translation>További CA-tanúsítványok:</translation>
    </message>
    <message id="x_mail_insecure">
        <source>Do not check the server's certificate (unsafe)</source>
        <translation>A kiszolgáló tanúsítványának ellenőrzése nélkül (nem biztonságos)</translation>
    </message>
    <message id="x_mail_group_mails">
        <source>Mails</source>
        <translation>E-mailek</translation>
    </message>
    <message id="x_mail_to">
        <source>Recipients:</source>
        <translation>Címzettek:</translation>
    </message>
    <message id="x_mail_from">
        <source>Sender:</source>
        <translation>Feladó:</translation>
    </message>
    <message id="x_mail_seconds">
        <source>s</source>
        <translation>mp</translation>
    </message>
    <message id="x_mail_min_length">
        <source>Shortest message mailed:</source>
        <translation>A legrövidebb elküldött üzenet:</translation>
    </message>
    <message id="x_mail_without_message">
        <source>Mail calls without a message too</source>
        <translation>Üzenet nélküli hívások küldése is</translation>
    </message>
    <message id="x_mail_opus">
        <source>Attach the recording as Opus (smaller) instead of WAV</source>
        <translation>A felvétel csatolása Opus formában (kisebb) WAV helyett</translation>
    </message>
    <message id="x_mail_test">
        <source>Send Test Mail</source>
        <translation>Tesztlevél küldése</translation>
    </message>
    <message id="x_mail_sending">
        <source>Sending the test mail ...</source>
        <translation>Tesztlevél küldése folyamatban ...</translation>
    </message>
    <message id="x_mail_bad_server">
        <source>Server: write smtp://host:587 (STARTTLS) or smtps://host:465.</source>
        <translation>Kiszolgáló: adja meg így: smtp://gép:587 (STARTTLS) vagy smtps://gép:465.</translation>
    </message>
    <message id="x_mail_bad_to">
        <source>Recipients: write mail addresses separated by commas.</source>
        <translation>Címzettek: vesszővel elválasztott e-mail-címeket adjon meg.</translation>
    </message>
    <message id="x_mail_bad_from">
        <source>Sender: write one mail address, or leave it empty.</source>
        <translation>Feladó: adjon meg egy e-mail-címet, vagy hagyja üresen.</translation>
    </message>
    <message id="x_mail_needs">
        <source>Mail every new message: needs a server and at least one recipient.</source>
        <translation>Minden új üzenet küldése e-mailben: kiszolgáló és legalább egy címzett szükséges.</translation>
    </message>
    <message id="x_mail_test_title">
        <source>Test Mail</source>
        <translation>Tesztlevél</translation>
    </message>
    <message id="x_mail_test_sent">
        <source>The test mail was sent to %s.</source>
        <translation>A tesztlevél elküldve ide: %s.</translation>
    </message>
    <message id="x_mail_test_failed">
        <source>The test mail could not be sent: %s</source>
        <translation>A tesztlevelet nem sikerült elküldeni: %s</translation>
    </message>
    <message id="x_pwd_keep">
        <source>Leave empty to keep the stored password</source>
        <translation>Hagyja üresen a tárolt jelszó megtartásához</translation>
    </message>
    <message id="x_pwd_repeat">
        <source>Repeat the password</source>
        <translation>Ismételje meg a jelszót</translation>
    </message>
    <message id="x_pwd_stored">
        <source>A password is stored.</source>
        <translation>Jelszó tárolva van.</translation>
    </message>
    <message id="x_pwd_none">
        <source>No password stored.</source>
        <translation>Nincs tárolt jelszó.</translation>
    </message>
    <message id="x_pwd_differ">
        <source>Password: the two entries differ.</source>
        <translation>Jelszó: a két bevitel eltér.</translation>
    </message>
    <message id="x_file_browse">
        <source>Browse ...</source>
        <translation>Tallózás ...</translation>
    </message>
    <message id="x_filter_pem">
        <source>Certificate files</source>
        <translation>Tanúsítványfájlok</translation>
    </message>
    <message id="x_not_saved">
        <source>These settings were not saved and keep their previous values:</source>
        <translation>Ezek a beállítások nem lettek mentve, és megtartják korábbi értéküket:</translation>
    </message>
    <message id="x_web_title">
        <source>Web Page</source>
        <translation>Weboldal</translation>
    </message>
    <message id="x_web_enabled">
        <source>Serve the call list as a web page</source>
        <translation>A híváslista közzététele weboldalként</translation>
    </message>
    <message id="x_web_group_server">
        <source>Server</source>
        <translation>Kiszolgáló</translation>
    </message>
    <message id="x_web_address">
        <source>Address:</source>
        <translation>Cím:</translation>
    </message>
    <message id="x_web_address_hint">
        <source>127.0.0.1: this computer only; 0.0.0.0: every network, to be reached from a phone.</source>
        <translation>127.0.0.1: csak ez a számítógép; 0.0.0.0: minden hálózat, hogy telefonról is elérhető legyen.</translation>
    </message>
    <message id="x_web_port">
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message id="x_web_tls">
        <source>Use HTTPS (plain HTTP only on 127.0.0.1)</source>
        <translation>HTTPS használata (titkosítatlan HTTP csak 127.0.0.1 címen)</translation>
    </message>
    <message id="x_web_cert_title">
        <source>Select a Certificate File</source>
        <translation>Tanúsítványfájl kiválasztása</translation>
    </message>
    <message id="x_web_cert">
        <source>Certificate:</source>
        <translation>Tanúsítvány:</translation>
    </message>
    <message id="x_web_key">
        <source>Private key:</source>
        <translation>Privát kulcs:</translation>
    </message>
    <message id="x_web_cert_hint">
        <source>Both empty: the program makes a certificate of its own.</source>
        <translation>Ha mindkettő üres, a program saját tanúsítványt készít.</translation>
    </message>
    <message id="x_web_group_login">
        <source>Login</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message id="x_web_next_start">
        <source>The web page takes these settings when the program starts next.</source>
        <translation>A weboldal a program következő indításakor veszi át ezeket a beállításokat.</translation>
    </message>
    <message id="x_web_bad_address">
        <source>Address: write an IP address such as 127.0.0.1 or 0.0.0.0, or a host name.</source>
        <translation>Cím: adjon meg IP-címet, például 127.0.0.1 vagy 0.0.0.0, vagy gépnevet.</translation>
    </message>
    <message id="x_web_plain_http">
        <source>HTTPS: plain HTTP works only on a loopback address such as 127.0.0.1.</source>
        <translation>HTTPS: titkosítatlan HTTP csak visszacsatolási címen működik, például 127.0.0.1.</translation>
    </message>
    <message id="x_web_cert_pair">
        <source>Certificate and private key: give both files, or neither.</source>
        <translation>Tanúsítvány és privát kulcs: adja meg mindkét fájlt, vagy egyiket sem.</translation>
    </message>
    <message id="x_line_title">
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
    <message id="x_line_capi">
        <source>ISDN card (CAPI)</source>
        <translation>ISDN-kártya (CAPI)</translation>
    </message>
    <message id="x_line_modem">
        <source>Voice modem or ISDN terminal adapter</source>
        <translation>Hangmodem vagy ISDN terminaladapter</translation>
    </message>
    <message id="x_line_none">
        <source>None (no line)</source>
        <translation>Nincs (nincs vonal)</translation>
    </message>
    <message id="x_line_driver">
        <source>Line driver:</source>
        <translation>Vonalillesztő:</translation>
    </message>
    <message id="x_line_next_start">
        <source>The line driver is chosen when the program starts.</source>
        <translation>A vonalillesztőt a program indításkor választja ki.</translation>
    </message>
    <message id="x_modem_group">
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message id="x_modem_to">
        <source>to</source>
        <translation>–</translation>
    </message>
    <message id="x_modem_from">
        <source>Search ports from:</source>
        <translation>Keresett portok:</translation>
    </message>
    <message id="x_modem_devices">
        <source>Devices of COM9 and up, separated by commas:</source>
        <translation>A COM9-es és további portok eszközei, vesszővel elválasztva:</translation>
    </message>
    <message id="x_modem_bitrate">
        <source>Bit rate:</source>
        <translation>Átviteli sebesség:</translation>
    </message>
    <message id="x_modem_init">
        <source>Initialisation command:</source>
        <translation>Inicializáló parancs:</translation>
    </message>
    <message id="x_modem_ring">
        <source>Ring text:</source>
        <translation>Csengetési szöveg:</translation>
    </message>
    <message id="x_com_no_device">
        <source>no device</source>
        <translation>nincs eszköz</translation>
    </message>
    <message id="x_modem_bad_range">
        <source>Search ports: the first port comes after the last one.</source>
        <translation>Keresett portok: az első port az utolsó után következik.</translation>
    </message>
    <message id="x_modem_bad_devices">
        <source>Devices: write full paths such as /dev/ttyACM0, separated by commas.</source>
        <translation>Eszközök: teljes elérési utakat adjon meg, például /dev/ttyACM0, vesszővel elválasztva.</translation>
    </message>
    <message id="x_keys_group">
        <source>DTMF keys</source>
        <translation>DTMF-billentyűk</translation>
    </message>
    <message id="x_dtmf_original">
        <source>Original (tuned by the two thresholds)</source>
        <translation>Eredeti (a két küszöbértékkel hangolva)</translation>
    </message>
    <message id="x_dtmf_standard">
        <source>Standard (finds soft and loud keys)</source>
        <translation>Szabványos (halk és hangos billentyűket is felismer)</translation>
    </message>
    <message id="x_dtmf_detector">
        <source>Detector:</source>
        <translation>Érzékelő:</translation>
    </message>
    <message id="x_guard_enabled">
        <source>Accept remote control codes</source>
        <translation>Távvezérlő kódok elfogadása</translation>
    </message>
    <message id="x_guard_hint">
        <source>The program switches this off after too many wrong codes within 24 hours.</source>
        <translation>A program ezt kikapcsolja, ha 24 órán belül túl sok hibás kód érkezik.</translation>
    </message>
    <message id="x_guard_no_limit">
        <source>No limit</source>
        <translation>Nincs korlát</translation>
    </message>
    <message id="x_guard_per_call">
        <source>Wrong codes that end a call:</source>
        <translation>Hívást bontó hibás kódok száma:</translation>
    </message>
    <message id="x_guard_per_day">
        <source>Wrong codes in 24 hours that switch remote control off:</source>
        <translation>Távvezérlést kikapcsoló hibás kódok száma 24 óra alatt:</translation>
    </message>
    <message id="x_mail_test_needs">
        <source>A test mail needs a server and at least one recipient.</source>
        <translation>A tesztlevélhez kiszolgáló és legalább egy címzett szükséges.</translation>
    </message>
    <message id="x_line_sip">
        <source>Internet telephony (SIP)</source>
        <translation>Internettelefon (SIP)</translation>
    </message>
    <message id="x_sip_group">
        <source>SIP account</source>
        <translation>SIP-fiók</translation>
    </message>
    <message id="x_sip_registrar">
        <source>Registrar:</source>
        <translation>Regisztrációs szerver:</translation>
    </message>
    <message id="x_sip_user">
        <source>User:</source>
        <translation>Felhasználó:</translation>
    </message>
    <message id="x_sip_auth_same">
        <source>As the user</source>
        <translation>Mint a felhasználó</translation>
    </message>
    <message id="x_sip_auth_user">
        <source>Login name:</source>
        <translation>Bejelentkezési név:</translation>
    </message>
    <message id="x_sip_display_name">
        <source>Display name:</source>
        <translation>Megjelenített név:</translation>
    </message>
    <message id="x_sip_country_code">
        <source>Country code:</source>
        <translation>Országkód:</translation>
    </message>
    <message id="x_sip_transport">
        <source>Transport:</source>
        <translation>Átvitel:</translation>
    </message>
    <message id="x_sip_tls_verify">
        <source>Check the server's certificate (TLS)</source>
        <translation>A szerver tanúsítványának ellenőrzése (TLS)</translation>
    </message>
    <message id="x_sip_none">
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message id="x_sip_outbound_proxy">
        <source>Outbound proxy:</source>
        <translation>Kimenő proxy:</translation>
    </message>
    <message id="x_sip_expiry">
        <source>Registration lasts:</source>
        <translation>A regisztráció érvényes:</translation>
    </message>
    <message id="x_sip_any_address">
        <source>Any</source>
        <translation>Bármely</translation>
    </message>
    <message id="x_sip_local_address">
        <source>Local address:</source>
        <translation>Helyi cím:</translation>
    </message>
    <message id="x_sip_any_port">
        <source>Any free port</source>
        <translation>Bármely szabad port</translation>
    </message>
    <message id="x_sip_local_port">
        <source>Local SIP port:</source>
        <translation>Helyi SIP-port:</translation>
    </message>
    <message id="x_sip_rtp_ports">
        <source>Audio (RTP) ports:</source>
        <translation>Hangportok (RTP):</translation>
    </message>
    <message id="x_sip_media_timeout">
        <source>End a call without audio after:</source>
        <translation>Hang nélküli hívás befejezése ennyi idő után:</translation>
    </message>
    <message id="x_sip_allow_direct">
        <source>Take calls that do not come through the registrar</source>
        <translation>Olyan hívások fogadása is, amelyek nem a regisztrációs szerveren át érkeznek</translation>
    </message>
    <message id="x_sip_bad_registrar">
        <source>Registrar: write sip:host or sip:host:port, e.g. sip:192.168.1.1.</source>
        <translation>Regisztrációs szerver: írja be így: sip:gép vagy sip:gép:port, pl. sip:192.168.1.1.</translation>
    </message>
    <message id="x_sip_bad_proxy">
        <source>Outbound proxy: write sip:host or sip:host:port, or leave it empty.</source>
        <translation>Kimenő proxy: írja be így: sip:gép vagy sip:gép:port, vagy hagyja üresen.</translation>
    </message>
    <message id="x_sip_bad_address">
        <source>Local address: write an address of this computer, or leave it empty.</source>
        <translation>Helyi cím: írja be ennek a számítógépnek egy címét, vagy hagyja üresen.</translation>
    </message>
    <message id="x_sip_bad_country">
        <source>Country code: write the digits without + or 00, e.g. 49.</source>
        <translation>Országkód: a számjegyeket + vagy 00 nélkül írja be, pl. 49.</translation>
    </message>
    <message id="x_sip_bad_rtp">
        <source>Audio ports: the first port must lie below the last one.</source>
        <translation>Hangportok: az első portnak kisebbnek kell lennie az utolsónál.</translation>
    </message>
    <message id="x_sip_needs">
        <source>SIP line: needs a registrar and a user.</source>
        <translation>SIP-vonal: regisztrációs szerver és felhasználó kell hozzá.</translation>
    </message>
</context>
<context>
    <name>line</name>
    <message id="x_linestate_none">
        <source>No line in use.</source>
        <translation>Nincs használatban vonal.</translation>
    </message>
    <message id="x_linestate_starting">
        <source>Line: connecting…</source>
        <translation>Vonal: kapcsolódás…</translation>
    </message>
    <message id="x_linestate_up">
        <source>Line connected since %1</source>
        <translation>A vonal %1 óta csatlakoztatva</translation>
    </message>
    <message id="x_linestate_registered">
        <source>Line registered since %1</source>
        <translation>A vonal %1 óta regisztrálva</translation>
    </message>
    <message id="x_linestate_down">
        <source>Line lost since %1</source>
        <translation>A vonal %1 óta megszakadt</translation>
    </message>
    <message id="x_linestate_last_error">
        <source>Last lost at %1: %2</source>
        <translation>Legutóbbi megszakadás (%1): %2</translation>
    </message>
    <message id="x_linestate_capi">
        <source>ISDN (CAPI), controller %1</source>
        <translation>ISDN (CAPI), %1. vezérlő</translation>
    </message>
    <message id="x_linestate_modem">
        <source>Modem on %1</source>
        <translation>Modem itt: %1</translation>
    </message>
    <message id="x_linestate_sip">
        <source>SIP, %1</source>
        <translation>SIP, %1</translation>
    </message>
    <message id="x_column_strip">
        <source>Message</source>
        <translation>Üzenet</translation>
    </message>
    <message id="x_strip_tip">
        <source>Click to play the message from there</source>
        <translation>Kattintson az üzenet innen történő lejátszásához</translation>
    </message>
    <message id="x_search_hint">
        <source>Search: name, number, place, port, date (17.12. or 2026-12), new, heard</source>
        <translation>Keresés: név, szám, hely, port, dátum (17.12. vagy 2026-12), új, meghallgatott</translation>
    </message>
    <message id="x_search_new">
        <source>new</source>
        <translation>új</translation>
    </message>
    <message id="x_search_heard">
        <source>heard</source>
        <translation>meghallgatott</translation>
    </message>
    <message id="x_calls_in_progress">
        <source>Calls in progress: %1</source>
        <translation>Folyamatban lévő hívások: %1</translation>
    </message>
</context>
</TS>
