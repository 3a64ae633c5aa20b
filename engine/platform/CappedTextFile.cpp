#include "engine/platform/CappedTextFile.h"

namespace Orvane {

namespace fs = std::filesystem;

CappedTextFile::CappedTextFile(fs::path rPath, std::uintmax_t nCap) : mPath(std::move(rPath)), mCap(nCap) {}

bool CappedTextFile::AppendLine(std::string_view rLine) {
    rLine = rLine.substr(0, mCap - 1);
    if (!mStream.is_open() || !mStream)
        Open();
    if (mSize + rLine.size() + 1 > mCap)
        StartOver();
    mStream << rLine << '\n' << std::flush;
    mSize += rLine.size() + 1;
    return mStream.good();
}

void CappedTextFile::Open() {
    std::error_code error;
    fs::create_directories(mPath.parent_path(), error);
    mStream = std::ofstream(mPath, std::ios::app);
    const std::uintmax_t size = fs::file_size(mPath, error);
    mSize = error ? 0 : size;
}

void CappedTextFile::StartOver() {
    std::error_code ignored;
    fs::rename(mPath, mPath.string() + ".old", ignored);
    mStream = std::ofstream(mPath, std::ios::trunc);
    mSize = 0;
}

} // namespace Orvane
