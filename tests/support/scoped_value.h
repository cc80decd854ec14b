#pragma once

namespace testsupport
{

// Gives a process-wide variable (a setting) a value for the life of the object and puts the
// old one back afterwards, so that tests leave the settings as they found them.
template <class T>
class ScopedValue
{
public:
    ScopedValue(T& variable, T value) : m_variable(variable), m_saved(variable) { variable = value; }
    ~ScopedValue() { m_variable = m_saved; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& m_variable;
    T m_saved;
};

} // namespace testsupport
