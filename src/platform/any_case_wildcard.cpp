/*
 * Rewrites file-dialog wildcards so that the letters in their patterns match in either case.
 * AnyCaseWildcard splits the wildcard at '|' into name and pattern-list pairs. AnyCasePatterns
 * splits each list at ';', and AnyCasePattern rewrites a single pattern.
 */
#include "platform/any_case_wildcard.h"

#include <wx/arrstr.h>
#include <wx/tokenzr.h>

namespace
{

bool IsAsciiLetter(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "*.jpg;*.jpeg" becomes "*.jpg;*.[jJ][pP][gG];*.[jJ][pP][eE][gG]".
wxString AnyCasePatterns(const wxString& patterns)
{
    wxString rewritten;
    // Empty patterns are kept as tokens, so ";;" keeps its places in the result.
    wxStringTokenizer tokens(patterns, ";", wxTOKEN_RET_EMPTY_ALL);
    bool first = true;
    while (tokens.HasMoreTokens())
    {
        const wxString pattern = tokens.GetNextToken();
        const wxString any_case = AnyCasePattern(pattern);
        if (!first)
            rewritten += ";";
        // Only the first pattern stays beside its rewrite, and only if the rewrite changed it:
        // "*.png;*.gif" becomes "*.png;*.[pP][nN][gG];*.[gG][iI][fF]".
        if (first && any_case != pattern)
            rewritten += pattern + ";";
        rewritten += any_case;
        first = false;
    }
    return rewritten;
}

} // namespace

wxString AnyCasePattern(const wxString& pattern)
{
    if (pattern.find_first_of("[\\") != wxString::npos)
        return pattern;
    wxString rewritten;
    for (const wxUniChar c : pattern)
    {
        if (IsAsciiLetter(c))
            rewritten << '[' << wxString(c).Lower() << wxString(c).Upper() << ']';
        else
            rewritten << c;
    }
    return rewritten;
}

wxString AnyCaseWildcard(const wxString& wildcard)
{
    if (wildcard.empty())
        return wildcard;
    const wxArrayString parts = wxSplit(wildcard, '|', '\0');
    // A wildcard without '|' is a bare pattern list that also serves as its own name: "*.a"
    // becomes "*.a|*.a;*.[aA]".
    if (parts.size() == 1)
        return wildcard + "|" + AnyCasePatterns(wildcard);
    wxString rewritten;
    for (size_t i = 0; i < parts.size(); i += 2)
    {
        if (i > 0)
            rewritten += "|";
        // A name without patterns after it is the toolkit's to refuse, as it was given.
        if (i + 1 == parts.size())
        {
            rewritten += parts[i];
            break;
        }
        const wxString& name = parts[i].empty() ? parts[i + 1] : parts[i];
        rewritten += name + "|" + AnyCasePatterns(parts[i + 1]);
    }
    return rewritten;
}
