<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="s200">
        <source>Activates or deactivates the answering machine.</source>
        <translation>Activates or deactivates the answering machine.</translation>
    </message>
    <message id="s201">
        <source>Shows or hides the menu, toolbar and statusbar.</source>
        <translation>Shows or hides the menu, toolbar and statusbar.</translation>
    </message>
    <message id="s202">
        <source>Opens the settings of the program.</source>
        <translation>Opens the settings of the program.</translation>
    </message>
    <message id="s203">
        <source>Opens a list with all ports.</source>
        <translation>Opens a list with all ports.</translation>
    </message>
    <message id="s204">
        <source>Opens a list with all known callers.</source>
        <translation>Opens a list with all known callers.</translation>
    </message>
    <message id="s205">
        <source>Opens a list with remote controled actions.</source>
        <translation>Opens a list with remote controled actions.</translation>
    </message>
    <message id="s206">
        <source>Closes Parlavo.</source>
        <translation>Closes Parlavo.</translation>
    </message>
    <message id="s207">
        <source>Plays the selected call.</source>
        <translation>Plays the selected call.</translation>
    </message>
    <message id="s208">
        <source>Plays all calls.</source>
        <translation>Plays all calls.</translation>
    </message>
    <message id="s209">
        <source>Deletes the selected call.</source>
        <translation>Deletes the selected call.</translation>
    </message>
    <message id="s210">
        <source>Saves the selected call to a sound file.</source>
        <translation>Saves the selected call to a sound file.</translation>
    </message>
    <message id="s211">
        <source>Adds the phonenumber of selected call to caller list.</source>
        <translation>Adds the phonenumber of selected call to caller list.</translation>
    </message>
    <message id="s212">
        <source>Records a new welcome text.</source>
        <translation>Records a new welcome text.</translation>
    </message>
    <message id="s213">
        <source>View product information.</source>
        <translation>View product information.</translation>
    </message>
    <message id="s218">
        <source>Opens the Parlavo Homepage.</source>
        <translation>Opens the Parlavo Homepage.</translation>
    </message>
    <message id="s219">
        <source>Opens the ReadMe.Txt.</source>
        <translation>Opens the ReadMe.Txt.</translation>
    </message>
    <message id="s222">
        <source>Opens the License Agreement.</source>
        <translation>Opens the License Agreement.</translation>
    </message>
    <message id="s223">
        <source>Opens the WhatsNew.Txt.</source>
        <translation>Opens the WhatsNew.Txt.</translation>
    </message>
    <message id="s224">
        <source>Parlavo remains in front of all other windows unless minimized.</source>
        <translation>Parlavo remains in front of all other windows unless minimized.</translation>
    </message>
    <message id="s225">
        <source>Shows status icon in the taskbar.</source>
        <translation>Shows status icon in the taskbar.</translation>
    </message>
    <message id="s226">
        <source>Hide Parlavo when it is minimized.</source>
        <translation>Hide Parlavo when it is minimized.</translation>
    </message>
    <message id="s227">
        <source>Activates the Parlavo main window.</source>
        <translation>Activates the Parlavo main window.</translation>
    </message>
    <message id="s228">
        <source>Selects all items in the window.</source>
        <translation>Selects all items in the window.</translation>
    </message>
    <message id="s229">
        <source>Reverses which items are selected and wich are not.</source>
        <translation>Reverses which items are selected and wich are not.</translation>
    </message>
    <message id="s500">
        <source>Contains commands to change the behaviour of Parlavo.</source>
        <translation>Contains commands to change the behaviour of Parlavo.</translation>
    </message>
    <message id="s501">
        <source>Contains commands to play or delete your calls.</source>
        <translation>Contains commands to play or delete your calls.</translation>
    </message>
    <message id="s502">
        <source>Contains commands for manipulating the view.</source>
        <translation>Contains commands for manipulating the view.</translation>
    </message>
    <message id="s503">
        <source>Contains commands to display Help.</source>
        <translation>Contains commands to display Help.</translation>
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
        <translation>Answering machine disabled ...</translation>
    </message>
    <message id="s515">
        <source>Converting wave files ...</source>
        <translation>Converting wave files ...</translation>
    </message>
    <message id="s516">
        <source>Recording welcome text ...</source>
        <translation>Recording welcome text ...</translation>
    </message>
    <message id="s517">
        <source>Caller</source>
        <translation>Caller</translation>
    </message>
    <message id="s518">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="s519">
        <source>Time</source>
        <translation>Time</translation>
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
        <translation>Save Welcome Text As</translation>
    </message>
    <message id="s549">
        <source>Save Call As</source>
        <translation>Save Call As</translation>
    </message>
    <message id="s551">
        <source>Call from %s.wav</source>
        <translation>Call from %s.wav</translation>
    </message>
    <message id="s556">
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message id="s559">
        <source>Please enter a phone number!</source>
        <translation>Please enter a phone number!</translation>
    </message>
    <message id="s560">
        <source>Please enter a DTMF code!</source>
        <translation>Please enter a DTMF code!</translation>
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
        <translation>Are you sure you want to delete the selected calls?</translation>
    </message>
    <message id="s563">
        <source>You haven't listen in some of the selected calls.

