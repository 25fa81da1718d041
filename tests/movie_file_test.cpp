// The overview movie as a file: the committed Overview.swf and the generator's
// probe movie are read back by a small reader of its own (not the generator's
// writer), so a fault in the writer cannot hide itself.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Tag codes of the SWF format that the tests interpret. The structure test passes over other
// codes, as each tag's length lets the reader skip its body unread.
enum : int {
    TagEnd = 0,
    TagShowFrame = 1,
    TagDefineShape = 2,
    TagDoAction = 12,
    TagDefineBitsJPEG2 = 21,
    TagPlaceObject2 = 26,
    TagRemoveObject2 = 28,
};

// Reads SWF data: bit fields run from the highest bit down, while whole bytes, numbers and strings
// start on a byte boundary. Reading past the end yields zeros and sets a flag that is never
// cleared, so callers may read a whole structure and ask failed() once at the end.
class BitReader {
public:
    explicit BitReader(const QByteArray& bytes, qsizetype start = 0) : bytes_(bytes), pos_(start) {}

    bool failed() const { return failed_; }
    qsizetype pos() const { return pos_; }

    std::uint32_t bits(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            // bitPos_ counts the unread bits of current_. At 0 the next byte is fetched, so pos()
            // already lies past a byte that is only partly used.
            if (bitPos_ == 0) {
                if (pos_ >= bytes_.size()) {
                    failed_ = true;
                    return 0;
                }
                current_ = static_cast<std::uint8_t>(bytes_[pos_++]);
                bitPos_ = 8;
            }
            --bitPos_;
            value = value << 1 | ((current_ >> bitPos_) & 1u);
        }
        return value;
    }

    std::int32_t signedBits(int count)
    {
        const std::uint32_t raw = bits(count);
        // Zero-width fields occur and mean 0. Without this return the shift below would be by -1,
        // which is undefined.
        if (count == 0)
            return 0;
        // Extends the sign from the field's top bit. With count 5, the bits 11110 are 30; bit 16
        // is set, ~31 fills the upper bits, and the result is -2.
        if (raw & (1u << (count - 1)))
            return static_cast<std::int32_t>(raw | ~((1u << (count - 1)) * 2 - 1));
        return static_cast<std::int32_t>(raw);
    }

    // Drops the unread rest of the current byte. pos_ already points to the next one, so only the
    // bit count needs clearing.
    void align() { bitPos_ = 0; }

    std::uint32_t u8() { return align(), bits(8); }
    std::uint32_t u16()
    {
        // Little-endian, low byte first: 34 12 gives 0x1234. The low byte has a statement of its
        // own because C++ does not fix the order in which the operands of | are evaluated.
        const std::uint32_t low = u8();
        return low | u8() << 8;
    }
    std::uint32_t u32()
    {
        const std::uint32_t low = u16();
        return low | u16() << 16;
    }
    std::string string()
    {
        align();
        std::string text;
        // A string ends at its zero byte. At the end of the data u8() also returns 0, so the loop
        // stops there too, but with failed() set.
        while (!failed_) {
            const auto c = static_cast<char>(u8());
            if (c == 0)
                break;
            text.push_back(c);
        }
        return text;
    }
    QByteArray take(qsizetype count)
    {
        align();
        // On failure the position stays put and the result is empty. Later reads may then succeed,
        // which is why callers must look at failed() and not at the values.
        if (count < 0 || pos_ + count > bytes_.size()) {
            failed_ = true;
            return {};
        }
        const QByteArray part = bytes_.mid(pos_, count);
        pos_ += count;
        return part;
    }

private:
    // Held by reference: the array must outlive the reader, so do not construct one from a
    // temporary.
    const QByteArray& bytes_;
    qsizetype pos_;
    std::uint8_t current_ = 0;
    int bitPos_ = 0;
    bool failed_ = false;
};

struct Rect {
    std::int32_t xMin, xMax, yMin, yMax;
};

