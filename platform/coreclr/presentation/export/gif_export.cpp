// GIF export: an animated GIF89a, one frame per chosen slide (hidden ones
// only when the options export them) at the options' frame size, each shown
// for its slide's own advance time when the slide advances after a time, else
// for the options' default delay. A slide entered with a transition is
// reached through cross-fade frames at the options' transition rate. Each
// frame has its own colour table (median cut, slide_raster.h); the animation
// loops forever.
#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "presentation/model/model.h"
#include "presentation/export/export_formats.h"
#include "presentation/render/slide_raster.h"
#include "runtime/byte_sink.h"
#include "gen/member_table.h"
#include "gen_ns_dudezehow_members.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::presentation::exporting {

namespace {

namespace gs = velmora::standin::gen;
namespace how = velmora::standin::enums::Velmora::Dudeze::DudezEhow;

// .NET's defaults: a 960 x 720 frame, a second a slide, 25 transition frames a second.
constexpr int32_t kDefaultColumns = 960, kDefaultRows = 720;
// A GIF counts delays in hundredths of a second, so 100 frames a second, one unit each, is the
// fastest rate a frame delay can hold above zero.
constexpr int64_t kDefaultDelay = 1000, kDefaultFps = 25, kMaxFps = 100;
// Transition lengths in seconds by TransitionSpeed member.
constexpr gs::MemberRow<double> kTransitionSeconds[] = {
    {how::TransitionSpeed::Fast, 0.5}, {how::TransitionSpeed::Medium, 0.75}, {how::TransitionSpeed::Slow, 1.0}};
static_assert(gs::one_row_per_member(kTransitionSeconds, how::TransitionSpeed));

[[noreturn]] void failed(int error) {
    throw DotNetException{"System.InvalidOperationException",
                          std::string("The GIF document could not be written: ") + GifErrorString(error) + "."};
}

// giflib's write callback: UserData is the sink address given to EGifOpen. A count other than
// `length` makes giflib report a write error, so a refused write returns 0.
int append(GifFileType* gif, const GifByteType* data, int length) {
    return static_cast<ByteSink*>(gif->UserData)->add(data, static_cast<std::size_t>(length)) ? length : 0;
}

std::shared_ptr<gs::GenObject> transition_of(const gs::GenObject& slide) {
    gs::Value value = slide.get(prop::DudezEhowTransition);
    auto* held = std::get_if<ObjectPtr>(&value);
    return held ? std::dynamic_pointer_cast<gs::GenObject>(*held) : nullptr;
}

// The time a slide stays in view, in milliseconds.
int64_t shown_for(const gs::GenObject& slide, int64_t default_delay) {
    auto transition = transition_of(slide);
    if (transition && option_flag(transition.get(), prop::AdvanceAfter))
        return option_integer(transition.get(), prop::AdvanceAfterTime, default_delay);
    return default_delay;
}

// The length in seconds of the transition into `slide` (0: none).
double transition_seconds(const gs::GenObject& slide) {
    auto transition = transition_of(slide);
    if (!transition || option_integer(transition.get(), prop::Type, how::TransitionType::None) == how::TransitionType::None) return 0;
    const int64_t speed = option_integer(transition.get(), prop::Speed, how::TransitionSpeed::Fast);
    const double* seconds = gs::member_row(kTransitionSeconds, speed);
    // An unknown speed is timed as Fast, 0.5 seconds; this dereference relies on the table having
    // a Fast row.
    return seconds ? *seconds : *gs::member_row(kTransitionSeconds, how::TransitionSpeed::Fast);
}

class GifWriter {
public:
    // Opens the stream and writes everything that precedes the first frame. giflib keeps the
    // address of m_sink, so a writer must stay where it was built.
    GifWriter(Bytes& out, int32_t columns, int32_t rows) : m_sink(out), m_columns(columns), m_rows(rows) {
        int error = 0;
        m_gif.reset(EGifOpen(&m_sink, &append, &error));
        if (!m_gif) failed(error);
        GifFileType* gif = m_gif.get();
        EGifSetGifVersion(gif, true);
        if (EGifPutScreenDesc(gif, columns, rows, 8, 0, nullptr) == GIF_ERROR) fail(gif->Error);
        // Loops forever: the application extension of a repeat count of 0.
        static const GifByteType kApplication[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        static const GifByteType kLoop[] = {1, 0, 0};
        if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
            EGifPutExtensionBlock(gif, sizeof kApplication, kApplication) == GIF_ERROR ||
            EGifPutExtensionBlock(gif, sizeof kLoop, kLoop) == GIF_ERROR || EGifPutExtensionTrailer(gif) == GIF_ERROR)
            fail(gif->Error);
    }

    // Adds a frame of `surface`, shown for `delay` milliseconds.
    void frame(cairo_surface_t* surface, int64_t delay) {
        IndexedImage image = indexed_image(surface, 256);
        GifColorType palette[256];
        for (std::size_t i = 0; i < 256; ++i)
            palette[i] = {image.palette[i][0], image.palette[i][1], image.palette[i][2]};
        ColorMapObject* map = GifMakeMapObject(256, palette);
        if (!map) failed(E_GIF_ERR_NOT_ENOUGH_MEM);
        // giflib copies the map into the image, so this one is freed on leaving, also when a
        // failed write throws.
        struct FreeMap {
            ColorMapObject* map;
            ~FreeMap() { GifFreeMapObject(map); }
        } free_map{map};

        GraphicsControlBlock control{};
        // Each frame covers the whole screen without transparency, so the one before it need not
        // be cleared.
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        // Milliseconds to hundredths, rounded to the nearest: 1000 gives 100, 14 gives 1, 15 gives
        // 2. The field has 16 bits, so the longest stay is 65535 units, about 655 seconds.
        control.DelayTime = static_cast<int>(std::clamp<int64_t>((delay + 5) / 10, 0, 65535));
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(m_gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_ERROR ||
            EGifPutImageDesc(m_gif.get(), 0, 0, m_columns, m_rows, false, map) == GIF_ERROR)
            fail(m_gif->Error);
        // Each row is read as `m_columns` indices, so a surface has to have the size given to the
        // constructor. The offset is computed in size_t to keep large frames from overflowing 32
        // bits.
        for (int32_t y = 0; y < m_rows; ++y)
            if (EGifPutLine(m_gif.get(), image.indices.data() + static_cast<std::size_t>(y) * m_columns, m_columns) ==
                GIF_ERROR)
                fail(m_gif->Error);
    }