Are you sure you want to delete them anyway?</source>
        <translation>You haven't listen in some of the selected calls.

Are you sure you want to delete them anyway?</translation>
    </message>
    <message id="s564">
        <source>Do you wish to end Parlavo?</source>
        <translation>Do you wish to end Parlavo?</translation>
    </message>
    <message id="s565">
        <source>&amp;Do not display this query again</source>
        <translation>&amp;Do not display this query again</translation>
    </message>
    <message id="p100_0">
        <source>&amp;General</source>
        <translation>&amp;General</translation>
    </message>
    <message id="p100_1">
        <source>&amp;Call</source>
        <translation>&amp;Call</translation>
    </message>
    <message id="p100_2">
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message id="p100_3">
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message id="m100_200">
        <source>&amp;Answering Machine Active	Alt+A</source>
        <translation>&amp;Answering Machine Active	Alt+A</translation>
    </message>
    <message id="mContext_200">
        <source>&amp;Answering Machine Active	Alt+A</source>
        <translation>&amp;Answering Machine Active	Alt+A</translation>
    </message>
    <message id="m100_201">
        <source>&amp;Hide Window Controls	Alt+C</source>
        <translation>&amp;Hide Window Controls	Alt+C</translation>
    </message>
    <message id="mContext_201">
        <source>&amp;Hide Window Controls	Alt+C</source>
        <translation>&amp;Hide Window Controls	Alt+C</translation>
    </message>
    <message id="m100_202">
        <source>P&amp;roperties ...</source>
        <translation>P&amp;roperties ...</translation>
    </message>
    <message id="mContext_202">
        <source>P&amp;roperties ...</source>
        <translation>P&amp;roperties ...</translation>
    </message>
    <message id="m100_206">
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message id="mContext_206">
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message id="m100_209">
        <source>&amp;Delete	Del</source>
        <translation>&amp;Delete	Del</translation>
    </message>
    <message id="mContext_209">
        <source>&amp;Delete	Del</source>
        <translation>&amp;Delete	Del</translation>
    </message>
    <message id="m100_210">
        <source>&amp;Save As ...</source>
        <translation>&amp;Save As ...</translation>
    </message>
    <message id="mContext_210">
        <source>&amp;Save As ...</source>
        <translation>&amp;Save As ...</translation>
    </message>
    <message id="m100_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Add As &amp;New Caller	Alt+N</translation>
    </message>
    <message id="mContext_211">
        <source>Add As &amp;New Caller	Alt+N</source>
        <translation>Add As &amp;New Caller	Alt+N</translation>
    </message>
    <message id="m100_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>&amp;Play All	Alt+P</translation>
    </message>
    <message id="mContext_208">
        <source>&amp;Play All	Alt+P</source>
        <translation>&amp;Play All	Alt+P</translation>
    </message>
    <message id="m100_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>&amp;Record Welcome Text	Alt+R</translation>
    </message>
    <message id="mContext_212">
        <source>&amp;Record Welcome Text	Alt+R</source>
        <translation>&amp;Record Welcome Text	Alt+R</translation>
    </message>
    <message id="m100_213">
        <source>&amp;About Parlavo</source>
        <translation>&amp;About Parlavo</translation>
    </message>
    <message id="mContext_213">
        <source>&amp;About Parlavo</source>
        <translation>&amp;About Parlavo</translation>
    </message>
    <message id="m100_207">
        <source>P&amp;lay	Enter</source>
        <translation>P&amp;lay	Enter</translation>
    </message>
    <message id="mContext_207">
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message id="m100_224">
        <source>&amp;Always On Top</source>
        <translation>&amp;Always On Top</translation>
    </message>
    <message id="m100_225">
        <source>&amp;Show Status in Taskbar</source>
        <translation>&amp;Show Status in Taskbar</translation>
    </message>
    <message id="m100_226">
        <source>&amp;Hide When Minimized</source>
        <translation>&amp;Hide When Minimized</translation>
    </message>
    <message id="m100_228">
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Select &amp;All	Ctrl+A</translation>
    </message>
    <message id="m100_229">
        <source>&amp;Invert Selection</source>
        <translation>&amp;Invert Selection</translation>
    </message>
    <message id="m100_219">
        <source>&amp;ReadMe</source>
        <translation>&amp;ReadMe</translation>
    </message>
    <message id="m100_223">
        <source>&amp;What's new?</source>
        <translation>&amp;What's new?</translation>
    </message>
    <message id="m100_222">
        <source>&amp;License</source>
        <translation>&amp;License</translation>
    </message>
    <message id="m100_218">
        <source>&amp;Homepage on the Web</source>
        <translation>&amp;Homepage on the Web</translation>
    </message>
    <message id="mTray_1_227">
        <source>&amp;Show Parlavo</source>
        <translation>&amp;Show Parlavo</translation>
    </message>
    <message id="mTray_1_208">
        <source>&amp;Play All Calls</source>
        <translation>&amp;Play All Calls</translation>
    </message>
    <message id="mTray_1_206">
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message id="d1000">
        <source>About Parlavo</source>
        <translation>About Parlavo</translation>
    </message>
    <message id="d1500_1">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="d1500_2">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="d1500_6">
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message id="d1500_7">
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message id="x_about_product">
        <source>Parlavo for Linux</source>
        <translation>Parlavo for Linux</translation>
    </message>
    <message id="x_about_authors">
        <source>The authors</source>
        <translation>The authors</translation>
    </message>
    <message id="x_about_author1">
        <source>Written by the Parlavo developers.</source>
        <translation>Written by the Parlavo developers.</translation>
    </message>
    <message id="x_about_author2">
        <source>Texts translated by the Parlavo translators.</source>
        <translation>Texts translated by the Parlavo translators.</translation>
    </message>
    <message id="x_filter_wave">
        <source>Wave file</source>
        <translation>Wave file</translation>
    </message>
    <message id="x_filter_welcome">
        <source>Welcome text</source>
        <translation>Welcome text</translation>
    </message>
    <message id="x_filter_all">
        <source>All files</source>
        <translation>All files</translation>
    </message>
    <message id="x_save_failed">
        <source>The call could not be saved as %1.</source>
        <translation>The call could not be saved as %1.</translation>
    </message>
    <message id="x_no_sound_device">
        <source>No sound device: Parlavo plays no sound.</source>
        <translation>No sound device: Parlavo plays no sound.</translation>
    </message>
    <message id="x_sound_failed">
        <source>The sound %1 cannot be played.</source>
        <translation>The sound %1 cannot be played.</translation>
    </message>