Rect readRect(BitReader& in)
{
    in.align();
    // Five bits give the width of the four fields that follow, with both x values before the y
    // values. With n = 15 the record takes 5 + 4 * 15 = 65 bits, so it fills nine bytes and the
    // closing align() drops seven bits.
    const int n = static_cast<int>(in.bits(5));
    Rect r{};
    r.xMin = in.signedBits(n);
    r.xMax = in.signedBits(n);
    r.yMin = in.signedBits(n);
    r.yMax = in.signedBits(n);
    in.align();
    return r;
}

// The defaults are what an absent part means: scale 1 and no shift.
struct Matrix {
    double scaleX = 1, scaleY = 1;
    std::int32_t translateX = 0, translateY = 0;
};

Matrix readMatrix(BitReader& in)
{
    in.align();
    Matrix m;
    if (in.bits(1)) {
        const int n = static_cast<int>(in.bits(5));
        // Scales are 16.16 fixed point: a stored 1310720 is 20.0.
        m.scaleX = in.signedBits(n) / 65536.0;
        m.scaleY = in.signedBits(n) / 65536.0;
    }
    // The rotation pair is not kept, but its bits must be consumed or the translation after it
    // would be read from the wrong place.
    if (in.bits(1)) {
        const int n = static_cast<int>(in.bits(5));
        in.signedBits(n);
        in.signedBits(n);
    }
    const int n = static_cast<int>(in.bits(5));
    m.translateX = in.signedBits(n);
    m.translateY = in.signedBits(n);
    in.align();
    return m;
}

// Returns the alpha multiplier (256 = opaque).
int readColorTransformAlpha(BitReader& in)
{
    in.align();
    // The flag for the add terms comes first, yet the multiply terms are stored first. Both groups
    // have four values of n bits, alpha last. Without multiply terms the alpha stays at 256.
    const bool hasAdd = in.bits(1), hasMult = in.bits(1);
    const int n = static_cast<int>(in.bits(4));
    int alpha = 256;
    if (hasMult) {
        in.signedBits(n);
        in.signedBits(n);
        in.signedBits(n);
        alpha = in.signedBits(n);
    }
    if (hasAdd) {
        for (int i = 0; i < 4; ++i)
            in.signedBits(n);
    }
    in.align();
    return alpha;
}

struct Tag {
    int code;
    QByteArray body;
};

struct Movie {
    char signature = 0;
    int version = 0;
    std::uint32_t lengthField = 0;
    qsizetype realLength = 0;  // after inflating, for a compressed file
    Rect stage{};
    double framesPerSecond = 0;
    int frameCount = 0;
    std::vector<Tag> tags;
    // Set only when the End tag was reached; it is false if further bytes follow that tag.
    bool endIsLastByte = false;
    // Empty when the file was read through to its End tag. Otherwise the fields hold only what was
    // read before the fault, so tests check this first.
    std::string error;
};

