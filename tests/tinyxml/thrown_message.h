#pragma once

#include "tinyxml/ticpp.h"

#include <gtest/gtest.h>

#include <string>

namespace ticpp_test
{

// The message of the ticpp::Exception that the call throws; a test failure when
// it throws nothing or something else.
template <class F>
std::string ThrownMessage(F&& call)
{
    try
    {
        call();
    }
    catch (const ticpp::Exception& e)
    {
        return e.what();
    }
    catch (...)
    {
        ADD_FAILURE() << "threw something other than ticpp::Exception";
        return {};
    }
    ADD_FAILURE() << "threw nothing";
    return {};
}

// The text followed by the location of a throw in the named source file of the
// layer, and nothing after it.
inline bool IsLocated(const std::string& message, const std::string& text, const std::string& source)
{
    std::string prefix = text + " <" + source + "@";
    if (message.size() < prefix.size() + 2 || message.compare(0, prefix.size(), prefix) != 0 ||
        message.back() != '>')
        return false;
    std::string line = message.substr(prefix.size(), message.size() - prefix.size() - 1);
    return line.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace ticpp_test