</context>
<context>
    <name></name>
    <message id="s552">
        <source>Incoming call</source>
        <translation>Incoming call</translation>
    </message>
    <message id="s553">
        <source>From %s</source>
        <translation>From %s</translation>
    </message>
    <message id="s554">
        <source>To %s</source>
        <translation>To %s</translation>
    </message>
    <message id="x_new_message">
        <source>New message from %s</source>
        <translation>New message from %s</translation>
    </message>
</context>
<context>
    <name>browse</name>
    <message id="s543">
        <source>Select Welcome Text</source>
        <translation>Select Welcome Text</translation>
    </message>
    <message id="s545">
        <source>Select Ringing</source>
        <translation>Select Ringing</translation>
    </message>
</context>
<context>
    <name>tray</name>
    <message id="x_message_length">
        <source>Length: %s</source>
        <translation>Length: %s</translation>
    </message>
    <message id="x_no_tray">
        <source>No notification area on this desktop</source>
        <translation>No notification area on this desktop</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message id="d1001">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="d1002">
        <source>Answering Machine</source>
        <translation>Answering Machine</translation>
    </message>
    <message id="d1003">
        <source>Remote Control</source>
        <translation>Remote Control</translation>
    </message>
    <message id="d1004">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="x_settings_title">
        <source>%s Properties</source>
        <translation>%s Properties</translation>
    </message>
    <message id="x_settings_timed">
        <source>Value in force now; saving replaces its weekday/time alternatives.</source>
        <translation>Value in force now; saving replaces its weekday/time alternatives.</translation>
    </message>
    <message id="d1001_calls">
        <source>Call accepting</source>
        <translation>Call accepting</translation>
    </message>
    <message id="d1001_2007">
        <source>&amp;Pick up phone after</source>
        <translation>&amp;Pick up phone after</translation>
    </message>
    <message id="d1001_2007_unit">
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message id="d1001_2008">
        <source>&amp;Limit record time to</source>
        <translation>&amp;Limit record time to</translation>
    </message>
    <message id="d1001_2008_unit">
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message id="d1001_2009">
        <source>&amp;Stop recording after</source>
        <translation>&amp;Stop recording after</translation>
    </message>
    <message id="d1001_2009_unit">
        <source>seconds of silence</source>
        <translation>seconds of silence</translation>
    </message>
    <message id="d1001_display">
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message id="d1001_2002">
        <source>&amp;Restore minimized window on new calls</source>
        <translation>&amp;Restore minimized window on new calls</translation>
    </message>
    <message id="d1001_2004">
        <source>Show &amp;only those calls where the caller has left a message on the answering machine</source>
        <translation>Show &amp;only those calls where the caller has left a message on the answering machine</translation>
    </message>
    <message id="d1001_2005">
        <source>&amp;If the caller is unknown, display the area indicated by the transmitted area code (works only in Germany)</source>
        <translation>&amp;If the caller is unknown, display the area indicated by the transmitted area code (works only in Germany)</translation>
    </message>
    <message id="d1001_2014">
        <source>Show also &amp;digital calls (Fax, Data)</source>
        <translation>Show also &amp;digital calls (Fax, Data)</translation>
    </message>
    <message id="d1001_2003">
        <source>&amp;Confirm delete of a call from the list</source>
        <translation>&amp;Confirm delete of a call from the list</translation>
    </message>
    <message id="d1001_popup">
        <source>If the main window is minimized and a call comes in, a popup window can be displayed.</source>
        <translation>If the main window is minimized and a call comes in, a popup window can be displayed.</translation>
    </message>
    <message id="d1001_2015">
        <source>Show popup window:</source>
        <translation>Show popup window:</translation>
    </message>
    <message id="s533">
        <source>Never</source>
        <translation>Never</translation>
    </message>
    <message id="s534">
        <source>Top left</source>
        <translation>Top left</translation>
    </message>
    <message id="s535">
        <source>Top right</source>
        <translation>Top right</translation>
    </message>
    <message id="s536">
        <source>Bottom left</source>
        <translation>Bottom left</translation>
    </message>
    <message id="s537">
        <source>Bottom right</source>
        <translation>Bottom right</translation>
    </message>
    <message id="d1002_welcome">
        <source>Welcome text</source>
        <translation>Welcome text</translation>
    </message>
    <message id="d1002_2010">
        <source>Use the following file as &amp;welcome text:</source>
        <translation>Use the following file as &amp;welcome text:</translation>
    </message>
    <message id="d1002_2410">
        <source>Browse ...</source>
        <translation>Browse ...</translation>
    </message>
    <message id="d1002_ring">
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message id="d1002_2000">
        <source>&amp;Play the following wave as 'ringing phone' on incoming calls:</source>
        <translation>&amp;Play the following wave as 'ringing phone' on incoming calls:</translation>
    </message>
    <message id="d1002_2411">
        <source>Browse ...</source>
        <translation>Browse ...</translation>
    </message>
    <message id="d1002_lists">
        <source>Ports and callers</source>
        <translation>Ports and callers</translation>
    </message>
    <message id="d1002_ports">
        <source>Use the port list to enter your own calling numbers on which the answering machine should react.</source>
        <translation>Use the port list to enter your own calling numbers on which the answering machine should react.</translation>
    </message>
    <message id="d1002_2800">
        <source>Ports ...</source>
        <translation>Ports ...</translation>
    </message>
    <message id="d1002_callers">
        <source>The Callers list contains peoply with kown phone numbers, so Parlavo can show you their names.</source>
        <translation>The Callers list contains peoply with kown phone numbers, so Parlavo can show you their names.</translation>
    </message>
    <message id="d1002_2801">
        <source>Known callers ...</source>
        <translation>Known callers ...</translation>
    </message>
    <message id="d1003_remote">
        <source>Remote control</source>
        <translation>Remote control</translation>
    </message>
    <message id="d1003_2006">
        <source>Enable &amp;DTMF tone recognition</source>
        <translation>Enable &amp;DTMF tone recognition</translation>
    </message>
    <message id="d1003_about">
        <source>Remote control allows you to call your answering machine and hear your messages from anywhere. Additionally, Parlavo can call you automatically when new messages are on the answering machine.</source>
        <translation>Remote control allows you to call your answering machine and hear your messages from anywhere. Additionally, Parlavo can call you automatically when new messages are on the answering machine.</translation>
    </message>
    <message id="d1003_2412">
        <source>Automatically call me at the following phone number:</source>
        <translation>Automatically call me at the following phone number:</translation>
    </message>
    <message id="d1003_actions">
        <source>Remote actions</source>
        <translation>Remote actions</translation>
    </message>
    <message id="d1003_list">
        <source>This list contains actions, which can be activated by entering the corresponding DTMF codes.</source>
        <translation>This list contains actions, which can be activated by entering the corresponding DTMF codes.</translation>
    </message>
    <message id="d1003_2802">
        <source>Remote control actions ...</source>
        <translation>Remote control actions ...</translation>
    </message>
    <message id="d1004_options">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="d1004_2013">
        <source>Sp&amp;eech data is µLaw coded (only in the USA)</source>
        <translation>Sp&amp;eech data is µLaw coded (only in the USA)</translation>
    </message>
    <message id="d1004_logging">
        <source>Logging</source>
        <translation>Logging</translation>
    </message>
    <message id="d1004_2012">
        <source>All calls will be written to the following file:</source>
        <translation>All calls will be written to the following file:</translation>
    </message>
    <message id="x_settings_desktop">
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message id="x_settings_notify">
        <source>Show a desktop &amp;notification for each new message</source>
        <translation>Show a desktop &amp;notification for each new message</translation>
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
        <translation>Known Callers</translation>
    </message>
    <message id="d1009">
        <source>Remote Control Actions</source>
        <translation>Remote Control Actions</translation>
    </message>
    <message id="s522">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="s523">
        <source>Calling number (MSN)</source>
        <translation>Calling number (MSN)</translation>
    </message>
    <message id="s524">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="s525">
        <source>Calling number</source>
        <translation>Calling number</translation>
    </message>
    <message id="s526">
        <source>DTMF code</source>
        <translation>DTMF code</translation>
    </message>
    <message id="s527">
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message id="s528">
        <source>Port setting</source>
        <translation>Port setting</translation>
    </message>
    <message id="s529">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="s530">
        <source>Busy</source>
        <translation>Busy</translation>
    </message>
    <message id="s531">
        <source>Refuse</source>
        <translation>Refuse</translation>
    </message>
    <message id="s532">
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message id="s538">
        <source>Remote control</source>
        <translation>Remote control</translation>
    </message>
    <message id="s539">
        <source>Reboot computer</source>
        <translation>Reboot computer</translation>
    </message>
    <message id="s540">
        <source>Deactivate Parlavo</source>
        <translation>Deactivate Parlavo</translation>
    </message>
    <message id="s541">
        <source>Exit Parlavo</source>
        <translation>Exit Parlavo</translation>
    </message>
    <message id="s542">
        <source>Change callback number</source>
        <translation>Change callback number</translation>
    </message>
    <message id="d1005_214">
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message id="d1005_215">
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message id="d1005_209">
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message id="mContext_2_214">
        <source>&amp;New..</source>
        <translation>&amp;New..</translation>
    </message>
    <message id="mContext_2_215">
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message id="mContext_2_209">
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message id="mContext_2_216">
        <source>&amp;Active</source>
        <translation>&amp;Active</translation>
    </message>
    <message id="d1006">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="d1008">
        <source>Caller</source>
        <translation>Caller</translation>
    </message>
    <message id="d1010">
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message id="d1006_2409">
        <source>&amp;Port is enabled</source>
        <translation>&amp;Port is enabled</translation>
    </message>
    <message id="d1008_2409">
        <source>&amp;Entry is enabled</source>
        <translation>&amp;Entry is enabled</translation>
    </message>
    <message id="d1006_2400">
        <source>&amp;Description:</source>
        <translation>&amp;Description:</translation>
    </message>
    <message id="d1006_2401">
        <source>&amp;Calling number (MSN):</source>
        <translation>&amp;Calling number (MSN):</translation>
    </message>
    <message id="d1008_2401">
        <source>Caller's &amp;phone number:</source>
        <translation>Caller's &amp;phone number:</translation>
    </message>
    <message id="d1006_2406">
        <source>&amp;Reaction:</source>
        <translation>&amp;Reaction:</translation>
    </message>
    <message id="d1006_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this port.</source>
        <translation>Leave the following fields empty to use the corresponding default settings for this port.</translation>
    </message>
    <message id="d1008_hint">
        <source>Leave the following fields empty to use the corresponding default settings for this caller.</source>
        <translation>Leave the following fields empty to use the corresponding default settings for this caller.</translation>
    </message>
    <message id="d1006_2407">
        <source>Pick &amp;up after</source>
        <translation>Pick &amp;up after</translation>
    </message>
    <message id="d1006_2408">
        <source>&amp;Limit record to</source>
        <translation>&amp;Limit record to</translation>
    </message>
    <message id="d1006_seconds">
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message id="d1006_2404">
        <source>&amp;Welcome text:</source>
        <translation>&amp;Welcome text:</translation>
    </message>
    <message id="d1006_2405">
        <source>R&amp;ing:</source>
        <translation>R&amp;ing:</translation>
    </message>
    <message id="d1006_2412">
        <source>&amp;Automatically call me at the following phone number:</source>
        <translation>&amp;Automatically call me at the following phone number:</translation>
    </message>
    <message id="d1006_2410">
        <source>Browse ...</source>
        <translation>Browse ...</translation>
    </message>
    <message id="d1010_2409">
        <source>&amp;Action is enabled</source>
        <translation>&amp;Action is enabled</translation>
    </message>
    <message id="d1010_2500">
        <source>&amp;DTMF code:</source>
        <translation>&amp;DTMF code:</translation>
    </message>
    <message id="d1010_text">
        <source>When dialing this DTMF code, i want to ...</source>
        <translation>When dialing this DTMF code, i want to ...</translation>
    </message>
    <message id="d1010_2501">
        <source>&amp;Remote control the answering machine, hearing or deleting my messages.</source>
        <translation>&amp;Remote control the answering machine, hearing or deleting my messages.</translation>
    </message>
    <message id="d1010_2502">
        <source>&amp;Enter a new phone number to be called automatically when there are new messages.</source>
        <translation>&amp;Enter a new phone number to be called automatically when there are new messages.</translation>
    </message>
    <message id="d1010_2503">
        <source>Re&amp;boot the computer.</source>
        <translation>Re&amp;boot the computer.</translation>
    </message>
    <message id="d1010_2504">
        <source>&amp;Turn off the answering machine.</source>
        <translation>&amp;Turn off the answering machine.</translation>
    </message>
    <message id="d1010_2505">
        <source>&amp;Close the answering machine.</source>
        <translation>&amp;Close the answering machine.</translation>
    </message>
    <message id="d1010_2506">
        <source>&amp;Start an external program:</source>
        <translation>&amp;Start an external program:</translation>
    </message>
    <message id="d1010_2700">
        <source>Pr&amp;ogram:</source>
        <translation>Pr&amp;ogram:</translation>
    </message>
    <message id="d1010_2701">
        <source>Ar&amp;guments:</source>
        <translation>Ar&amp;guments:</translation>
    </message>
    <message id="x_list_not_written">
        <source>The list could not be written to %s. Your changes are kept: OK tries again, Cancel discards them.</source>
        <translation>The list could not be written to %s. Your changes are kept: OK tries again, Cancel discards them.</translation>
    </message>
    <message id="x_caller_not_added">
        <source>The caller could not be added to %s.</source>
        <translation>The caller could not be added to %s.</translation>
    </message>
