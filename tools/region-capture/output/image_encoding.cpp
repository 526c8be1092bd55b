#include "output/image_encoding.h"

#include <objidl.h>
#include <string.h>

#include "win32/entry_point.h"

namespace {

DWORD dibRowBytes(int width) { return (static_cast<DWORD>(width) * 3 + 3) & ~3u; }

// Writes the packed DIB at out, which must hold dibSize(box) bytes.
void writeDib(const Picture& picture, const Box& box, BYTE* out) {
    // The BMP file's headers without the file's own.
    BYTE headers[BMP_HEADERS_SIZE];
    writeBmpHeaders(box.width(), box.height(), headers);
    memcpy(out, headers + sizeof(BITMAPFILEHEADER), sizeof(BITMAPINFOHEADER));
    BYTE* rows = out + sizeof(BITMAPINFOHEADER);
    for (int y = 0; y < box.height(); ++y) {
        const unsigned* source = picture.row(box.bottom - 1 - y) + box.left;
        BYTE* target = rows + static_cast<size_t>(y) * dibRowBytes(box.width());
        for (int x = 0; x < box.width(); ++x) {
            target[3 * x] = static_cast<BYTE>(source[x]);
            target[3 * x + 1] = static_cast<BYTE>(source[x] >> 8);
            target[3 * x + 2] = static_cast<BYTE>(source[x] >> 16);
        }
        memset(target + 3 * box.width(), 0, dibRowBytes(box.width()) - 3 * box.width());
    }
}

DWORD dibSize(const Box& box) { return sizeof(BITMAPINFOHEADER) + dibRowBytes(box.width()) * box.height(); }

bool allocate(EncodedImage& image, DWORD size) {
    image.memory.reset(GlobalAlloc(GMEM_MOVEABLE, size));
    image.size = image.memory ? size : 0;
    return static_cast<bool>(image.memory);
}

// The few GDI+ flat functions used, declared as the DLL exports them.
struct GdiplusStartupInput {
    UINT32 version;
    void* debugEventCallback;
    BOOL suppressBackgroundThread;
    BOOL suppressExternalCodecs;
};
using StartupFn = int(WINAPI*)(ULONG_PTR*, const GdiplusStartupInput*, void*);
using ShutdownFn = void(WINAPI*)(ULONG_PTR);
using CreateFromScan0Fn = int(WINAPI*)(INT, INT, INT, INT, BYTE*, void**);
using SaveToStreamFn = int(WINAPI*)(void*, IStream*, const CLSID*, const void*);
struct EncoderParameter {
    GUID guid;
    ULONG numberOfValues;
    ULONG type;
    void* value;
};
struct EncoderParameters {
    UINT count;
    EncoderParameter parameter[1];
};
constexpr ULONG ENCODER_VALUE_LONG = 4;
const GUID ENCODER_QUALITY = {0x1D5BE4B5, 0xFA4A, 0x452D, {0x9C, 0xDD, 0x5D, 0xB3, 0x51, 0x05, 0xE7, 0xEB}};
using DisposeImageFn = int(WINAPI*)(void*);
using CreateStreamFn = HRESULT(WINAPI*)(HGLOBAL, BOOL, IStream**);
constexpr INT PIXEL_FORMAT_32BPP_RGB = 0x00022009;

// GDI+'s built-in encoders.
const CLSID PNG_ENCODER = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
const CLSID JPEG_ENCODER = {0x557CF401, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// Keeps GDI+ started for a scope.
class GdiplusSession {
public:
    explicit GdiplusSession(HMODULE gdiplus) : shutdown_(entryPoint<ShutdownFn>(gdiplus, "GdiplusShutdown")) {
        // Filled in place: a braced initialiser is copied from a template in
        // the program's writable data, which then needs a section of its own.
        GdiplusStartupInput input = {};
        input.version = 1;
        input.suppressExternalCodecs = TRUE;
        const auto startup = entryPoint<StartupFn>(gdiplus, "GdiplusStartup");
        started_ = startup && shutdown_ && startup(&token_, &input, nullptr) == 0;
    }
    ~GdiplusSession() {
        if (started_) shutdown_(token_);
    }
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;
    bool started() const { return started_; }

private:
    ShutdownFn shutdown_;
    ULONG_PTR token_ = 0;
    bool started_ = false;
};

// A GDI+ image, disposed at the end of the scope.
class GdiplusImage {
public:
    GdiplusImage(HMODULE gdiplus, void* image) : dispose_(entryPoint<DisposeImageFn>(gdiplus, "GdipDisposeImage")), image_(image) {}
    ~GdiplusImage() {
        if (image_ && dispose_) dispose_(image_);
    }
    GdiplusImage(const GdiplusImage&) = delete;
    GdiplusImage& operator=(const GdiplusImage&) = delete;

private:
    DisposeImageFn dispose_;
    void* image_;
};

// A COM stream, released at the end of the scope.
class StreamReference {
public:
    explicit StreamReference(IStream* stream) : stream_(stream) {}
    ~StreamReference() {
        if (stream_) stream_->Release();
    }
    StreamReference(const StreamReference&) = delete;
    StreamReference& operator=(const StreamReference&) = delete;
    IStream* get() const { return stream_; }

private:
    IStream* stream_;
};

bool copyStream(IStream* stream, EncodedImage& image) {
    LARGE_INTEGER zero = {};
    ULARGE_INTEGER end = {};
    if (FAILED(stream->Seek(zero, STREAM_SEEK_END, &end)) || end.QuadPart == 0 || end.QuadPart > 0x7FFFFFFF)
        return false;
    if (FAILED(stream->Seek(zero, STREAM_SEEK_SET, nullptr))) return false;
    if (!allocate(image, static_cast<DWORD>(end.QuadPart))) return false;
    LockedGlobal locked(image.memory.get());
    ULONG read = 0;
    return locked.data() && SUCCEEDED(stream->Read(locked.data(), image.size, &read)) && read == image.size;
}

}  // namespace

bool encodeDib(const Picture& picture, const Box& box, EncodedImage& image) {
    if (!allocate(image, dibSize(box))) return false;
    LockedGlobal locked(image.memory.get());
    if (!locked.data()) return false;
    writeDib(picture, box, static_cast<BYTE*>(locked.data()));
    return true;
}

DWORD writeBmpHeaders(int width, int height, BYTE* out) {
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;  // "BM"
    file.bfSize = BMP_HEADERS_SIZE + dibRowBytes(width) * height;
    file.bfOffBits = BMP_HEADERS_SIZE;
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;  // bottom-up, as most readers expect
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = dibRowBytes(width) * height;
    memcpy(out, &file, sizeof file);
    memcpy(out + sizeof file, &info, sizeof info);
    return file.bfSize;
}

bool encodeBmpFile(const Picture& picture, const Box& box, EncodedImage& image) {
    if (!allocate(image, sizeof(BITMAPFILEHEADER) + dibSize(box))) return false;
    LockedGlobal locked(image.memory.get());
    auto* bytes = static_cast<BYTE*>(locked.data());
    if (!bytes) return false;
    writeBmpHeaders(box.width(), box.height(), bytes);
    writeDib(picture, box, bytes + sizeof(BITMAPFILEHEADER));
    return true;
}

bool encodeWithGdiplus(const Picture& picture, const Box& box, ImageFormat format, int jpegQuality,
                       EncodedImage& image) {
    Library gdiplus(LoadLibraryW(L"gdiplus.dll"));
    Library ole32(LoadLibraryW(L"ole32.dll"));
    if (!gdiplus || !ole32) return false;
    const auto createStream = entryPoint<CreateStreamFn>(ole32.get(), "CreateStreamOnHGlobal");
    const auto createBitmap = entryPoint<CreateFromScan0Fn>(gdiplus.get(), "GdipCreateBitmapFromScan0");
    const auto saveToStream = entryPoint<SaveToStreamFn>(gdiplus.get(), "GdipSaveImageToStream");
    if (!createStream || !createBitmap || !saveToStream) return false;
    GdiplusSession session(gdiplus.get());
    if (!session.started()) return false;

    // The bitmap reads the captured pixels in place, no copy.
    void* bitmap = nullptr;
    BYTE* firstPixel = reinterpret_cast<BYTE*>(picture.row(box.top) + box.left);
    if (createBitmap(box.width(), box.height(), picture.width() * 4, PIXEL_FORMAT_32BPP_RGB, firstPixel, &bitmap) != 0)
        return false;
    GdiplusImage owned(gdiplus.get(), bitmap);
    IStream* created = nullptr;
    if (FAILED(createStream(nullptr, TRUE, &created))) return false;
    StreamReference stream(created);
    const bool jpeg = format == ImageFormat::Jpeg;
    ULONG quality = static_cast<ULONG>(jpegQuality);
    const EncoderParameters parameters = {1, {{ENCODER_QUALITY, 1, ENCODER_VALUE_LONG, &quality}}};
    if (saveToStream(bitmap, stream.get(), jpeg ? &JPEG_ENCODER : &PNG_ENCODER, jpeg ? &parameters : nullptr) != 0)
        return false;
    return copyStream(stream.get(), image);
}

bool encodeFile(const Picture& picture, const Box& box, ImageFormat format, int jpegQuality, EncodedImage& image) {
    if (format == ImageFormat::Bmp) return encodeBmpFile(picture, box, image);
    if (format == ImageFormat::Unknown) return false;
    return encodeWithGdiplus(picture, box, format, jpegQuality, image);
}
