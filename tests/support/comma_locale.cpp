#include "support/comma_locale.h"

#include "support/scratch_folder.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace testsupport
{

namespace
{

const char* const kGerman = "de_DE.UTF-8";

bool SetGerman()
{
    return std::setlocale(LC_NUMERIC, kGerman) != nullptr;
}

// Builds the locale from the system's locale sources; the C library looks in LOCPATH
// first from then on.
bool CompileGerman()
{
    static const ScratchFolder folder;
    const std::string command = "localedef -i de_DE -f UTF-8 '" + folder.Path(kGerman) + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return false;
    const std::string path = folder.Path("");
    setenv("LOCPATH", path.substr(0, path.size() - 1).c_str(), 1);
    return SetGerman();
}

} // namespace

ScopedCommaLocale::ScopedCommaLocale() : m_previous(std::setlocale(LC_NUMERIC, nullptr))
{
    static const bool compiled = SetGerman() || CompileGerman();
    m_active = compiled && SetGerman() && std::strcmp(std::localeconv()->decimal_point, ",") == 0;
}

ScopedCommaLocale::~ScopedCommaLocale()
{
    std::setlocale(LC_NUMERIC, m_previous.c_str());
}

} // namespace testsupport
