/*
 * Demangles through the C++ ABI, whose result is malloc'd and so released with free; if that
 * fails, the raw name is returned.
 */
#include "engine/base/SourceName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Orvane {

std::string SourceName(const std::type_info& rType) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(rType.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : rType.name();
}

} // namespace Orvane
