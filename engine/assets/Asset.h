#pragma once

#include "engine/reflect/Object.h"

#include <string>

namespace Orvane {

/// A named piece of content. It lives for as long as anyone holds it, whatever becomes of its bundle.
class Asset : public Object {
public:
    const std::string& Name() const { return mName; }
    void SetName(std::string rName) { mName = std::move(rName); }

private:
    std::string mName;
};

} // namespace Orvane
