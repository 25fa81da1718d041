#include "host/qt/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>

namespace northwise {
namespace {

// Larger than the program could ever show; an announced size above it is
// refused before any memory is taken for it.
constexpr JDIMENSION kMaxSide = 8192;

// libjpeg ends the process on a bad file unless its errors jump back here.
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void jumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->back, 1); }

// A warning (level -1) means damaged data, such as a file cut short that
// libjpeg would fill with grey: refused like an error, at once.
void refuseWarning(j_common_ptr info, int level) {
    if (level < 0) jumpBack(info);
}

void ignoreMessage(j_common_ptr) {}

// Only plain C state lives in this frame, so a jump back skips no
// destructor; the image belongs to the caller.
bool decodeInto(const QByteArray& data, QImage* image) {
    jpeg_decompress_struct info{};
    ErrorJump error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jumpBack;
    error.manager.emit_message = refuseWarning;
    error.manager.output_message = ignoreMessage;
    if (setjmp(error.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width > kMaxSide || info.image_height > kMaxSide) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // 0xFF in the fourth byte, as QImage::Format_RGB32 requires.
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
    if (image->isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

QImage decodeJpeg(const QByteArray& data) {
    QImage image;
    if (data.isEmpty() || !decodeInto(data, &image)) return {};
    return image;
}

}  // namespace northwise
