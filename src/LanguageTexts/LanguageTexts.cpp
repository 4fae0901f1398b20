/*
 * Holds every interface text in one flat table of 607 string views, built at compile time by
 * concatenating groups: phrases, language-free value lists, single words and per-language item
 * lists, each written in language order English, German, French, Spanish. The header publishes
 * each group's first entry number, and static_asserts tie those numbers to the groups' real sizes,
 * so a text added or dropped in one group breaks the build. The four look-up functions check their
 * arguments against the known group starts and bounds, then index the one table. The IR command
 * and RC5 system names stay in separate arrays.
 */
#include "LanguageTexts/LanguageTexts.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace yelk {

namespace {

using Text = std::string_view;

// The groups are sized by their initialisers (std::to_array), so a text too many or too few
// changes a group's size and the placement checks below stop the build.

// clang-format off

// Phrase p in language l.
constexpr auto phrases = std::to_array<Text>({
    "File faulty!", "Datei fehlerhaft!", "Fichier corrompu!", "Fichero corrupto!", // 0
    "Wrong device file!", "Falsche Gerätedatei!", "Fichier d´appareil incorrect!", "Fichero de aparatos incorrecto!", // 1
    "File wrong version number!", "Falsche Versionsnummer in Datei!", "Fichier numéro de version erroné!", "Número de versión incorrecto en el fichero!", // 2
    "Energy", "Energie", "Énergie", "Energía", // 3
    "Title", "Titel", "Intitulé", "Título", // 4
    "Display", "Anzeige", "Afficher", "Pantalla", // 5
    "Volume", "Lautstärke", "Volume", "Volumen", // 6
    "Audio-Channel", "Audio-Channel", "Chaîne-Audio", "Canal-Audio", // 7
    "Audio-Channels", "Audio-Channels", "Canaux-Audio", "Canales-Audio", // 8
    "Remote Control", "Fernbedienung", "Télécommande", "Control remoto", // 9
    "External switches at GrivI", "Externe Schalter im GrivI", "Commutateurs externes GrivI", "Interruptor externo GrivI", // 10
    "Off at off", "Aus bei aus", "Off à off", "Off en off", // 11
    "Off at standby", "Aus bei Stdby", "Off à standby", "Off en standby", // 12
    "Seconds", "Sekunden", "secondes", "segundos", // 13
    "Activate", "Aktivieren", "Activer", "Activar", // 14
    "On/Off", "Ein/Aus", "On/Off", "On/Off", // 15
    "Delay", "Verzögerung", "Temporisation", "Retardo", // 16
    "Quantity", "Anzahl", "Quantité ", "Cantidad", // 17
    "Identifier", "Bezeichnung", "Désignation ", "Denominación", // 18
    "Step", "Schrittweite", "Niveau", "Nivel", // 19
    "Unit", "Einheit", "Unité", "Unidad", // 20
    "Muting difference", "Muting Differenz", "Différence muting", "Diferencia muting", // 21
    "Encoder resolution", "Auflösung Encoder", "Ajuster résolution", "Resolución de ajuste", // 22
    "Fade", "Einblenden", "Semble", "Transición gradua", // 23
    "Brightness", "Helligkeit", "Luminosité", "Brillo", // 24
    "Color", "Farbe", "Couleur", "Color", // 25
    "Text remain time", "Textverweilzeit", "Temps affichage", "Tiempo indic. texto", // 26
    "Standby after", "Standby nach", "Veille après", "Standby después de", // 27
    "After GrivI off:", "Wenn GrivI aus:", "Après GrivI avoir:", "GrivI apagado:", // 28
    "", "", "", "", // 29: unused
    "", "", "", "", // 30: unused
    "", "", "", "", // 31: unused
    "After power on", "Nach Strom an", "Après la commutation", "Después del encedido", // 32
    "Power off after", "Netztrennung nach", "Éteindre après", "Desconexión después de", // 33
    "Parameter", "Parameter", "Paramètre", "Parámetro", // 34
    "global", "global", "global", "global", // 35
    "switching point", "Schaltpunkt", "point de commutation", "punto de conmutación", // 36
    "max", "max", "max", "max", // 37
    "zero", "Null", "zéro", "cero", // 38
    "RC5 code", "RC5 Code", "RC5 code", "RC5 code", // 39
    "Load", "Öffnen", "Ouvrir", "Abrir", // 40
    "Save", "Speichern", "Enregister", "Guardar", // 41
    "Print", "Drucken", "Imprimer", "Imprimir", // 42
    "Cancel", "Abbrechen", "Annuler", "Cancelar", // 43
    "", "", "", "", // 44: unused
    "Button-Light off", "Licht am Knopf aus", "Lumière bouton éteinte", "Luz botón apagada", // 45
    "YelkI full off", "YelkI ganz aus", "YelkI tout off", "YelkI todo off", // 46
    "Show countdown", "Countdown anzeigen", "Minuteur visible", "Cuenta atrás pantalla", // 47
    "New Name of the", "Neuer Name des", "Nouveau nom du", "Nuevo nombre", // 48
    "Memory", "Speichers", "Mémoire", "Memoria", // 49
    "Memory", "Speicher", "Mémoire", "Memoria", // 50
    "Volume-Memory", "Lautstärke-Speicher", "Volume-Mémoire", "Volumen-Memoria", // 51
    "", "", "", "", // 52: unused
    "", "", "", "", // 53: unused
    "", "", "", "", // 54: unused
    "", "", "", "", // 55: unused
    "", "", "", "", // 56: unused
    "", "", "", "", // 57: unused
    "", "", "", "", // 58: unused
    "", "", "", "", // 59: unused
    "", "", "", "", // 60: unused
    "", "", "", "", // 61: unused
    "YelkI Configuration", "YelkI Konfiguration", "YelkI Configuration", "YelkI configuración", // 62
    "", "", "", "", // 63: unused
    "red", "Rot", "rouge", "rojo", // 64
    "green", "Grün", "vert", "verde", // 65
    "yellow", "Gelb", "jaune", "amarillo", // 66
    "", "", "", "", // 67: unused
    "", "", "", "", // 68: unused
    "Active input channels", "Aktivierte Eingangskanäle", "Canaux entrée actif", "Canales entrada activa", // 69
    "ExIn/Out bridged", "ExIn/Out überbrückt", "ExIn/Out pontage", "ExIn/Out puente", // 70
    "after", "nach", "après", "después", // 71
    "On", "Ein", "commuter", "conectado", // 72
    "Off", "Aus", "éteindre", "desconectar", // 73
    "no change", "keine Änderung", "inchangé", "invariable", // 74
    "Name of", "Name des", "Nom de", "Nombre del", // 75
    "Switch", "Schalters", "Interrupteur", "Interruptor", // 76
    "Attenuation", "Dämpfung", "Atténuation", "Atenuación", // 77
    "", "", "", "", // 78: unused
    "", "", "", "", // 79: unused
    "", "", "", "", // 80: unused
    "outputs", "Ausgänge", "sorties", "salidas", // 81
});

// Language-free value lists: item i is at the list's first entry plus i, the same in every
// language.
constexpr auto encoderResolutions = std::to_array<Text>({"16", "24", "32", "42", "51", "64", "85", "128"});
constexpr auto volumeSteps = std::to_array<Text>({"1", "2", "5"});
constexpr auto mutingDb = std::to_array<Text>({"-10dB", "-20dB", "-30dB", "-40dB", "-50dB", "-60dB"});
constexpr auto mutingPercent = std::to_array<Text>({"10%", "20%", "30%", "40%", "50%", "60%"});

// The editor has no control for impedance, power or channel mode; their slots stay so that
// the entries after them keep their numbers.
constexpr std::array<Text, 5> impedances{};
// Sized by hand rather than by initialiser, so that powerItems and every group after it keep their
// entry numbers.
constexpr std::array<Text, 7> powers{};

// One word per language, so the word in language l sits at its first entry plus l; for example
// word(noText, french) reads entry 367 + 2 = 369, "Non".
constexpr auto yesWords = std::to_array<Text>({"Yes", "Ja", "Oui", "Sí"});
constexpr auto noWords = std::to_array<Text>({"No", "Nein", "Non", "No"});
constexpr auto rightWords = std::to_array<Text>({"Right", "Rechts", "Droit", "Derecho"});
constexpr auto leftWords = std::to_array<Text>({"Left", "Links", "Gauche", "Izquierda"});
constexpr auto noneWords = std::to_array<Text>({"Not", "Keine", "Pas", "Ninguna"});

// Per-language lists: one line per language, English, German, French, Spanish.
constexpr auto colors = std::to_array<Text>({
    "Off", "White", "Red", "Green", "Yellow", "Blue", "Cyan", "Magenta", "Orange", "Pink", "Softred", "Softgreen", "Softblue", "Demo",
    "Aus", "Weiß", "Rot", "Grün", "Gelb", "Blau", "Cyan", "Magenta", "Orange", "Pink", "Softrot", "Softgrün", "Softblau", "Demo",
    "Débrayer", "Blanc", "Rouge", "Vert", "Jaune", "Bleu", "Cyan", "Magenta", "Orange", "Pink", "Tendre Rouge", "Tendre Vert", "Tendre Bleu", "Demo",
    "Apagado", "Blanco", "Rojo", "Verde", "Amarillo", "Azul", "Cian", "Magenta", "Naranja", "Pink", "Rojo claro", "Verde claro", "Azul claro", "Demo",
});
// Six units per language; the German line starts at 439 + 6 = 445.
constexpr auto volumeUnits = std::to_array<Text>({
    "dB Automatic", "dB 1x", "dB 3x", "% 3x", "% 1x", "% Automatic",
    "dB Automatik", "dB 1x", "dB 3x", "% 3x", "% 1x", "% Automatik",
    "dB Automatique", "dB 1x", "dB 3x", "% 3x", "% 1x", "% Automatique",
    "dB Automático", "dB 1x", "dB 3x", "% 3x", "% 1x", "% Automático",
});
constexpr auto brightnesses = std::to_array<Text>({
    "off", "dark", "medium", "bright",
    "aus", "dunkel", "mittel", "hell",
    "sans", "sombre", "moyen", "lumineux",
    "apagado", "oscuro", "medio", "luminoso",
});
constexpr auto fades = std::to_array<Text>({
    "soft", "medium", "hard",
    "weich", "mittel", "hart",
    "soft", "medium", "hard",
    "suave", "medio", "duro",
});
constexpr auto textTimes = std::to_array<Text>({
    "fast", "medium", "slow",
    "schnell", "mittel", "langsam",
    "fast", "medium", "slow",
    "presto", "medio", "lento",
});
constexpr auto timers = std::to_array<Text>({
    "never", "6h", "4h", "2h", "1h", "30min", "15min", "5min",
    "nie", "6h", "4h", "2h", "1h", "30min", "15min", "5min",
    "jamais", "6h", "4h", "2h", "1h", "30min", "15min", "5min",
    "nunca", "6h", "4h", "2h", "1h", "30min", "15min", "5min",
});
constexpr auto powerOns = std::to_array<Text>({
    "Off", "On", "Old state",
    "Aus", "Ein", "Alter Zustand",
    "éteindre", "commuter", "ancien état",
    "desconectado", "conectado", "Estado anterior",
});
// No texts, but sized at seven per language (28 entries) so that its placement check against
// channelModeItems holds and defaultMemoryNames still starts at 575.
constexpr std::array<Text, 7 * languageCount> channelModes{};
constexpr auto memoryNames = std::to_array<Text>({
    "Memory A", "Memory B", "Memory C", "Memory D", "Memory E", "Memory F", "Memory G", "Memory H",
    "Speicher A", "Speicher B", "Speicher C", "Speicher D", "Speicher E", "Speicher F", "Speicher G", "Speicher H",
    "Mémoire A", "Mémoire B", "Mémoire C", "Mémoire D", "Mémoire E", "Mémoire F", "Mémoire G", "Mémoire H",
    "Memoria A", "Memoria B", "Memoria C", "Memoria D", "Memoria E", "Memoria F", "Memoria G", "Memoria H",
});

// The last entry must be "---", which the static_assert after the placement checks enforces.
constexpr auto irCommands = std::to_array<Text>({
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "#", "On/Off", "Mute", "Picture",
    "Info", "vol+", "vol-", "ch+", "ch-", "prev", "Sound", "|<< Replay", ">>| Skip", "Pause",
    "<< Rew", ">> Fwd", "Play", "Stop", "Rec", "Guide", "Up", "Down", "Menu", "Exit", "Left",
    "Right", "OK", "red", "green", "yellow", "blue", "---",
});

// An address without a name is its number and the blank alone, so that every address has a row.
constexpr auto rc5Systems = std::to_array<Text>({
    "00 TV 1", "01 TV 2", "02 Teletext", "03 Video VD", "04 Video LV", "05 VCR 1", "06 VCR 2",
    "07 Experiment", "08 Sat 1", "09 Camera", "10 Sat 2", "11 ", "12 Video CD", "13 Camcorder",
    "14 ", "15 ", "16 Audio Amplifier", "17 Tuner", "18 Cassette Recorder", "19 Audio Pre-Amp",
    "20 CD player", "21 Phono", "22 SatA", "23 DCC, MD, DAT", "24 ", "25 ", "26 CDR", "27 ",
    "28 ", "29 Light 1", "30 Light 2", "31 Telephone",
});

// clang-format on

template <std::size_t... N>
constexpr std::array<Text, (N + ...)> concatenate(const std::array<Text, N>&... groups) {
    // Value-initialised so the whole array is defined before the copies, which a constexpr
    // function needs.
    std::array<Text, (N + ...)> all{};
    // The fold expression copies the groups in argument order, each std::copy returning the
    // position where the next group starts.
    auto at = all.begin();
    ((at = std::copy(groups.begin(), groups.end(), at)), ...);
    return all;
}

// The argument order is the table's entry order and must match the header's first-entry numbers;
// the placement checks compare each group's start plus its size with the next group's start.
constexpr auto table =
    concatenate(phrases, encoderResolutions, volumeSteps, mutingDb, mutingPercent, impedances,
                powers, yesWords, noWords, rightWords, leftWords, noneWords, colors, volumeUnits,
                brightnesses, fades, textTimes, timers, powerOns, channelModes, memoryNames);

// Every group must start at the entry number the readers use.
constexpr bool placed(int first, std::size_t size, int next) {
    // For example placed(mutingDbItems, 6, mutingPercentItems) holds because 339 + 6 = 345.
    return first + static_cast<int>(size) == next;
}
// A per-language list must also hold exactly perLanguage entries for each language, so colors must
// have 14 × 4 = 56 entries before 383 + 56 = 439 is compared with the next list's start.
constexpr bool placed(TItemList list, std::size_t size, int next) {
    return static_cast<int>(size) == list.perLanguage * languageCount &&
           placed(list.first, size, next);
}
// Phrases fill entries 0 to 327 (82 phrases times 4 languages), so the first value list begins at
// 328.
static_assert(placed(0, phrases.size(), encoderResolutionItems));
static_assert(phrases.size() == std::size_t{phraseCount} * languageCount);
static_assert(placed(encoderResolutionItems, encoderResolutions.size(), volumeStepItems));
static_assert(placed(volumeStepItems, volumeSteps.size(), mutingDbItems));
static_assert(placed(mutingDbItems, mutingDb.size(), mutingPercentItems));
static_assert(placed(mutingPercentItems, mutingPercent.size(), impedanceItems));
static_assert(placed(impedanceItems, impedances.size(), powerItems));
static_assert(placed(powerItems, powers.size(), yesText));
static_assert(placed(yesText, yesWords.size(), noText));
static_assert(placed(noText, noWords.size(), rightText));
static_assert(placed(rightText, rightWords.size(), leftText));
static_assert(placed(leftText, leftWords.size(), noneText));
// The last single word leads into the first per-language list, where the placement checks switch
// to the TItemList overload.
static_assert(placed(noneText, noneWords.size(), colorItems.first));
static_assert(yesWords.size() == languageCount && noWords.size() == languageCount &&
              rightWords.size() == languageCount && leftWords.size() == languageCount &&
              noneWords.size() == languageCount);
static_assert(placed(colorItems, colors.size(), volumeUnitItems.first));
static_assert(placed(volumeUnitItems, volumeUnits.size(), brightnessItems.first));
static_assert(placed(brightnessItems, brightnesses.size(), fadeItems.first));
static_assert(placed(fadeItems, fades.size(), textTimeItems.first));
static_assert(placed(textTimeItems, textTimes.size(), timerItems.first));
static_assert(placed(timerItems, timers.size(), powerOnItems.first));
static_assert(placed(powerOnItems, powerOns.size(), channelModeItems.first));
static_assert(placed(channelModeItems, channelModes.size(), defaultMemoryNames.first));
// The final group must end exactly at the table size the header declares for languageTable.
static_assert(placed(defaultMemoryNames, memoryNames.size(), languageTableSize));
static_assert(table.size() == languageTableSize);

// The count and the last name are both checked, so the IR names cannot grow or shrink without the
// header following.
static_assert(irCommands.size() == irCommandCount && irCommands.back() == "---");

// The combo boxes use the list position as the address, and the fields are 20 characters wide.
constexpr bool rc5NamesNumbered() {
    // Each name must start with its own address as two digits and a blank, and be at most 20
    // characters: address 12 must read "12 …", as "12 Video CD" does.
    for (std::size_t a = 0; a < rc5Systems.size(); ++a) {
        const Text t = rc5Systems[a];
        if (t.size() < 3 || t.size() > 20 || t[0] != static_cast<char>('0' + a / 10) ||
            t[1] != static_cast<char>('0' + a % 10) || t[2] != ' ')
            return false;
    }
    return true;
}
static_assert(rc5Systems.size() == rc5SystemCount && rc5NamesNumbered());

// A value list's first entry paired with its length, which valueItem uses to find and bound the
// list.
struct ValueList {
    int first;
    int count;
};
// Lengths come from the group arrays themselves, so they follow any change that the placement
// checks have already accepted.
constexpr std::array valueLists{
    ValueList{encoderResolutionItems, static_cast<int>(encoderResolutions.size())},
    ValueList{volumeStepItems, static_cast<int>(volumeSteps.size())},
    ValueList{mutingDbItems, static_cast<int>(mutingDb.size())},
    ValueList{mutingPercentItems, static_cast<int>(mutingPercent.size())},
    ValueList{impedanceItems, static_cast<int>(impedances.size())},
    ValueList{powerItems, static_cast<int>(powers.size())},
};
// The only entries word accepts as a first argument; any other number, even one inside a word
// group, is rejected.
constexpr std::array wordFirsts{yesText, noText, rightText, leftText, noneText};
// Known per-language lists; listItem compares a given TItemList with these on both fields.
constexpr std::array itemLists{colorItems,   volumeUnitItems,  brightnessItems,
                               fadeItems,    textTimeItems,    timerItems,
                               powerOnItems, channelModeItems, defaultMemoryNames};

// Shared by phrase, word and listItem; valueItem has no language.
void checkLanguage(int language) {
    if (language < 0 || language >= languageCount)
        throw std::out_of_range("language " + std::to_string(language) + " out of range");
}

} // namespace

