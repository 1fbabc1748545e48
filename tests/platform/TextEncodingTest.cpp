#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

namespace plenk {
namespace {

// Through Qt's text and back, as a clue goes through the clue editor and the clue list.
TEST(TextEncoding, EveryByteOfAClueComesBackThroughQtAsItWas) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(ToAnsi(FromAnsi(byte)), byte) << b;
    }
}

TEST(TextEncoding, TheBytesAbove127AreWindowsCharacters) {
    const struct { unsigned char byte; const char* utf8; } cases[] = {
        {0x80, "\u20AC"}, {0x85, "\u2026"}, {0x8A, "\u0160"}, {0x91, "\u2018"}, {0x92, "\u2019"},
        {0x93, "\u201C"}, {0x94, "\u201D"}, {0x96, "\u2013"}, {0x97, "\u2014"}, {0x99, "\u2122"},
        {0x9F, "\u0178"}, {0xA0, "\u00A0"}, {0xE9, "\u00E9"}, {0xFF, "\u00FF"}, {'A', "A"},
    };
    for (const auto& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(FromAnsi(byte), QString::fromUtf8(c.utf8)) << int(c.byte);
        EXPECT_EQ(ToAnsi(QString::fromUtf8(c.utf8)), byte) << int(c.byte);
    }
}

TEST(TextEncoding, WhatTheCodePageLacksBecomesTheNearestOrAQuestionMark) {
    const struct { const char* utf8; const char* ansi; } cases[] = {
        {"\u0150rs", "Ors"},               // O with double acute: its letter
        {"\u0109e", "ce"},                 // c with circumflex
        {"\uFB01ne", "fine"},              // the fi ligature: its two letters
        {"\u2116 5", "No 5"},              // the numero sign
        {"\u0416\u0443\u043A", "???"},     // Cyrillic
        {"\U0001F600!", "?!"},             // one mark for a character outside the 16-bit range
    };
    for (const auto& c : cases) EXPECT_EQ(ToAnsi(QString::fromUtf8(c.utf8)), c.ansi) << c.utf8;
}

TEST(TextEncoding, AHeadOfUtf8TextNeverCutsACharacter) {
    const struct { const char* text; std::size_t characters; const char* head; } cases[] = {
        {"Zo\u00EB \u0416", 3, "Zo\u00EB"}, {"\u0416\u0416\u0416", 2, "\u0416\u0416"},
        {"abc", 10, "abc"}, {"\U0001F600x", 1, "\U0001F600"}, {"abc", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8Head(c.text, c.characters), c.head) << c.text;
    EXPECT_EQ(Utf8Length("Zo\u00EB \u0416\U0001F600"), 6u);
}

}  // namespace
}  // namespace plenk
