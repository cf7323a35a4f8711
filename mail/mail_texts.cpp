/*
 * Keeps one table of mail texts for eleven languages, each row keyed by a Windows language id and
 * a two-letter locale code. Lookups by id fall back to the English row. Locale names and the
 * locale environment are mapped to an id through the same table. Date and time are written in a
 * per-language pattern through a small fixed-size formatter. Fill puts a name or a number into a
 * text's placeholders.
 */
#include "mail/mail_texts.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace parlavo::mail {
namespace {

// One row of kLanguages: the id that TextsFor and the date and time switches use, the code that
// LanguageOfLocale matches, and the mail texts of that language.
struct Language {
  int lcid;
  std::string_view code;  // ISO 639-1 primary language of a locale name
  MailTexts texts;
};

// clang-format off
constexpr std::array kLanguages{
  Language{1030, "da", {"Ny besked fra %s", "Opkalder", "Nummer", "Område", "Kaldt nummer", "Dato", "Tid", "Længde",
                        "%d s", "Opkald fra %s", "Testmail fra Parlavo",
                        "Denne testmail viser, at Parlavo kan sende dig dine beskeder."}},
  Language{1031, "de", {"Neue Nachricht von %s", "Anrufer", "Nummer", "Ortsnetz", "Angerufene Nummer", "Datum",
                        "Uhrzeit", "Länge", "%d s", "Anruf von %s", "Parlavo-Testmail",
                        "Diese Testmail zeigt, dass Parlavo Ihnen Ihre Nachrichten senden kann."}},
  Language{1033, "en", {"New message from %s", "Caller", "Number", "Area", "Called number", "Date", "Time", "Length",
                        "%d s", "Call from %s", "Parlavo test mail",
                        "This test mail shows that Parlavo can send you your messages."}},
  Language{1034, "es", {"Nuevo mensaje de %s", "Llamante", "Número", "Zona", "Número llamado", "Fecha", "Hora",
                        "Duración", "%d s", "Llamada de %s", "Correo de prueba de Parlavo",
                        "Este correo de prueba muestra que Parlavo puede enviarle sus mensajes."}},
  Language{1035, "fi", {"Uusi viesti lähettäjältä %s", "Soittaja", "Numero", "Suuntanumeroalue", "Soitettu numero",
                        "Päivämäärä", "Aika", "Pituus", "%d s", "Puhelu: %s", "Parlavon testiviesti",
                        "Tämä testiviesti osoittaa, että Parlavo voi lähettää sinulle viestisi."}},
  Language{1036, "fr", {"Nouveau message de %s", "Appelant", "Numéro", "Zone", "Numéro appelé", "Date", "Heure",
                        "Durée", "%d s", "Appel de %s", "Message de test de Parlavo",
                        "Ce message de test montre que Parlavo peut vous envoyer vos messages."}},
  Language{1038, "hu", {"Új üzenet tőle: %s", "Hívó", "Szám", "Körzet", "Hívott szám", "Dátum", "Idő", "Hossz",
                        "%d mp", "Hívás tőle: %s", "Parlavo tesztlevél",
                        "Ez a tesztlevél mutatja, hogy a Parlavo el tudja küldeni Önnek az üzeneteit."}},
  Language{1040, "it", {"Nuovo messaggio da %s", "Chiamante", "Numero", "Zona", "Numero chiamato", "Data", "Ora",
                        "Durata", "%d s", "Chiamata da %s", "Mail di prova di Parlavo",
                        "Questa mail di prova mostra che Parlavo può inviarti i tuoi messaggi."}},
  Language{1043, "nl", {"Nieuw bericht van %s", "Beller", "Nummer", "Netnummergebied", "Gebeld nummer", "Datum",
                        "Tijd", "Lengte", "%d s", "Oproep van %s", "Testmail van Parlavo",
                        "Deze testmail laat zien dat Parlavo u uw berichten kan sturen."}},
  Language{1044, "nb", {"Ny melding fra %s", "Innringer", "Nummer", "Område", "Oppringt nummer", "Dato", "Tid",
                        "Lengde", "%d s", "Anrop fra %s", "Testmelding fra Parlavo",
                        "Denne testmeldingen viser at Parlavo kan sende deg meldingene dine."}},
  Language{2068, "nn", {"Ny melding frå %s", "Innringjar", "Nummer", "Område", "Oppringt nummer", "Dato", "Tid",
                        "Lengd", "%d s", "Anrop frå %s", "Testmelding frå Parlavo",
                        "Denne testmeldinga viser at Parlavo kan sende deg meldingane dine."}},
};
// clang-format on

const Language& LanguageOf(int lcid) {
  // Linear search over the eleven rows; an unknown id falls through to English.
  for (const Language& language : kLanguages)
    if (language.lcid == lcid) return language;
  // The recursion ends only because the table has a row for kEnglish; without that row this would
  // call itself forever.
  return LanguageOf(kEnglish);
}

// Formats up to three ints into a 32-byte buffer; snprintf cuts longer output short, and arguments
// the format does not use are ignored. For example, "%02d.%02d.%04d" with day 7 and month 9 starts
// "07.09.".
std::string Print(const char* format, int a, int b, int c) {
  char text[32];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

}  // namespace

const MailTexts& TextsFor(int lcid) { return LanguageOf(lcid).texts; }

int LanguageOfLocale(std::string_view localeName) {
  // The primary language ends at the first of '_', '.', '@' or '-'. When none is present,
  // find_first_of gives npos and substr keeps the whole name, so "de_DE.UTF-8" gives "de", while
  // "C" or an empty name matches no row and gives English.
  const std::string_view primary = localeName.substr(0, localeName.find_first_of("_.@-"));
  // "no" has no row of its own, so it is mapped to the Bokmål row (1044).
  if (primary == "no") return 1044;
  for (const Language& language : kLanguages)
    if (language.code == primary) return language.lcid;
  return kEnglish;
}

int LanguageOfEnvironment() {
  // LC_ALL wins over LC_MESSAGES, which wins over LANG; a variable that is unset or empty is
  // skipped.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return LanguageOfLocale(value);
  }
  return kEnglish;
}