// Reads the 8-byte header, inflates the rest if the signature is CWS, and splits the body into
// tags without interpreting them. Faults are reported through error, not thrown, so a test can
// show the reason.
Movie readMovie(const QByteArray& file)
{
    Movie movie;
    if (file.size() < 8) {
        movie.error = "shorter than the 8-byte header";
        return movie;
    }
    movie.signature = file[0];
    if (file.mid(1, 2) != "WS" || (file[0] != 'F' && file[0] != 'C')) {
        movie.error = "signature is neither FWS nor CWS";
        return movie;
    }
    movie.version = static_cast<std::uint8_t>(file[3]);
    // The length field fills bytes 4 to 7, after the three signature bytes and the version, and is
    // never compressed.
    BitReader header(file, 4);
    movie.lengthField = header.u32();

    QByteArray body;
    if (movie.signature == 'F') {
        body = file.mid(8);
    } else {
        // qUncompress wants the inflated size in front, big-endian; the header's length gives it.
        const std::uint32_t expected = movie.lengthField - 8;
        QByteArray framed;
        framed.append(static_cast<char>(expected >> 24)).append(static_cast<char>(expected >> 16));
        framed.append(static_cast<char>(expected >> 8)).append(static_cast<char>(expected));
        framed.append(file.mid(8));
        body = qUncompress(framed);
        if (body.isEmpty()) {
            movie.error = "the zlib stream does not inflate";
            return movie;
        }
    }
    // Counted from the bytes actually obtained, not copied from lengthField, so that the structure
    // test can hold one against the other.
    movie.realLength = 8 + body.size();

    BitReader in(body);
    movie.stage = readRect(in);
    movie.framesPerSecond = in.u16() / 256.0;
    movie.frameCount = static_cast<int>(in.u16());
    while (!in.failed() && in.pos() < body.size()) {
        // The low six bits are the length and the upper ten the code: 0x0040 is code 1 (ShowFrame)
        // with no body. A length of 0x3f means that the real one follows in 32 bits; a
        // DefineBitsJPEG2 tag in that form starts with 21 * 64 + 63 = 0x057f.
        const std::uint32_t codeAndLength = in.u16();
        qsizetype length = codeAndLength & 0x3f;
        if (length == 0x3f)
            length = in.u32();
        Tag tag{static_cast<int>(codeAndLength >> 6), in.take(length)};
        // Checked before the tag is stored, so the list holds whole tags only. The flag also
        // covers a tag header cut off in the middle.
        if (in.failed()) {
            movie.error = "tag " + std::to_string(tag.code) + " runs past the end of the file";
            return movie;
        }
        movie.tags.push_back(tag);
        if (tag.code == TagEnd) {
            movie.endIsLastByte = in.pos() == body.size();
            return movie;
        }
    }
    movie.error = "no End tag";
    return movie;
}

// A file that cannot be opened gives an empty array, which readMovie reports as shorter than its
// header.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The probe's links: new window, and loads into levels 1 and 2.
const char* const BlankUrl = "http://example.test/new-window";
const char* const LevelOneUrl = "http://127.0.0.1:8123/level1.swf";
const char* const LevelTwoUrl = "file:///tmp/outside/level2.swf";

QByteArray makeProbe()
{
    // The directory is deleted when the function returns, so the movie has to be read into memory
    // before that.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("probe.swf"));
    QProcess generator;
    generator.start(QStringLiteral(NORTHWISE_MAKE_MOVIE),
                    {QStringLiteral("probe"), out, QString::fromLatin1(BlankUrl), QString::fromLatin1(LevelOneUrl),
                     QString::fromLatin1(LevelTwoUrl)});
    // Gives the generator 30 seconds. A program that does not start, takes too long or returns an
    // error yields an empty array, which the tests report as a missing or too short file.
    if (!generator.waitForFinished(30000) || generator.exitCode() != 0)
        return {};
    return readFile(out);
}

struct MovieCase {
    const char* name;
    // A function rather than the bytes, so the generator runs inside the test and not while
    // googletest is still collecting the cases.
    std::function<QByteArray()> load;
    int stageWidth, stageHeight;  // pixels
};

// googletest finds this overload by the argument's type and prints the name; without it a failing
// case would be shown as raw bytes.
void PrintTo(const MovieCase& c, std::ostream* os) { *os << c.name; }

class MovieStructure : public testing::TestWithParam<MovieCase> {};