</context>
<context>
    <name>product</name>
    <message id="x_mail_title">
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message id="x_mail_enabled">
        <source>Mail every new message</source>
        <translation>Mail every new message</translation>
    </message>
    <message id="x_mail_group_server">
        <source>Mail server</source>
        <translation>Mail server</translation>
    </message>
    <message id="x_mail_server">
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message id="x_mail_user">
        <source>Login name:</source>
        <translation>Login name:</translation>
    </message>
    <message id="x_pwd_label">
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message id="x_mail_require_tls">
        <source>Require encryption (STARTTLS) for smtp://</source>
        <translation>Require encryption (STARTTLS) for smtp://</translation>
    </message>
    <message id="x_mail_ca_title">
        <source>Select CA Certificates</source>
        <translation>Select CA Certificates</translation>
    </message>
    <message id="x_mail_ca_file">
        <source>Further CA certificates:</source>
        <translation>Further CA certificates:</translation>
    </message>
    <message id="x_mail_insecure">
        <source>Do not check the server's certificate (unsafe)</source>
        <translation>Do not check the server's certificate (unsafe)</translation>
    </message>
    <message id="x_mail_group_mails">
        <source>Mails</source>
        <translation>Mails</translation>
    </message>
    <message id="x_mail_to">
        <source>Recipients:</source>
        <translation>Recipients:</translation>
    </message>
    <message id="x_mail_from">
        <source>Sender:</source>
        <translation>Sender:</translation>
    </message>
    <message id="x_mail_seconds">
        <source>s</source>
        <translation>s</translation>
    </message>
    <message id="x_mail_min_length">
        <source>Shortest message mailed:</source>
        <translation>Shortest message mailed:</translation>
    </message>
    <message id="x_mail_without_message">
        <source>Mail calls without a message too</source>
        <translation>Mail calls without a message too</translation>
    </message>
    <message id="x_mail_opus">
        <source>Attach the recording as Opus (smaller) instead of WAV</source>
        <translation>Attach the recording as Opus (smaller) instead of WAV</translation>
    </message>
    <message id="x_mail_test">
        <source>Send Test Mail</source>
        <translation>Send Test Mail</translation>
    </message>
    <message id="x_mail_sending">
        <source>Sending the test mail ...</source>
        <translation>Sending the test mail ...</translation>
    </message>
    <message id="x_mail_bad_server">
        <source>Server: write smtp://host:587 (STARTTLS) or smtps://host:465.</source>
        <translation>Server: write smtp://host:587 (STARTTLS) or smtps://host:465.</translation>
    </message>
    <message id="x_mail_bad_to">
        <source>Recipients: write mail addresses separated by commas.</source>
        <translation>Recipients: write mail addresses separated by commas.</translation>
    </message>
    <message id="x_mail_bad_from">
        <source>Sender: write one mail address, or leave it empty.</source>
        <translation>Sender: write one mail address, or leave it empty.</translation>
    </message>
    <message id="x_mail_needs">
        <source>Mail every new message: needs a server and at least one recipient.</source>
        <translation>Mail every new message: needs a server and at least one recipient.</translation>
    </message>
    <message id="x_mail_test_title">
        <source>Test Mail</source>
        <translation>Test Mail</translation>
    </message>
    <message id="x_mail_test_sent">
        <source>The test mail was sent to %s.</source>
        <translation>The test mail was sent to %s.</translation>
    </message>
    <message id="x_mail_test_failed">
        <source>The test mail could not be sent: %s</source>
        <translation>The test mail could not be sent: %s</translation>
    </message>
    <message id="x_pwd_keep">
        <source>Leave empty to keep the stored password</source>
        <translation>Leave empty to keep the stored password</translation>
    </message>
    <message id="x_pwd_repeat">
        <source>Repeat the password</source>
        <translation>Repeat the password</translation>
    </message>
    <message id="x_pwd_stored">
        <source>A password is stored.</source>
        <translation>A password is stored.</translation>
    </message>
    <message id="x_pwd_none">
        <source>No password stored.</source>
        <translation>No password stored.</translation>
    </message>
    <message id="x_pwd_differ">
        <source>Password: the two entries differ.</source>
        <translation>Password: the two entries differ.</translation>
    </message>
    <message id="x_file_browse">
        <source>Browse ...</source>
        <translation>Browse ...</translation>
    </message>
    <message id="x_filter_pem">
        <source>Certificate files</source>
        <translation>Certificate files</translation>
    </message>
    <message id="x_not_saved">
        <source>These settings were not saved and keep their previous values:</source>
        <translation>These settings were not saved and keep their previous values:</translation>
    </message>
    <message id="x_web_title">
        <source>Web Page</source>
        <translation>Web Page</translation>
    </message>
    <message id="x_web_enabled">
        <source>Serve the call list as a web page</source>
        <translation>Serve the call list as a web page</translation>
    </message>
    <message id="x_web_group_server">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="x_web_address">
        <source>Address:</source>
        <translation>Address:</translation>
    </message>
    <message id="x_web_address_hint">
        <source>127.0.0.1: this computer only; 0.0.0.0: every network, to be reached from a phone.</source>
        <translation>127.0.0.1: this computer only; 0.0.0.0: every network, to be reached from a phone.</translation>
    </message>
    <message id="x_web_port">
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message id="x_web_tls">
        <source>Use HTTPS (plain HTTP only on 127.0.0.1)</source>
        <translation>Use HTTPS (plain HTTP only on 127.0.0.1)</translation>
    </message>
    <message id="x_web_cert_title">
        <source>Select a Certificate File</source>
        <translation>Select a Certificate File</translation>
    </message>
    <message id="x_web_cert">
        <source>Certificate:</source>
        <translation>Certificate:</translation>
    </message>
    <message id="x_web_key">
        <source>Private key:</source>
        <translation>Private key:</translation>
    </message>
    <message id="x_web_cert_hint">
        <source>Both empty: the program makes a certificate of its own.</source>
        <translation>Both empty: the program makes a certificate of its own.</translation>
    </message>
    <message id="x_web_group_login">
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message id="x_web_next_start">
        <source>The web page takes these settings when the program starts next.</source>
        <translation>The web page takes these settings when the program starts next.</translation>
    </message>
    <message id="x_web_bad_address">
        <source>Address: write an IP address such as 127.0.0.1 or 0.0.0.0, or a host name.</source>
        <translation>Address: write an IP address such as 127.0.0.1 or 0.0.0.0, or a host name.</translation>
    </message>
    <message id="x_web_plain_http">
        <source>HTTPS: plain HTTP works only on a loopback address such as 127.0.0.1.</source>
        <translation>HTTPS: plain HTTP works only on a loopback address such as 127.0.0.1.</translation>
    </message>
    <message id="x_web_cert_pair">
        <source>Certificate and private key: give both files, or neither.</source>
        <translation>Certificate and private key: give both files, or neither.</translation>
    </message>
    <message id="x_line_title">
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message id="x_line_capi">
        <source>ISDN card (CAPI)</source>
        <translation>ISDN card (CAPI)</translation>
    </message>
    <message id="x_line_modem">
        <source>Voice modem or ISDN terminal adapter</source>
        <translation>Voice modem or ISDN terminal adapter</translation>
    </message>
    <message id="x_line_none">
        <source>None (no line)</source>
        <translation>None (no line)</translation>
    </message>
    <message id="x_line_driver">
        <source>Line driver:</source>
        <translation>Line driver:</translation>
    </message>
    <message id="x_line_next_start">
        <source>The line driver is chosen when the program starts.</source>
        <translation>The line driver is chosen when the program starts.</translation>
    </message>
    <message id="x_modem_group">
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message id="x_modem_to">
        <source>to</source>
        <translation>to</translation>
    </message>
    <message id="x_modem_from">
        <source>Search ports from:</source>
        <translation>Search ports from:</translation>
    </message>
    <message id="x_modem_devices">
        <source>Devices of COM9 and up, separated by commas:</source>
        <translation>Devices of COM9 and up, separated by commas:</translation>
    </message>
    <message id="x_modem_bitrate">
        <source>Bit rate:</source>
        <translation>Bit rate:</translation>
    </message>
    <message id="x_modem_init">
        <source>Initialisation command:</source>
        <translation>Initialisation command:</translation>
    </message>
    <message id="x_modem_ring">
        <source>Ring text:</source>
        <translation>Ring text:</translation>
    </message>
    <message id="x_com_no_device">
        <source>no device</source>
        <translation>no device</translation>
    </message>
    <message id="x_modem_bad_range">
        <source>Search ports: the first port comes after the last one.</source>
        <translation>Search ports: the first port comes after the last one.</translation>
    </message>
    <message id="x_modem_bad_devices">
        <source>Devices: write full paths such as /dev/ttyACM0, separated by commas.</source>
        <translation>Devices: write full paths such as /dev/ttyACM0, separated by commas.</translation>
    </message>
    <message id="x_keys_group">
        <source>DTMF keys</source>
        <translation>DTMF keys</translation>
    </message>
    <message id="x_dtmf_original">
        <source>Original (tuned by the two thresholds)</source>
        <translation>Original (tuned by the two thresholds)</translation>
    </message>
    <message id="x_dtmf_standard">
        <source>Standard (finds soft and loud keys)</source>
        <translation>Standard (finds soft and loud keys)</translation>
    </message>
    <message id="x_dtmf_detector">
        <source>Detector:</source>
        <translation>Detector:</translation>
    </message>
    <message id="x_guard_enabled">
        <source>Accept remote control codes</source>
        <translation>Accept remote control codes</translation>
    </message>
    <message id="x_guard_hint">
        <source>The program switches this off after too many wrong codes within 24 hours.</source>
        <translation>The program switches this off after too many wrong codes within 24 hours.</translation>
    </message>
    <message id="x_guard_no_limit">
        <source>No limit</source>
        <translation>No limit</translation>
    </message>
    <message id="x_guard_per_call">
        <source>Wrong codes that end a call:</source>
        <translation>Wrong codes that end a call:</translation>
    </message>
    <message id="x_guard_per_day">
        <source>Wrong codes in 24 hours that switch remote control off:</source>
        <translation>Wrong codes in 24 hours that switch remote control off:</translation>
    </message>
    <message id="x_mail_test_needs">
        <source>A test mail needs a server and at least one recipient.</source>
        <translation>A test mail needs a server and at least one recipient.</translation>
    </message>
    <message id="x_line_sip">
        <source>Internet telephony (SIP)</source>
        <translation>Internet telephony (SIP)</translation>
    </message>
    <message id="x_sip_group">
        <source>SIP account</source>
        <translation>SIP account</translation>
    </message>
    <message id="x_sip_registrar">
        <source>Registrar:</source>
        <translation>Registrar:</translation>
    </message>
    <message id="x_sip_user">
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message id="x_sip_auth_same">
        <source>As the user</source>
        <translation>As the user</translation>
    </message>
    <message id="x_sip_auth_user">
        <source>Login name:</source>
        <translation>Login name:</translation>
    </message>
    <message id="x_sip_display_name">
        <source>Display name:</source>
        <translation>Display name:</translation>
    </message>
    <message id="x_sip_country_code">
        <source>Country code:</source>
        <translation>Country code:</translation>
    </message>
    <message id="x_sip_transport">
        <source>Transport:</source>
        <translation>Transport:</translation>
    </message>
    <message id="x_sip_tls_verify">
        <source>Check the server's certificate (TLS)</source>
        <translation>Check the server's certificate (TLS)</translation>
    </message>
    <message id="x_sip_none">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="x_sip_outbound_proxy">
        <source>Outbound proxy:</source>
        <translation>Outbound proxy:</translation>
    </message>
    <message id="x_sip_expiry">
        <source>Registration lasts:</source>
        <translation>Registration lasts:</translation>
    </message>
    <message id="x_sip_any_address">
        <source>Any</source>
        <translation>Any</translation>
    </message>
    <message id="x_sip_local_address">
        <source>Local address:</source>
        <translation>Local address:</translation>
    </message>
    <message id="x_sip_any_port">
        <source>Any free port</source>
        <translation>Any free port</translation>
    </message>
    <message id="x_sip_local_port">
        <source>Local SIP port:</source>
        <translation>Local SIP port:</translation>
    </message>
    <message id="x_sip_rtp_ports">
        <source>Audio (RTP) ports:</source>
        <translation>Audio (RTP) ports:</translation>
    </message>
    <message id="x_sip_media_timeout">
        <source>End a call without audio after:</source>
        <translation>End a call without audio after:</translation>
    </message>
    <message id="x_sip_allow_direct">
        <source>Take calls that do not come through the registrar</source>
        <translation>Take calls that do not come through the registrar</translation>
    </message>
    <message id="x_sip_bad_registrar">
        <source>Registrar: write sip:host or sip:host:port, e.g. sip:192.168.1.1.</source>
        <translation>Registrar: write sip:host or sip:host:port, e.g. sip:192.168.1.1.</translation>
    </message>
    <message id="x_sip_bad_proxy">
        <source>Outbound proxy: write sip:host or sip:host:port, or leave it empty.</source>
        <translation>Outbound proxy: write sip:host or sip:host:port, or leave it empty.</translation>
    </message>
    <message id="x_sip_bad_address">
        <source>Local address: write an address of this computer, or leave it empty.</source>
        <translation>Local address: write an address of this computer, or leave it empty.</translation>
    </message>
    <message id="x_sip_bad_country">
        <source>Country code: write the digits without + or 00, e.g. 49.</source>
        <translation>Country code: write the digits without + or 00, e.g. 49.</translation>
    </message>
    <message id="x_sip_bad_rtp">
        <source>Audio ports: the first port must lie below the last one.</source>
        <translation>Audio ports: the first port must lie below the last one.</translation>
    </message>
    <message id="x_sip_needs">
        <source>SIP line: needs a registrar and a user.</source>
        <translation>SIP line: needs a registrar and a user.</translation>
    </message>