std::string Fill(std::string_view pattern, std::string_view value, int number) {
  std::string text(pattern);
  // Only the first "%s" and the first "%d" are replaced, and a pattern with neither is returned
  // unchanged; for example, "%d s" with number 42 gives "42 s".
  if (const size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, value);
  if (const size_t at = text.find("%d"); at != std::string::npos) text.replace(at, 2, std::to_string(number));
  return text;
}

// US English puts the month first without padding. Spanish, French and Italian put the day first
// with padding. Dutch uses unpadded dashes, and Hungarian puts the year first. Every other
// language, German included, falls to the dotted default.
std::string FormatDate(const engine::CallTime& when, int lcid) {
  const int d = when.day, m = when.month, y = when.year;
  switch (lcid) {
    case 1033: return Print("%d/%d/%04d", m, d, y);
    case 1034: case 1036: case 1040: return Print("%02d/%02d/%04d", d, m, y);
    case 1043: return Print("%d-%d-%04d", d, m, y);
    case 1038: return Print("%04d. %02d. %02d.", y, m, d);
    default: return Print("%02d.%02d.%04d", d, m, y);
  }
}

std::string FormatTime(const engine::CallTime& when, int lcid) {
  // Every language but US English uses the 24-hour clock with seconds.
  if (lcid != 1033) return Print("%02d:%02d:%02d", when.hour, when.minute, when.second);
  // Hour 0 maps to 12 AM, 12 to 12 PM and 13 to 1 PM.
  const int hour12 = when.hour % 12 == 0 ? 12 : when.hour % 12;
  return Print("%d:%02d:%02d", hour12, when.minute, when.second) + (when.hour < 12 ? " AM" : " PM");
}

}  // namespace parlavo::mail
