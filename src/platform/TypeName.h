#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace wyrm
{

// The readable class name of T without its namespace ("CGameManager"), for log lines and for
// the names of objects the game creates on demand.
template <class T>
std::string TypeName()
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : typeid(T).name();
    std::free(demangled);
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace wyrm
