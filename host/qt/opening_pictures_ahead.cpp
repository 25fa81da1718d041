// Inflates the opening pictures ahead of the first frame; see
// opening_pictures_ahead.h.
#include "host/qt/opening_pictures_ahead.h"

#include <lz4.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "assets/opening_pictures.h"

namespace northwise {
namespace {

// Band BAND of the picture into its rows of PIXELS, the whole picture's.
bool inflateBand(const DecodedPicture& picture, size_t band, unsigned char* pixels) {
    const size_t rowBytes = size_t(picture.width) * 4, top = band * size_t(picture.bandRows);
    if (top >= size_t(picture.height)) return false;
    const size_t size = std::min(size_t(picture.bandRows), size_t(picture.height) - top) * rowBytes;
    const std::span<const unsigned char> compressed = picture.bands[band];
    const int got = LZ4_decompress_safe(reinterpret_cast<const char*>(compressed.data()),
                                        reinterpret_cast<char*>(pixels + top * rowBytes), int(compressed.size()),
                                        int(size));
    return got >= 0 && size_t(got) == size;
}

// An image whose rows lie one after another, to inflate into.
QImage emptyImage(const DecodedPicture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    return !image.isNull() && image.bytesPerLine() == qsizetype(picture.width) * 4 ? image : QImage();
}

QImage inflate(const DecodedPicture& picture) {
    QImage image = emptyImage(picture);
    if (image.isNull() || picture.bands.size() * size_t(picture.bandRows) < size_t(picture.height)) return {};
    for (size_t band = 0; band < picture.bands.size(); ++band)
        if (!inflateBand(picture, band, image.bits())) return {};
    return image;
}

// The build's table of pictures, each band inflated by whichever comes to
// it first: the thread, in the table's order, or the first frame, which
// would otherwise wait for the thread to get there. QImage, unlike
// QPixmap, may be made on any thread.
class Ahead {
public:
    ~Ahead() {
        if (worker_.joinable()) worker_.join();
    }

    void start() {
        if (worker_.joinable()) return;
        table_ = decodedOpeningPictures();
        for (size_t index = 0; index < table_.size(); ++index) {
            const DecodedPicture& picture = table_[index];
            pictures_.push_back({emptyImage(picture), picture.bands.size()});
            Picture& made = pictures_.back();
            made.whole = !made.image.isNull() &&
                         picture.bands.size() * size_t(picture.bandRows) >= size_t(picture.height);
            made.pixels = made.whole ? made.image.bits() : nullptr;
            for (size_t band = 0; band < picture.bands.size(); ++band) bands_.push_back({index, band});
        }
        worker_ = std::thread([this] {
            for (size_t band = 0; band < bands_.size(); ++band) take(band);
        });
    }

    bool started() const { return worker_.joinable(); }

    // The index of the picture in the table, or -1.
    std::ptrdiff_t indexOf(const DecodedPicture& picture) const {
        for (size_t index = 0; index < table_.size(); ++index)
            if (&table_[index] == &picture) return std::ptrdiff_t(index);
        return -1;
    }

    QImage image(size_t index) {
        for (size_t band = 0; band < bands_.size(); ++band)
            if (bands_[band].picture == index) take(band);
        std::unique_lock lock(mutex_);
        inflated_.wait(lock, [&] { return pictures_[index].bandsLeft == 0; });
        return pictures_[index].whole ? pictures_[index].image : QImage();
    }

private:
    struct Picture {
        QImage image;
        size_t bandsLeft;
        bool whole = true;  // until a band fails
        unsigned char* pixels = nullptr;
    };
    struct Band {
        size_t picture, band;
        bool taken = false;
    };

    // Inflates the band unless another thread has taken it.
    void take(size_t band) {
        Band& which = bands_[band];
        unsigned char* pixels;
        {
            const std::lock_guard lock(mutex_);
            if (which.taken) return;
            which.taken = true;
            pixels = pictures_[which.picture].pixels;
        }
        const bool inflated = pixels && inflateBand(table_[which.picture], which.band, pixels);
        const std::lock_guard lock(mutex_);
        Picture& picture = pictures_[which.picture];
        picture.whole = picture.whole && inflated;
        if (--picture.bandsLeft == 0) inflated_.notify_all();
    }

    std::span<const DecodedPicture> table_;
    std::mutex mutex_;
    std::condition_variable inflated_;
    std::vector<Picture> pictures_;
    std::vector<Band> bands_;
    std::thread worker_;
};

Ahead& ahead() {
    static Ahead pictures;
    return pictures;
}

}  // namespace

void inflateOpeningPicturesAhead() { ahead().start(); }

QImage inflatedOpeningPicture(const DecodedPicture& picture) {
    const std::ptrdiff_t index = ahead().started() ? ahead().indexOf(picture) : -1;
    return index >= 0 ? ahead().image(size_t(index)) : inflate(picture);
}

}  // namespace northwise
