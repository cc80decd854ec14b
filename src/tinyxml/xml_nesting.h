#pragma once

#include <string>

namespace ticpp
{

// TinyXML parses an element and its children recursively, a few stack frames per level, so
// a file of a few hundred thousand nested elements overflows the stack before the parser
// could refuse it. This walks text the way TinyXML's parser does, without recursion, and
// tells whether its elements nest at most levels deep along the way TinyXML would take
// (up to the first error TinyXML would stop at).
//
// text is what TinyXML parses (see ReadXmlText): the file's bytes up to the first NUL, with
// CR LF and lone CR turned into LF, followed by NUL bytes, so that where TinyXML steps over
// the end of an unfinished value it meets NULs, as this walk assumes.
bool NestsWithin(const std::string& text, unsigned levels);

}  // namespace ticpp
