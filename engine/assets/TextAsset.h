#pragma once

#include "engine/assets/Asset.h"
#include "engine/platform/Bytes.h"

#include <string>

namespace Orvane {

/// A file packed as it is: a text or a binary table.
class TextAsset : public Asset {
public:
    explicit TextAsset(Bytes rContent) : mContent(std::move(rContent)) {}

    const Bytes& Content() const { return mContent; }
    std::string Text() const { return std::string(AsText(mContent)); }

private:
    Bytes mContent;
};

} // namespace Orvane
