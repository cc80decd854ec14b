#pragma once

#include <string>

namespace testsupport
{

// Switches the process's LC_NUMERIC to German, whose decimal separator is a comma, for the
// life of the object, so that tests can show that numbers are written the C way anyway.
// Where the system has no German locale, one is compiled once per run with localedef into
// a scratch folder. Active() is false when neither works (the test should then skip).
class ScopedCommaLocale
{
public:
    ScopedCommaLocale();
    ~ScopedCommaLocale();
    ScopedCommaLocale(const ScopedCommaLocale&) = delete;
    ScopedCommaLocale& operator=(const ScopedCommaLocale&) = delete;

    bool Active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};

} // namespace testsupport