// Copies the constexpr tables into the arrays the header declares, whose sizes must equal the
// groups' sizes for this to compile.
const std::array<std::string_view, languageTableSize> languageTable = table;
const std::array<std::string_view, irCommandCount> irCommandNames = irCommands;
const std::array<std::string_view, rc5SystemCount> rc5SystemNames = rc5Systems;

// Checks the language before the phrase number, so when both are out of range the language error
// is thrown.
std::string_view phrase(TPhrase name, int language) {
    checkLanguage(language);
    const int p = static_cast<int>(name);
    // A number between 0 and 81 that has no TPhrase name still passes this check.
    if (p < 0 || p >= phraseCount)
        throw std::out_of_range("phrase " + std::to_string(p) + " out of range");
    // Entry 4p + l: phrase volume (6) in German (1) is entry 25, "Lautstärke".
    return table[static_cast<std::size_t>(languageCount * p + language)];
}

// first must be exactly one list's first entry; an entry number inside a list throws rather than
// being read.
std::string_view valueItem(int first, int i) {
    // Searches by the projected first field, so one list per start is assumed, which the placement
    // checks guarantee.
    const auto list = std::ranges::find(valueLists, first, &ValueList::first);
    if (list == valueLists.end())
        throw std::out_of_range("no value list starts at entry " + std::to_string(first));
    // The bound is that list's own length: mutingDb accepts 0 to 5.
    if (i < 0 || i >= list->count)
        throw std::out_of_range("value item " + std::to_string(i) + " out of range");
    // For example valueItem(mutingDbItems, 2) reads entry 341, "-30dB".
    return table[static_cast<std::size_t>(first + i)];
}

