/*
 * Checks the conversion between UTF-8 and the one-byte Windows code page, and between clue markup
 * and plain text. Both are driven by tables of input and expected output. AnsiFromUtf8 also counts
 * the characters it could not carry over exactly, and the markup cases are run back through
 * MarkupFromPlain to show that plain text survives the trip.
 */
#include "model/WindowsAnsi.h"

#include <gtest/gtest.h>

#include "model/Markup.h"

namespace plenk {
namespace {

// The range includes the few byte values to which the code page assigns no character; they must
// come back unchanged as well. Byte 0 is not part of the test.
TEST(WindowsAnsi, EveryByteGoesOutToUtf8AndBackUnchanged) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Utf8FromAnsi(all);
    const AnsiConversion back = AnsiFromUtf8(utf8);
    EXPECT_EQ(back.Text, all);
    EXPECT_EQ(back.Replaced, 0u);
    EXPECT_EQ(Utf8FromAnsi("\x80\x93\xE9"), "\xE2\x82\xAC\xE2\x80\x9C\xC3\xA9");  // euro, left quote, e acute
}

// Replaced counts characters that were changed or dropped, not those written: the combining accent
// leaves nothing behind and still counts as 1. In malformed input each bad byte counts by itself,
// so the three bytes of a surrogate give three question marks.
TEST(WindowsAnsi, GivesCharactersOutsideTheCodePageTheirNearestOrAQuestionMark) {
    const struct {
        const char* utf8;
        const char* ansi;
        std::size_t replaced;
    } cases[] = {
        {"\xC5\x81\xC3\xB3""d\xC5\xBA", "L\xF3""dz", 2},          // Polish letters: only o acute is in the page
        {"\xC4\x8C""ech", "Cech", 1},                             // C caron
        {"non\xE2\x80\x91stop", "non-stop", 1},                   // non-breaking hyphen
        {"2\xE2\x80\x89kg", "2 kg", 1},                           // thin space
        {"e\xCC\x81t\xC3\xA9", "et\xE9", 1},                      // a combining accent goes
        {"snow \xE2\x98\x83", "snow ?", 1},                       // a snowman has no look-alike
        {"\xF0\x9F\x98\x80!", "?!", 1},                           // nor a face from beyond the BMP
        {"bad \xC3", "bad ?", 1},                                 // cut-off sequence
        {"bad \xC0\xAF", "bad ??", 2},                            // overlong slash
        {"\xED\xA0\x80", "???", 3},                               // a lone surrogate
        {"plain", "plain", 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.utf8);
        const AnsiConversion c = AnsiFromUtf8(k.utf8);
        EXPECT_EQ(c.Text, k.ansi);
        EXPECT_EQ(c.Replaced, k.replaced);
    }
}

// Only what is surely markup is changed: a < followed by a space, a tag that is never closed, an
// unknown entity and a reference to an impossible character such as 0xD800 stay as typed. A line
// break tag becomes one space, also at the end of the text.
TEST(Markup, BecomesPlainTextAndPlainTextBecomesMarkupThatReadsTheSame) {
    const struct {
        const char* markup;
        const char* plain;
    } cases[] = {
        {"<i>Hamlet</i> setting", "Hamlet setting"},
        {"<b>Bold</b> and <SPAN class=\"x\">spanned</SPAN>", "Bold and spanned"},
        {"Line<br/>break<br>twice<BR />", "Line break twice "},
        {"Fish &amp; chips &lt;3", "Fish & chips <3"},
        {"Caf&eacute; &#8220;quoted&#x201D;", "Caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D"},
        {"a < b & c", "a < b & c"},             // not markup: stays as it stands
        {"&bogus; &#0; &#xD800;", "&bogus; &#0; &#xD800;"},
        {"unclosed <i tag", "unclosed <i tag"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.markup);
        EXPECT_EQ(PlainFromMarkup(k.markup), k.plain);
        // Plain text may look like markup, such as &bogus; here, so MarkupFromPlain has to escape
        // each & for it to read the same again.
        EXPECT_EQ(PlainFromMarkup(MarkupFromPlain(k.plain)), k.plain);
    }
    EXPECT_EQ(MarkupFromPlain("<i> & >"), "&lt;i&gt; &amp; &gt;");
    EXPECT_TRUE(HasTags("a <i>b</i>"));
    EXPECT_TRUE(HasTags("<br/>"));
    // Entities alone do not count as tags, though PlainFromMarkup would still change this text.
    EXPECT_FALSE(HasTags("Fish &amp; chips &lt;3"));
    EXPECT_FALSE(HasTags("a < b, unclosed <i tag"));
}

}  // namespace
}  // namespace plenk
