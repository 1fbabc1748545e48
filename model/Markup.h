#pragma once
// The little HTML that .ipuz allows in its text (tags such as <i> and <b>, a line break,
// entities such as &amp; and &#8217;), turned into plain text and back. UTF-8 throughout.
#include <string>
#include <string_view>

namespace plenk {

// Tags go (a line break becomes a space), entities become their characters; an unknown
// entity or a lone "<" or "&" stays as it stands.
std::string PlainFromMarkup(std::string_view markup);
// True when the text has a tag; entities alone are only a way of writing characters.
bool HasTags(std::string_view markup);
// "&", "<" and ">" as entities, so that a reader of markup shows them as they are.
std::string MarkupFromPlain(std::string_view plain);

}  // namespace plenk
