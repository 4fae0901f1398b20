/*
 * Checks the shared language text table and the lookups built on it against literal texts, with
 * non-ASCII letters written as UTF-8 byte escapes. One test pins the first and last index of every
 * group in the flat table, so a group that grows or shrinks shows up at its neighbour. The others
 * go through phrase, word, valueItem and listItem, fixing both their results and which arguments
 * make them throw std::out_of_range. The IR command and RC5 system name arrays are checked at
 * chosen indices.
 */
#include "LanguageTexts/LanguageTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>

namespace yelk {
namespace {

// A table index with the text expected there; the RC5 test reuses it with the system address as
// the index.
struct Entry {
    int number;
    std::string_view text;
};

// One group's boundary entries; group only labels a failure.
struct GroupEnds {
    const char* group;
    Entry first;
    Entry last;
};

// First and last text of every group, at the numbers the readers use. A group that is one text
// short or long moves every entry after it, so each boundary pins its neighbours.
TEST(LanguageTable, FirstAndLastEntryOfEveryGroup) {
    // Listed in table order. A per-language list spans its item count times four languages:
    // colorItems runs from 383 to 438, 56 entries for 14 items. The indices from 351 to 362 and
    // from 547 to 574 are not pinned here.
    const GroupEnds groups[] = {
        {"phrases", {0, "File faulty!"}, {327, "salidas"}},
        {"encoderResolutionItems", {328, "16"}, {335, "128"}},
        {"volumeStepItems", {336, "1"}, {338, "5"}},
        {"mutingDbItems", {339, "-10dB"}, {344, "-60dB"}},
        {"mutingPercentItems", {345, "10%"}, {350, "60%"}},
        {"yesText", {363, "Yes"}, {366, "S\xC3\xAD"}},
        {"noText", {367, "No"}, {370, "No"}},
        {"rightText", {371, "Right"}, {374, "Derecho"}},
        {"leftText", {375, "Left"}, {378, "Izquierda"}},
        {"noneText", {379, "Not"}, {382, "Ninguna"}},
        {"colorItems", {383, "Off"}, {438, "Demo"}},
        {"volumeUnitItems", {439, "dB Automatic"}, {462, "% Autom\xC3\xA1tico"}},
        {"brightnessItems", {463, "off"}, {478, "luminoso"}},
        {"fadeItems", {479, "soft"}, {490, "duro"}},
        {"textTimeItems", {491, "fast"}, {502, "lento"}},
        {"timerItems", {503, "never"}, {534, "5min"}},
        {"powerOnItems", {535, "Off"}, {546, "Estado anterior"}},
        {"defaultMemoryNames", {575, "Memory A"}, {606, "Memoria H"}},
    };
    for (const auto& g : groups)
        for (const Entry& e : {g.first, g.last})
            EXPECT_EQ(languageTable.at(static_cast<std::size_t>(e.number)), e.text)
                << g.group << ", entry " << e.number;
}

// Comparisons are byte for byte. The French string is split after the B4 escape because a hex
// escape takes every hex digit that follows, and the next letter is one.
TEST(LanguageTable, PhrasesAreByteExactUtf8) {
    // An acute accent, not an apostrophe.
    EXPECT_EQ(phrase(TPhrase::wrongDeviceFile, french), "Fichier d\xC2\xB4"
                                                        "appareil incorrect!");
    EXPECT_EQ(phrase(TPhrase::wrongDeviceFile, german), "Falsche Ger\xC3\xA4tedatei!");
    EXPECT_EQ(phrase(TPhrase::wrongVersionNumber, spanish),
              "N\xC3\xBAmero de versi\xC3\xB3n incorrecto en el fichero!");
    // Captions are built from these; the final blank belongs to the text.
    EXPECT_EQ(phrase(TPhrase::quantity, french), "Quantit\xC3\xA9 ");
    EXPECT_EQ(phrase(TPhrase::identifier, french), "D\xC3\xA9signation ");
    // The same phrases end without a blank in English and Spanish, so the trailing blank is part
    // of each language's text and phrase neither adds nor strips one.
    EXPECT_EQ(phrase(TPhrase::quantity, english), "Quantity");
    EXPECT_EQ(phrase(TPhrase::identifier, spanish), "Denominaci\xC3\xB3n");
}

// Only German has a separate form for theMemory; in the other three languages the two phrases must
// stay identical.
TEST(LanguageTable, MemoryPhrasesDifferOnlyInGerman) {
    EXPECT_EQ(phrase(TPhrase::theMemory, german), "Speichers");
    EXPECT_EQ(phrase(TPhrase::memory, german), "Speicher");
    for (int l : {english, french, spanish})
        EXPECT_EQ(phrase(TPhrase::theMemory, l), phrase(TPhrase::memory, l)) << "language " << l;
}

// listItem takes a list, a language and an item number; each case gives one item's text in every
// language, in index order English, German, French, Spanish.
TEST(LanguageLookup, PerLanguageListsInAllLanguages) {
    struct Case {
        TItemList list;
        int item;
        std::string_view texts[languageCount];
    };
    const Case cases[] = {
        {colorItems,
         0,
         {"Off", "Aus",
          "D\xC3\xA9"
          "brayer",
          "Apagado"}},
        {colorItems, 11, {"Softgreen", "Softgr\xC3\xBCn", "Tendre Vert", "Verde claro"}},
        {volumeUnitItems,
         0,
         {"dB Automatic", "dB Automatik", "dB Automatique", "dB Autom\xC3\xA1tico"}},
        {brightnessItems, 3, {"bright", "hell", "lumineux", "luminoso"}},
        {fadeItems, 1, {"medium", "mittel", "medium", "medio"}},
        {textTimeItems, 2, {"slow", "langsam", "slow", "lento"}},
        {timerItems, 0, {"never", "nie", "jamais", "nunca"}},
        {timerItems, 7, {"5min", "5min", "5min", "5min"}},
        {powerOnItems, 2, {"Old state", "Alter Zustand", "ancien \xC3\xA9tat", "Estado anterior"}},
        {defaultMemoryNames, 0, {"Memory A", "Speicher A", "M\xC3\xA9moire A", "Memoria A"}},
        {defaultMemoryNames, 7, {"Memory H", "Speicher H", "M\xC3\xA9moire H", "Memoria H"}},
    };
    for (const auto& c : cases)
        for (int l = 0; l < languageCount; ++l)
            EXPECT_EQ(listItem(c.list, l, c.item), c.texts[l])
                << "list at " << c.list.first << ", language " << l << ", item " << c.item;
}

// word takes a group start and a language; valueItem takes the start of a list that has no
// languages and an item number.
TEST(LanguageLookup, PhrasesWordsAndValues) {
    EXPECT_EQ(phrase(TPhrase::fileFaulty, english), "File faulty!");
    EXPECT_EQ(phrase(TPhrase::outputs, spanish), "salidas");
    EXPECT_EQ(phrase(TPhrase::configuration, french), "YelkI Configuration");
    EXPECT_EQ(word(yesText, spanish), "S\xC3\xAD");
    EXPECT_EQ(word(noneText, german), "Keine");
    EXPECT_EQ(word(leftText, french), "Gauche");
    // Item 7 of the encoder list is table entry 328 + 7 = 335, the group's last entry.
    EXPECT_EQ(valueItem(encoderResolutionItems, 7), "128");
    EXPECT_EQ(valueItem(volumeStepItems, 2), "5");
    EXPECT_EQ(valueItem(mutingDbItems, 0), "-10dB");
    EXPECT_EQ(valueItem(mutingPercentItems, 5), "60%");
}

// Each lookup rejects a bad argument with std::out_of_range instead of returning another group's
// text.
TEST(LanguageLookup, BadArgumentsThrow) {
    EXPECT_THROW(phrase(static_cast<TPhrase>(-1), english), std::out_of_range);
    EXPECT_THROW(phrase(static_cast<TPhrase>(phraseCount), english), std::out_of_range);
    EXPECT_THROW(phrase(TPhrase::fileFaulty, -1), std::out_of_range);
    EXPECT_THROW(phrase(TPhrase::fileFaulty, languageCount), std::out_of_range);

    // The encoder list has 8 items and the volume step list 3, so 8 and 3 are one past the end.
    EXPECT_THROW(valueItem(encoderResolutionItems, -1), std::out_of_range);
    EXPECT_THROW(valueItem(encoderResolutionItems, 8), std::out_of_range);
    EXPECT_THROW(valueItem(volumeStepItems, 3), std::out_of_range);
    // A start that is not a value list's start, even a word group's, is rejected.
    EXPECT_THROW(valueItem(encoderResolutionItems + 1, 0), std::out_of_range);
    EXPECT_THROW(valueItem(yesText, 0), std::out_of_range);

    EXPECT_THROW(word(yesText, languageCount), std::out_of_range);
    EXPECT_THROW(word(noneText, -1), std::out_of_range);
    EXPECT_THROW(word(yesText + 1, 0), std::out_of_range);
    EXPECT_THROW(word(phraseCount, 0), std::out_of_range);

    // colorItems has 14 items, so 14 is the first bad item.
    EXPECT_THROW(listItem(colorItems, english, 14), std::out_of_range);
    EXPECT_THROW(listItem(colorItems, english, -1), std::out_of_range);
    EXPECT_THROW(listItem(fadeItems, languageCount, 0), std::out_of_range);
    EXPECT_THROW(listItem(fadeItems, -1, 0), std::out_of_range);
    // Item 14 lies inside the count of 15 given here and still throws, so the bound does not come
    // from the argument's count alone.
    EXPECT_THROW(listItem(TItemList{colorItems.first, 15}, english, 14), std::out_of_range);
    EXPECT_THROW(listItem(TItemList{600, 8}, english, 0), std::out_of_range);
}

TEST(IrCommandNames, KeyEntries) {
    EXPECT_EQ(irCommandNames[0], "0");
    EXPECT_EQ(irCommandNames[12], "On/Off");
    EXPECT_EQ(irCommandNames[22], "|<< Replay");
    EXPECT_EQ(irCommandNames[41], "blue");
    EXPECT_EQ(irCommandNames[42], "---");
    // The command lists offer the first 42 names; "---" is in none of them.
    const auto listed = std::span(irCommandNames).first(irCommandListCount);
    EXPECT_EQ(std::ranges::find(listed, "---"), listed.end());
}

TEST(Rc5SystemNames, KeyEntries) {
    EXPECT_EQ(rc5SystemNames[0], "00 TV 1");
    EXPECT_EQ(rc5SystemNames[18], "18 Cassette Recorder");
    EXPECT_EQ(rc5SystemNames[18].size(), 20u);
    EXPECT_EQ(rc5SystemNames[23], "23 DCC, MD, DAT");
    EXPECT_EQ(rc5SystemNames[31], "31 Telephone");
}

// Addresses without a system name keep their two digits and the blank after them, with nothing
// following.
TEST(Rc5SystemNames, UnnamedAddressesKeepTheirBlank) {
    const Entry unnamed[] = {{11, "11 "}, {14, "14 "}, {15, "15 "}, {24, "24 "},
                             {25, "25 "}, {27, "27 "}, {28, "28 "}};
    for (const auto& e : unnamed)
        EXPECT_EQ(rc5SystemNames.at(static_cast<std::size_t>(e.number)), e.text);
}

} // namespace
} // namespace yelk
