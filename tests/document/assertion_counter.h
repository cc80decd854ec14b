#pragma once

#include <wx/debug.h>
#include <wx/string.h>

#include <string>
#include <vector>

// Counts the toolkit's debug assertions that fail while the object lives, instead of failing
// the test, and records their conditions.
class AssertionCounter
{
public:
    AssertionCounter() : m_previous(wxSetAssertHandler(Record)) { Conditions().clear(); }
    ~AssertionCounter() { wxSetAssertHandler(m_previous); }
    AssertionCounter(const AssertionCounter&) = delete;
    AssertionCounter& operator=(const AssertionCounter&) = delete;

    static std::vector<std::string>& Conditions()
    {
        static std::vector<std::string> conditions;
        return conditions;
    }

private:
    static void Record(const wxString&, int, const wxString&, const wxString& condition, const wxString&)
    {
        Conditions().push_back(condition.utf8_string());
    }

    wxAssertHandler_t m_previous;
};