// What any movie of this program must get right for a player to show it at all.
TEST_P(MovieStructure, HeaderTagsAndDisplayListAreConsistent)
{
    const QByteArray file = GetParam().load();
    ASSERT_FALSE(file.isEmpty()) << GetParam().name << ": no file";
    const Movie movie = readMovie(file);
    ASSERT_EQ(movie.error, "") << GetParam().name;
    EXPECT_GE(movie.version, 8) << GetParam().name << ": FileAttributes needs version 8";
    EXPECT_EQ(movie.lengthField, static_cast<std::uint32_t>(movie.realLength))
        << GetParam().name << ": the header's length field is not the real length";
    EXPECT_TRUE(movie.endIsLastByte) << GetParam().name << ": bytes follow the End tag";
    EXPECT_EQ(movie.stage.xMin, 0);
    EXPECT_EQ(movie.stage.yMin, 0);
    // The stage is stored in twips, 20 to the pixel: 772 pixels are 15440.
    EXPECT_EQ(movie.stage.xMax, GetParam().stageWidth * 20) << GetParam().name << ": stage width";
    EXPECT_EQ(movie.stage.yMax, GetParam().stageHeight * 20) << GetParam().name << ": stage height";
    EXPECT_DOUBLE_EQ(movie.framesPerSecond, 24.0) << GetParam().name;

    // Bitmaps and shapes draw their ids from one numbering, so both go into characters; bitmaps
    // holds the subset that a fill may name.
    std::set<int> bitmaps, characters;
    // The display list lasts from frame to frame, so ShowFrame does not clear it. Only placing and
    // removing change it.
    std::map<int, int> occupied;  // depth -> character
    int shown = 0;
    for (std::size_t i = 0; i < movie.tags.size(); ++i) {
        const Tag& tag = movie.tags[i];
        BitReader in(tag.body);
        const std::string where = std::string(GetParam().name) + ", tag #" + std::to_string(i) + " (code " +
                                  std::to_string(tag.code) + ") in frame " + std::to_string(shown + 1);
        switch (tag.code) {
        case TagShowFrame:
            ++shown;
            break;
        case TagDefineBitsJPEG2: {
            const int id = static_cast<int>(in.u16());
            // The first two bytes of the body are the id; the picture starts after them.
            const QByteArray jpeg = tag.body.mid(2);
            EXPECT_TRUE(characters.insert(id).second) << where << ": character " << id << " defined twice";
            bitmaps.insert(id);
            EXPECT_TRUE(jpeg.startsWith("\xff\xd8")) << where << ": bitmap " << id << " is not a JPEG";
            // FF C0 marks the frame header of a baseline JPEG; a progressive one has FF C2
            // instead.
            EXPECT_TRUE(jpeg.contains("\xff\xc0")) << where << ": bitmap " << id << " is not baseline";
            EXPECT_FALSE(QImage::fromData(jpeg).isNull()) << where << ": bitmap " << id << " does not decode";
            break;
        }
        case TagDefineShape: {
            const int id = static_cast<int>(in.u16());
            EXPECT_TRUE(characters.insert(id).second) << where << ": character " << id << " defined twice";
            readRect(in);
            const int styles = static_cast<int>(in.u8());
            for (int s = 0; s < styles; ++s) {
                const int type = static_cast<int>(in.u8());
                // A plain colour is three bytes long and has nothing to check. It must be skipped
                // exactly, or the next style's type would be read from the middle of it.
                if (type == 0x00) {
                    in.take(3);
                    continue;
                }
                // Stops the test, since the length of another fill type is not known here and the
                // styles after it could not be found. A bitmap fill is an id followed by a matrix.
                ASSERT_EQ(type, 0x41) << where << ": shape " << id << " uses an unexpected fill";
                const int bitmap = static_cast<int>(in.u16());
                EXPECT_TRUE(bitmaps.count(bitmap)) << where << ": shape " << id << " fills with undefined bitmap "
                                                   << bitmap;
                const Matrix m = readMatrix(in);
                // Bitmap space is in pixels; without this the picture shows at 1/20 size.
                EXPECT_DOUBLE_EQ(m.scaleX, 20.0) << where << ": shape " << id;
                EXPECT_DOUBLE_EQ(m.scaleY, 20.0) << where << ": shape " << id;
            }
            // Only the fill styles are read; line styles and edges stay unread in the body.
            ASSERT_FALSE(in.failed()) << where;
            break;
        }
        case TagPlaceObject2: {
            const std::uint32_t flags = in.u8();
            const int depth = static_cast<int>(in.u16());
            // Bit 0x02 says that a character id follows the depth. Without it the tag changes
            // whatever already lies on that depth, so the depth must be taken.
            if (flags & 0x02) {
                const int id = static_cast<int>(in.u16());
                EXPECT_TRUE(characters.count(id)) << where << ": places undefined character " << id;
                // Without the move flag a player ignores a placing on a taken depth.
                EXPECT_TRUE((flags & 0x01) || !occupied.count(depth))
                    << where << ": places character " << id << " on taken depth " << depth;
                // A placing with the move flag replaces the character, so the newer id overwrites
                // the older one.
                occupied[depth] = id;
            } else {
                EXPECT_TRUE(occupied.count(depth)) << where << ": moves empty depth " << depth;
            }
            break;
        }
        case TagRemoveObject2: {
            const int depth = static_cast<int>(in.u16());
            EXPECT_EQ(occupied.erase(depth), 1u) << where << ": removes empty depth " << depth;
            break;
        }
        default:
            break;
        }
    }
    EXPECT_EQ(shown, movie.frameCount) << GetParam().name << ": ShowFrame tags differ from the header's count";
}