</context>
<context>
    <name>line</name>
    <message id="x_linestate_none">
        <source>No line in use.</source>
        <translation>No line in use.</translation>
    </message>
    <message id="x_linestate_starting">
        <source>Line: connecting…</source>
        <translation>Line: connecting…</translation>
    </message>
    <message id="x_linestate_up">
        <source>Line connected since %1</source>
        <translation>Line connected since %1</translation>
    </message>
    <message id="x_linestate_registered">
        <source>Line registered since %1</source>
        <translation>Line registered since %1</translation>
    </message>
    <message id="x_linestate_down">
        <source>Line lost since %1</source>
        <translation>Line lost since %1</translation>
    </message>
    <message id="x_linestate_last_error">
        <source>Last lost at %1: %2</source>
        <translation>Last lost at %1: %2</translation>
    </message>
    <message id="x_linestate_capi">
        <source>ISDN (CAPI), controller %1</source>
        <translation>ISDN (CAPI), controller %1</translation>
    </message>
    <message id="x_linestate_modem">
        <source>Modem on %1</source>
        <translation>Modem on %1</translation>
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
        <translation>Click to play the message from there</translation>
    </message>
    <message id="x_search_hint">
        <source>Search: name, number, place, port, date (17.12. or 2026-12), new, heard</source>
        <translation>Search: name, number, place, port, date (17.12. or 2026-12), new, heard</translation>
    </message>
    <message id="x_search_new">
        <source>new</source>
        <translation>new</translation>
    </message>
    <message id="x_search_heard">
        <source>heard</source>
        <translation>heard</translation>
    </message>
    <message id="x_calls_in_progress">
        <source>Calls in progress: %1</source>
        <translation>Calls in progress: %1</translation>
    </message>
</context>
</TS>
