#include "engine/render/PngReader.h"

#include "engine/base/Errors.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

namespace Orvane {
namespace {

/// No GPU we draw on takes more, so a larger claim is a damaged header and must not be allocated.
constexpr png_uint_32 LargestSide = 8192;
constexpr size_t SignatureSize = 8;

std::uint8_t* BytesOf(Bitmap& rBitmap, int nRow) {
    return reinterpret_cast<std::uint8_t*>(rBitmap.Pixels().subspan(size_t(nRow) * rBitmap.Width()).data());
}

} // namespace

/// libpng's own state for one file, read from memory.
struct PngReader::Decoder {
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    ByteView Rest;
    char Message[160] = "";
    bool HasFailed = false;
    /// An interlaced file has no whole row before its last pass, so it is read whole at the first band.
    bool IsInterlaced = false;
    Bitmap Whole;

    explicit Decoder(ByteView rPng) : Rest(rPng) {
        if (rPng.size() < SignatureSize || png_sig_cmp(rPng.data(), 0, SignatureSize) != 0)
            throw FormatError("Bad PNG picture: not a PNG file");
        Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
        Info = Png != nullptr ? png_create_info_struct(Png) : nullptr;
        if (Info == nullptr) {
            png_destroy_read_struct(&Png, nullptr, nullptr);
            throw std::bad_alloc();
        }
        png_set_read_fn(Png, this, OnRead);
    }

    ~Decoder() { png_destroy_read_struct(&Png, &Info, nullptr); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    /// libpng reports a fault by jumping back here past every frame in between, so rCall holds nothing that needs
    /// destroying; the fault is thrown from here, and the file is not read further.
    template <class TCall>
    void Run(const TCall& rCall) {
        if (HasFailed)
            throw FormatError("Bad PNG picture: {0}", Message);
        if (setjmp(png_jmpbuf(Png)) != 0) {
            HasFailed = true;
            throw FormatError("Bad PNG picture: {0}", Message);
        }
        rCall();
    }

    /// As eight bits of red, green, blue and alpha, whatever the file holds.
    void AskForRgba() {
        png_set_expand(Png);
        png_set_scale_16(Png);
        png_set_gray_to_rgb(Png);
        png_set_add_alpha(Png, 0xff, PNG_FILLER_AFTER);
        png_set_alpha_mode(Png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
        // Sixteen bits a channel are for linear light, unless the file says otherwise.
        if (png_get_bit_depth(Png, Info) == 16 && png_get_valid(Png, Info, PNG_INFO_gAMA | PNG_INFO_sRGB) == 0)
            png_set_gamma(Png, PNG_DEFAULT_sRGB, PNG_GAMMA_LINEAR);
        IsInterlaced = png_set_interlace_handling(Png) > 1;
        png_read_update_info(Png, Info);
    }

    static void OnError(png_structp pPng, png_const_charp pMessage) {
        auto& decoder = *static_cast<Decoder*>(png_get_error_ptr(pPng));
        std::strncpy(decoder.Message, pMessage, sizeof decoder.Message - 1);
        png_longjmp(pPng, 1);
    }

    static void OnWarning(png_structp, png_const_charp) {}

    static void OnRead(png_structp pPng, png_bytep pData, size_t nSize) {
        auto& decoder = *static_cast<Decoder*>(png_get_io_ptr(pPng));
        if (nSize > decoder.Rest.size())
            png_error(pPng, "the file ends early");
        std::memcpy(pData, decoder.Rest.data(), nSize);
        decoder.Rest = decoder.Rest.subspan(nSize);
    }
};

PngReader::PngReader(ByteView rPng) : mDecoder(std::make_unique<Decoder>(rPng)) {
    Decoder& decoder = *mDecoder;
    decoder.Run([&] { png_read_info(decoder.Png, decoder.Info); });
    const png_uint_32 width = png_get_image_width(decoder.Png, decoder.Info);
    const png_uint_32 height = png_get_image_height(decoder.Png, decoder.Info);
    if (std::max(width, height) > LargestSide)
        throw FormatError("Bad PNG picture: {0} x {1} pixels is too large", width, height);
    mSize = {width, height};
    decoder.Run([&] { decoder.AskForRgba(); });
    if (png_get_rowbytes(decoder.Png, decoder.Info) != width * sizeof(Color32))
        throw FormatError("Bad PNG picture: its pixels do not come out as four bytes each");
}

PngReader::~PngReader() = default;

void PngReader::Read(Bitmap& rBand) {
    if (rBand.Width() != mSize.x)
        throw ArgumentError("A band of {0} pixels cannot take rows of {1}.", rBand.Width(), mSize.x);
    const int rows = std::min(rBand.Height(), RowsLeft());
    if (rows < rBand.Height())
        rBand = Bitmap(mSize.x, rows);
    if (rows == 0)
        return;
    Decoder& decoder = *mDecoder;
    if (decoder.IsInterlaced) {
        if (decoder.Whole.Height() == 0) {
            // Kept only once whole, so that a read after a fault throws again rather than handing out what it reached.
            Bitmap whole(mSize.x, mSize.y);
            std::vector<png_bytep> starts(mSize.y);
            for (int row = 0; row < mSize.y; ++row)
                starts[row] = BytesOf(whole, row);
            decoder.Run([&] { png_read_image(decoder.Png, starts.data()); });
            decoder.Whole = std::move(whole);
        }
        std::memcpy(BytesOf(rBand, 0), BytesOf(decoder.Whole, mRowsRead), size_t(rows) * mSize.x * sizeof(Color32));
    } else {
        decoder.Run([&] {
            for (int row = 0; row < rows; ++row)
                png_read_row(decoder.Png, BytesOf(rBand, row), nullptr);
        });
    }
    mRowsRead += rows;
}

} // namespace Orvane
