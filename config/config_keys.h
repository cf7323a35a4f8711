#pragma once
// Every key of PARLAVO.CFG, declared once with its type and default. Callers
// read and write settings through these declarations, never by spelling a
// key or a default themselves.

#include <string_view>

namespace parlavo::config {

struct IntKey {
  std::string_view name;
  int defaultValue;
};

struct TextKey {
  std::string_view name;
  std::string_view defaultValue;
};

namespace keys {

inline constexpr IntKey kParlavoActive{"parlavo_active", 1};  // answering machine on (1) or off (0)
inline constexpr IntKey kParlavoActiveOnStartup{"parlavo_active_on_startup",
                                                1};  // 1: the engine sets parlavo_active to 1 when it starts
inline constexpr IntKey kParlavoActiveTime{
    "parlavo_active_time", 1};  // second on/off switch, combined by AND with parlavo_active (useful with a timed value)
inline constexpr IntKey kParlavoRunCnt{"parlavo_run_cnt",
                                       0};  // number of program starts; 0 opens the settings at the first start
inline constexpr IntKey kParlavoPriority{
    "parlavo_priority", 2};  // process priority class: 1 idle, 2 normal, 3 high, 4 real-time, other normal
inline constexpr IntKey kParlavoCodecUlaw{"parlavo_codec_ulaw", 0};  // 1: received audio is µ-law for the DTMF detector
inline constexpr IntKey kParlavoIsCallerId{"parlavo_is_caller_id",
                                           1};  // 1: digital calls (data, fax) are reported as well
inline constexpr IntKey kParlavoCtiSupport{"parlavo_cti_support",
                                           0};  // 1: start parlavo_cti_program for every incoming call
inline constexpr TextKey kParlavoCtiProgram{"parlavo_cti_program", ""};  // program started with the caller's number
inline constexpr IntKey kComDevice{"com_device", 0};                     // line driver: 0 CAPI, 1 none, 2 CAPI, 3 modem, 4 SIP
inline constexpr IntKey kDefaultAnswerDelay{"default_answer_delay",
                                            5};  // seconds of ringing before the call is answered
inline constexpr IntKey kDefaultMaxRecordTime{"default_max_record_time", 300};  // longest recording in seconds
inline constexpr IntKey kDefaultMaxSilenceTime{"default_max_silence_time",
                                               10};  // seconds of silence after which a recording is ended; 0 disables
inline constexpr IntKey kSilenceBorder{"silence_border", 85};  // activity threshold of the silence detector
inline constexpr IntKey kPlayBeep{"play_beep", 1};             // 1: beep after the welcome text
inline constexpr TextKey kFilenameWelcomeWave{"filename_welcome_wave", "welcome.wav"};  // default welcome text
inline constexpr TextKey kFilenameRingringWave{"filename_ringring_wave",
                                               "ringing.wav"};         // sound played on the PC for an incoming call
inline constexpr IntKey kWavePlayRingring{"wave_play_ringring", 1};    // 1: play the ringing sound
inline constexpr IntKey kWave16bit{"wave_16bit", 1};                   // 1: WAV copies of calls are 16-bit, 0: 8-bit
inline constexpr IntKey kWindowIgnoreEmpty{"window_ignore_empty", 0};  // 1: calls without a message are not kept
inline constexpr IntKey kExpandCallerId{
    "expand_caller_id", 1};  // 1: append the area name to the number of a caller who is not in the caller list
inline constexpr IntKey kDtmfSupport{"dtmf_support", 1};             // 1: DTMF keys are recognised during calls
inline constexpr IntKey kDtmfUpBorder{"dtmf_up_border", 50000};      // minimum energy of a DTMF tone
inline constexpr IntKey kDtmfDownBorder{"dtmf_down_border", 13000};  // maximum energy at the tone's second harmonic
inline constexpr IntKey kDtmfDetector{"dtmf_detector", 2};           // DTMF detector: 1 the original, else the standard one
inline constexpr TextKey kCallBackNumber{"call_back_number", ""};    // number called back when new messages arrived
inline constexpr TextKey kCallBackActive{"call_back_active",
                                         "1"};  // non-zero: callback enabled (read as text, then as a number)
inline constexpr IntKey kCallBackLimit{"call_back_limit",
                                       2};  // callback only for messages longer than this many seconds
inline constexpr TextKey kOutgoingNumber{"outgoing_number", ""};  // own number sent on outgoing calls
inline constexpr IntKey kOutCipValue{"out_cip_value", 1};         // service indicator of outgoing calls
inline constexpr IntKey kCapiController{"capi_controller", 1};    // CAPI controller number
inline constexpr IntKey kCapiSetSignal{"capi_set_signal",
                                       1};  // 1: the CAPI message thread waits for the CAPI signal, 0: it polls
inline constexpr IntKey kZeroBehavior{"zero_behavior",
                                      0};  // treatment of a leading zero of the caller's number: 0 none, 1 strip, 2 add
inline constexpr TextKey kTextUnknownIsdn{"text_unknown_isdn",
                                          "Unknown ISDN"};  // shown when an ISDN caller sends no number
inline constexpr TextKey kTextUnknownAnalog{"text_unknown_analog",
                                            "Unknown analog"};         // shown when an analog caller sends no number
inline constexpr TextKey kFilenameLog{"filename_log", "parlavo.log"};  // file that lists every call
inline constexpr TextKey kFilenameDebug{"filename_debug", ""};         // CAPI trace file; empty: no trace
inline constexpr IntKey kDebugDataB3{"debug_data_b3", 0};              // 1: the trace includes audio data messages
inline constexpr IntKey kStartDisconnect{"start_disconnect", 0};       // 1: start a program after every call
inline constexpr TextKey kStartDiscProc{"start_disc_proc", ""};        // that program
inline constexpr TextKey kStartDiscParm{"start_disc_parm", ""};        // its arguments
inline constexpr IntKey kRescanTime{"rescan_time", 0};     // seconds between reloads of the call list; 0: never
inline constexpr IntKey kBeepOnCalls{"beep_on_calls", 0};  // 1: the PC beeps while new calls are waiting
inline constexpr IntKey kBeepOnCallsFrequency{"beep_on_calls_frequency", 4000};  // beep pitch in Hz
inline constexpr IntKey kBeepOnCallsDuration{"beep_on_calls_duration", 500};     // beep length in ms
inline constexpr IntKey kBeepOnCallsDelay{"beep_on_calls_delay", 5000};          // pause between beep bursts in ms
inline constexpr IntKey kModemSearchFromCom{"modem_search_from_com", 1};         // first COM port searched for a modem
inline constexpr IntKey kModemSearchToCom{"modem_search_to_com", 8};             // last COM port searched
inline constexpr IntKey kModemBitrate{"modem_bitrate", 115200};                  // serial bit rate
inline constexpr TextKey kModemInitString{"modem_init_string",
                                          "at&f$ibp=trans$isci=0,1,1,0,0s153=255"};  // modem initialisation command
inline constexpr TextKey kModemRingString{"modem_ring_string", "RING"};  // text of the modem's ring indication
inline constexpr IntKey kWindowRestore{"window_restore", 1};  // 1: restore the minimised window on a new call
inline constexpr IntKey kWindowConfirmDelete{"window_confirm_delete", 1};  // 1: ask before deleting calls
inline constexpr IntKey kWindowConfirmExit{"window_confirm_exit", 0};      // 1: do not ask before exiting
inline constexpr IntKey kWindowNotifyNewMessage{"window_notify_new_message", 1};  // 1: a desktop notification per new message
inline constexpr IntKey kShowPopupWindow{
    "show_popup_window", 4};  // caller popup: 0 never, 1 top left, 2 top right, 3 bottom left, 4 bottom right
inline constexpr TextKey kWindowSavecallasPath{"window_savecallas_path", ""};  // last folder of "Save As"
inline constexpr IntKey kWindowXpos{"window_xpos", 0};                         // main window left
inline constexpr IntKey kWindowYpos{"window_ypos", 0};                         // main window top
inline constexpr IntKey kWindowXsize{"window_xsize", 0};                       // main window width
inline constexpr IntKey kWindowYsize{"window_ysize", 0};                       // main window height
inline constexpr TextKey kWindowViewFlags{"window_view_flags", ""};            // view options of the main window
inline constexpr TextKey kWindowColSize{"window_col_size", ""};                // column widths of the call list
inline constexpr IntKey kWindowFrameControlsHidden{"window_frame_controls_hidden",
                                                   0};  // 1: menu, toolbar and status bar hidden

// Remote control against guessed codes: a wrong code attempt counts as failed;
// so many in one call end it, so many within 24 hours set
// parlavo_remote_control to 0 until the owner sets it to 1 again. 0: no limit.
inline constexpr IntKey kParlavoRemoteControl{"parlavo_remote_control", 1};  // 1: codes of PARLAVO.ACT are accepted
inline constexpr IntKey kParlavoRemoteFailuresPerCall{"parlavo_remote_failures_per_call", 3};
inline constexpr IntKey kParlavoRemoteFailuresPerDay{"parlavo_remote_failures_per_day", 10};

// The product's own switch for the CAPI library that is loaded at run time.
inline constexpr TextKey kParlavoCapiLibrary{"parlavo_capi_library", "libcapi20.so.3"};

// New messages by e-mail (the product's own keys). The password is never kept
// here: it lives in mail.pwd, readable only by the user.
inline constexpr IntKey kMailEnabled{"mail_enabled", 0};                // 1: every new message is mailed
inline constexpr TextKey kMailServer{"mail_server", ""};                // smtp://host:587 (STARTTLS) or smtps://host
inline constexpr TextKey kMailUser{"mail_user", ""};                    // login at the mail server; empty: none
inline constexpr TextKey kMailFrom{"mail_from", ""};                    // sender address; empty: the first recipient
inline constexpr TextKey kMailTo{"mail_to", ""};                        // recipients, separated by commas
inline constexpr IntKey kMailMinLength{"mail_min_length", 1};           // shortest message mailed, in seconds
inline constexpr IntKey kMailCallsWithoutMessage{"mail_calls_without_message", 0};  // 1: calls without a message too
inline constexpr IntKey kMailOpus{"mail_opus", 0};                      // 1: attach Opus in Ogg instead of WAV
inline constexpr TextKey kMailCaFile{"mail_ca_file", ""};               // extra CA certificates for the server
inline constexpr IntKey kMailRequireTls{"mail_require_tls", 1};         // 0: smtp:// may go on without STARTTLS (warned)
inline constexpr IntKey kMailInsecure{"mail_insecure", 0};              // 1: server certificates unchecked (warned)

// The product's own list of devices for modem ports from 9 up (port 9 is the
// first entry), separated by commas; ports 1-8 are /dev/ttyS0-/dev/ttyS7.
inline constexpr TextKey kParlavoComDevices{"parlavo_com_devices", ""};

// The web page of the headless program (see docs/formats.md).
inline constexpr IntKey kWebEnabled{"web_enabled", 0};                  // 1: parlavod serves the web page
inline constexpr TextKey kWebAddress{"web_address", "127.0.0.1"};       // address the web server listens on
inline constexpr IntKey kWebPort{"web_port", 8443};                     // its TCP port
inline constexpr IntKey kWebTls{"web_tls", 1};                          // 1: HTTPS; 0: plain HTTP, loopback only
inline constexpr TextKey kWebCertFile{"web_cert_file", ""};             // owner's certificate (PEM); empty: WEB.CRT
inline constexpr TextKey kWebKeyFile{"web_key_file", ""};               // its private key (PEM); empty: WEB.KEY

// The SIP line (com_device=4; see docs/formats.md). The password is never kept
// here: it lives in sip.pwd, readable only by the user.
inline constexpr TextKey kSipRegistrar{"sip_registrar", ""};          // registrar URI, e.g. sip:192.168.178.1
inline constexpr TextKey kSipUser{"sip_user", ""};                    // account user name (and contact user)
inline constexpr TextKey kSipAuthUser{"sip_auth_user", ""};           // authentication user; empty: sip_user
inline constexpr TextKey kSipDisplayName{"sip_display_name", ""};     // display name in From
inline constexpr TextKey kSipTransport{"sip_transport", "udp"};       // udp, tcp or tls
inline constexpr IntKey kSipTlsVerify{"sip_tls_verify", 1};           // 0: server certificate unchecked (warned)
inline constexpr TextKey kSipDnsServer{"sip_dns_server", ""};         // DNS server for names; empty: the system's
inline constexpr TextKey kSipLocalAddress{"sip_local_address", ""};   // address to bind; empty: toward the registrar
inline constexpr IntKey kSipLocalPort{"sip_local_port", 5060};        // local SIP port; 0: any free port
inline constexpr IntKey kSipRtpPortMin{"sip_rtp_port_min", 10000};    // lowest RTP port
inline constexpr IntKey kSipRtpPortMax{"sip_rtp_port_max", 20000};    // highest RTP port
inline constexpr TextKey kSipOutboundProxy{"sip_outbound_proxy", ""};  // URI every request is routed through
inline constexpr IntKey kSipExpiry{"sip_expiry", 600};                // registration expiry in seconds
inline constexpr TextKey kSipCountryCode{"sip_country_code", "49"};   // +49301234 becomes 0301234
inline constexpr IntKey kSipAllowDirectCalls{"sip_allow_direct_calls", 0};  // 1: INVITEs from any address
inline constexpr IntKey kSipMediaTimeout{"sip_media_timeout", 20};   // seconds without RTP that end a call
inline constexpr IntKey kSipKeepaliveInterval{"sip_keepalive_interval", 20};  // seconds between keep-alives; 0: none
inline constexpr TextKey kSipStunServer{"sip_stun_server", ""};      // host[:port] that tells our public address
inline constexpr TextKey kSipMwiNotify{"sip_mwi_notify", ""};  // phones NOTIFYed of the message count unsubscribed
inline constexpr IntKey kSipMaxCalls{"sip_max_calls", 32};           // calls at once; beyond: 486 Busy Here

// The settings dialog shows these int keys as text (defaults "5", "300", "10").
inline constexpr TextKey kDefaultAnswerDelayText{"default_answer_delay", "5"};
inline constexpr TextKey kDefaultMaxRecordTimeText{"default_max_record_time", "300"};
inline constexpr TextKey kDefaultMaxSilenceTimeText{"default_max_silence_time", "10"};

}  // namespace keys
}  // namespace parlavo::config