// Unlike phrase, the start is checked before the language, so a bad start wins when both arguments
// are wrong.
std::string_view word(int first, int language) {
    if (std::ranges::find(wordFirsts, first) == wordFirsts.end())
        throw std::out_of_range("no word starts at entry " + std::to_string(first));
    checkLanguage(language);
    return table[static_cast<std::size_t>(first + language)];
}

// Both fields must match a known list, so a TItemList with the right first entry but another
// per-language count throws.
std::string_view listItem(TItemList list, int language, int i) {
    const bool known = std::ranges::any_of(itemLists, [&](TItemList l) {
        return l.first == list.first && l.perLanguage == list.perLanguage;
    });
    if (!known)
        throw std::out_of_range("no item list starts at entry " + std::to_string(list.first));
    checkLanguage(language);
    // Bounds i by the list's per-language count, not by the whole group, so an index cannot run
    // into the next language's items.
    if (i < 0 || i >= list.perLanguage)
        throw std::out_of_range("list item " + std::to_string(i) + " out of range");
    // Item i in language l is at first + perLanguage × l + i: timerItems, German, item 3 gives 503
    // + 8 + 3 = 514, "2h".
    return table[static_cast<std::size_t>(list.first + list.perLanguage * language + i)];
}

} // namespace yelk