INSTANTIATE_TEST_SUITE_P(Movies, MovieStructure,
                         testing::Values(MovieCase{"Overview.swf",
                                                   [] { return readFile(QStringLiteral(NORTHWISE_MOVIE)); }, 772, 440},
                                         MovieCase{"probe movie", makeProbe, 800, 600}),
                         [](const testing::TestParamInfo<MovieCase>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "Overview.swf" and "probe movie" cannot be used as they are. A
                             // third movie needs a branch here, or two cases would share one name.
                             return std::string(info.param.name[0] == 'O' ? "Overview" : "Probe");
                         });

// The committed movie runs about half a minute and really animates: bitmaps fade
// through their colour transform, and placed objects move.
TEST(OverviewMovie, PlaysHalfAMinuteOfFadingMovingSlides)
{
    const Movie movie = readMovie(readFile(QStringLiteral(NORTHWISE_MOVIE)));
    ASSERT_EQ(movie.error, "");
    // At the 24 frames a second that the structure test demands, the limits are 600 and 960
    // frames.
    EXPECT_GE(movie.frameCount, 24 * 25) << "shorter than 25 seconds";
    EXPECT_LE(movie.frameCount, 24 * 40) << "longer than 40 seconds";

    int slides = 0;
    std::set<int> alphas;
    std::map<int, std::set<std::pair<std::int32_t, std::int32_t>>> positionsByDepth;
    for (const Tag& tag : movie.tags) {
        BitReader in(tag.body);
        if (tag.code == TagDefineBitsJPEG2) {
            in.u16();
            const QImage picture = QImage::fromData(tag.body.mid(2));
            // Counts a bitmap as a slide only if it has the stage's size in pixels, 772 x 440
            // here; smaller pictures are left out.
            if (picture.size() == QSize(movie.stage.xMax / 20, movie.stage.yMax / 20))
                ++slides;
        } else if (tag.code == TagPlaceObject2) {
            const std::uint32_t flags = in.u8();
            const int depth = static_cast<int>(in.u16());
            // The optional parts follow in a fixed order: id, matrix, colour transform. Each one
            // present must be read, even if its value is not needed, to reach the next.
            if (flags & 0x02)
                in.u16();
            if (flags & 0x04) {
                const Matrix m = readMatrix(in);
                positionsByDepth[depth].insert({m.translateX, m.translateY});
            }
            if (flags & 0x08)
                alphas.insert(readColorTransformAlpha(in));
        }
    }
    EXPECT_GE(slides, 5) << "fewer than five full-stage slides";
    EXPECT_TRUE(alphas.count(0) && alphas.count(256)) << "slides never fade fully in and out";
    EXPECT_GE(alphas.size(), 8u) << "fades jump instead of stepping";
    int moving = 0;
    // A depth counts as moving once it has had more than ten different positions, so a few jumps
    // between fixed places are not enough.
    for (const auto& [depth, positions] : positionsByDepth)
        moving += positions.size() > 10 ? 1 : 0;
    EXPECT_GE(moving, 2) << "fewer than two objects move";
}

