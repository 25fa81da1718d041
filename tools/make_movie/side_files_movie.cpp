// The side-files test movie; see side_files_movie.h.

#include "side_files_movie.h"

#include "probe_movie.h"
#include "swf_writer.h"

#include <QBuffer>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <variant>

namespace sidefiles {

namespace {

// Writes a test movie and the files it asks for, to show what a player loads from beside a movie
// and from outside its folder. The small helpers assemble ActionScript 1 bytecode by hand;
// firstFrameScript strings their records together, and probe::makeLoopingMovie puts them in the
// first frame of the looping stage. writeMovieAndFiles then saves that movie with its neighbours
// in "movie", and one picture in "outside" next to it. File names in the script and in
// writeMovieAndFiles must match.
constexpr int Width = 800, Height = 600;

// The few ActionScript 1 records the script below needs.
constexpr std::uint8_t ActionPop = 0x17;
constexpr std::uint8_t ActionGetVariable = 0x1c;
constexpr std::uint8_t ActionSetVariable = 0x1d;
constexpr std::uint8_t ActionNewObject = 0x40;
constexpr std::uint8_t ActionCallMethod = 0x52;
// Action codes from 0x80 up are followed by a 16-bit length and data; the ones above are a single
// byte, which is why op() can emit them alone.
constexpr std::uint8_t ActionPush = 0x96;

struct Null {};
using Value = std::variant<std::string, std::int32_t, bool, Null>;

// Writes one push record holding all the values, each behind its type byte; the last value ends on
// top of the stack. The payload is built first because its length goes ahead of it, and that field
// holds at most 65535.
swf::Bytes push(const std::vector<Value>& values)
{
    swf::BitWriter payload;
    for (const Value& value : values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            payload.writeU8(0);
            payload.writeString(*text);
        } else if (const auto* number = std::get_if<std::int32_t>(&value)) {
            payload.writeU8(7);
            payload.writeU32(static_cast<std::uint32_t>(*number));
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            payload.writeU8(5);
            payload.writeU8(*flag ? 1 : 0);
        } else {
            payload.writeU8(2);
        }
    }
    swf::BitWriter out;
    out.writeU8(ActionPush);
    out.writeU16(static_cast<std::uint16_t>(payload.bytes().size()));
    out.writeBytes(payload.bytes());
    return out.bytes();
}

swf::Bytes op(std::uint8_t code) { return {code}; }

// name = new className();
std::vector<swf::Bytes> newObject(const std::string& name, const std::string& className, std::vector<Value> args = {})
{
    // The name goes in first and stays at the bottom until SetVariable. NewObject pops the class
    // name, the count and the arguments, so these are pushed in reverse: for a Sound in music, the
    // stack is "music", 0, "Sound".
    std::vector<Value> values{name};
    values.insert(values.end(), args.rbegin(), args.rend());
    values.push_back(static_cast<std::int32_t>(args.size()));
    values.push_back(className);
    return {push(values), op(ActionNewObject), op(ActionSetVariable)};
}

// object.method(args...); with plain values or null as arguments.
std::vector<swf::Bytes> call(const std::string& object, const std::string& method, std::vector<Value> args)
{
    // For loadSound the first push is false, "music.mp3", 2, "music". GetVariable swaps the name
    // for the object, the method name goes on top, and CallMethod uses them all. The final pop
    // drops the result, which would otherwise stay on the stack.
    std::vector<Value> values(args.rbegin(), args.rend());
    values.push_back(static_cast<std::int32_t>(args.size()));
    values.push_back(object);
    return {push(values), op(ActionGetVariable), push({method}), op(ActionCallMethod), op(ActionPop)};
}

void append(std::vector<swf::Bytes>& to, const std::vector<swf::Bytes>& more) { to.insert(to.end(), more.begin(), more.end()); }

// Order matters: each object is stored in its variable before a call looks it up, and the
// connection is opened with null before a stream is made on it.
std::vector<swf::Bytes> firstFrameScript()
{
    std::vector<swf::Bytes> script{
        // loadMovieNum compiles to getURL with a _levelN target.
        swf::action::getUrl("picture.jpg", "_level1"),
        swf::action::getUrl("sub.swf", "_level2"),
        swf::action::getUrl("../outside/outside.jpg", "_level3"),
    };
    append(script, newObject("music", "Sound"));
    append(script, call("music", "loadSound", {std::string("music.mp3"), false}));
    append(script, newObject("connection", "NetConnection"));
    append(script, call("connection", "connect", {Null{}}));
    // new NetStream(connection): its argument is read from the variable.
    append(script, {push({std::string("stream")}), push({std::string("connection")}), op(ActionGetVariable),
                    push({1, std::string("NetStream")}), op(ActionNewObject), op(ActionSetVariable)});
    append(script, call("stream", "play", {std::string("video.flv")}));
    return script;
}

// A single frame with a green strip over the right-hand quarter, x = 600 to 800, and nothing
// painted elsewhere.
swf::Bytes stripMovie()
{
    using swf::twips;
    swf::Writer movie(8, swf::Rect{0, twips(Width), 0, twips(Height)}, 24);
    movie.fileAttributes(0);
    movie.defineSolidShape(1, {0x00, 0xc0, 0x00},
                           {{twips(600), 0}, {twips(800), 0}, {twips(800), twips(600)}, {twips(600), twips(600)}});
    movie.placeObject(1, 1, swf::Matrix::translation(0, 0));
    movie.showFrame();
    return movie.finish(swf::Compression::None);
}

swf::Bytes jpeg(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return swf::Bytes(bytes.begin(), bytes.end());
}

// Silent MPEG-1 Layer III frames at 128 kbit/s, 44.1 kHz: a header and
// all-zero side information and data, 417 bytes each.
swf::Bytes silence()
{
    // 144 * 128000 / 44100 is 417.96, and a frame without padding rounds that down to 417 bytes.
    // Forty frames of 1152 samples last about 1.04 seconds.
    swf::Bytes frame(417, 0);
    frame[0] = 0xff, frame[1] = 0xfb, frame[2] = 0x90, frame[3] = 0x64;
    swf::Bytes all;
    for (int i = 0; i < 40; ++i)
        all.insert(all.end(), frame.begin(), frame.end());
    return all;
}

// An FLV header that announces video, and no tags.
swf::Bytes emptyVideo() { return {'F', 'L', 'V', 1, 0x01, 0, 0, 0, 9, 0, 0, 0, 0}; }

// Flushing before the test lets errors in the buffered data count; a file that could not be opened
// also gives false.
bool write(const std::filesystem::path& path, const swf::Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace

bool writeMovieAndFiles(const std::string& folder)
{
    const std::filesystem::path root(folder), movie = root / "movie", outside = root / "outside";
    std::error_code error;
    // These overloads report through error instead of throwing. It is not read: if a folder is
    // missing, the writes into it fail and the result is false.
    std::filesystem::create_directories(movie, error);
    std::filesystem::create_directories(outside, error);
    // Stops at the first file that fails and leaves the earlier ones in place. The pictures tell
    // the loads apart on the stage: orange covers the left quarter, the green strip the right, and
    // purple, on the highest level, all of it.
    return write(movie / "side.swf", probe::makeLoopingMovie(firstFrameScript(), {})) &&
           write(movie / "picture.jpg", jpeg(200, 600, qRgb(0xff, 0x80, 0x00))) && write(movie / "sub.swf", stripMovie()) &&
           write(movie / "music.mp3", silence()) && write(movie / "video.flv", emptyVideo()) &&
           write(outside / "outside.jpg", jpeg(Width, Height, qRgb(0x80, 0x00, 0x80)));
}

}  // namespace sidefiles
