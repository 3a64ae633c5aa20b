/*
 * Builds PNG files in memory with libpng from random samples, one for each entry of a table of
 * kinds, and compares what PngReader makes of them with what libpng's simplified png_image calls
 * make of them. Write and Describe produce the bytes, ReadWhole gives the expected pixels, and
 * ReadInBands collects the tested ones through one Bitmap that is used again for each band. Other
 * cases cut files short, flip single bits, or pass sizes and bands that do not fit, and expect
 * FormatError for a bad file and ArgumentError for a bad band.
 */
#include "engine/render/PngReader.h"

#include "engine/base/Errors.h"

#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <random>

namespace Orvane {
namespace {

/// A kind of PNG file: which channels, how many bits each, and what else the file says of them.
struct Kind {
    const char* Name;
    int ColorType;
    int BitDepth;
    bool IsInterlaced = false;
    // Asks for a tRNS chunk. In the table it is set only for colour types that have no alpha
    // channel of their own.
    bool HasTransparency = false;
    // Zero leaves the gAMA chunk out, so the file then says nothing of its gamma.
    double Gamma = 0;
};

// Tests below pick entries by index: 3 is 8-bit grey, 11 is 8-bit colour with alpha and 17 is its
// interlaced twin. An entry put in before these shifts them, so a new kind belongs at the end.
const Kind Kinds[] = {
    {"grey, 1 bit", PNG_COLOR_TYPE_GRAY, 1},
    {"grey, 2 bits", PNG_COLOR_TYPE_GRAY, 2},
    {"grey, 4 bits", PNG_COLOR_TYPE_GRAY, 4},
    {"grey", PNG_COLOR_TYPE_GRAY, 8},
    {"grey, 16 bits", PNG_COLOR_TYPE_GRAY, 16},
    {"grey with a transparent shade", PNG_COLOR_TYPE_GRAY, 8, false, true},
    {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
    {"grey and alpha, 16 bits", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
    {"colour", PNG_COLOR_TYPE_RGB, 8},
    {"colour, 16 bits", PNG_COLOR_TYPE_RGB, 16},
    {"colour with a transparent colour", PNG_COLOR_TYPE_RGB, 8, false, true},
    {"colour and alpha", PNG_COLOR_TYPE_RGBA, 8},
    {"colour and alpha, 16 bits", PNG_COLOR_TYPE_RGBA, 16},
    {"palette, 1 bit", PNG_COLOR_TYPE_PALETTE, 1},
    {"palette, 2 bits", PNG_COLOR_TYPE_PALETTE, 2},
    {"palette, 4 bits, with transparent entries", PNG_COLOR_TYPE_PALETTE, 4, false, true},
    {"palette", PNG_COLOR_TYPE_PALETTE, 8},
    {"interlaced colour and alpha", PNG_COLOR_TYPE_RGBA, 8, true},
    {"interlaced palette, 2 bits", PNG_COLOR_TYPE_PALETTE, 2, true},
    {"colour stored with linear gamma", PNG_COLOR_TYPE_RGB, 8, false, false, 1.0},
};

// Not a multiple of eight, so rows of small samples end inside a byte: at 1 bit, 37 pixels take 5
// bytes and leave 3 bits unused.
constexpr int Width = 37;
// 29 rows in bands of 4 give seven full bands and a last one of a single row.
constexpr int Height = 29;

// libpng calls this for every piece of output. The io pointer must be the Bytes that Write handed
// to png_set_write_fn.
void Append(png_structp pPng, png_bytep pData, size_t nSize) {
    auto& file = *static_cast<Bytes*>(png_get_io_ptr(pPng));
    file.insert(file.end(), pData, pData + nSize);
}

void Describe(png_structp pPng, png_infop pInfo, const Kind& rKind, glm::ivec2 rSize, std::mt19937& rRandom) {
    // The header comes first: Write asks for the row size after this, and libpng derives that from
    // the width, depth and colour type set here.
    png_set_IHDR(pPng, pInfo, rSize.x, rSize.y, rKind.BitDepth, rKind.ColorType,
                 rKind.IsInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (rKind.ColorType == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[256];
        png_byte alpha[256];
        for (int entry = 0; entry < 256; ++entry) {
            palette[entry] = {png_byte(rRandom()), png_byte(rRandom()), png_byte(rRandom())};
            alpha[entry] = png_byte(rRandom());
        }
        // The palette has exactly as many entries as the depth can name, 4 at 2 bits, so no random
        // sample points past its end.
        png_set_PLTE(pPng, pInfo, palette, 1 << rKind.BitDepth);
        if (rKind.HasTransparency)
            png_set_tRNS(pPng, pInfo, alpha, 1 << rKind.BitDepth, nullptr);
    } else if (rKind.HasTransparency) {
        // libpng takes the grey value for grey files and the other three for colour files, so one
        // shade serves both.
        png_color_16 shade{.red = 40, .green = 80, .blue = 120, .gray = 40};
        png_set_tRNS(pPng, pInfo, nullptr, 0, &shade);
    }
    if (rKind.Gamma != 0)
        png_set_gAMA(pPng, pInfo, rKind.Gamma);
}

/// Every kind of file that a writer may make; random samples are valid for each, as every palette is full.
Bytes Write(const Kind& rKind, glm::ivec2 rSize = {Width, Height}) {
    // The seed depends on the kind alone, so a failing case gives the same file on the next run.
    std::mt19937 random(rKind.BitDepth * 31 + rKind.ColorType);
    Bytes file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The vectors are made before setjmp, so a jump back from libpng does not leave a scope of
    // this function in which one was made.
    std::vector<png_byte> samples;
    std::vector<png_bytep> rows(rSize.y);
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "could not write a file of " << rKind.Name;
        return {};
    }
    png_set_write_fn(png, &file, Append, nullptr);
    Describe(png, info, rKind, rSize, random);
    const size_t rowBytes = png_get_rowbytes(png, info);
    samples.resize(rowBytes * rSize.y);
    for (png_byte& sample : samples)
        sample = png_byte(random());
    // Random samples would match the transparent shade only by chance, about one in 256. Filling
    // the first row with 40, the grey value that Describe marks, makes sure that some pixels come
    // out transparent.
    if (rKind.ColorType == PNG_COLOR_TYPE_GRAY && rKind.BitDepth == 8 && rKind.HasTransparency)
        std::fill_n(samples.begin(), rSize.x, png_byte(40));
    // The rows point into samples, which must not grow from here on.
    for (int row = 0; row < rSize.y; ++row)
        rows[row] = samples.data() + row * rowBytes;
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

/// What libpng's own reader of whole pictures makes of a file, or nothing where it fails.
std::optional<std::vector<Color32>> ReadWhole(const Bytes& rFile) {
    png_image image{.version = PNG_IMAGE_VERSION};
    std::vector<Color32> pixels;
    if (png_image_begin_read_from_memory(&image, rFile.data(), rFile.size())) {
        // Asking for 8-bit RGBA makes libpng convert every kind to one form. It writes straight
        // into the vector, which relies on Color32 being four bytes in the order R, G, B, A.
        image.format = PNG_FORMAT_RGBA;
        pixels.resize(size_t(image.width) * image.height);
        if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
            return pixels;
    }
    png_image_free(&image);
    return std::nullopt;
}

/// What the reader makes of a file in bands of that many rows.
std::vector<Color32> ReadInBands(const Bytes& rFile, int nBandRows) {
    PngReader reader(rFile);
    std::vector<Color32> pixels;
    Bitmap band(reader.Size().x, nBandRows);
    while (reader.RowsLeft() > 0) {
        const int left = reader.RowsLeft();
        reader.Read(band);
        // The last band is expected to shrink to the rows that were left, so the insert below adds
        // no stale rows of the band before.
        EXPECT_EQ(band.Height(), std::min(nBandRows, left));
        pixels.insert(pixels.end(), band.Pixels().begin(), band.Pixels().end());
    }
    return pixels;
}

TEST(PngReader, EveryKindOfFileReadsInBandsAsLibpngReadsItWhole) {
    for (const Kind& kind : Kinds) {
        const Bytes file = Write(kind);
        const auto whole = ReadWhole(file);
        ASSERT_TRUE(whole.has_value()) << kind.Name;
        EXPECT_EQ(PngReader(file).Size(), glm::ivec2(Width, Height)) << kind.Name;
        // One row at a time, a height that leaves a remainder, the exact height, and more rows
        // than the picture has.
        for (const int bandRows : {1, 4, Height, 64}) {
            const std::vector<Color32> banded = ReadInBands(file, bandRows);
            EXPECT_TRUE(banded == *whole) << kind.Name << ", in bands of " << bandRows << " rows";
        }
    }
}

/// Damage to the pixels' data throws, however far the reading has come; damage after them passes, as it does for
/// libpng's own reader, since the picture is whole.
TEST(PngReader, ADamagedFileThrowsWhereLibpngsOwnReaderFails) {
    const Bytes sound = Write(Kinds[11]);
    std::vector<Bytes> damaged;
    for (size_t length = 0; length < sound.size(); length += 7)
        damaged.emplace_back(sound.begin(), sound.begin() + length);
    // Starts behind the eight bytes of the PNG signature. Each file gets a single flipped bit, at
    // every eleventh byte.
    for (size_t at = 8; at < sound.size(); at += 11) {
        damaged.push_back(sound);
        damaged.back()[at] ^= 0x10;
    }
    int refused = 0;
    for (const Bytes& file : damaged) {
        const auto whole = ReadWhole(file);
        try {
            // An empty optional equals no vector, so a file that libpng refuses must throw here
            // rather than give pixels.
            EXPECT_TRUE(ReadInBands(file, 4) == whole) << file.size() << " bytes read as another picture";
        } catch (const FormatError&) {
            EXPECT_FALSE(whole.has_value()) << file.size() << " bytes refused that libpng reads";
            ++refused;
        }
    }
    // Keeps the loop from passing because both readers accept most of the damage: of 100 files at
    // least 91 must be refused.
    EXPECT_GT(refused, damaged.size() * 9 / 10);
}

TEST(PngReader, OnceAFileFailsEveryLaterBandThrowsToo) {
    for (const Kind& kind : {Kinds[11], Kinds[17]}) {
        Bytes file = Write(kind);
        // Two thirds of the file still hold the header, so the constructor succeeds and the
        // failure comes while rows are read.
        file.resize(file.size() * 2 / 3);
        PngReader reader(file);
        Bitmap band(Width, 4);
        EXPECT_THROW(while (reader.RowsLeft() > 0) reader.Read(band), FormatError) << kind.Name;
        // Rows are still left after the failure, and asking for them again must throw instead of
        // giving a band.
        EXPECT_THROW(reader.Read(band), FormatError) << kind.Name;
    }
}

TEST(PngReader, APictureWiderThanAnyGpuTakesIsRefusedAtItsHeader) {
    // 8192 is the largest side that is taken. One more in either direction throws from the
    // constructor, before any row is asked for.
    EXPECT_EQ(PngReader(Write(Kinds[3], {8192, 1})).Size(), glm::ivec2(8192, 1));
    EXPECT_THROW(PngReader(Write(Kinds[3], {8193, 1})), FormatError);
    EXPECT_THROW(PngReader(Write(Kinds[3], {1, 8193})), FormatError);
    EXPECT_THROW(PngReader(ToBytes("not a picture at all")), FormatError);
}

TEST(PngReader, ABandOfTheWrongWidthIsRefused) {
    PngReader reader(Write(Kinds[3]));
    Bitmap narrow(Width - 1, 4);
    // The file is sound and the caller's band is wrong, hence ArgumentError and not FormatError.
    EXPECT_THROW(reader.Read(narrow), ArgumentError);
}

} // namespace
} // namespace Orvane
