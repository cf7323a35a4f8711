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
        <source>seconds</source>
        <translation>seconds</translation>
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
</context>
</TS>