// The player scales the stage to fit the movie element whole ("ShowAll") and
// shows the margins it leaves. The element lies 4 px left of and 18 px above
// the window's 792 x 440 client area and is 20 px narrower than the window's
// outer width and as high as its outer height: without a frame that is
// 772 x 440, with a standard frame and caption (8 x 49 px) 780 x 489. At
// both sizes the stage must fill the part of the element that is on screen,
// not leave bars beside it.
TEST(OverviewMovie, StageFillsTheVisibleMovieElement)
{
    const Movie movie = readMovie(readFile(QStringLiteral(NORTHWISE_MOVIE)));
    ASSERT_EQ(movie.error, "");
    const double stageWidth = movie.stage.xMax / 20.0, stageHeight = movie.stage.yMax / 20.0;
    struct Frame {
        const char* name;
        int width, height;
    };
    for (const Frame frame : {Frame{"no frame", 0, 0}, Frame{"standard frame", 8, 49}}) {
        // Worked through without a frame: the scale is 1, and stage and visible element both end
        // at 768 and 422. With the standard frame the element is 780 x 489 and the width decides:
        // the scale is 780 / 772, the stage is about 444.6 high and begins about 4.2 px below the
        // client area's top, within the 8 px allowed.
        const double elementWidth = 792 + frame.width - 20, elementHeight = 440 + frame.height;
        const double scale = std::min(elementWidth / stageWidth, elementHeight / stageHeight);
        // Half the spare width centres the stage in the element; subtracting 4, and 18 for the
        // top, turns the result into client coordinates.
        const double stageLeft = (elementWidth - stageWidth * scale) / 2 - 4;
        const double stageTop = (elementHeight - stageHeight * scale) / 2 - 18;
        const double stageRight = stageLeft + stageWidth * scale, stageBottom = stageTop + stageHeight * scale;
        // The element's part inside the client area.
        const double left = 0, top = 0, right = std::min(792.0, elementWidth - 4),
                     bottom = std::min(440.0, elementHeight - 18);
        EXPECT_LE(stageLeft - left, 8) << frame.name << ": bar at the left";
        EXPECT_LE(right - stageRight, 8) << frame.name << ": bar at the right";
        EXPECT_LE(stageTop - top, 8) << frame.name << ": bar at the top";
        EXPECT_LE(bottom - stageBottom, 8) << frame.name << ": bar at the foot";
    }
}

// Comparison and printing let EXPECT_EQ compare whole lists of requests and show them readably
// when they differ.
struct GetUrl {
    std::string url, target;
    bool operator==(const GetUrl&) const = default;
};

std::ostream& operator<<(std::ostream& os, const GetUrl& g) { return os << g.url << " -> " << g.target; }

// The sandbox tests rely on these requests being made, once each, as soon as the movie starts.
TEST(ProbeMovie, FirstFrameRequestsTheGivenUrls)
{
    const Movie movie = readMovie(makeProbe());
    ASSERT_EQ(movie.error, "");
    std::vector<GetUrl> firstFrame, later;
    // Counts the ShowFrame tags passed, so 0 means that the actions still belong to the first
    // frame.
    int frame = 0;
    for (const Tag& tag : movie.tags) {
        if (tag.code == TagShowFrame)
            ++frame;
        if (tag.code != TagDoAction)
            continue;
        BitReader in(tag.body);
        for (std::uint32_t code = in.u8(); code != 0 && !in.failed(); code = in.u8()) {
            // Only action codes from 0x80 up carry a 16-bit length and data; lower ones are a
            // single byte. Skipping by that length keeps the loop on action boundaries.
            const qsizetype length = code >= 0x80 ? in.u16() : 0;
            if (code != 0x83) {
                in.take(length);
                continue;
            }
            // The data of action 0x83 is two strings, first the address and then the target window
            // or level; reading both leaves the reader at the next action.
            GetUrl request;
            request.url = in.string();
            request.target = in.string();
            (frame == 0 ? firstFrame : later).push_back(request);
        }
        // A read past the end also returns 0, which looks like the end of the actions, so the flag
        // is needed to tell the two apart.
        ASSERT_FALSE(in.failed()) << "DoAction in frame " << frame + 1 << " runs past its tag";
    }
    const std::vector<GetUrl> expected{
        {BlankUrl, "_blank"}, {LevelOneUrl, "_level1"}, {LevelTwoUrl, "_level2"}};
    // Compares number, order and content at once, so a request made twice within the first frame
    // fails here.
    EXPECT_EQ(firstFrame, expected);
    EXPECT_TRUE(later.empty()) << "requests repeated after the first frame";
}

}  // namespace
