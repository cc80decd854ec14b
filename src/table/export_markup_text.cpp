/*
 * Turns wxString text into XML character data, either as UTF-8 or as pure ASCII with numeric
 * references, and reads stored narrow bytes back as a wxString. Escaped walks the text one
 * character at a time and replaces any character XML cannot hold with U+FFFD. AppendMarkup then
 * writes the entity or reference for the characters that need one, and every other character goes
 * to the appender the caller passes in.
 */
#include "table/export_markup_text.h"

namespace
{

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsXmlCharacter(char32_t c)
{
    // The ranges leave out the surrogates D800–DFFF and U+FFFE and U+FFFF, so U+D800 is rejected
    // while U+FFFD itself passes.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Only well-formed scalar values reach this, because surrogates were already replaced. For
// example, U+00E9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decimal form; for example, U+00E9 becomes "&#233;".
void AppendReference(std::string& out, char32_t c)
{
    out += "&#";
    out += std::to_string(static_cast<unsigned long>(c));
    out += ';';
}

// Appends the markup of c when it needs one; false when c is plain text.
bool AppendMarkup(std::string& out, char32_t c)
{
    switch (c)
    {
    case '&':
        out += "&amp;";
        return true;
    case '<':
        out += "&lt;";
        return true;
    case '>':
        out += "&gt;";
        return true;
    // The double quote is escaped so the text can also stand inside a double-quoted attribute.
    case '"':
        out += "&quot;";
        return true;
    case '\t':
    case '\n':
    case '\r':
        AppendReference(out, c);
        return true;
    default:
        return false;
    }
}

template <class AppendCharacter>
std::string Escaped(const wxString& text, AppendCharacter append)
{
    std::string out;
    // This is only a lower bound: any entity or multibyte character makes the result longer than
    // the input.
    out.reserve(text.length());
    for (const wxUniChar ch : text)
    {
        char32_t c = ch.GetValue();
        // The replacement comes before AppendMarkup, so U+FFFD is then handled like any other
        // character.
        if (!IsXmlCharacter(c))
            c = kReplacementCharacter;
        if (!AppendMarkup(out, c))
            append(out, c);
    }
    return out;
}

} // namespace

std::string XmlText(const wxString& text)
{
    return Escaped(text, AppendUtf8);
}

std::string AsciiXmlText(const wxString& text)
{
    return Escaped(text, [](std::string& out, char32_t c) {
        if (c < 0x80)
            out += static_cast<char>(c);
        else
            AppendReference(out, c);
    });
}

wxString TextOfNarrow(const std::string& narrow)
{
    const wxString text = wxString::FromUTF8(narrow.data(), narrow.size());
    // FromUTF8 gives an empty string for invalid UTF-8, so an empty result from non-empty bytes
    // selects the Latin-1 path, which maps every byte to one character.
    if (!text.empty() || narrow.empty())
        return text;
    return wxString(narrow.data(), wxConvISO8859_1, narrow.size());
}
