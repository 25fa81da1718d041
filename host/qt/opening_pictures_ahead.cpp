// Inflates the opening pictures ahead of the first frame; see
// opening_pictures_ahead.h.
#include "host/qt/opening_pictures_ahead.h"

#include <zstd.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "assets/opening_pictures.h"

namespace northwise {
namespace {

QImage inflate(const DecodedPicture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    const auto size = size_t(image.sizeInBytes());
    if (image.isNull() || size_t(image.bytesPerLine()) != size_t(picture.width) * 4) return {};
    const size_t got = ZSTD_decompress(image.bits(), size, picture.compressed.data(), picture.compressed.size());
    return !ZSTD_isError(got) && got == size ? image : QImage();
}

// The build's table of pictures, each inflated by whichever comes to it
// first: the thread, in the table's order, or the first frame, which would
// otherwise wait for the thread to get there. QImage, unlike QPixmap, may
// be made on any thread.
class Ahead {
public:
    ~Ahead() {
        if (worker_.joinable()) worker_.join();
    }

    void start() {
        if (worker_.joinable()) return;
        const std::span<const DecodedPicture> table = decodedOpeningPictures();
        states_.assign(table.size(), State::Waiting);
        images_.resize(table.size());
        worker_ = std::thread([this, table] {
            for (size_t index = 0; index < table.size(); ++index) take(table, index);
        });
    }

    bool started() const { return worker_.joinable(); }

    QImage image(std::span<const DecodedPicture> table, size_t index) {
        take(table, index);
        std::unique_lock lock(mutex_);
        inflated_.wait(lock, [&] { return states_[index] == State::Inflated; });
        return images_[index];
    }

private:
    enum class State { Waiting, Inflating, Inflated };

    // Inflates the picture unless another thread has taken it.
    void take(std::span<const DecodedPicture> table, size_t index) {
        {
            const std::lock_guard lock(mutex_);
            if (states_[index] != State::Waiting) return;
            states_[index] = State::Inflating;
        }
        QImage image = inflate(table[index]);
        const std::lock_guard lock(mutex_);
        images_[index] = std::move(image);
        states_[index] = State::Inflated;
        inflated_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable inflated_;
    std::vector<State> states_;
    std::vector<QImage> images_;
    std::thread worker_;
};

Ahead& ahead() {
    static Ahead pictures;
    return pictures;
}

}  // namespace

void inflateOpeningPicturesAhead() { ahead().start(); }

QImage inflatedOpeningPicture(const DecodedPicture& picture) {
    const std::span<const DecodedPicture> table = decodedOpeningPictures();
    if (ahead().started())
        for (size_t index = 0; index < table.size(); ++index)
            if (&table[index] == &picture) return ahead().image(table, index);
    return inflate(picture);
}

}  // namespace northwise
