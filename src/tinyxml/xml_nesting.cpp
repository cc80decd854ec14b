#include "tinyxml/xml_nesting.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace ticpp
{
namespace
{

// How TinyXML reads characters: byte by byte until a declaration says otherwise (or the
// text starts with the UTF-8 signature), then by UTF-8 sequences or byte by byte again.
enum class Encoding
{
    Unknown,
    Utf8,
    Legacy
};

// The walk follows TinyXML's parser function by function; each returns where TinyXML's
// would continue, or null where TinyXML's stops with an error.
class NestingWalk
{
public:
    NestingWalk(const char* text, unsigned levels) : m_text(text), m_levels(levels) {}

    // False when elements nest deeper than the levels before TinyXML would stop.
    bool Run();

private:
    enum class Node
    {
        Declaration,
        Comment,
        CData,
        Unknown,
        Element
    };

    static bool IsWhiteSpace(char c)
    {
        return std::isspace(static_cast<unsigned char>(c)) || c == '\n' || c == '\r';
    }
    // Letters as TinyXML knows them: ASCII letters, and every byte from 127 on.
    static bool IsAlpha(char c)
    {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 127 ? std::isalpha(byte) != 0 : true;
    }
    static bool IsAlphaNum(char c)
    {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 127 ? std::isalnum(byte) != 0 : true;
    }
    static bool StringEqual(const char* p, const char* tag, bool ignore_case);
    // The bytes TinyXML takes as one character: a UTF-8 sequence by its lead byte, which
    // may run over what follows.
    int CharacterLength(char lead) const;

    const char* SkipWhiteSpace(const char* p) const;
    const char* ReadName(const char* p, std::string* name) const;
    const char* GetEntity(const char* p, std::string* value) const;
    const char* GetChar(const char* p, std::string* value) const;
    const char* ReadText(const char* p, const char* end, bool trim, std::string* value) const;
    const char* ReadAttribute(const char* p, std::string* value) const;

    static Node Identify(const char* p);
    const char* ReadDeclaration(const char* p, std::string* encoding) const;
    static const char* ReadComment(const char* p);
    const char* ReadCData(const char* p) const;
    static const char* ReadUnknown(const char* p);
    const char* ReadText(const char* p) const;
    const char* ReadNode(Node node, const char* p) const;
    const char* ReadElement(const char* p);

    const char* m_text;
    unsigned m_levels;
    Encoding m_encoding = Encoding::Unknown;
    bool m_too_deep = false;
};

bool NestingWalk::StringEqual(const char* p, const char* tag, bool ignore_case)
{
    if (!p || !*p)
        return false;
    for (; *p && *tag; ++p, ++tag)
    {
        const bool same = ignore_case ? std::tolower(static_cast<unsigned char>(*p)) ==
                                            std::tolower(static_cast<unsigned char>(*tag))
                                      : *p == *tag;
        if (!same)
            return false;
    }
    return *tag == 0;
}

int NestingWalk::CharacterLength(char lead) const
{
    if (m_encoding != Encoding::Utf8)
        return 1;
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xC2 && byte <= 0xDF)
        return 2;
    if (byte >= 0xE0 && byte <= 0xEF)
        return 3;
    if (byte >= 0xF0 && byte <= 0xF4)
        return 4;
    return 1;
}

const char* NestingWalk::SkipWhiteSpace(const char* p) const
{
    if (!p || !*p)
        return nullptr;
    for (;;)
    {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        // In UTF-8 the signature and two other non-characters count as white space.
        if (m_encoding == Encoding::Utf8 && u[0] == 0xEF &&
            ((u[1] == 0xBB && u[2] == 0xBF) || (u[1] == 0xBF && (u[2] == 0xBE || u[2] == 0xBF))))
            p += 3;
        else if (*p && IsWhiteSpace(*p))
            ++p;
        else
            return p;
    }
}

const char* NestingWalk::ReadName(const char* p, std::string* name) const
{
    if (!p || !*p || !(IsAlpha(*p) || *p == '_'))
        return nullptr;
    const char* start = p;
    while (*p && (IsAlphaNum(*p) || *p == '_' || *p == '-' || *p == '.' || *p == ':'))
        ++p;
    if (name)
        name->assign(start, p);
    return p;
}

const char* NestingWalk::GetEntity(const char* p, std::string* value) const
{
    if (p[1] == '#' && p[2])
    {
        // Digits from the '#' or 'x' to the next ';', walked back from the ';'.
        const bool hex = p[2] == 'x';
        if (hex && !p[3])
            return nullptr;
        const char* semicolon = std::strchr(p + (hex ? 3 : 2), ';');
        if (!semicolon)
            return nullptr;
        unsigned long code = 0;
        unsigned long weight = 1;
        for (const char* q = semicolon - 1; *q != (hex ? 'x' : '#'); --q)
        {
            const int digit = hex ? (std::isxdigit(static_cast<unsigned char>(*q))
                                         ? (std::isdigit(static_cast<unsigned char>(*q)) ? *q - '0'
                                                                                        : std::tolower(*q) - 'a' + 10)
                                         : -1)
                                  : (std::isdigit(static_cast<unsigned char>(*q)) ? *q - '0' : -1);
            if (digit < 0)
                return nullptr;
            code += weight * static_cast<unsigned long>(digit);
            weight *= hex ? 16 : 10;
        }
        // Only the declaration's encoding is read, before any encoding is known: one byte.
        if (value)
            value->push_back(static_cast<char>(code));
        return semicolon + 1;
    }
    static const struct
    {
        const char* text;
        char character;
    } kEntities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (const auto& entity : kEntities)
        if (std::strncmp(p, entity.text, std::strlen(entity.text)) == 0)
        {
            if (value)
                value->push_back(entity.character);
            return p + std::strlen(entity.text);
        }
    return p + 1; // an '&' of no entity, which TinyXML drops
}

const char* NestingWalk::GetChar(const char* p, std::string* value) const
{
    const int length = CharacterLength(*p);
    if (length == 1 && *p == '&')
        return GetEntity(p, value);
    if (value)
        for (int i = 0; i < length && p[i]; ++i)
            value->push_back(p[i]);
    return p + length;
}

const char* NestingWalk::ReadText(const char* p, const char* end, bool trim, std::string* value) const
{
    if (trim)
    {
        p = SkipWhiteSpace(p);
        while (p && *p && !StringEqual(p, end, false))
            p = IsWhiteSpace(*p) ? p + 1 : GetChar(p, value);
    }
    else
    {
        while (p && *p && !StringEqual(p, end, false))
            p = GetChar(p, value);
    }
    return p ? p + std::strlen(end) : nullptr;
}

const char* NestingWalk::ReadAttribute(const char* p, std::string* value) const
{
    p = SkipWhiteSpace(p);
    if (!p || !*p)
        return nullptr;
    p = ReadName(p, nullptr);
    p = SkipWhiteSpace(p);
    if (!p || !*p || *p != '=')
        return nullptr;
    p = SkipWhiteSpace(p + 1);
    if (!p || !*p)
        return nullptr;
    if (*p == '\'')
        return ReadText(p + 1, "'", false, value);
    if (*p == '"')
        return ReadText(p + 1, "\"", false, value);
    // An unquoted value runs to white space or the tag's end; a quote in it is an error.
    while (*p && !IsWhiteSpace(*p) && *p != '/' && *p != '>')
    {
        if (*p == '\'' || *p == '"')
            return nullptr;
        if (value)
            value->push_back(*p);
        ++p;
    }
    return p;
}

// p is at a '<'.
NestingWalk::Node NestingWalk::Identify(const char* p)
{
    if (StringEqual(p, "<?xml", true))
        return Node::Declaration;
    if (StringEqual(p, "<!--", false))
        return Node::Comment;
    if (StringEqual(p, "<![CDATA[", false))
        return Node::CData;
    if (StringEqual(p, "<!", false))
        return Node::Unknown;
    return IsAlpha(p[1]) || p[1] == '_' ? Node::Element : Node::Unknown;
}

const char* NestingWalk::ReadDeclaration(const char* p, std::string* encoding) const
{
    p += 5; // "<?xml"
    while (p && *p)
    {
        if (*p == '>')
            return p + 1;
        p = SkipWhiteSpace(p);
        if (!p || !*p)
            return nullptr;
        if (StringEqual(p, "encoding", true))
        {
            encoding->clear();
            p = ReadAttribute(p, encoding);
        }
        else if (StringEqual(p, "version", true) || StringEqual(p, "standalone", true))
            p = ReadAttribute(p, nullptr);
        else
            while (*p && *p != '>' && !IsWhiteSpace(*p))
                ++p;
    }
    return nullptr;
}

const char* NestingWalk::ReadComment(const char* p)
{
    p += 4; // "<!--"
    while (*p && !StringEqual(p, "-->", false))
        ++p;
    return *p ? p + 3 : p;
}

const char* NestingWalk::ReadCData(const char* p) const
{
    p += 9; // "<![CDATA["
    while (*p && !StringEqual(p, "]]>", false))
        ++p;
    return ReadText(p, "]]>", false, nullptr);
}

const char* NestingWalk::ReadUnknown(const char* p)
{
    ++p;
    while (*p && *p != '>')
        ++p;
    return *p == '>' ? p + 1 : p;
}

const char* NestingWalk::ReadText(const char* p) const
{
    p = ReadText(p, "<", true, nullptr);
    return p && *p ? p - 1 : nullptr;
}

const char* NestingWalk::ReadNode(Node node, const char* p) const
{
    std::string encoding;
    switch (node)
    {
    case Node::Declaration: return ReadDeclaration(p, &encoding);
    case Node::Comment: return ReadComment(p);
    case Node::CData: return ReadCData(p);
    default: return ReadUnknown(p);
    }
}

// One element with everything in it: TinyXML's recursion through its children, with a
// list of the names of the elements open around p in place of the call stack.
const char* NestingWalk::ReadElement(const char* p)
{
    std::vector<std::string> open;
    for (;;)
    {
        // A start tag at p.
        std::string name;
        p = ReadName(SkipWhiteSpace(p + 1), &name);
        if (!p || !*p)
            return nullptr;
        bool empty = false;
        for (;;)
        {
            p = SkipWhiteSpace(p);
            if (!p || !*p)
                return nullptr;
            if (*p == '/')
            {
                if (p[1] != '>')
                    return nullptr;
                p += 2;
                empty = true;
                break;
            }
            if (*p == '>')
            {
                ++p;
                break;
            }
            p = ReadAttribute(p, nullptr);
            if (!p || !*p)
                return nullptr;
        }
        if (!empty)
        {
            open.push_back(name);
            if (open.size() > m_levels)
            {
                m_too_deep = true;
                return nullptr;
            }
        }

        // The content of the innermost open element, up to a child element or its end tag;
        // each end tag closes one element and goes on with the content around it.
        bool child = false;
        while (!open.empty() && !child)
        {
            p = SkipWhiteSpace(p);
            while (p && *p)
            {
                if (*p != '<')
                    p = ReadText(p);
                else if (StringEqual(p, "</", false))
                    break;
                else if (const Node node = Identify(p); node == Node::Element)
                {
                    child = true;
                    break;
                }
                else
                    p = ReadNode(node, p);
                p = SkipWhiteSpace(p);
            }
            if (child)
                break;
            // The end tag: "</", the name, white space, ">".
            const std::string end = "</" + open.back();
            if (!p || !*p || !StringEqual(p, end.c_str(), false))
                return nullptr;
            p = SkipWhiteSpace(p + end.size());
            if (!p || *p != '>')
                return nullptr;
            ++p;
            open.pop_back();
        }
        if (!child)
            return p;
    }
}

bool NestingWalk::Run()
{
    const char* p = m_text;
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    if (u[0] == 0xEF && u[1] == 0xBB && u[2] == 0xBF)
        m_encoding = Encoding::Utf8;
    p = SkipWhiteSpace(p);
    while (p && *p && *p == '<')
    {
        const Node node = Identify(p);
        if (node == Node::Element)
            p = ReadElement(p);
        else if (node == Node::Declaration)
        {
            std::string encoding;
            p = ReadDeclaration(p, &encoding);
            if (m_encoding == Encoding::Unknown)
                m_encoding = encoding.empty() || StringEqual(encoding.c_str(), "UTF-8", true) ||
                                     StringEqual(encoding.c_str(), "UTF8", true)
                                 ? Encoding::Utf8
                                 : Encoding::Legacy;
        }
        else
            p = ReadNode(node, p);
        p = SkipWhiteSpace(p);
    }
    return !m_too_deep;
}

}  // namespace

bool NestsWithin(const std::string& text, unsigned levels)
{
    return NestingWalk(text.c_str(), levels).Run();
}

}  // namespace ticpp