    // Writes the trailer, after which no frame can be added. EGifCloseFile frees the file itself,
    // so release() first gives up ownership; otherwise Close would free it again.
    void finish() {
        int error = 0;
        if (EGifCloseFile(m_gif.release(), &error) == GIF_ERROR) fail(error);
    }

private:
    // The sink goes first: an exception it rethrows takes the place of giflib's general write
    // error, which is raised only when the sink returns.
    [[noreturn]] void fail(int error) const {
        m_sink.rethrow();
        failed(error);
    }

    // Closed, and freed, on every path (an unfinished file is dropped).
    struct Close {
        void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
    };
    // Declared before m_gif so that it is destroyed after it: closing an unfinished file still
    // writes a trailer through the sink.
    ByteSink m_sink;
    std::unique_ptr<GifFileType, Close> m_gif;
    int32_t m_columns, m_rows;
};

// `from` and `to` mixed, `to` at weight `t` (0 to 1).
Surface cross_fade(cairo_surface_t* from, cairo_surface_t* to, double t) {
    const int32_t columns = cairo_image_surface_get_width(from), rows = cairo_image_surface_get_height(from);
    Surface mixed(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns, rows));
    cairo_t* cr = cairo_create(mixed.get());
    cairo_set_source_surface(cr, from, 0, 0);
    cairo_paint(cr);
    // Where both slides are opaque, painting `to` at alpha t over `from` gives from * (1 - t) + to
    // * t: at 0.25, three quarters of the old slide remain.
    cairo_set_source_surface(cr, to, 0, 0);
    cairo_paint_with_alpha(cr, t);
    cairo_destroy(cr);
    cairo_surface_flush(mixed.get());
    return mixed;
}

}  // namespace

Bytes write_gif(const gs::GenObject& presentation, const std::vector<int32_t>& slides, const gs::GenObject* options) {
    double width = 720, height = 540;
    model::slide_size(presentation, width, height);
    int32_t columns = kDefaultColumns, rows = kDefaultRows;
    if (options && options->has(prop::FrameSize)) {
        gs::Value record = options->get(prop::FrameSize);
        // The size is a record of two 32-bit integers, columns then rows; a record of another
        // length is ignored and 960 x 720 stands.
        if (auto* bytes = std::get_if<Bytes>(&record); bytes && bytes->size() == 2 * sizeof(int32_t)) {
            std::memcpy(&columns, bytes->data(), sizeof(int32_t));
            std::memcpy(&rows, bytes->data() + sizeof(int32_t), sizeof(int32_t));
        }
    }
    check_raster_size(columns, rows);
    const int64_t default_delay = option_integer(options, prop::DefaultDelay, kDefaultDelay);
    const int64_t fps = option_integer(options, prop::TransitionFps, kDefaultFps);
    if (default_delay < 0)
        throw DotNetException{"System.ArgumentOutOfRangeException",
                              "The delay must not be negative. (Parameter 'DefaultDelay')"};
    // 0 is allowed and turns cross-fades off; the loop below tests for it before dividing by the
    // rate.
    if (fps < 0 || fps > kMaxFps)
        throw DotNetException{"System.ArgumentOutOfRangeException",
                              "The transition rate must be from 0 to " + std::to_string(kMaxFps) +
                                  " frames a second. (Parameter 'TransitionFps')"};

    const auto chosen = page_slides(presentation, slides, options, prop::ExportHiddenDudeze);
    Bytes out;
    GifWriter gif(out, columns, rows);
    Surface previous;
    for (const auto& slide : chosen) {
        Surface current = raster_slide(*slide, width, height, columns, rows);
        const double seconds = transition_seconds(*slide);
        // `previous` is empty for the first slide, which therefore has no fade into it.
        if (previous && seconds > 0 && fps > 0) {
            // Fast at 25 frames a second is 12.5, rounded to 13 steps: 12 mixed frames at weights
            // 1/13 to 12/13, the slide itself being the 13th. At one step no mixed frame is drawn.
            // The fade adds to the slide's own time.
            const int64_t steps = std::max<int64_t>(1, std::llround(seconds * static_cast<double>(fps)));
            for (int64_t step = 1; step < steps; ++step) {
                Surface mixed = cross_fade(previous.get(), current.get(), static_cast<double>(step) / steps);
                // Whole milliseconds here, then hundredths in frame(): 25 a second gives 40 ms and
                // 4 units, 30 gives 33 ms and 3 units, so that fade runs slightly fast.
                gif.frame(mixed.get(), 1000 / fps);
            }
        }
        gif.frame(current.get(), shown_for(*slide, default_delay));
        previous = std::move(current);
    }
    gif.finish();
    return out;
}

}  // namespace velmora::standin::presentation::exporting
