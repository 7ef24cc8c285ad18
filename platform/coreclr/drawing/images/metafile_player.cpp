// The metafile player (metafile_player.h): one device context (mapping,
// world transform, selected objects, path, clip) over a cairo context, fed
// by the EMF, EMF+ and WMF records libuemf checks and reads.
#include "drawing/images/metafile_player.h"

#include <uemf.h>
#include <uemf_safe.h>
#include <upmf.h>
#include <uwmf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/images/image_codecs.h"
#include "drawing/text/font_model.h"
#include "standin.h"

namespace velmora::standin::drawing {

namespace {

using Bytes = std::vector<uint8_t>;

// Where device coordinates may reach before a shape is left out: cairo
// keeps 24.8 fixed-point coordinates, and an arc's segments grow with its
// radius.
constexpr double kMaxDeviceExtent = 1 << 22;
// Text taller than this (device units) is left out: glyphs are rasterised.
constexpr double kMaxTextSize = 4096;

// Copies the bytes out instead of casting the pointer, because values in a metafile need not be
// aligned for their type. It checks no bounds: the caller must know that sizeof(T) bytes are
// there.
template <typename T>
T read_at(const uint8_t* p) {
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

// Thrown from any depth of the player to give up on the file. play_metafile catches it and passes
// `what` on as the problem; the scan in play_emf catches it to judge the EMF+ records unplayable.
struct Malformed {
    std::string what;
};

// Components from 0 to 1 with alpha not multiplied in, the form cairo_set_source_rgba takes. The
// default is opaque black.
struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;
};
// A COLORREF carries no alpha, so the colour is made opaque.
Rgb colorref(U_COLORREF c) { return {c.Red / 255.0, c.Green / 255.0, c.Blue / 255.0, 1}; }
// Alpha is the top byte: 0x80FF0000 is red at 128 / 255, about half covering.
Rgb argb(uint32_t v) {
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0, ((v >> 24) & 255) / 255.0};
}

// What libuemf names differently or not at all: SetWorldTransform's mode
// and the DC's own stock pen and brush.
constexpr uint32_t kMwtSet = 4;
// The top bit marks a stock object, as in libuemf's own constants; select() goes by that bit.
constexpr uint32_t kStockDcBrush = 0x80000012, kStockDcPen = 0x80000013;

// GDI pen styles, caps and joins.
enum : uint32_t {
    // Style, cap and join share one word, each under its mask. Round caps and round joins are the
    // value 0 in their field, so they have no name here and are what the default cases in
    // stroke_preserve draw.
    kPsSolid = 0,
    kPsDash = 1,
    kPsDot = 2,
    kPsDashDot = 3,
    kPsDashDotDot = 4,
    kPsNull = 5,
    kPsStyleMask = 0xF,
    kPsCapMask = 0xF00,
    kPsCapSquare = 0x100,
    kPsCapFlat = 0x200,
    kPsJoinMask = 0xF000,
    kPsJoinBevel = 0x1000,
    kPsJoinMiter = 0x2000,
};

// `none` and the null style both suppress the line. A width that is not above zero makes a
// cosmetic pen.
struct Pen {
    bool none = false;
    uint32_t style = kPsSolid;
    double width = 0;  // logical units (0: one device pixel)
    Rgb color;
};
// fill_preserve looks at `none` first, then at the tile, then at the hatch, and uses the plain
// colour last. The tile is shared, so copies of the brush in the object table, the DC and the
// saved states refer to the same pixels.
struct Brush {
    bool none = false;
    Rgb color;
    int hatch = -1;                         // a HatchStyle, or none
    std::shared_ptr<cairo_surface_t> tile;  // a pattern brush's bitmap
};
struct Font {
    std::string family;
    double height = 12;  // the em in logical units
    double escapement = 0;  // tenths of a degree, counter-clockwise
    int32_t style = 0;
};

// `kind` says which of the three members counts. kEmpty is a free slot. kOther stands for palettes
// and regions, which are not drawn with but must still take up a slot, so that objects created
// after them get the right numbers.
struct GdiObject {
    enum Kind { kEmpty, kPen, kBrush, kFont, kOther } kind = kEmpty;
    Pen pen;
    Brush brush;
    Font font;
};

// How a bitmap's pixels cover: opaque, by their own (premultiplied) alpha,
// or all but those of a key colour.
struct Cover {
    enum Kind { opaque, alpha, key } kind = opaque;
    uint32_t key_rgb = 0;
    double constant = 1;  // the whole bitmap's alpha
};

// The state SaveDC keeps.
struct Dc {
    // A cairo matrix has no starting value of its own; the Player constructor makes this one the
    // identity before anything is mapped.
    cairo_matrix_t world;
    uint32_t map_mode = U_MM_TEXT;
    double win_org_x = 0, win_org_y = 0, win_ext_x = 1, win_ext_y = 1;
    double vp_org_x = 0, vp_org_y = 0, vp_ext_x = 1, vp_ext_y = 1;
    // The window's or the viewport's extent or origin, as x and y.
    std::pair<double*, double*> mapping(bool window, bool extent) {
        // Returns pointers into this Dc, so the caller writes the pair in place. They stay good
        // only while this Dc is not replaced or moved.
        if (window) return extent ? std::pair{&win_ext_x, &win_ext_y} : std::pair{&win_org_x, &win_org_y};
        return extent ? std::pair{&vp_ext_x, &vp_ext_y} : std::pair{&vp_org_x, &vp_org_y};
    }
    Pen pen;
    Brush brush;
    Font font;
    Rgb text_color, bk_color{1, 1, 1, 1};
    uint32_t bk_mode = U_OPAQUE, fill_mode = U_ALTERNATE, text_align = 0;
    bool clockwise = false;
    double x = 0, y = 0;  // the current position, logical
};

// A matrix cairo can draw with: finite and invertible. Giving cairo a singular one puts the
// context in an error state that does not clear, and everything after it would be lost. The
// inversion runs on a copy because it overwrites its argument.
bool finite_matrix(const cairo_matrix_t& m) {
    for (double v : {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0})
        if (!std::isfinite(v)) return false;
    cairo_matrix_t copy = m;
    return cairo_matrix_invert(&copy) == CAIRO_STATUS_SUCCESS;
}

// Where the picture lies in the file's own units and how large it is at 96 dpi. The millimetre
// densities serve the fixed map modes and the EMF+ page units.
struct Frame {
    double x = 0, y = 0, width = 0, height = 0;  // in the file's device units
    double px_width = 0, px_height = 0;          // at 96 dpi
    double dpmm_x = 96 / 25.4, dpmm_y = 96 / 25.4;  // device pixels a millimetre
};

// The frame an EMF header gives: rclFrame (hundredths of a millimetre) in
// reference-device pixels, else rclBounds.
std::optional<Frame> emf_frame(const Bytes& data) {
    // The length is tested first, since the signature is read from byte 40.
    if (data.size() < U_SIZE_EMRHEADER_MIN || read_at<uint32_t>(data.data()) != U_EMR_HEADER ||
        read_at<uint32_t>(data.data() + 40) != U_ENHMETA_SIGNATURE)
        return std::nullopt;
    U_EMRHEADER h{};
    // Only the smallest header is copied; the later fields of a longer one stay zero.
    std::memcpy(&h, data.data(), U_SIZE_EMRHEADER_MIN);
    if (h.szlDevice.cx <= 0 || h.szlDevice.cy <= 0 || h.szlMillimeters.cx <= 0 || h.szlMillimeters.cy <= 0)
        return std::nullopt;
    Frame f;
    f.dpmm_x = double(h.szlDevice.cx) / h.szlMillimeters.cx;
    f.dpmm_y = double(h.szlDevice.cy) / h.szlMillimeters.cy;
    // Widened to double before subtracting, so extreme 32-bit edges cannot overflow.
    const double fw = double(h.rclFrame.right) - h.rclFrame.left, fh = double(h.rclFrame.bottom) - h.rclFrame.top;
    if (fw > 0 && fh > 0) {
        // Hundredths of a millimetre to device pixels. With 2000 pixels over 500 mm there are 4 a
        // millimetre, so a frame 5080 wide is 5080 * 4 / 100 = 203.2 device pixels, and below that
        // 203.2 / 4 * 96 / 25.4 = 192 pixels at 96 dpi.
        f.x = h.rclFrame.left * f.dpmm_x / 100, f.y = h.rclFrame.top * f.dpmm_y / 100;
        f.width = fw * f.dpmm_x / 100, f.height = fh * f.dpmm_y / 100;
    } else {
        f.x = h.rclBounds.left, f.y = h.rclBounds.top;
        // The bounds include their last pixel, hence the one added: 0 to 99 is 100 pixels wide.
        f.width = double(h.rclBounds.right) - h.rclBounds.left + 1;
        f.height = double(h.rclBounds.bottom) - h.rclBounds.top + 1;
    }
    if (!(f.width > 0 && f.height > 0)) return std::nullopt;
    f.px_width = f.width / f.dpmm_x * 96 / 25.4;
    f.px_height = f.height / f.dpmm_y * 96 / 25.4;
    return f;
}

// A placeable WMF's bounding box, in its logical units.
std::optional<Frame> wmf_frame(const Bytes& data) {
    if (data.size() < U_SIZE_WMRPLACEABLE + U_SIZE_WMRHEADER) return std::nullopt;
    U_WMRPLACEABLE placeable{};
    U_WMRHEADER header{};
    const char* bytes = reinterpret_cast<const char*>(data.data());
    // Only a placeable header gives a WMF its bounding box. A plain WMF gets no frame and is
    // therefore not played.
    if (!wmfheader_get(bytes, bytes + data.size(), &placeable, &header) || placeable.Key != 0x9AC6CDD7) return std::nullopt;
    Frame f;
    f.x = placeable.Dst.left, f.y = placeable.Dst.top;
    f.width = double(placeable.Dst.right) - placeable.Dst.left;
    f.height = double(placeable.Dst.bottom) - placeable.Dst.top;
    // An empty or reversed box is refused, and so is a zero Inch, which the divisions below could
    // not take.
    if (!(f.width > 0 && f.height > 0) || placeable.Inch == 0) return std::nullopt;
    f.dpmm_x = f.dpmm_y = placeable.Inch / 25.4;
    // Inch is the number of logical units in an inch: a box 2880 wide at 1440 an inch is 192
    // pixels.
    f.px_width = f.width * 96.0 / placeable.Inch;
    f.px_height = f.height * 96.0 / placeable.Inch;
    return f;
}

class Player {
public:
    // Builds the matrix from the file's frame to the target box and puts the caller's own matrix
    // after it. cairo applies the last step added first, so a point is shifted by the frame's
    // corner and then scaled: with a frame at x = 100, 200 wide, in a box 400 wide, x = 150 lands
    // on (150 - 100) * 2 = 100.
    Player(cairo_t* cr, const Frame& frame, double width, double height)
        : m_cr(cr), m_frame(frame), m_width(width), m_height(height) {
        cairo_get_matrix(cr, &m_base);
        cairo_matrix_t to_box;
        cairo_matrix_init_translate(&to_box, 0, 0);
        cairo_matrix_scale(&to_box, width / frame.width, height / frame.height);
        cairo_matrix_translate(&to_box, -frame.x, -frame.y);
        cairo_matrix_multiply(&m_device, &to_box, &m_base);
        cairo_matrix_init_identity(&m_dc.world);
        m_dc.pen.color = {0, 0, 0, 1};
        m_dc.brush.color = {1, 1, 1, 1};
        m_dc.font.family = "";
        // Opens the level that the destructor closes, so clip, fill rule and source changes do not
        // reach the caller.
        cairo_save(cr);
        reset_clip();
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        // The box on the device that charge() cuts every cost down to.
        m_box = device_box(m_base, 0, 0, width, height);
    }
    // Undoes the saves the file left open, one restore for each entry of m_saved, and then the
    // constructor's own. The current path is not part of what cairo_save keeps, so it is cleared
    // separately.
    ~Player() {
        for (std::size_t i = 0; i < m_saved.size(); ++i) cairo_restore(m_cr);
        cairo_restore(m_cr);
        cairo_new_path(m_cr);
        cairo_set_matrix(m_cr, &m_base);
    }

    void play_emf(const Bytes& data);
    void play_wmf(const Bytes& data);
    int64_t bitmap_pixels() const { return kMaxMetafileBitmapPixels - m_bitmap_pixels_left; }

private:
    // ------------------------------------------------------------ mapping
    // Logical units to cr's user space.
    cairo_matrix_t logical() const {
        // Chains three maps: world transform, then page (window to viewport), then frame to
        // device. cairo_matrix_multiply applies its first operand first, so the order of the
        // arguments is the order of the steps.
        cairo_matrix_t page;
        double sx = 1, sy = 1;
        const Dc& dc = m_dc;
        // The fixed modes have units of 0.1 mm, 0.01 mm, 0.01 inch, 0.001 inch and 1/1440 inch.
        // Their y runs upwards, which is why sy is negative. A mode not listed keeps the scale at
        // 1.
        switch (dc.map_mode) {
        case U_MM_LOMETRIC: sx = m_frame.dpmm_x / 10, sy = -m_frame.dpmm_y / 10; break;
        case U_MM_HIMETRIC: sx = m_frame.dpmm_x / 100, sy = -m_frame.dpmm_y / 100; break;
        case U_MM_LOENGLISH: sx = m_frame.dpmm_x * 0.254, sy = -m_frame.dpmm_y * 0.254; break;
        case U_MM_HIENGLISH: sx = m_frame.dpmm_x * 0.0254, sy = -m_frame.dpmm_y * 0.0254; break;
        case U_MM_TWIPS: sx = m_frame.dpmm_x * 25.4 / 1440, sy = -m_frame.dpmm_y * 25.4 / 1440; break;
        case U_MM_ISOTROPIC:
        case U_MM_ANISOTROPIC:
            // A zero window extent would divide by zero; the scale then stays at 1.
            if (dc.win_ext_x != 0 && dc.win_ext_y != 0) {
                sx = dc.vp_ext_x / dc.win_ext_x, sy = dc.vp_ext_y / dc.win_ext_y;
                if (dc.map_mode == U_MM_ISOTROPIC) {
                    // Both axes take the smaller size but keep their own sign: 2 and -0.5 become
                    // 0.5 and -0.5, so a flipped axis stays flipped.
                    double s = std::min(std::fabs(sx), std::fabs(sy));
                    sx = std::copysign(s, sx), sy = std::copysign(s, sy);
                }
            }
            break;
        default: break;
        }
        // The offset sends the window origin to the viewport origin. With a window origin of 100,
        // a viewport origin of 0 and a scale of 0.5 it is -50, so x = 300 gives 150 - 50 = 100.
        cairo_matrix_init(&page, sx, 0, 0, sy, dc.vp_org_x - dc.win_org_x * sx, dc.vp_org_y - dc.win_org_y * sy);
        cairo_matrix_t out, world_page;
        cairo_matrix_multiply(&world_page, &dc.world, &page);
        cairo_matrix_multiply(&out, &world_page, &m_device);
        return out;
    }
    // Sets the logical mapping on cr; false when it cannot be drawn with.
    bool use_logical() {
        // Worked out anew for each use, because any record may have changed the mapping since. On
        // false cr keeps its old matrix and the caller leaves the shape out.
        cairo_matrix_t m = logical();
        if (!finite_matrix(m)) return false;
        cairo_set_matrix(m_cr, &m);
        return true;
    }
    // Tests where a logical point falls on the device, before cairo gets to see it. A NaN fails
    // the comparisons and so counts as outside.
    bool within(double x, double y) const {
        cairo_matrix_t m = logical();
        cairo_matrix_transform_point(&m, &x, &y);
        return std::fabs(x) < kMaxDeviceExtent && std::fabs(y) < kMaxDeviceExtent;
    }

    // ------------------------------------------------------------ shapes
    // Starts a shape: a new path unless a path bracket gathers it.
    bool begin_shape() {
        // cairo stores path points in device space as they are added. Shapes gathered in a path
        // bracket therefore stay where they were when a later record changes the mapping.
        if (!use_logical()) return false;
        if (!m_in_path) cairo_new_path(m_cr);
        return true;
    }
    void set_source(Rgb c) { cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a); }
    // The device box of a user-space box under a matrix.
    static std::array<double, 4> device_box(const cairo_matrix_t& m, double x1, double y1, double x2, double y2) {
        // Transforms all four corners, because under a rotation any of them can be the outermost.
        // The result is left, top, right, bottom.
        double xs[4] = {x1, x2, x1, x2}, ys[4] = {y1, y1, y2, y2};
        for (int i = 0; i < 4; ++i) cairo_matrix_transform_point(&m, &xs[i], &ys[i]);
        return {*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4), *std::max_element(xs, xs + 4),
                *std::max_element(ys, ys + 4)};
    }
    // Takes what drawing over a user-space box costs (its device pixels
    // inside the frame) from the file's drawing budget.
    void charge(double x1, double y1, double x2, double y2) {
        // Uses the matrix now set on cr, so it must be called while the one the box is given in is
        // active. A box of 100 by 50 device pixels with half its width outside the frame costs 64
        // + 50 * 50 = 2564.
        cairo_matrix_t m;
        cairo_get_matrix(m_cr, &m);
        const auto b = device_box(m, x1, y1, x2, y2);
        const double w = std::min(b[2], m_box[2]) - std::max(b[0], m_box[0]);
        const double h = std::min(b[3], m_box[3]) - std::max(b[1], m_box[1]);
        m_drawn += 64 + (w > 0 && h > 0 ? w * h : 0);  // a shape costs something however small
        // Written as a negated comparison so that a NaN total fails as well. It throws before the
        // caller paints.
        if (!(m_drawn <= kMaxMetafileDrawnPixels)) throw Malformed{"more drawing than a metafile may ask"};
    }
    // The same for the current path, widened by a line's width.
    void charge_path(double line_width = 0) {
        // cairo's path extents leave the line width out, so a stroke passes its own. The margin is
        // a whole width on each side, which covers more than the half width that the line reaches.
        double x1, y1, x2, y2;
        cairo_path_extents(m_cr, &x1, &y1, &x2, &y2);
        charge(x1 - line_width, y1 - line_width, x2 + line_width, y2 + line_width);
    }
    // The same for a paint within the clip.
    void charge_clip() {
        double x1, y1, x2, y2;
        cairo_clip_extents(m_cr, &x1, &y1, &x2, &y2);
        charge(x1, y1, x2, y2);
    }
    // Whether a line of that width (user space) stays within cairo's
    // coordinates: its round joins are arcs of half its width.
    bool wide_enough(double width) const {
        // Sends a vector of that width along x and one along y to the device and tests the longer,
        // since the mapping may stretch the axes differently. True means the line may be drawn.
        double x = width, y = 0, u = 0, v = width;
        cairo_user_to_device_distance(m_cr, &x, &y);
        cairo_user_to_device_distance(m_cr, &u, &v);
        return std::isfinite(width) && std::max(std::hypot(x, y), std::hypot(u, v)) < kMaxDeviceExtent;
    }
    // The 8 x 8 tile of a hatched brush over the DC's background.
    cairo_surface_t* hatch_tile(const Brush& brush) const {
        // The caller owns the returned surface. With a transparent background mode the tile is
        // left clear between the lines, so what lies underneath shows through.
        cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
        cairo_t* cr = cairo_create(tile);
        if (m_dc.bk_mode == U_OPAQUE) {
            cairo_set_source_rgba(cr, m_dc.bk_color.r, m_dc.bk_color.g, m_dc.bk_color.b, 1);
            cairo_paint(cr);
        }
        cairo_set_source_rgba(cr, brush.color.r, brush.color.g, brush.color.b, 1);
        for (int i = 0; i < 8; ++i) {
            const bool across = brush.hatch == U_HS_HORIZONTAL || brush.hatch == U_HS_CROSS;
            const bool down = brush.hatch == U_HS_VERTICAL || brush.hatch == U_HS_CROSS;
            const bool falling = brush.hatch == U_HS_FDIAGONAL || brush.hatch == U_HS_DIAGCROSS;
            const bool rising = brush.hatch == U_HS_BDIAGONAL || brush.hatch == U_HS_DIAGCROSS;
            // One pixel of each line per step: the bottom row, the right column, and the two
            // diagonals. The crossed styles set two of the flags. Lines at the edge of the tile
            // join up when it repeats.
            if (across) cairo_rectangle(cr, i, 7, 1, 1);
            if (down) cairo_rectangle(cr, 7, i, 1, 1);
            if (falling) cairo_rectangle(cr, i, i, 1, 1);
            if (rising) cairo_rectangle(cr, 7 - i, i, 1, 1);
        }
        cairo_fill(cr);
        cairo_destroy(cr);
        return tile;
    }
    // Fills without using up the path, so that stroke_preserve can draw the same outline
    // afterwards. The cost is taken first, so a file over its budget stops before the paint.
    void fill_preserve(const Brush& brush) {
        if (brush.none) return;
        cairo_set_fill_rule(m_cr, m_dc.fill_mode == U_WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
        charge_path();
        // A hatch outside the known styles, such as the default -1, means a plain colour.
        if (!brush.tile && (brush.hatch < U_HS_HORIZONTAL || brush.hatch > U_HS_DIAGCROSS)) {
            set_source(brush.color);
            cairo_fill_preserve(m_cr);
            return;
        }
        // tiles repeat in pixels at 96 dpi from the frame's corner
        cairo_surface_t* tile = brush.tile ? cairo_surface_reference(brush.tile.get()) : hatch_tile(brush);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
        // Whichever branch made it, one reference is held here: an extra one on the brush's shared
        // tile, or the only one on a fresh hatch tile. The pattern keeps its own, so ours is
        // dropped at once.
        cairo_surface_destroy(tile);
        cairo_matrix_t to_device, inverse = m_device, to_pixels;
        cairo_get_matrix(m_cr, &to_device);
        // A cairo pattern matrix goes from user space to the pattern. The chain is user to device,
        // back to the file's units, then to 96 dpi pixels, so the tiles keep one size and one
        // origin whatever the logical mapping of the shape.
        cairo_matrix_invert(&inverse);
        cairo_matrix_init_scale(&to_pixels, m_frame.px_width / m_frame.width, m_frame.px_height / m_frame.height);
        cairo_matrix_t user_to_device, user_to_file;
        cairo_matrix_multiply(&user_to_device, &to_device, &inverse);
        cairo_matrix_multiply(&user_to_file, &user_to_device, &to_pixels);
        if (finite_matrix(user_to_file)) cairo_pattern_set_matrix(pattern, &user_to_file);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
        // No smoothing between tile pixels: hatch lines keep hard edges.
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
        cairo_set_source(m_cr, pattern);
        cairo_pattern_destroy(pattern);
        cairo_fill_preserve(m_cr);
    }
    void stroke_preserve(const Pen& pen) {
        // Draws nothing for a null pen, and leaves the path as it is for the caller.
        if (pen.none || (pen.style & kPsStyleMask) == kPsNull) return;
        set_source(pen.color);
        // Keeps the line settings and the matrix switch below from leaking into later drawing. The
        // path is not part of the saved state and comes through the restore unchanged.
        cairo_save(m_cr);
        double width = pen.width;
        if (!(width > 0)) {
            // a cosmetic pen: one device pixel whatever the mapping
            cairo_identity_matrix(m_cr);
            width = 1;
        }
        // Tested after the cosmetic case has picked its matrix, because the width is measured in
        // whichever space is active. A line too wide is left out; a fill already made stays.
        if (!wide_enough(width)) {
            cairo_restore(m_cr);
            return;
        }
        cairo_set_line_width(m_cr, width);
        switch (pen.style & kPsCapMask) {
        case kPsCapSquare: cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_SQUARE); break;
        case kPsCapFlat: cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_BUTT); break;
        default: cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND); break;
        }
        switch (pen.style & kPsJoinMask) {
        case kPsJoinBevel: cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_BEVEL); break;
        case kPsJoinMiter: cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_MITER); break;
        default: cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND); break;
        }
        // Dash lengths are multiples of the width, with widths below 1 counted as 1. A pen of
        // width 4 gets dashes of 12 and gaps of 4, one of 0.5 gets 3 and 1.
        const double w = std::max(width, 1.0);
        const double dash[] = {3 * w, w}, dot[] = {w, w}, dash_dot[] = {3 * w, w, w, w}, dash_dot_dot[] = {3 * w, w, w, w, w, w};
        switch (pen.style & kPsStyleMask) {
        case kPsDash: cairo_set_dash(m_cr, dash, 2, 0); break;
        case kPsDot: cairo_set_dash(m_cr, dot, 2, 0); break;
        case kPsDashDot: cairo_set_dash(m_cr, dash_dot, 4, 0); break;
        case kPsDashDotDot: cairo_set_dash(m_cr, dash_dot_dot, 6, 0); break;
        default: break;
        }
        // After the width and matrix are final and before the stroke, so the cost is measured in
        // the space the line is drawn in.
        charge_path(width);
        cairo_stroke_preserve(m_cr);
        cairo_restore(m_cr);
    }
    // Ends a shape: filled (closed shapes) and stroked, unless a path
    // bracket gathers it.
    void end_shape(bool filled) {
        // Inside a bracket the shape only adds to the path, and draw_path paints the whole of it
        // later. Otherwise the fill comes first, so that the outline lies on top of it.
        if (m_in_path) return;
        if (filled) fill_preserve(m_dc.brush);
        stroke_preserve(m_dc.pen);
        cairo_new_path(m_cr);
    }

    void move_to(double x, double y) {
        // The position is recorded even when it cannot be drawn, because later records start from
        // it. In a bracket it also opens a new sub-path.
        m_dc.x = x, m_dc.y = y;
        if (m_in_path && within(x, y) && use_logical()) cairo_move_to(m_cr, x, y);
    }
    void line_to(double x, double y) {
        // Both ends must lie in range or the segment is skipped. The position moves on either way,
        // so a skipped segment does not shift the next one.
        if (within(m_dc.x, m_dc.y) && within(x, y) && begin_shape()) {
            // Outside a bracket the path was just cleared, so the start has to be set. Inside one
            // the line goes on from the path's own point when it has one.
            if (!m_in_path || !cairo_has_current_point(m_cr)) cairo_move_to(m_cr, m_dc.x, m_dc.y);
            cairo_line_to(m_cr, x, y);
            end_shape(false);
        }
        m_dc.x = x, m_dc.y = y;
    }
    // Points as pairs: a polyline or polygon, from the current position
    // when `to`; beziers take them in threes after the first.
    void poly(const std::vector<double>& xy, bool closed, bool bezier, bool to) {
        const std::size_t n = xy.size() / 2;
        if (n == 0) return;
        // Every point is tested before any is added: one out of range drops the whole shape
        // instead of drawing it with a corner missing.
        for (std::size_t i = 0; i < n; ++i)
            if (!within(xy[2 * i], xy[2 * i + 1])) return;
        if ((to && !within(m_dc.x, m_dc.y)) || !begin_shape()) return;
        std::size_t i = 0;
        if (to) {
            if (!m_in_path || !cairo_has_current_point(m_cr)) cairo_move_to(m_cr, m_dc.x, m_dc.y);
        } else {
            cairo_move_to(m_cr, xy[0], xy[1]);
            i = 1;
        }
        if (bezier) {
            // Takes control, control, end in threes. With 7 points and no `to`, the first is the
            // start and points 1 to 3 and 4 to 6 make two curves; points left over at the end are
            // ignored.
            for (; i + 2 < n; i += 3)
                cairo_curve_to(m_cr, xy[2 * i], xy[2 * i + 1], xy[2 * i + 2], xy[2 * i + 3], xy[2 * i + 4], xy[2 * i + 5]);
        } else {
            for (; i < n; ++i) cairo_line_to(m_cr, xy[2 * i], xy[2 * i + 1]);
        }
        if (closed) cairo_close_path(m_cr);
        // Only the forms that start at the current position move it, to their last point.
        if (to) m_dc.x = xy[2 * n - 2], m_dc.y = xy[2 * n - 1];
        end_shape(closed);
    }
    // Several polygons (or polylines) filled as one shape.
    void poly_poly(const std::vector<std::vector<double>>& polys, bool closed) {
        // The test runs over all polygons before the path is begun, so a bad point cannot leave
        // half the shape in a path bracket.
        for (const auto& xy : polys)
            for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
                if (!within(xy[i], xy[i + 1])) return;
        if (!begin_shape()) return;
        for (const auto& xy : polys) {
            // A polygon without a point adds nothing; reading its first pair would run past the
            // vector.
            if (xy.size() < 2) continue;
            cairo_move_to(m_cr, xy[0], xy[1]);
            for (std::size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(m_cr, xy[i], xy[i + 1]);
            if (closed) cairo_close_path(m_cr);
        }
        // One fill for all of them together: under the alternate rule a polygon inside another
        // cuts a hole, which separate fills would paint over.
        end_shape(closed);
    }
    // All four corners are tested, because a rotated or sheared world transform can push any of
    // them outside.
    bool box_within(double l, double t, double r, double b) const { return within(l, t) && within(r, b) && within(l, b) && within(r, t); }
    void rectangle(double l, double t, double r, double b) {
        if (!box_within(l, t, r, b) || !begin_shape()) return;
        cairo_rectangle(m_cr, l, t, r - l, b - t);
        end_shape(true);
    }
    // An elliptic arc inside the box from angle a1 (radians, in the box's
    // unit circle) in the DC's arc direction, as a path piece.
    void arc_piece(double l, double t, double r, double b, double a1, double a2) {
        // Draws on a unit circle with the matrix moved and scaled to the box. The points land in
        // device space as they are added, so restoring the matrix does not move them, and the
        // stroke that follows is not stretched with the ellipse.
        const double cx = (l + r) / 2, cy = (t + b) / 2, rx = std::fabs(r - l) / 2, ry = std::fabs(b - t) / 2;
        // A flat box would scale by zero and break cairo's matrix.
        if (!(rx > 0 && ry > 0)) return;
        cairo_save(m_cr);
        cairo_translate(m_cr, cx, cy);
        cairo_scale(m_cr, rx, ry);
        // counter-clockwise on a y-down device is the negative direction
        if (m_dc.clockwise)
            cairo_arc(m_cr, 0, 0, 1, a1, a2);
        else
            cairo_arc_negative(m_cr, 0, 0, 1, a1, a2);
        cairo_restore(m_cr);
    }
    void ellipse(double l, double t, double r, double b) {
        if (!box_within(l, t, r, b) || !begin_shape()) return;
        // Without a new sub-path cairo would join the arc by a line to the point a path bracket
        // last reached.
        cairo_new_sub_path(m_cr);
        // A full turn in the DC's arc direction; with the winding fill rule that direction decides
        // how the ellipse combines with other figures of the same path.
        arc_piece(l, t, r, b, 0, m_dc.clockwise ? 2 * M_PI : -2 * M_PI);
        cairo_close_path(m_cr);
        end_shape(true);
    }
    void round_rect(double l, double t, double r, double b, double w, double h) {
        if (!box_within(l, t, r, b) || !begin_shape()) return;
        // The edges are put in order first, since the radii below count on positive sides.
        if (l > r) std::swap(l, r);
        if (t > b) std::swap(t, b);
        // The corner size is a whole ellipse, so its radii are the halves, and neither may pass
        // the middle of the box: a 60 by 60 corner in a box of 100 by 40 gets radii 30 and 20.
        const double rx = std::min(std::fabs(w) / 2, (r - l) / 2), ry = std::min(std::fabs(h) / 2, (b - t) / 2);
        // Without a radius in both directions the corners are square, and scaling by zero is
        // avoided.
        if (!(rx > 0 && ry > 0)) {
            cairo_rectangle(m_cr, l, t, r - l, b - t);
        } else {
            auto corner = [&](double cx, double cy, double from) {
                cairo_save(m_cr);
                cairo_translate(m_cr, cx, cy);
                cairo_scale(m_cr, rx, ry);
                cairo_arc(m_cr, 0, 0, 1, from, from + M_PI / 2);
                cairo_restore(m_cr);
            };
            cairo_new_sub_path(m_cr);
            // Clockwise from the top right. cairo_arc joins the current point to the start of its
            // arc, so the straight sides need no lines of their own.
            corner(r - rx, t + ry, -M_PI / 2);
            corner(r - rx, b - ry, 0);
            corner(l + rx, b - ry, M_PI / 2);
            corner(l + rx, t + ry, M_PI);
            cairo_close_path(m_cr);
        }
        end_shape(true);
    }
    // Arc (open), chord (closed by its chord) or pie (closed through the centre).
    enum class ArcKind { arc, chord, pie };
    void arc(double l, double t, double r, double b, double x1, double y1, double x2, double y2, ArcKind kind) {
        if (!box_within(l, t, r, b) || !begin_shape()) return;
        const double cx = (l + r) / 2, cy = (t + b) / 2, rx = std::fabs(r - l) / 2, ry = std::fabs(b - t) / 2;
        if (!(rx > 0 && ry > 0)) return;
        // The two points only give directions from the centre. Dividing by the radii turns them
        // into angles on the unit circle that arc_piece draws on. In a box from 0,0 to 200,100 the
        // point 200,50 gives 0 and the point 100,0 gives minus a quarter turn, so the
        // counter-clockwise arc between them is the top right quarter.
        double a1 = std::atan2((y1 - cy) / ry, (x1 - cx) / rx), a2 = std::atan2((y2 - cy) / ry, (x2 - cx) / rx);
        if (!m_in_path || kind != ArcKind::arc) cairo_new_sub_path(m_cr);
        // Starting at the centre makes cairo draw the first radius; closing the path adds the
        // second.
        if (kind == ArcKind::pie) cairo_move_to(m_cr, cx, cy);
        // Equal directions mean the whole ellipse. Without the added turn cairo would draw an arc
        // of no length.
        if (a2 == a1) a2 += m_dc.clockwise ? 2 * M_PI : -2 * M_PI;
        arc_piece(l, t, r, b, a1, a2);
        if (kind != ArcKind::arc) cairo_close_path(m_cr);
        end_shape(kind != ArcKind::arc);
    }

    // ------------------------------------------------------------ paths, clips
    void begin_path() {
        // A new bracket throws away the points gathered so far, but not a path that was already
        // ended; that one lasts until it is used, aborted or replaced.
        m_in_path = true;
        cairo_new_path(m_cr);
    }
    void end_path() {
        // An end without a begin is ignored and keeps the path ended before it.
        if (!m_in_path) return;
        m_in_path = false;
        cairo_save(m_cr);
        // cairo_copy_path gives coordinates in the current user space. Under the identity these
        // are device coordinates, so the stored path does not depend on mapping changes made
        // before it is used.
        cairo_identity_matrix(m_cr);
        m_path.reset(cairo_copy_path(m_cr));
        cairo_restore(m_cr);
        cairo_new_path(m_cr);
    }
    // The ended path as cr's current path (false: none).
    bool ended_path() {
        // Sets the logical mapping as well, because a stroke that follows measures its pen in
        // logical units. The stored points are appended under the identity, matching how end_path
        // copied them.
        if (!m_path || m_path->status != CAIRO_STATUS_SUCCESS || !use_logical()) return false;
        cairo_save(m_cr);
        cairo_identity_matrix(m_cr);
        cairo_new_path(m_cr);
        cairo_append_path(m_cr, m_path.get());
        cairo_restore(m_cr);
        return true;
    }
    void draw_path(bool fill, bool stroke) {
        // Using the path consumes it: after the paint both cr's path and the stored one are gone,
        // so a second fill or stroke record without a new bracket draws nothing.
        if (!ended_path()) return;
        if (fill) fill_preserve(m_dc.brush);
        if (stroke) stroke_preserve(m_dc.pen);
        cairo_new_path(m_cr);
        m_path.reset();
    }
    // RGN_AND intersects; RGN_COPY starts from the frame's clip; the other
    // modes intersect too (a union or difference is not kept).
    void reset_clip() {
        // Works in the caller's base space, where the frame is 0, 0, width, height, and puts the
        // matrix back. The current path is lost, so a caller that still needs it has to copy it
        // first.
        cairo_matrix_t held;
        cairo_get_matrix(m_cr, &held);
        cairo_set_matrix(m_cr, &m_base);
        cairo_reset_clip(m_cr);
        cairo_new_path(m_cr);
        cairo_rectangle(m_cr, 0, 0, m_width, m_height);
        cairo_clip(m_cr);
        cairo_set_matrix(m_cr, &held);
    }
    void clip_current(uint32_t mode) {
        // reset_clip clears the path, so the path is copied out and put back. Copying and
        // appending run under the same matrix, so the points return to where they were.
        if (mode == U_RGN_COPY) {
            cairo_path_t* held = cairo_copy_path(m_cr);
            reset_clip();
            cairo_new_path(m_cr);
            cairo_append_path(m_cr, held);
            cairo_path_destroy(held);
        }
        // The clip is cut with the DC's polygon fill mode, as a fill of the same path would be.
        // cairo_clip then uses the path up.
        cairo_set_fill_rule(m_cr, m_dc.fill_mode == U_WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(m_cr);
    }
    void clip_rect(double l, double t, double r, double b) {
        // A rectangle that reaches out of range leaves the clip as it was.
        if (!box_within(l, t, r, b) || !use_logical()) return;
        cairo_new_path(m_cr);
        cairo_rectangle(m_cr, l, t, r - l, b - t);
        clip_current(U_RGN_AND);
    }
    void save_dc() {
        // Past the limit a save is only counted. The restores that belong to it can then be
        // matched without popping older states that are still wanted.
        if (m_saved.size() >= kMaxMetafileSavedStates) {
            ++m_unsaved;
            return;
        }
        m_saved.push_back(m_dc);
        cairo_save(m_cr);
    }
    // A negative count restores that many states back; a positive one the
    // state of that number (the first saved is 1).
    void restore_dc(int32_t relative) {
        // Turns either form into a number of levels to pop. With three states saved, -1 pops one
        // and 1 pops 3 - 1 + 1 = 3, back to the first. A number above the count pops nothing. The
        // minus is taken in 64 bits because the smallest 32-bit value has no positive counterpart.
        const std::size_t saved = m_saved.size() + m_unsaved;
        std::size_t depth = relative < 0 ? std::size_t(-int64_t(relative))
                            : std::size_t(relative) <= saved ? saved - std::size_t(relative) + 1
                                                             : 0;
        while (depth > 0 && m_unsaved > 0) --m_unsaved, --depth;
        // The counted saves, being the newest, have been used up by now; what remains is cut to
        // the states really stored.
        depth = std::min(depth, m_saved.size());
        for (; depth > 0; --depth) {
            // The DC and cairo's state were pushed together and must be popped together, or clip
            // and drawing state would drift apart.
            m_dc = m_saved.back();
            m_saved.pop_back();
            cairo_restore(m_cr);
        }
    }

    // ------------------------------------------------------------ objects
    GdiObject* object_at(uint32_t index) { return index < m_objects.size() ? &m_objects[index] : nullptr; }
    void select_stock(uint32_t stock) {
        // The whole brush is assigned, so a hatch or tile selected earlier is cleared with it. The
        // stock pens below likewise get width 0, which draws one device pixel.
        auto brush = [&](double grey, bool none = false) { m_dc.brush = {none, {grey, grey, grey, 1}}; };
        auto pen = [&](double grey, bool none = false) { m_dc.pen = {none, kPsSolid, 0, {grey, grey, grey, 1}}; };
        // The top bit is masked off on both sides so that the comparison rests on the number
        // alone.
        switch (stock & 0x7FFFFFFF) {
        case U_WHITE_BRUSH & 0x7FFFFFFF: brush(1); break;
        case U_LTGRAY_BRUSH & 0x7FFFFFFF: brush(0xC0 / 255.0); break;
        case U_GRAY_BRUSH & 0x7FFFFFFF: brush(0x80 / 255.0); break;
        case U_DKGRAY_BRUSH & 0x7FFFFFFF: brush(0x40 / 255.0); break;
        case U_BLACK_BRUSH & 0x7FFFFFFF: brush(0); break;
        case U_NULL_BRUSH & 0x7FFFFFFF: brush(0, true); break;
        case U_WHITE_PEN & 0x7FFFFFFF: pen(1); break;
        case U_BLACK_PEN & 0x7FFFFFFF: pen(0); break;
        case U_NULL_PEN & 0x7FFFFFFF: pen(0, true); break;
        case kStockDcBrush & 0x7FFFFFFF: brush(1); break;
        case kStockDcPen & 0x7FFFFFFF: pen(0); break;
        default: m_dc.font = Font{}; break;  // the stock fonts
        }
    }
    // The DC gets a copy of the object, so deleting or replacing the object later does not change
    // what is selected. An index past the table, an empty slot, a palette or a region changes
    // nothing.
    void select(uint32_t index) {
        if (index & 0x80000000u) return select_stock(index);
        GdiObject* object = object_at(index);
        if (!object) return;
        switch (object->kind) {
        case GdiObject::kPen: m_dc.pen = object->pen; break;
        case GdiObject::kBrush: m_dc.brush = object->brush; break;
        case GdiObject::kFont: m_dc.font = object->font; break;
        default: break;
        }
    }
    // EMF records name their own slot, and an object already in it is replaced. An index past the
    // table is dropped, and selecting it later finds nothing.
    void put(uint32_t index, GdiObject object) {
        if (GdiObject* slot = object_at(index)) *slot = std::move(object);
    }
    // A table of `size` empty slots, each on the free list.
    void new_objects(std::size_t size) {
        m_objects.assign(size, GdiObject{});
        m_free.resize(size);
        for (std::size_t i = 0; i < size; ++i) m_free[i] = static_cast<uint32_t>(i);  // sorted: a min-heap
    }
    // WMF objects take the lowest free slot: the free list is a min-heap of
    // slots, an entry skipped when its slot was filled since (by index).
    void put_first_free(GdiObject object) {
        // An empty object would leave the slot marked free although its number had been taken off
        // the list.
        if (object.kind == GdiObject::kEmpty) return;
        while (!m_free.empty()) {
            std::pop_heap(m_free.begin(), m_free.end(), std::greater<>());
            uint32_t index = m_free.back();
            m_free.pop_back();
            // After slots 0, 1 and 2 are filled and 1 is deleted, the next object takes 1 again.
            // WMF files count on this, since their create records carry no index. With no slot
            // left the object is dropped.
            if (index < m_objects.size() && m_objects[index].kind == GdiObject::kEmpty) {
                m_objects[index] = std::move(object);
                return;
            }
        }
    }
    void remove(uint32_t index) {
        GdiObject* slot = object_at(index);
        // A slot already empty is not pushed again, so a repeated delete does not add its number
        // to the free list twice.
        if (!slot || slot->kind == GdiObject::kEmpty) return;
        *slot = GdiObject{};
        m_free.push_back(index);
        std::push_heap(m_free.begin(), m_free.end(), std::greater<>());
    }

    // ------------------------------------------------------------ text
    // The installed family of that name (else the sans-serif one) in the
    // style's weight and slant, as cr's font face.
    void use_font(const std::string& name, int32_t style) {
        auto found = installed_family(utf8_to_utf16(name));
        FamilyPtr family = new_family(found ? *found : generic_family_name(kGenericSansSerif));
        // Only weight and slant reach the font face; text_out draws underline and strike-out
        // itself as lines.
        cairo_font_face_t* face = font_face(*family, style & (kFontBold | kFontItalic));
        cairo_set_font_face(m_cr, face);
        // cr holds its own reference to the face, so ours can go at once.
        cairo_font_face_destroy(face);
    }
    // `text` at the logical point, in the DC's font, colour and alignment;
    // `dx` the advances in logical units (empty: the font's own).
    void text_out(double x, double y, const std::u16string& text, const std::vector<double>& dx,
                  const std::optional<std::array<double, 4>>& box, bool opaque, bool clipped);

    // ------------------------------------------------------------ bitmaps
    // A DIB's pixels (null: a kind not drawn); Malformed past its record or
    // the file's bitmap budget.
    cairo_surface_t* dib_surface(const char* record, std::size_t size, uint32_t off_bmi, uint32_t cb_bmi,
                                 uint32_t off_bits, uint32_t cb_bits, const Cover& cover = {});
    // The pixels of a PNG, JPEG, GIF or BMP file a record holds, decoded by
    // the image codecs (null: none they read); Malformed past the budget.
    cairo_surface_t* encoded_image(const uint8_t* bytes, std::size_t size) {
        Bytes file(bytes, bytes + size);
        // Only raster formats are let through, so a metafile inside a metafile is not decoded
        // here.
        const RawFormat format = sniff(file);
        if (format != RawFormat::png && format != RawFormat::jpeg && format != RawFormat::gif && format != RawFormat::bmp)
            return nullptr;
        std::shared_ptr<BitmapModel> model;
        try {
            model = decode_image(file);
        } catch (const DotNetException&) {
            return nullptr;
        }
        // Multiplied in 64 bits and charged by the decoded size, which is known only once the
        // codec has run.
        const int64_t pixels = int64_t(model->width()) * model->height();
        if (pixels > m_bitmap_pixels_left) throw Malformed{"bitmaps past the budget"};
        m_bitmap_pixels_left -= pixels;
        cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, model->width(), model->height());
        cairo_t* cr = cairo_create(copy);
        cairo_surface_flush(model->surface);
        cairo_set_source_surface(cr, model->surface, 0, 0);
        // The source operator copies colour and alpha as they are instead of blending them. The
        // copy is needed because the model, and its surface with it, goes away on return; the
        // caller owns the copy.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        return copy;
    }
    // An image stretched from its source rectangle over the parallelogram
    // of three points (top left, top right, bottom left) in user space.
    void paint_image(cairo_surface_t* image, double sx, double sy, double sw, double sh, const double (&at)[6]) {
        if (!(sw > 0 && sh > 0)) return;
        cairo_save(m_cr);
        cairo_matrix_t place;
        // Sends source pixel (0, 0) to the first point, (sw, 0) to the second and (0, sh) to the
        // third. A 100 by 50 source over the points 10,10, 210,10 and 10,60 gets a scale of 2
        // across and 1 down, and skewed points give a sheared image.
        cairo_matrix_init(&place, (at[2] - at[0]) / sw, (at[3] - at[1]) / sw, (at[4] - at[0]) / sh, (at[5] - at[1]) / sh,
                          at[0], at[1]);
        if (finite_matrix(place)) {
            cairo_transform(m_cr, &place);
            cairo_new_path(m_cr);
            cairo_rectangle(m_cr, 0, 0, sw, sh);
            // The padding set below repeats the edge pixels without end, so the paint has to be
            // clipped to the image's own area.
            cairo_clip(m_cr);
            // A surface of the source rectangle alone keeps the smoothing filter from mixing in
            // pixels beside it.
            cairo_surface_t* part = cairo_surface_create_for_rectangle(image, sx, sy, sw, sh);
            cairo_set_source_surface(m_cr, part, 0, 0);
            cairo_surface_destroy(part);
            cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_GOOD);
            cairo_pattern_set_extend(cairo_get_source(m_cr), CAIRO_EXTEND_PAD);
            charge_clip();
            cairo_paint(m_cr);
        }
        cairo_restore(m_cr);
    }
    // A pattern brush of a DIB (none filled when it is not drawn).
    GdiObject pattern_brush(const char* record, std::size_t size, uint32_t off_bmi, uint32_t cb_bmi, uint32_t off_bits,
                            uint32_t cb_bits) {
        // The result is a brush even when the bitmap is not drawn. It then fills nothing, but it
        // still takes its slot, and a WMF's later objects keep their numbers.
        GdiObject o;
        o.kind = GdiObject::kBrush;
        cairo_surface_t* tile = dib_surface(record, size, off_bmi, cb_bmi, off_bits, cb_bits);
        o.brush.none = !tile;
        if (tile) o.brush.tile.reset(tile, &cairo_surface_destroy);
        return o;
    }
    // A DIB (header at `bmi`, pixels at `bits`) stretched from its source
    // rectangle over the logical destination.
    void draw_dib(const char* record, std::size_t size, uint32_t off_bmi, uint32_t cb_bmi, uint32_t off_bits,
                  uint32_t cb_bits, double dx, double dy, double dw, double dh, double sx, double sy, double sw,
                  double sh, const Cover& cover = {});
    void pat_blt(uint32_t rop, double dx, double dy, double dw, double dh) {
        // Works on a copy, so the selected brush stays as it was. Raster operations other than
        // black, white and pattern copy draw nothing.
        Brush brush = m_dc.brush;
        if (rop == U_BLACKNESS || rop == U_WHITENESS) {
            const double grey = rop == U_WHITENESS ? 1 : 0;
            brush.none = false;
            brush.color = Rgb{grey, grey, grey, 1};
        } else if (rop != U_PATCOPY) {
            return;
        }
        if (!box_within(dx, dy, dx + dw, dy + dh) || !use_logical()) return;
        cairo_new_path(m_cr);
        cairo_rectangle(m_cr, dx, dy, dw, dh);
        fill_preserve(brush);
        cairo_new_path(m_cr);
    }

    // ------------------------------------------------------------ records
    void emf_record(const char* record, uint32_t type, uint32_t size);
    // The EMF+ records of a comment's data (after its signature).
    void emf_plus(const char* data, std::size_t size);
    void emf_plus_record(const char* record, const U_PMF_CMN_HDR& header);
    void wmf_record(const char* record, const char* end, uint16_t function);

    // EMF+: object table, brushes by id or colour, and its own transforms.
    struct PlusObject {
        // One struct serves every kind of EMF+ object, and `type` tells which fields count. Users
        // compare it before reading anything, so a slot that was never filled, with type 0, is not
        // taken for a brush or a pen.
        int type = 0;  // U_OT_*
        Rgb color;
        double width = 1;
        std::vector<double> points;  // a path's, x y pairs
        std::vector<uint8_t> types;
        // a font's family, em (in its unit) and style; a string format's
        // alignments (near, centre, far) across and down
        std::string family;
        double em = 0;
        int unit = 0, style = 0, align = 0, line_align = 0;
        std::shared_ptr<cairo_surface_t> image;  // a bitmap image's pixels
        // a pen's line cap and join (GDI+ LineCap, LineJoin) and dashes (in widths)
        int cap = 0, join = 0;
        std::vector<double> dashes;
        std::shared_ptr<cairo_pattern_t> gradient;  // a linear gradient brush's, in world units
    };
    // The brush of a record: a colour given, or an object (its first
    // colour; a gradient is what plus_fill paints with).
    bool plus_brush(uint32_t id, bool direct, Rgb& color) {
        // Cleared first, so that a solid brush after a gradient one is not painted with the old
        // gradient. The result is left in a member for plus_fill, so the fill has to follow before
        // another brush is looked up.
        m_plus_gradient.reset();
        if (direct) {
            color = argb(id);
            return true;
        }
        if (id >= m_plus_objects.size() || m_plus_objects[id].type != U_OT_Brush) return false;
        color = m_plus_objects[id].color;
        m_plus_gradient = m_plus_objects[id].gradient;
        return true;
    }
    // Points into the object table, so it holds only until an object record replaces that slot.
    // Null when the slot is something other than a pen.
    const PlusObject* plus_pen(uint32_t id) const {
        return id < m_plus_objects.size() && m_plus_objects[id].type == U_OT_Pen ? &m_plus_objects[id] : nullptr;
    }
    cairo_matrix_t plus_matrix() const {
        // World units go through the page unit and scale to EMF+ pixels, then to the file's device
        // units, then to the target. At 4 device pixels a millimetre and 127 dpi one EMF+ pixel is
        // 4 * 25.4 / 127 = 0.8 device units.
        cairo_matrix_t page, m, out;
        const double unit = pixels_per_unit(m_plus_unit, m_plus_dpi);  // EMF+ units are GraphicsUnit's
        // EMF+ pixels are reference-device pixels of the EMF frame.
        const double to_device_x = m_frame.dpmm_x * 25.4 / m_plus_dpi, to_device_y = m_frame.dpmm_y * 25.4 / m_plus_dpi;
        cairo_matrix_init_scale(&page, unit * m_plus_scale * to_device_x, unit * m_plus_scale * to_device_y);
        cairo_matrix_multiply(&m, &m_plus_world, &page);
        cairo_matrix_multiply(&out, &m, &m_device);
        return out;
    }
    bool use_plus() {
        cairo_matrix_t m = plus_matrix();
        if (!finite_matrix(m)) return false;
        cairo_set_matrix(m_cr, &m);
        // The path is cleared here, so callers add their points after this call and not before.
        cairo_new_path(m_cr);
        return true;
    }
    bool plus_within(double x, double y) const {
        cairo_matrix_t m = plus_matrix();
        cairo_matrix_transform_point(&m, &x, &y);
        return std::isfinite(x) && std::isfinite(y) && std::fabs(x) < kMaxDeviceExtent && std::fabs(y) < kMaxDeviceExtent;
    }
    void plus_fill(const Rgb& color) {
        // Paints with the gradient that plus_brush left, or else with the colour, and uses the
        // path up.
        charge_path();
        if (m_plus_gradient) cairo_set_source(m_cr, m_plus_gradient.get());
        else set_source(color);
        cairo_fill(m_cr);
    }
    void plus_stroke(const PlusObject& pen) {
        // Pens of zero or negative width are drawn one world unit wide. The path is cleared on the
        // way out so that it does not turn up in the next shape.
        if (!wide_enough(pen.width > 0 ? pen.width : 1)) {
            cairo_new_path(m_cr);
            return;
        }
        charge_path(pen.width > 0 ? pen.width : 1);
        set_source(pen.color);
        const double width = pen.width > 0 ? pen.width : 1;
        cairo_set_line_width(m_cr, width);
        // LineCap: flat, square, round (the anchors draw as their plain caps)
        cairo_set_line_cap(m_cr, pen.cap == 1 ? CAIRO_LINE_CAP_SQUARE : pen.cap == 2 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        // LineJoin: miter, bevel, round, clipped miter
        cairo_set_line_join(m_cr, pen.join == 1 ? CAIRO_LINE_JOIN_BEVEL : pen.join == 2 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
        std::vector<double> dashes;
        // EMF+ dashes count in pen widths and cairo's in user units: a dash of 3 with a width of 2
        // is 6 long. With no dashes the count is 0, which makes the line solid.
        for (double d : pen.dashes) dashes.push_back(d * width);
        cairo_set_dash(m_cr, dashes.data(), int(dashes.size()), 0);
        cairo_stroke(m_cr);
        // The dash pattern belongs to the context, not to the path, so it is taken off again.
        cairo_set_dash(m_cr, nullptr, 0, 0);
    }
    bool plus_path(const PlusObject& path);
    // A string at the layout box's corner, or aligned in it as its format says.
    void plus_string(uint32_t font_id, const Rgb& color, uint32_t format_id, const U_PMF_RECTF& box,
                     const std::u16string& text);
    // A linear gradient brush's pattern (false: one with what is not read).
    bool plus_gradient(const char* data, const char* blimit, PlusObject& o);
    // An EMF+ object of a record (false: a kind the player does not draw).
    bool plus_object(const char* record, uint16_t flags, uint32_t data_size, PlusObject& o);
    bool plus_playable(const char* record, const U_PMF_CMN_HDR& header);
    void emf_plus_draw(const char* record, const U_PMF_CMN_HDR& header);

    // Borrowed from the caller, who must keep it alive longer than the player.
    cairo_t* m_cr;
    Frame m_frame;
    double m_width, m_height;
    std::array<double, 4> m_box{};  // the frame on the device
    double m_drawn = 0;              // device pixels drawn so far
    // m_base is the matrix cr came with; m_device leads from the file's device units through it to
    // the target's device.
    cairo_matrix_t m_base, m_device;
    Dc m_dc;
    // Has one entry for each cairo_save made by save_dc; the destructor relies on the two staying
    // equal.
    std::vector<Dc> m_saved;
    std::size_t m_unsaved = 0;
    std::vector<GdiObject> m_objects;
    std::vector<uint32_t> m_free;  // empty slots of m_objects (a min-heap)
    bool m_in_path = false;
    struct PathFree {
        void operator()(cairo_path_t* p) const { cairo_path_destroy(p); }
    };
    // The last ended path, in device coordinates; empty once it has been used.
    std::unique_ptr<cairo_path_t, PathFree> m_path;
    int64_t m_bitmap_pixels_left = kMaxMetafileBitmapPixels;
    // EMF+ state: once its header is met, EMF drawing records stand for
    // what EMF+ already drew, except after a GetDC record.
    bool m_plus = false, m_plus_dc = false;
    double m_plus_dpi = 96, m_plus_scale = 1;
    int m_plus_unit = U_UT_Pixel;
    // Has no value until play_emf sets the identity, which it does before the first record is
    // read.
    cairo_matrix_t m_plus_world;
    // Clips intersected, as device paths.
    std::vector<std::shared_ptr<cairo_path_t>> m_plus_clip;
    // The clip is stored as paths instead of leaving it to cairo_save, because emf_plus_record
    // builds cairo's clip anew from this list for every record.
    struct PlusState {
        cairo_matrix_t world;
        std::vector<std::shared_ptr<cairo_path_t>> clip;
    };
    std::vector<PlusState> m_plus_saved;
    // A dual file whose EMF+ records ask what the player does not draw is
    // played from its EMF records.
    bool m_plus_ignored = false;
    bool m_scanning = false;  // looking at the EMF+ records before playing
    std::shared_ptr<cairo_pattern_t> m_plus_gradient;  // the gradient of the brush plus_brush last gave
    // EMF+ objects are addressed by slot number, and users check a number against this size before
    // they index.
    std::vector<PlusObject> m_plus_objects = std::vector<PlusObject>(64);
};

// ------------------------------------------------------------------ text

void Player::text_out(double x, double y, const std::u16string& text, const std::vector<double>& dx,
                      const std::optional<std::array<double, 4>>& box, bool opaque, bool clipped) {
    if (!use_logical()) return;
    cairo_matrix_t m = logical();
    // The determinant is negative when the mapping turns one axis over, as in the y-up modes. The
    // root of its size is the mean scale, so text under an uneven mapping keeps its proportions.
    const double det = m.xx * m.yy - m.xy * m.yx;
    const double scale = std::sqrt(std::fabs(det));
    const double size = std::fabs(m_dc.font.height) * scale;
    cairo_save(m_cr);
    if (box && (opaque || clipped)) {
        const auto& r = *box;
        // The box is painted and clipped even when the text itself is left out below, because an
        // opaque box without text is a common way to fill an area. The clip ends at the restore.
        if (box_within(r[0], r[1], r[2], r[3])) {
            cairo_new_path(m_cr);
            cairo_rectangle(m_cr, r[0], r[1], r[2] - r[0], r[3] - r[1]);
            if (opaque) {
                charge_path();
                set_source(m_dc.bk_color);
                cairo_fill_preserve(m_cr);
            }
            if (clipped) cairo_clip(m_cr);
            cairo_new_path(m_cr);
        }
    }
    // Text under a tenth of a device unit cannot be seen, text over the limit would make huge
    // glyph images, and a start point out of range cannot be placed.
    if (text.empty() || !(size > 0.1) || size > kMaxTextSize || !within(x, y)) {
        cairo_restore(m_cr);
        return;
    }
    // The baseline's direction on the device: the escapement turns it
    // counter-clockwise as seen there, whichever way the mapping's y runs.
    const double angle = m_dc.font.escapement * M_PI / 1800;
    // Escapement is in tenths of a degree: 900 is a quarter turn, and with y running down the
    // direction is (0, -1), so the text climbs. The sign changes with the determinant to keep the
    // turn the same on the device.
    double vx = std::cos(angle), vy = (det < 0 ? 1 : -1) * std::sin(angle);
    double ux = vx, uy = vy;
    cairo_matrix_transform_distance(&m, &ux, &uy);
    const double along = std::hypot(ux, uy);
    // The mapping may flatten this direction to nothing; the division below needs a length.
    if (!(along > 0)) {
        cairo_restore(m_cr);
        return;
    }
    const double dirx = ux / along, diry = uy / along;
    double ox = x, oy = y;
    // The reference point goes from logical to device space here and from there to the caller's
    // base space below, in which the glyphs are placed.
    cairo_matrix_transform_point(&m, &ox, &oy);
    cairo_set_matrix(m_cr, &m_base);
    // base space is cr's; the logical matrix maps through it
    cairo_matrix_t inverse_base = m_base;
    cairo_matrix_invert(&inverse_base);
    cairo_matrix_transform_point(&inverse_base, &ox, &oy);
    double bdx = dirx, bdy = diry;
    cairo_matrix_transform_distance(&inverse_base, &bdx, &bdy);
    // How many base units one device unit is; it turns the size measured on the device into the em
    // `s` in base units.
    double base_scale = std::hypot(bdx, bdy);
    const double s = size * base_scale;
    bdx /= base_scale, bdy /= base_scale;

    use_font(m_dc.font.family, m_dc.font.style);
    cairo_matrix_t fm;
    // A pure turn and scale: for level text it is s, 0, 0, s. The mapping's mirroring and shear
    // are left out on purpose of the matrix, so letters stay readable under a y-up mapping.
    cairo_matrix_init(&fm, s * bdx, s * bdy, -s * bdy, s * bdx, 0, 0);
    cairo_set_font_matrix(m_cr, &fm);
    cairo_scaled_font_t* font = cairo_get_scaled_font(m_cr);
    std::string utf8 = utf16_to_utf8(text);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    // cairo allocates the glyph array, which is given back with cairo_glyph_free once the text is
    // shown.
    if (cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8.data(), int(utf8.size()), &glyphs, &count, nullptr, nullptr,
                                         nullptr) != CAIRO_STATUS_SUCCESS) {
        cairo_restore(m_cr);
        return;
    }
    // Advances along the baseline, in base units.
    std::vector<double> at(std::size_t(count) + 1, 0.0);
    const double dx_scale = along * base_scale;  // logical unit along the baseline, in base units
    for (int i = 0; i < count; ++i) {
        double advance;
        // The record's own advances come first and are logical units, so they are scaled. Glyphs
        // beyond the list use the advance of the font, measured on a copy placed at the origin.
        if (std::size_t(i) < dx.size()) {
            advance = dx[i] * dx_scale;
        } else {
            cairo_text_extents_t e;
            cairo_glyph_t one = glyphs[i];
            one.x = one.y = 0;
            cairo_scaled_font_glyph_extents(font, &one, 1, &e);
            advance = std::hypot(e.x_advance, e.y_advance);
        }
        at[i + 1] = at[i] + advance;
    }
    const double total = at[std::size_t(count)];
    double shift = 0;
    // Moves the start back by half the length or by all of it, so the reference point ends up in
    // the middle or at the right end.
    switch (m_dc.text_align & (U_TA_CENTER | U_TA_RIGHT)) {
    case U_TA_CENTER: shift = -total / 2; break;
    case U_TA_RIGHT: shift = -total; break;
    default: break;
    }
    cairo_font_extents_t fe;
    cairo_scaled_font_extents(font, &fe);
    const double em_ascent = fe.ascent, em_descent = fe.descent;
    // By default the reference point is the top of the text, so the baseline lies one ascent below
    // it. For bottom alignment it lies one descent above, and for baseline alignment on the point
    // itself.
    double drop = 0;  // from the reference point to the baseline, across it
    switch (m_dc.text_align & (U_TA_BASELINE | U_TA_BOTTOM)) {
    case U_TA_BASELINE: break;
    case U_TA_BOTTOM: drop = -em_descent; break;
    default: drop = em_ascent; break;
    }
    // A quarter turn from the baseline's direction: for level text, (1, 0), it is (0, 1), which is
    // down.
    const double px = -bdy, py = bdx;  // across the baseline, downwards
    for (int i = 0; i < count; ++i) {
        const double a = at[i] + shift;
        glyphs[i].x = ox + bdx * a + px * drop;
        glyphs[i].y = oy + bdy * a + py * drop;
    }
    // The opaque background mode paints a band behind the text from ascent to descent, turned
    // along with it. When the record already painted its own opaque box the band is not needed.
    if (m_dc.bk_mode == U_OPAQUE && !opaque) {
        const double x0 = ox + bdx * shift + px * drop, y0 = oy + bdy * shift + py * drop;
        cairo_new_path(m_cr);
        cairo_move_to(m_cr, x0 - px * fe.ascent, y0 - py * fe.ascent);
        cairo_rel_line_to(m_cr, bdx * total, bdy * total);
        cairo_rel_line_to(m_cr, px * (fe.ascent + fe.descent), py * (fe.ascent + fe.descent));
        cairo_rel_line_to(m_cr, -bdx * total, -bdy * total);
        cairo_close_path(m_cr);
        set_source(m_dc.bk_color);
        cairo_fill(m_cr);
    }
    set_source(m_dc.text_color);
    // An empty box adds the flat cost of a shape and checks the budget. The glyph area is added
    // after that check, so it counts from the next charge on.
    charge(0, 0, 0, 0);
    m_drawn += double(count) * s * s;  // each glyph's em square
    cairo_show_glyphs(m_cr, glyphs, count);
    cairo_glyph_free(glyphs);
    // underline below the base line, strike-out through the lower-case height
    for (const auto& [wanted, across] : {std::pair{bool(m_dc.font.style & kFontUnderline), s * 0.12},
                                         std::pair{bool(m_dc.font.style & kFontStrikeout), -s * 0.3}}) {
        // Both lines start where the text starts and are moved across the baseline with the same
        // direction vectors, so they follow alignment and escapement.
        if (!wanted) continue;
        const double x0 = ox + bdx * shift + px * (drop + across), y0 = oy + bdy * shift + py * (drop + across);
        cairo_new_path(m_cr);
        cairo_move_to(m_cr, x0, y0);
        cairo_rel_line_to(m_cr, bdx * total, bdy * total);
        cairo_set_line_width(m_cr, std::max(s / 14, 0.5));
        cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_BUTT);
        cairo_stroke(m_cr);
    }
    cairo_restore(m_cr);
    // Dividing by dx_scale turns the drawn length back into logical units for the next text
    // record; the small floor avoids a division by zero.
    if (m_dc.text_align & U_TA_UPDATECP) m_dc.x += total / std::max(dx_scale, 1e-12);
}

// ------------------------------------------------------------------ bitmaps

cairo_surface_t* Player::dib_surface(const char* record, std::size_t size, uint32_t off_bmi, uint32_t cb_bmi,
                                     uint32_t off_bits, uint32_t cb_bits, const Cover& cover) {
    // The offsets come from the file. Testing each offset first and then comparing the length with
    // what is left avoids the overflow that adding the two could cause.
    if (cb_bmi < sizeof(U_BITMAPINFOHEADER) || off_bmi > size || cb_bmi > size - off_bmi || off_bits > size ||
        cb_bits > size - off_bits)
        throw Malformed{"bitmap outside its record"};
    U_BITMAPINFOHEADER bih;
    std::memcpy(&bih, record + off_bmi, sizeof bih);
    // A negative height only marks rows stored top first, so its size is what counts. It is
    // widened before the sign is dropped, because the smallest 32-bit value would overflow.
    const int64_t width = bih.biWidth, height = std::llabs(int64_t(bih.biHeight));
    const int bits = bih.biBitCount;
    // For these two kinds the pixel block is a whole image file, so the checks of depth and stride
    // below do not apply and the codecs take over.
    if ((bih.biCompression == U_BI_JPEG || bih.biCompression == U_BI_PNG) && cb_bits > 0)
        return encoded_image(reinterpret_cast<const uint8_t*>(record) + off_bits, cb_bits);
    if (width <= 0 || height <= 0 || bih.biCompression != U_BI_RGB ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return nullptr;  // run-length and bit-field bitmaps are not drawn
    // Rows are padded to four bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 = 8 words,
    // 32 bytes.
    const int64_t stride = ((width * bits + 31) / 32) * 4;
    // Dividing the limit by the width keeps the products that follow from overflowing. The last
    // test makes sure the record really holds every row that libuemf is going to read.
    if (width > kMaxMetafileBitmapPixels || height > kMaxMetafileBitmapPixels / width ||
        width * height > m_bitmap_pixels_left || stride * height > int64_t(cb_bits))
        throw Malformed{"bitmap larger than its bytes or the budget"};
    // Taken before the conversion, so the cost counts even if libuemf then refuses the bitmap.
    m_bitmap_pixels_left -= width * height;
    const char* px = nullptr;
    const U_RGBQUAD* ct = nullptr;
    uint32_t num_ct = 0, w = 0, h = 0, colortype = 0, invert = 0;
    if (get_DIB_params(record, off_bits, off_bmi, &px, &ct, &num_ct, &w, &h, &colortype, &invert) != U_BI_RGB)
        return nullptr;
    if (bits <= 8) {
        // Palette bitmaps need a colour table that is not empty, not longer than the depth can
        // address, and wholly inside the header block. A 4-bit bitmap may have at most 16 colours.
        const uint64_t colours = num_ct;
        if (colours == 0 || colours > (1u << bits) || off_bmi + uint64_t(bih.biSize) + colours * 4 > off_bmi + uint64_t(cb_bmi))
            throw Malformed{"bitmap colour table outside its header"};
    }
    char* rgba = nullptr;
    // The pixels come back in a malloc'd buffer that this function has to free, on the failing
    // paths as well.
    if (DIB_to_RGBA(px, ct, int(num_ct), &rgba, int(w), int(h), colortype, num_ct > 0, invert) != 0 || !rgba) {
        std::free(rgba);
        return nullptr;
    }
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w), int(h));
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        std::free(rgba);
        cairo_surface_destroy(image);
        return nullptr;
    }
    // Writing straight into a cairo surface needs the flush before and mark_dirty after, or cairo
    // may go on using old contents.
    cairo_surface_flush(image);
    uint8_t* out = cairo_image_surface_get_data(image);
    const int out_stride = cairo_image_surface_get_stride(image);
    for (uint32_t row = 0; row < h; ++row) {
        // libuemf gives the rows bottom first
        const uint8_t* in = reinterpret_cast<const uint8_t*>(rgba) + std::size_t(h - 1 - row) * w * 4;
        auto* dst = reinterpret_cast<uint32_t*>(out + std::size_t(row) * out_stride);
        for (uint32_t col = 0; col < w; ++col, in += 4) {
            const uint32_t rgb = (uint32_t(in[0]) << 16) | (uint32_t(in[1]) << 8) | in[2];
            if (cover.kind == Cover::alpha && bits == 32) {  // premultiplied already, as GDI blends them
                // cairo requires colours no larger than their alpha, so a channel of 150 at alpha
                // 100 is cut to 100.
                const uint32_t a = in[3];
                dst[col] = a << 24 | std::min<uint32_t>(in[0], a) << 16 | std::min<uint32_t>(in[1], a) << 8 |
                           std::min<uint32_t>(in[2], a);
            } else if (cover.kind == Cover::key && rgb == cover.key_rgb) {
                dst[col] = 0;
            } else {
                dst[col] = 0xFF000000u | rgb;
            }
        }
    }
    std::free(rgba);
    cairo_surface_mark_dirty(image);
    return image;
}

void Player::draw_dib(const char* record, std::size_t size, uint32_t off_bmi, uint32_t cb_bmi, uint32_t off_bits,
                      uint32_t cb_bits, double dx, double dy, double dw, double dh, double sx, double sy, double sw,
                      double sh, const Cover& cover) {
    // Null means a kind of bitmap that is not drawn, and the record is then skipped without an
    // error.
    cairo_surface_t* image = dib_surface(record, size, off_bmi, cb_bmi, off_bits, cb_bits, cover);
    if (!image) return;
    // a negative source extent mirrors the bitmap
    if (sw < 0) sx += sw, sw = -sw, dx += dw, dw = -dw;
    // The source is turned to a positive extent and the destination is reversed instead. With sy =
    // 50, sh = -50, dy = 10 and dh = 100 this gives sy = 0, sh = 50, dy = 110 and dh = -100, and
    // the negative scale below does the mirroring.
    if (sh < 0) sy += sh, sh = -sh, dy += dh, dh = -dh;
    if (sw != 0 && sh != 0 && box_within(dx, dy, dx + dw, dy + dh) && use_logical()) {
        cairo_save(m_cr);
        cairo_new_path(m_cr);
        cairo_rectangle(m_cr, dx, dy, dw, dh);
        cairo_clip(m_cr);
        cairo_translate(m_cr, dx, dy);
        // One source pixel now covers dw / sw by dh / sh logical units: 50 pixels over 100 units
        // scale by 2.
        cairo_scale(m_cr, dw / sw, dh / sh);
        // the source rectangle alone, its edges padded (not faded) inside the clip
        cairo_surface_t* part = cairo_surface_create_for_rectangle(image, sx, sy, sw, sh);
        cairo_set_source_surface(m_cr, part, 0, 0);
        cairo_surface_destroy(part);
        cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_GOOD);
        cairo_pattern_set_extend(cairo_get_source(m_cr), CAIRO_EXTEND_PAD);
        // Charged by the clip, which is the destination cut to what may be painted, and not by the
        // size of the bitmap.
        charge_clip();
        cairo_paint_with_alpha(m_cr, cover.constant);
        cairo_restore(m_cr);
    }
    cairo_surface_destroy(image);
}

// ------------------------------------------------------------------ EMF

// Points of a record: `count` pairs of T at `at`, inside the record.
template <typename T>
std::vector<double> points_at(const char* record, std::size_t size, std::size_t at, uint64_t count) {
    // The count is compared with the room left divided by the size of a pair, so a huge count
    // cannot overflow a product. The vector is allocated only after this.
    if (at > size || count > (size - at) / (2 * sizeof(T))) throw Malformed{"points outside their record"};
    std::vector<double> xy(count * 2);
    for (std::size_t i = 0; i < xy.size(); ++i) xy[i] = read_at<T>(reinterpret_cast<const uint8_t*>(record) + at + i * sizeof(T));
    return xy;
}

// `count` is in 16-bit units, not bytes. The bytes are copied into a string because the text may
// start at any offset.
std::u16string utf16_at(const char* record, std::size_t size, uint64_t at, uint64_t count) {
    if (at > size || count > (size - at) / 2) throw Malformed{"text outside its record"};
    std::u16string s(count, u'\0');
    std::memcpy(s.data(), record + at, count * 2);
    return s;
}

Font font_of(const U_LOGFONT& lf) {
    Font font;
    std::u16string face;
    // The face name is an array of fixed size that may lack a terminator, so the loop ends at a
    // null or at the end of the array.
    for (uint16_t c : lf.lfFaceName) {
        if (!c) break;
        face += char16_t(c);
    }
    font.family = utf16_to_utf8(face);
    // A negative height is the em itself, a positive one the whole cell including the space above
    // the letters, of which about 0.85 is the em: -20 gives 20, and 20 gives 17. Zero asks for a
    // default.
    font.height = lf.lfHeight == 0 ? 12 : std::fabs(double(lf.lfHeight)) * (lf.lfHeight > 0 ? 0.85 : 1.0);
    font.escapement = lf.lfEscapement;
    // Only two weights are kept; 600 and above count as bold.
    font.style = (lf.lfWeight >= 600 ? kFontBold : 0) | (lf.lfItalic ? kFontItalic : 0) |
                 (lf.lfUnderline ? kFontUnderline : 0) | (lf.lfStrikeOut ? kFontStrikeout : 0);
    return font;
}

// The EMF records the player draws or keeps (libuemf checks them first).
bool played(uint32_t type) {
    switch (type) {
    case U_EMR_SETWINDOWEXTEX: case U_EMR_SETWINDOWORGEX: case U_EMR_SETVIEWPORTEXTEX: case U_EMR_SETVIEWPORTORGEX:
    case U_EMR_SCALEWINDOWEXTEX: case U_EMR_SCALEVIEWPORTEXTEX: case U_EMR_SETMAPMODE: case U_EMR_SETWORLDTRANSFORM:
    case U_EMR_MODIFYWORLDTRANSFORM: case U_EMR_SAVEDC: case U_EMR_RESTOREDC: case U_EMR_SETTEXTCOLOR:
    case U_EMR_SETBKCOLOR: case U_EMR_SETBKMODE: case U_EMR_SETPOLYFILLMODE: case U_EMR_SETTEXTALIGN:
    case U_EMR_SETARCDIRECTION: case U_EMR_CREATEPEN: case U_EMR_EXTCREATEPEN: case U_EMR_CREATEBRUSHINDIRECT:
    case U_EMR_CREATEDIBPATTERNBRUSHPT: case U_EMR_CREATEMONOBRUSH: case U_EMR_CREATEPALETTE:
    case U_EMR_EXTCREATEFONTINDIRECTW: case U_EMR_SELECTOBJECT: case U_EMR_DELETEOBJECT: case U_EMR_MOVETOEX:
    case U_EMR_LINETO: case U_EMR_POLYBEZIER: case U_EMR_POLYGON: case U_EMR_POLYLINE: case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYLINETO: case U_EMR_POLYBEZIER16: case U_EMR_POLYGON16: case U_EMR_POLYLINE16:
    case U_EMR_POLYBEZIERTO16: case U_EMR_POLYLINETO16: case U_EMR_POLYPOLYLINE: case U_EMR_POLYPOLYGON:
    case U_EMR_POLYPOLYLINE16: case U_EMR_POLYPOLYGON16: case U_EMR_RECTANGLE: case U_EMR_ELLIPSE:
    case U_EMR_ROUNDRECT: case U_EMR_ARC: case U_EMR_ARCTO: case U_EMR_CHORD: case U_EMR_PIE: case U_EMR_BEGINPATH:
    case U_EMR_ENDPATH: case U_EMR_ABORTPATH: case U_EMR_CLOSEFIGURE: case U_EMR_FILLPATH: case U_EMR_STROKEPATH:
    case U_EMR_STROKEANDFILLPATH: case U_EMR_SELECTCLIPPATH: case U_EMR_INTERSECTCLIPRECT:
    case U_EMR_EXTSELECTCLIPRGN: case U_EMR_EXTTEXTOUTW: case U_EMR_STRETCHDIBITS: case U_EMR_BITBLT:
    case U_EMR_STRETCHBLT: case U_EMR_ALPHABLEND: case U_EMR_TRANSPARENTBLT: case U_EMR_SETDIBITSTODEVICE:
    case U_EMR_COMMENT: return true;
    default: return false;
    }
}

// Calls `each` with every EMF+ record of the file's comments until it
// answers false.
template <typename Each>
void each_plus_record(const Bytes& data, Each each);

void Player::emf_record(const char* record, uint32_t type, uint32_t size) {
    // Copies the record into an aligned struct and stops at the end of the record, even where the
    // struct is longer.
    auto rec = [&](auto* out) {
        std::memcpy(out, record, std::min<std::size_t>(sizeof *out, size));
        return *out;
    };
    // Fields read in place need the record to reach them.
    auto need = [&](std::size_t bytes) {
        if (size < bytes) throw Malformed{"record shorter than its fields"};
    };
    // EMF+ drew the picture: the EMF drawing that stands for it is skipped.
    const bool draws = !m_plus || m_plus_dc;
    // Only the records that paint look at `draws`. Mapping, colours, objects, paths and clips are
    // followed throughout, so that EMF drawing after a GetDC record finds the state it expects.
    switch (type) {
    case U_EMR_SETWINDOWEXTEX:
    case U_EMR_SETWINDOWORGEX:
    case U_EMR_SETVIEWPORTEXTEX:
    case U_EMR_SETVIEWPORTORGEX: {
        // a pair of 32-bit values: an extent or an origin
        auto [x, y] = m_dc.mapping(type == U_EMR_SETWINDOWEXTEX || type == U_EMR_SETWINDOWORGEX,
                                   type == U_EMR_SETWINDOWEXTEX || type == U_EMR_SETVIEWPORTEXTEX);
        *x = read_at<int32_t>(reinterpret_cast<const uint8_t*>(record) + 8);
        *y = read_at<int32_t>(reinterpret_cast<const uint8_t*>(record) + 12);
        break;
    }
    case U_EMR_SCALEWINDOWEXTEX:
    case U_EMR_SCALEVIEWPORTEXTEX: {
        U_EMRSCALEWINDOWEXTEX r;
        rec(&r);
        // A zero denominator leaves the extent alone.
        if (!r.xDenom || !r.yDenom) break;
        auto [ex, ey] = m_dc.mapping(type == U_EMR_SCALEWINDOWEXTEX, true);
        *ex = *ex * r.xNum / r.xDenom, *ey = *ey * r.yNum / r.yDenom;
        break;
    }
    case U_EMR_SETMAPMODE: {
        U_EMRSETMAPMODE r;
        rec(&r);
        // An unknown mode is ignored and the one in force stays.
        if (r.iMode >= U_MM_TEXT && r.iMode <= U_MM_ANISOTROPIC) m_dc.map_mode = r.iMode;
        break;
    }
    case U_EMR_SETWORLDTRANSFORM:
    case U_EMR_MODIFYWORLDTRANSFORM: {
        // The record that only sets the transform ends before the mode field, so the mode is
        // filled in afterwards and both types share the switch below.
        U_EMRMODIFYWORLDTRANSFORM r{};
        rec(&r);
        if (type == U_EMR_SETWORLDTRANSFORM) r.iMode = kMwtSet;
        cairo_matrix_t x;
        cairo_matrix_init(&x, r.xform.eM11, r.xform.eM12, r.xform.eM21, r.xform.eM22, r.xform.eDx, r.xform.eDy);
        cairo_matrix_t next = m_dc.world;
        switch (r.iMode) {
        case U_MWT_IDENTITY: cairo_matrix_init_identity(&next); break;
        // The left product applies the new transform before the existing one, the right product
        // after it.
        case U_MWT_LEFTMULTIPLY: cairo_matrix_multiply(&next, &x, &m_dc.world); break;
        case U_MWT_RIGHTMULTIPLY: cairo_matrix_multiply(&next, &m_dc.world, &x); break;
        case kMwtSet: next = x; break;
        default: break;
        }
        // A transform that cannot be inverted is refused and the last good one stays, since every
        // shape and text needs the mapping to be usable.
        if (finite_matrix(next)) m_dc.world = next;
        break;
    }
    case U_EMR_SAVEDC: save_dc(); break;
    case U_EMR_RESTOREDC: {
        U_EMRRESTOREDC r;
        rec(&r);
        restore_dc(r.iRelative);
        break;
    }
    case U_EMR_SETTEXTCOLOR:
    case U_EMR_SETBKCOLOR: {
        U_EMRSETTEXTCOLOR r;
        (type == U_EMR_SETTEXTCOLOR ? m_dc.text_color : m_dc.bk_color) = colorref(rec(&r).crColor);
        break;
    }
    case U_EMR_SETBKMODE:
    case U_EMR_SETPOLYFILLMODE:
    case U_EMR_SETTEXTALIGN:
    case U_EMR_SETARCDIRECTION: {
        // The four records have one layout: a single 32-bit value after the type and the size.
        const uint32_t mode = read_at<uint32_t>(reinterpret_cast<const uint8_t*>(record) + 8);
        if (type == U_EMR_SETBKMODE) m_dc.bk_mode = mode;
        else if (type == U_EMR_SETPOLYFILLMODE) m_dc.fill_mode = mode;
        else if (type == U_EMR_SETTEXTALIGN) m_dc.text_align = mode;
        else m_dc.clockwise = mode == U_AD_CLOCKWISE;
        break;
    }
    case U_EMR_CREATEPEN: {
        U_EMRCREATEPEN r;
        rec(&r);
        GdiObject o;
        o.kind = GdiObject::kPen;
        // The width of a pen is a point of which only x is used.
        o.pen = {false, r.lopn.lopnStyle, double(r.lopn.lopnWidth.x), colorref(r.lopn.lopnColor)};
        put(r.ihPen, o);
        break;
    }
    case U_EMR_EXTCREATEPEN: {
        U_EMREXTCREATEPEN r;
        rec(&r);
        GdiObject o;
        o.kind = GdiObject::kPen;
        o.pen = {r.elp.elpBrushStyle == U_BS_NULL, r.elp.elpPenStyle, double(r.elp.elpWidth), colorref(r.elp.elpColor)};
        // A pen that is not geometric is cosmetic whatever width it states; 0 makes
        // stroke_preserve draw one device pixel.
        if (!(r.elp.elpPenStyle & U_PS_GEOMETRIC)) o.pen.width = 0;
        put(r.ihPen, o);
        break;
    }
    case U_EMR_CREATEBRUSHINDIRECT: {
        U_EMRCREATEBRUSHINDIRECT r;
        rec(&r);
        GdiObject o;
        o.kind = GdiObject::kBrush;
        o.brush.none = r.lb.lbStyle == U_BS_NULL;
        o.brush.color = colorref(r.lb.lbColor);
        if (r.lb.lbStyle == U_BS_HATCHED) o.brush.hatch = int(r.lb.lbHatch);
        put(r.ihBrush, o);
        break;
    }
    case U_EMR_CREATEDIBPATTERNBRUSHPT:
    case U_EMR_CREATEMONOBRUSH: {
        // Both records have the same fields, with offsets counted from the start of the record,
        // which is why the whole record is passed on.
        need(sizeof(U_EMRCREATEDIBPATTERNBRUSHPT));
        U_EMRCREATEDIBPATTERNBRUSHPT r;
        rec(&r);
        put(r.ihBrush, pattern_brush(record, size, r.offBmi, r.cbBmi, r.offBits, r.cbBits));
        break;
    }
    case U_EMR_CREATEPALETTE: {
        // A palette is not used for drawing. It is stored as kOther so that it replaces what the
        // slot held and selecting it does nothing.
        need(12);
        GdiObject o;
        o.kind = GdiObject::kOther;
        put(read_at<uint32_t>(reinterpret_cast<const uint8_t*>(record) + 8), o);
        break;
    }
    case U_EMR_EXTCREATEFONTINDIRECTW: {
        U_EMREXTCREATEFONTINDIRECTW r{};
        rec(&r);
        GdiObject o;
        o.kind = GdiObject::kFont;
        o.font = font_of(r.elfw.elfLogFont);
        put(r.ihFont, o);
        break;
    }
    case U_EMR_SELECTOBJECT: {
        U_EMRSELECTOBJECT r;
        select(rec(&r).ihObject);
        break;
    }
    case U_EMR_DELETEOBJECT: {
        U_EMRDELETEOBJECT r;
        remove(rec(&r).ihObject);
        break;
    }
    case U_EMR_MOVETOEX: {
        U_EMRMOVETOEX r;
        rec(&r);
        move_to(r.ptl.x, r.ptl.y);
        break;
    }
    case U_EMR_LINETO: {
        U_EMRLINETO r;
        rec(&r);
        // When EMF+ has drawn the line already, the position must still move, because a later
        // record may start from it.
        if (draws) line_to(r.ptl.x, r.ptl.y);
        else m_dc.x = r.ptl.x, m_dc.y = r.ptl.y;
        break;
    }
    case U_EMR_POLYBEZIER:
    case U_EMR_POLYGON:
    case U_EMR_POLYLINE:
    case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYLINETO:
    case U_EMR_POLYBEZIER16:
    case U_EMR_POLYGON16:
    case U_EMR_POLYLINE16:
    case U_EMR_POLYBEZIERTO16:
    case U_EMR_POLYLINETO16: {
        // Type, size and bounds take 24 bytes, the count 4 more, and the points begin at 28.
        need(28);
        const uint32_t count = read_at<uint32_t>(reinterpret_cast<const uint8_t*>(record) + 24);
        const bool small = type >= U_EMR_POLYBEZIER16;
        std::vector<double> xy = small ? points_at<int16_t>(record, size, 28, count) : points_at<int32_t>(record, size, 28, count);
        // The 16-bit types run in the same order as the 32-bit ones, so taking off the distance
        // between the first of each gives the matching type: 86, the 16-bit polygon, less 83 is 3,
        // the polygon.
        const uint32_t base = small ? type - (U_EMR_POLYBEZIER16 - U_EMR_POLYBEZIER) : type;
        const bool to = base == U_EMR_POLYBEZIERTO || base == U_EMR_POLYLINETO;
        // Skipped drawing still moves the current position for the two forms that end on it. An
        // empty list has no last point.
        if (!draws) {
            if (to && count) m_dc.x = xy[2 * count - 2], m_dc.y = xy[2 * count - 1];
            break;
        }
        poly(xy, base == U_EMR_POLYGON, base == U_EMR_POLYBEZIER || base == U_EMR_POLYBEZIERTO, to);
        break;
    }
    case U_EMR_POLYPOLYLINE:
    case U_EMR_POLYPOLYGON:
    case U_EMR_POLYPOLYLINE16:
    case U_EMR_POLYPOLYGON16: {
        need(32);
        const auto* p = reinterpret_cast<const uint8_t*>(record);
        const uint32_t polys = read_at<uint32_t>(p + 24), total = read_at<uint32_t>(p + 28);
        // The number of polygons stands at 24 and the total of points at 28. One 32-bit count for
        // each polygon follows from 32, and the points come after those, so this test must pass
        // before `at` can be trusted.
        if (polys > (size - 32) / 4) throw Malformed{"polygon counts outside their record"};
        const bool small = type >= U_EMR_POLYPOLYLINE16;
        const std::size_t at = 32 + std::size_t(polys) * 4;
        std::vector<double> xy = small ? points_at<int16_t>(record, size, at, total) : points_at<int32_t>(record, size, at, total);
        std::vector<std::vector<double>> shapes;
        uint64_t used = 0;
        for (uint32_t i = 0; i < polys; ++i) {
            uint32_t n = read_at<uint32_t>(p + 32 + i * 4);
            // `used` stays at or below `total`, so the subtraction cannot wrap and the slices stay
            // inside the list. Counts of 4 and 3 over 7 points give the slices 0 to 4 and 4 to 7.
            if (n > total - used) throw Malformed{"polygon counts beyond the points"};
            shapes.emplace_back(xy.begin() + used * 2, xy.begin() + (used + n) * 2);
            used += n;
        }
        if (draws) poly_poly(shapes, type == U_EMR_POLYPOLYGON || type == U_EMR_POLYPOLYGON16);
        break;
    }
    case U_EMR_RECTANGLE:
    case U_EMR_ELLIPSE: {
        U_EMRRECTANGLE r;
        rec(&r);
        if (!draws) break;
        if (type == U_EMR_RECTANGLE) rectangle(r.rclBox.left, r.rclBox.top, r.rclBox.right, r.rclBox.bottom);
        else ellipse(r.rclBox.left, r.rclBox.top, r.rclBox.right, r.rclBox.bottom);
        break;
    }
    case U_EMR_ROUNDRECT: {
        U_EMRROUNDRECT r;
        rec(&r);
        if (draws)
            round_rect(r.rclBox.left, r.rclBox.top, r.rclBox.right, r.rclBox.bottom, r.szlCorner.cx, r.szlCorner.cy);
        break;
    }
    case U_EMR_ARC:
    case U_EMR_ARCTO:
    case U_EMR_CHORD:
    case U_EMR_PIE: {
        U_EMRARC r;
        rec(&r);
        if (!draws) break;
        ArcKind kind = type == U_EMR_CHORD ? ArcKind::chord : type == U_EMR_PIE ? ArcKind::pie : ArcKind::arc;
        arc(r.rclBox.left, r.rclBox.top, r.rclBox.right, r.rclBox.bottom, r.ptlStart.x, r.ptlStart.y, r.ptlEnd.x,
            r.ptlEnd.y, kind);
        break;
    }
    case U_EMR_BEGINPATH: begin_path(); break;
    case U_EMR_ENDPATH: end_path(); break;
    case U_EMR_ABORTPATH:
        // Drops the open bracket and also a path that was ended but not used yet.
        m_in_path = false;
        m_path.reset();
        cairo_new_path(m_cr);
        break;
    case U_EMR_CLOSEFIGURE:
        // Outside a bracket there is no figure to close, and the record is ignored.
        if (m_in_path) cairo_close_path(m_cr);
        break;
    case U_EMR_FILLPATH:
    case U_EMR_STROKEPATH:
    case U_EMR_STROKEANDFILLPATH:
        // The path is used up even when it is not painted, as it would be by the drawing itself.
        if (draws) draw_path(type != U_EMR_STROKEPATH, type != U_EMR_FILLPATH);
        else m_path.reset();
        break;
    case U_EMR_SELECTCLIPPATH: {
        U_EMRSELECTCLIPPATH r;
        rec(&r);
        // The path becomes the clip in the mode given and is consumed, whether or not it could be
        // used.
        if (ended_path()) {
            clip_current(r.iMode);
            cairo_new_path(m_cr);
        }
        m_path.reset();
        break;
    }
    case U_EMR_INTERSECTCLIPRECT: {
        U_EMRINTERSECTCLIPRECT r;
        rec(&r);
        clip_rect(r.rclClip.left, r.rclClip.top, r.rclClip.right, r.rclClip.bottom);
        break;
    }
    case U_EMR_EXTSELECTCLIPRGN: {
        need(16);
        const auto* p = reinterpret_cast<const uint8_t*>(record);
        const uint32_t cb = read_at<uint32_t>(p + 8), mode = read_at<uint32_t>(p + 12);
        if (cb > size - 16) throw Malformed{"clipping region outside its record"};
        // With no region data the copy mode goes back to the frame's own clip; the other modes
        // then change nothing.
        if (cb < sizeof(U_RGNDATAHEADER)) {
            if (mode == U_RGN_COPY) reset_clip();
            break;
        }
        U_RGNDATAHEADER h;
        std::memcpy(&h, p + 16, sizeof h);
        // The number of rectangles is compared with the room after the region header before any is
        // read.
        if (h.nCount > (cb - sizeof h) / sizeof(U_RECTL)) throw Malformed{"clipping region outside its record"};
        // region rectangles are in device units
        cairo_set_matrix(m_cr, &m_device);
        cairo_new_path(m_cr);
        for (uint32_t i = 0; i < h.nCount; ++i) {
            U_RECTL r;
            std::memcpy(&r, p + 16 + sizeof h + i * sizeof r, sizeof r);
            cairo_rectangle(m_cr, r.left, r.top, double(r.right) - r.left, double(r.bottom) - r.top);
        }
        // Rectangles of a region may overlap, and the alternate rule would cut the overlaps out.
        // Winding joins them; the file's own mode is put back afterwards.
        const uint32_t fill = m_dc.fill_mode;
        m_dc.fill_mode = U_WINDING;
        clip_current(mode);
        m_dc.fill_mode = fill;
        cairo_new_path(m_cr);
        break;
    }
    case U_EMR_EXTTEXTOUTW: {
        if (!draws) break;
        need(offsetof(U_EMREXTTEXTOUTW, emrtext) + sizeof(U_EMRTEXT));
        U_EMREXTTEXTOUTW r;
        rec(&r);
        const U_EMRTEXT& t = r.emrtext;
        std::optional<std::array<double, 4>> box;
        // `after` walks over what follows the fixed fields: an optional box, and then the offset
        // of the advances. Leaving the box out moves that offset, so it cannot be read from a
        // fixed place.
        std::size_t after = offsetof(U_EMREXTTEXTOUTW, emrtext) + sizeof(U_EMRTEXT);
        if (!(t.fOptions & U_ETO_NO_RECT)) {
            if (after + sizeof(U_RECTL) > size) throw Malformed{"text box outside its record"};
            U_RECTL rc;
            std::memcpy(&rc, record + after, sizeof rc);
            after += sizeof rc;
            // The box matters only for painting or clipping; without either flag text_out gets
            // none.
            if (t.fOptions & (U_ETO_OPAQUE | U_ETO_CLIPPED)) box = std::array<double, 4>{double(rc.left), double(rc.top), double(rc.right), double(rc.bottom)};
        }
        std::u16string text = utf16_at(record, size, t.offString, t.nChars);
        std::vector<double> dx;
        if (after + 4 <= size) {
            const uint32_t off_dx = read_at<uint32_t>(reinterpret_cast<const uint8_t*>(record) + after);
            // The advances are used only when the whole array lies inside the record. Otherwise
            // the list stays empty and text_out falls back on the font's own.
            if (off_dx && off_dx < size && (size - off_dx) / 4 >= t.nChars) {
                dx.resize(t.nChars);
                for (uint32_t i = 0; i < t.nChars; ++i) dx[i] = read_at<int32_t>(reinterpret_cast<const uint8_t*>(record) + off_dx + i * 4);
            }
        }
        text_out(t.ptlReference.x, t.ptlReference.y, text, dx, box, t.fOptions & U_ETO_OPAQUE, t.fOptions & U_ETO_CLIPPED);
        break;
    }
    case U_EMR_STRETCHDIBITS: {
        if (!draws) break;
        need(sizeof(U_EMRSTRETCHDIBITS));
        U_EMRSTRETCHDIBITS r;
        rec(&r);
        // Without a bitmap there is nothing to stretch, and this record has no brush form.
        if (r.cbBmiSrc == 0) break;
        draw_dib(record, size, r.offBmiSrc, r.cbBmiSrc, r.offBitsSrc, r.cbBitsSrc, r.Dest.x, r.Dest.y, r.cDest.x,
                 r.cDest.y, r.Src.x, r.Src.y, r.cSrc.x, r.cSrc.y);
        break;
    }
    case U_EMR_BITBLT:
    case U_EMR_STRETCHBLT: {
        if (!draws) break;
        need(type == U_EMR_BITBLT ? sizeof(U_EMRBITBLT) : sizeof(U_EMRSTRETCHBLT));
        U_EMRSTRETCHBLT r{};
        rec(&r);
        // The shorter record has no source size. The bytes copied into that field belong to
        // whatever follows, so they are replaced with the destination's size, which means no
        // stretching.
        if (type == U_EMR_BITBLT) r.cSrc = r.cDest;
        // Without a source bitmap the record is a pattern fill of the destination with the
        // selected brush.
        if (r.cbBmiSrc == 0) {
            pat_blt(r.dwRop, r.Dest.x, r.Dest.y, r.cDest.x, r.cDest.y);
            break;
        }
        draw_dib(record, size, r.offBmiSrc, r.cbBmiSrc, r.offBitsSrc, r.cbBitsSrc, r.Dest.x, r.Dest.y, r.cDest.x,
                 r.cDest.y, r.Src.x, r.Src.y, r.cSrc.x, r.cSrc.y);
        break;
    }
    case U_EMR_ALPHABLEND:
    case U_EMR_TRANSPARENTBLT: {
        // one layout: a blend function or a transparent COLORREF after the destination
        if (!draws) break;
        need(sizeof(U_EMRALPHABLEND));
        U_EMRALPHABLEND r;
        rec(&r);
        Cover cover;
        if (type == U_EMR_ALPHABLEND) {
            cover.kind = (r.Blend.Op & U_AC_SRC_ALPHA) ? Cover::alpha : Cover::opaque;
            // The alpha for the whole bitmap, 0 to 255 made 0 to 1: 128 gives about 0.5.
            cover.constant = r.Blend.Global / 255.0;
        } else {
            // The key is a COLORREF with red in its lowest byte, while dib_surface compares values
            // with red on top: 0x000000FF, red, becomes 0x00FF0000.
            const uint32_t key = read_at<uint32_t>(reinterpret_cast<const uint8_t*>(&r.Blend));
            cover.kind = Cover::key;
            cover.key_rgb = (key & 0xFF) << 16 | (key & 0xFF00) | ((key >> 16) & 0xFF);
        }
        if (r.cbBmiSrc)
            draw_dib(record, size, r.offBmiSrc, r.cbBmiSrc, r.offBitsSrc, r.cbBitsSrc, r.Dest.x, r.Dest.y, r.cDest.x,
                     r.cDest.y, r.Src.x, r.Src.y, r.cSrc.x, r.cSrc.y, cover);
        break;
    }
    case U_EMR_SETDIBITSTODEVICE: {
        if (!draws) break;
        need(sizeof(U_EMRSETDIBITSTODEVICE));
        U_EMRSETDIBITSTODEVICE r;
        rec(&r);
        // The source size is passed for the destination as well, since this record copies pixels
        // without stretching.
        if (r.cbBmiSrc)
            draw_dib(record, size, r.offBmiSrc, r.cbBmiSrc, r.offBitsSrc, r.cbBitsSrc, r.Dest.x, r.Dest.y, r.cSrc.x,
                     r.cSrc.y, r.Src.x, r.Src.y, r.cSrc.x, r.cSrc.y);
        break;
    }
    case U_EMR_COMMENT: {
        need(12);
        U_EMRCOMMENT r;
        rec(&r);
        if (r.cbData > size - 12) throw Malformed{"comment outside its record"};
        // Comments hold private data of many kinds; only those with the EMF+ signature are played.
        // The signature counts as part of cbData, hence the four bytes taken off.
        if (r.cbData >= 4 && read_at<uint32_t>(reinterpret_cast<const uint8_t*>(record) + 12) == U_EMR_COMMENT_EMFPLUSRECORD)
            emf_plus(record + 16, r.cbData - 4);
        break;
    }
    default: break;  // not drawn
    }
}

void Player::play_emf(const Bytes& data) {
    const char* bytes = reinterpret_cast<const char*>(data.data());
    U_EMRHEADER header{};
    // Relies on play_metafile having accepted the header through emf_frame, which checks that
    // these bytes exist.
    std::memcpy(&header, bytes, U_SIZE_EMRHEADER_MIN);
    // The number of handles comes from the file, so it is capped, and a header that states none
    // still gets one slot. Objects numbered beyond the table are dropped by put().
    const std::size_t handles = std::min<std::size_t>(header.nHandles ? header.nHandles : 1, kMaxMetafileObjects);
    new_objects(handles);
    cairo_matrix_init_identity(&m_plus_world);
    bool dual = false, playable = true;
    // A first pass over the EMF+ records, without drawing, decides which set of records to play.
    // It has to finish before the real pass, because the choice cannot change once part of the
    // picture is painted.
    m_scanning = true;
    try {
        each_plus_record(data, [&](const char* record, const U_PMF_CMN_HDR& header) {
            // The lowest header flag marks a file that holds the picture twice, as EMF and as
            // EMF+. The pass ends at the first record that the player cannot draw.
            if ((header.Type & U_PMR_TYPE_MASK) == U_PMR_HEADER) dual = header.Flags & 1;
            playable = plus_playable(record, header);
            return playable;
        });
    } catch (const Malformed&) {
        playable = false;
    }
    m_scanning = false;
    // Only a dual file has EMF records to fall back on. A file with EMF+ alone is played as far as
    // the player can take it.
    m_plus_ignored = dual && !playable;
    std::size_t at = 0, records = 0;
    while (at + 8 <= data.size()) {
        const uint32_t type = read_at<uint32_t>(data.data() + at), size = read_at<uint32_t>(data.data() + at + 4);
        // A size of at least 8 guarantees that the loop moves on, and the comparison with the
        // bytes left is made without adding, so it cannot overflow.
        if (size < 8 || size % 4 || size > data.size() - at) throw Malformed{"record " + std::to_string(records) + " overruns the file"};
        if (++records > kMaxMetafileRecords) throw Malformed{"more records than a metafile may hold"};
        if (type == U_EMR_EOF) break;
        const char* record = bytes + at;
        if (played(type)) {
            // libuemf's check comes before emf_record reads any of the fields; the extra need()
            // calls there cover parts that are read in place.
            if (!U_emf_record_safe(record)) throw Malformed{"record " + std::to_string(records) + " is malformed"};
            emf_record(record, type, size);
        }
        // An error in a cairo context stays, and all later calls on it do nothing. Stopping here
        // reports the failure instead of returning a picture with its end missing.
        if (cairo_status(m_cr) != CAIRO_STATUS_SUCCESS) throw Malformed{"the drawing failed"};
        at += size;
    }
}

// ------------------------------------------------------------------ EMF+

bool Player::plus_path(const PlusObject& path) {
    const std::size_t n = path.types.size();
    // `points` holds two numbers for each entry of `types`. All are tested before the path begins,
    // so a path is either added whole or not at all.
    for (std::size_t i = 0; i < n; ++i)
        if (!plus_within(path.points[2 * i], path.points[2 * i + 1])) return false;
    if (!use_plus()) return false;
    for (std::size_t i = 0; i < n; ++i) {
        // The low three bits give the kind of point; a higher bit marks the end of a closed
        // figure.
        const int kind = path.types[i] & 0x07;
        const double x = path.points[2 * i], y = path.points[2 * i + 1];
        if (kind == U_PPT_Start) {
            cairo_move_to(m_cr, x, y);
        } else if (kind == U_PPT_Bezier && i + 2 < n) {
            cairo_curve_to(m_cr, x, y, path.points[2 * i + 2], path.points[2 * i + 3], path.points[2 * i + 4],
                           path.points[2 * i + 5]);
            // The curve took two entries beyond this one. Moving to the last of them makes the
            // closing test below look at the curve's end point, which is the one that carries the
            // mark.
            i += 2;
        } else {
            cairo_line_to(m_cr, x, y);
        }
        if (path.types[i] & U_PTP_CloseSubpath) cairo_close_path(m_cr);
    }
    return true;
}

bool Player::plus_gradient(const char* data, const char* blimit, PlusObject& o) {
    // its two colours from one corner of its rectangle to the other's
    // side, under its transform; preset colours and blend factors are not read
    U_PMF_LINEARGRADIENTBRUSHDATA g;
    const char* optional = nullptr;
    // The fixed part must lie inside the object's data before libuemf reads it; `optional` then
    // points at what follows, here the transform.
    if (blimit - data < int64_t(sizeof g) || !U_PMF_LINEARGRADIENTBRUSHDATA_get(data, &g, &optional, blimit)) return false;
    if (g.Flags & (U_BD_PresetColors | U_BD_BlendFactorsH | U_BD_BlendFactorsV)) return false;
    const U_PMF_RECTF& r = g.RectF;
    if (!(std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.Width) && r.Width != 0)) return false;
    cairo_matrix_t to_pattern;
    cairo_matrix_init_identity(&to_pattern);
    if (g.Flags & U_BD_Transform) {
        U_PMF_TRANSFORMMATRIX t;
        if (!optional || blimit - optional < int64_t(sizeof t)) return false;
        std::memcpy(&t, optional, sizeof t);
        cairo_matrix_init(&to_pattern, t.m11, t.m12, t.m21, t.m22, t.dX, t.dY);
        if (!finite_matrix(to_pattern)) return false;
        cairo_matrix_invert(&to_pattern);  // the brush's space to world space, inverted
    }
    // The scan only asks whether the brush can be read, so it stops before making a pattern.
    if (m_scanning) return true;
    // The gradient runs level from the left edge to the right edge of the rectangle; any slant
    // comes from the brush's transform through the pattern matrix.
    cairo_pattern_t* pattern = cairo_pattern_create_linear(r.X, r.Y, r.X + r.Width, r.Y);
    auto stop = [&](double at, const U_PMF_ARGB& c) {
        cairo_pattern_add_color_stop_rgba(pattern, at, c.Red / 255.0, c.Green / 255.0, c.Blue / 255.0, c.Alpha / 255.0);
    };
    stop(0, g.StartColor);
    stop(1, g.EndColor);
    // WrapMode: tile, flipped tiles, clamp
    cairo_pattern_set_extend(pattern, g.WrapMode == 0 ? CAIRO_EXTEND_REPEAT : g.WrapMode <= 3 ? CAIRO_EXTEND_REFLECT : CAIRO_EXTEND_PAD);
    cairo_pattern_set_matrix(pattern, &to_pattern);
    o.gradient.reset(pattern, &cairo_pattern_destroy);
    // The start colour is kept as the plain colour for uses that take no gradient, such as text.
    o.color = {g.StartColor.Red / 255.0, g.StartColor.Green / 255.0, g.StartColor.Blue / 255.0, g.StartColor.Alpha / 255.0};
    return true;
}

bool Player::plus_object(const char* record, uint16_t flags, uint32_t data_size, PlusObject& o) {
    // Bits 8 to 14 of the flags hold the kind of object and the low byte its slot; the top bit
    // marks an object continued in another record.
    const uint32_t kind = (flags >> 8) & 0x7F;
    const auto* p = reinterpret_cast<const uint8_t*>(record) + 12;
    auto need = [&](uint64_t bytes) {
        if (bytes > data_size) throw Malformed{"EMF+ object shorter than its counts"};
    };
    // Starts from an empty object, so nothing is left over from an earlier one. The caller stores
    // the result only on true, and a false answer leaves the slot as it was.
    o = PlusObject{};
    o.type = int(kind);
    const char* blimit = record + 12 + data_size;
    const char* body = record + 12;
    if (kind == U_OT_Brush) {
        uint32_t version = 0, brush_type = 0;
        const char* bdata = nullptr;
        need(12);
        if (!U_PMF_BRUSH_get(body, &version, &brush_type, &bdata, blimit)) return false;
        // Besides gradients only solid brushes are read. A false here makes a dual file fall back
        // to its EMF records.
        if (brush_type == U_BT_LinearGradient) return plus_gradient(bdata, blimit, o);
        if (brush_type != U_BT_SolidColor) return false;
        o.color = argb(read_at<uint32_t>(reinterpret_cast<const uint8_t*>(bdata)));
    } else if (kind == U_OT_Pen) {
        uint32_t version = 0, pen_type = 0, pen_flags = 0, unit = 0, btype = 0, bversion = 0;
        const char *pen_data = nullptr, *brush = nullptr, *optional = nullptr, *bdata = nullptr;
        U_FLOAT width = 0;
        need(20);
        if (!U_PMF_PEN_get(body, &version, &pen_type, &pen_data, &brush, blimit) || !pen_data || !brush) return false;
        if (!U_PMF_PENDATA_get(pen_data, &pen_flags, &unit, &width, &optional, blimit)) return false;
        // The brush of a pen lies behind data of varying length, so its end is tested here on its
        // own. Pens that paint with anything but one colour are refused.
        if (brush + 12 > blimit || !U_PMF_BRUSH_get(brush, &bversion, &btype, &bdata, blimit) || btype != U_BT_SolidColor)
            return false;
        o.color = argb(read_at<uint32_t>(reinterpret_cast<const uint8_t*>(bdata)));
        // A width that is not a finite number is replaced with 1, since it would spoil every later
        // computation.
        o.width = std::isfinite(width) ? width : 1;
        // Caps, joins and dashes are stored only when their flags are set; otherwise the object's
        // defaults hold: flat caps, mitred joins, no dashes.
        if (pen_flags & (U_PD_StartCap | U_PD_Join | U_PD_LineStyle | U_PD_DLData)) {
            U_PMF_TRANSFORMMATRIX matrix{};
            int32_t start = 0, end = 0, style = 0, dash_cap = 0, alignment = 0;
            uint32_t join = 0;
            U_FLOAT miter = 0, offset = 0;
            const char *dash_data = nullptr, *compound = nullptr, *start_cap = nullptr, *end_cap = nullptr;
            if (!optional || !U_PMF_PENOPTIONALDATA_get(optional, pen_flags, &matrix, &start, &end, &join, &miter, &style,
                                                         &dash_cap, &offset, &dash_data, &alignment, &compound,
                                                         &start_cap, &end_cap, blimit))
                return false;
            o.cap = start, o.join = int(join);
            // Indexed by the dash style, in pen widths: 1 is a dash of 3 and a gap of 1, 2 is
            // dots, and 3 and 4 add one or two dots to the dash. Style 0 is solid.
            static const std::vector<double> kStyles[] = {{}, {3, 1}, {1, 1}, {3, 1, 1, 1}, {3, 1, 1, 1, 1, 1}};
            if (style >= 1 && style <= 4) o.dashes = kStyles[style];
            if (style == 5 && dash_data && dash_data + 4 <= blimit) {  // custom: a count, then lengths
                const uint32_t count = read_at<uint32_t>(reinterpret_cast<const uint8_t*>(dash_data));
                // The cap on the count bounds the loop, and the second test makes sure the lengths
                // are there: 10 dashes need 40 bytes after the count.
                if (count > 64 || uint64_t(blimit - dash_data - 4) < uint64_t(count) * 4) return false;
                for (uint32_t i = 0; i < count; ++i) {
                    const float length = read_at<float>(reinterpret_cast<const uint8_t*>(dash_data) + 4 + 4 * i);
                    if (!(std::isfinite(length) && length >= 0)) return false;
                    o.dashes.push_back(length);
                }
            }
        }
    } else if (kind == U_OT_Path) {
        uint32_t version = 0, count = 0;
        uint16_t path_flags = 0;
        const char *points = nullptr, *types = nullptr;
        need(12);
        count = read_at<uint32_t>(p + 4);
        path_flags = read_at<uint16_t>(p + 8);
        if (path_flags & 0x1800) return false;  // relative or run-length points are not read
        const bool small = path_flags & 0x4000;
        // A point takes 4 bytes as 16-bit integers or 8 as floats, and each has one type byte: 10
        // small points need 12 + 40 + 10 = 62 bytes. The count is read here first so that this is
        // known before libuemf follows it.
        need(12 + uint64_t(count) * (small ? 4 : 8) + count);
        if (!U_PMF_PATH_get(body, &version, &count, &path_flags, &points, &types, blimit)) return false;
        o.points.resize(std::size_t(count) * 2);
        for (std::size_t i = 0; i < o.points.size(); ++i)
            o.points[i] = small ? double(read_at<int16_t>(reinterpret_cast<const uint8_t*>(points) + i * 2))
                                : double(read_at<float>(reinterpret_cast<const uint8_t*>(points) + i * 4));
        o.types.assign(reinterpret_cast<const uint8_t*>(types), reinterpret_cast<const uint8_t*>(types) + count);
    } else if (kind == U_OT_Font) {
        uint32_t version = 0, unit = 0, length = 0;
        int32_t style = 0;
        U_FLOAT em = 0;
        const char* name = nullptr;
        need(24);
        length = read_at<uint32_t>(p + 20);
        // The length counts 16-bit characters: a name of 5 needs 24 + 10 = 34 bytes. Widening it
        // keeps a huge length from wrapping.
        need(24 + uint64_t(length) * 2);
        if (!U_PMF_FONT_get(body, &version, &em, &unit, &style, &length, &name, blimit) || !std::isfinite(em)) return false;
        std::u16string family(length, u'\0');
        std::memcpy(family.data(), name, std::size_t(length) * 2);
        o.family = utf16_to_utf8(family);
        o.em = em, o.unit = int(unit), o.style = style & (kFontBold | kFontItalic | kFontUnderline | kFontStrikeout);
    } else if (kind == U_OT_Image) {
        need(28);
        if (read_at<uint32_t>(p + 4) != 1) return false;  // metafile images are not played
        const int64_t width = read_at<int32_t>(p + 8), height = read_at<int32_t>(p + 12), stride = read_at<int32_t>(p + 16);
        const uint32_t format = read_at<uint32_t>(p + 20), bitmap_type = read_at<uint32_t>(p + 24);
        // Answers from the header fields alone, so the scan neither decodes pixels nor spends the
        // bitmap budget that the real pass needs.
        if (m_scanning)  // the kinds drawn, not yet decoded
            return bitmap_type == 1 || format == 0x0026200A || format == 0x000E200B || format == 0x00022009;
        cairo_surface_t* image = nullptr;
        if (bitmap_type == 1) {
            image = encoded_image(p + 28, data_size - 28);
        } else if (format == 0x0026200A || format == 0x000E200B || format == 0x00022009) {  // 32bpp ARGB, PARGB, RGB
            // The stride must cover a row of 4-byte pixels, which rules out negative strides too.
            // Dividing the limit by the width keeps the later products in range.
            if (width <= 0 || height <= 0 || stride < width * 4 || width > kMaxMetafileBitmapPixels ||
                height > kMaxMetafileBitmapPixels / width)
                return false;
            // Proves that every row is present, so the copying loops below need no further checks.
            need(28 + uint64_t(stride) * uint64_t(height));
            if (width * height > m_bitmap_pixels_left) throw Malformed{"bitmaps past the budget"};
            m_bitmap_pixels_left -= width * height;
            image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(height));
            cairo_surface_flush(image);
            uint8_t* out = cairo_image_surface_get_data(image);
            const int out_stride = cairo_image_surface_get_stride(image);
            for (int64_t y = 0; y < height; ++y)
                for (int64_t x = 0; x < width; ++x) {
                    uint32_t v = read_at<uint32_t>(p + 28 + y * stride + x * 4);
                    // The format without alpha leaves its top byte undefined, so those pixels are
                    // made opaque.
                    const uint32_t a = format == 0x00022009 ? 255 : v >> 24;
                    auto channel = [&](int shift) {
                        const uint32_t c = (v >> shift) & 255;
                        // cairo wants premultiplied colours. Straight ones are multiplied here:
                        // 200 at alpha 128 gives (200 * 128 + 127) / 255 = 100. Those already
                        // premultiplied are only held to their alpha.
                        return format == 0x0026200A ? (c * a + 127) / 255 : std::min(c, a);
                    };
                    reinterpret_cast<uint32_t*>(out + y * out_stride)[x] = a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
                }
            cairo_surface_mark_dirty(image);
        }
        if (!image) return false;
        o.image.reset(image, &cairo_surface_destroy);
    } else if (kind == U_OT_StringFormat) {
        need(20);
        o.align = int(read_at<uint32_t>(p + 12)), o.line_align = int(read_at<uint32_t>(p + 16));
    } else {
        o.type = U_OT_Invalid;  // images, regions ...: only records not played use them
    }
    // Reached also for the kinds not kept, whose type is invalid; storing that clears the slot, so
    // a later record cannot use the old object by mistake.
    return true;
}

void Player::plus_string(uint32_t font_id, const Rgb& color, uint32_t format_id, const U_PMF_RECTF& box,
                         const std::u16string& text) {
    // A slot that holds no font, or an empty text, draws nothing. A missing string format is
    // allowed and means near alignment both ways.
    if (font_id >= m_plus_objects.size() || m_plus_objects[font_id].type != U_OT_Font || text.empty()) return;
    const PlusObject& font = m_plus_objects[font_id];
    const PlusObject* format = format_id < m_plus_objects.size() && m_plus_objects[format_id].type == U_OT_StringFormat
                                   ? &m_plus_objects[format_id]
                                   : nullptr;
    // the em in world units: its own unit's pixels over the page's
    const double page = pixels_per_unit(m_plus_unit, m_plus_dpi) * m_plus_scale;
    // cairo's font size is in the current user space, here world units. A font that is 16 pixels
    // high on a page with 2 pixels to a world unit gets an em of 8.
    const double em = (font.unit == U_UT_World ? font.em : font.em * pixels_per_unit(font.unit, m_plus_dpi) / page);
    cairo_matrix_t m = plus_matrix();
    const double device_em = em * std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
    // use_plus stands last because it changes the matrix and clears the path; the tests before it
    // leave cr untouched.
    if (!(device_em > 0.1) || device_em > kMaxTextSize || !plus_within(box.X, box.Y) ||
        !plus_within(box.X + box.Width, box.Y + box.Height) || !use_plus())
        return;
    use_font(font.family, font.style);
    cairo_set_font_size(m_cr, em);
    const std::string utf8 = utf16_to_utf8(text);
    cairo_text_extents_t extents;
    cairo_font_extents_t fe;
    cairo_text_extents(m_cr, utf8.c_str(), &extents);
    cairo_font_extents(m_cr, &fe);
    // Near, centre and far: with a start of 10, a room of 100 and a size of 40 they give 10, 40
    // and 70. Used across and down alike.
    auto place = [](int align, double start, double room, double size) {
        return align == 1 ? start + (room - size) / 2 : align == 2 ? start + room - size : start;
    };
    const double x = place(format ? format->align : 0, box.X, box.Width, extents.x_advance);
    // cairo places text by its baseline, so the ascent is added to the top of the line. The text
    // is set as one line and is not wrapped to the box.
    const double y = place(format ? format->line_align : 0, box.Y, box.Height, fe.ascent + fe.descent) + fe.ascent;
    set_source(color);
    charge(x, y - fe.ascent, x + extents.x_advance, y + fe.descent);
    cairo_move_to(m_cr, x, y);
    cairo_show_text(m_cr, utf8.c_str());
}

// Whether the player draws an EMF+ record as its file means it.
bool Player::plus_playable(const char* record, const U_PMF_CMN_HDR& header) {
    // Must agree with emf_plus_draw: a record let through here but not drawn there would be
    // missing from a dual file's picture without the EMF records stepping in.
    const uint16_t flags = header.Flags;
    switch (header.Type & U_PMR_TYPE_MASK) {
    case U_PMR_OBJECT: {
        // The object is parsed into a local that is thrown away; only the answer counts during the
        // scan.
        PlusObject o;
        return (flags & 0x8000) || plus_object(record, flags, header.DataSize, o);
    }
    case U_PMR_FILLPOLYGON:
    case U_PMR_DRAWLINES:
    // This bit marks points stored relative to each other, which the drawing code does not read.
    case U_PMR_DRAWBEZIERS: return !(flags & 0x0800);
    case U_PMR_SETCLIPRECT:
    case U_PMR_SETCLIPPATH: return ((flags >> 8) & 0xF) <= 1;  // replace or intersect
    // The records for smoothing, text contrast, interpolation and the like are accepted although
    // the drawing code has no case for them: they set how finely things are drawn, not what is
    // drawn.
    case U_PMR_HEADER: case U_PMR_ENDOFFILE: case U_PMR_COMMENT: case U_PMR_GETDC: case U_PMR_CLEAR:
    case U_PMR_FILLRECTS: case U_PMR_DRAWRECTS: case U_PMR_FILLELLIPSE: case U_PMR_DRAWELLIPSE: case U_PMR_FILLPATH:
    case U_PMR_DRAWPATH: case U_PMR_SAVE: case U_PMR_RESTORE: case U_PMR_BEGINCONTAINERNOPARAMS:
    case U_PMR_ENDCONTAINER: case U_PMR_SETWORLDTRANSFORM: case U_PMR_RESETWORLDTRANSFORM:
    case U_PMR_MULTIPLYWORLDTRANSFORM: case U_PMR_TRANSLATEWORLDTRANSFORM: case U_PMR_SCALEWORLDTRANSFORM:
    case U_PMR_ROTATEWORLDTRANSFORM: case U_PMR_SETPAGETRANSFORM: case U_PMR_RESETCLIP:
    case U_PMR_SETANTIALIASMODE: case U_PMR_SETTEXTRENDERINGHINT: case U_PMR_SETTEXTCONTRAST:
    case U_PMR_SETINTERPOLATIONMODE: case U_PMR_SETPIXELOFFSETMODE: case U_PMR_SETCOMPOSITINGQUALITY:
    case U_PMR_SETRENDERINGORIGIN: case U_PMR_SERIALIZABLEOBJECT: case U_PMR_DRAWSTRING:
    case U_PMR_FILLPIE: case U_PMR_DRAWPIE: case U_PMR_DRAWARC: case U_PMR_DRAWIMAGE: return true;
    case U_PMR_DRAWIMAGEPOINTS: return !(flags & 0x0800);
    default: return false;
    }
}

// The EMF+ records of the file, in order (each_plus_record above).
template <typename Each>
void each_plus_record(const Bytes& data, Each each) {
    // Walks the file as play_emf does, with the same checks of size and count, because it runs
    // before play_emf has looked at any record.
    std::size_t at = 0, records = 0;
    while (at + 8 <= data.size()) {
        const uint32_t type = read_at<uint32_t>(data.data() + at), size = read_at<uint32_t>(data.data() + at + 4);
        if (size < 8 || size % 4 || size > data.size() - at || ++records > kMaxMetafileRecords) throw Malformed{"records"};
        if (type == U_EMR_EOF) break;
        if (type == U_EMR_COMMENT && size >= 16) {
            const uint32_t cb = read_at<uint32_t>(data.data() + at + 8);
            // The data length is tested against the record before the signature is read; it
            // includes the signature, so four bytes come off it below.
            if (cb <= size - 12 && cb >= 4 && read_at<uint32_t>(data.data() + at + 12) == U_EMR_COMMENT_EMFPLUSRECORD) {
                const char* plus = reinterpret_cast<const char*>(data.data()) + at + 16;
                for (std::size_t in = 0; in + 12 <= cb - 4;) {
                    U_PMF_CMN_HDR header;
                    std::memcpy(&header, plus + in, sizeof header);
                    // The size of an EMF+ record covers its 12-byte head and its data. A size of
                    // at least 12 keeps the walk moving, and the comparison with the rest keeps it
                    // inside the comment.
                    if (header.Size < 12 || header.Size % 4 || header.Size > cb - 4 - in || header.DataSize > header.Size - 12)
                        throw Malformed{"EMF+ record"};
                    // Leaves the whole walk, not only this comment, once the callback has its
                    // answer.
                    if (!each(plus + in, header)) return;
                    in += header.Size;
                }
            }
        }
        at += size;
    }
}

void Player::emf_plus(const char* data, std::size_t size) {
    // Returning before the header is seen keeps m_plus false, and with it every EMF drawing record
    // is painted; this is how the fallback of a dual file works.
    if (m_plus_ignored) return;
    std::size_t at = 0;
    while (at + 12 <= size) {
        U_PMF_CMN_HDR header;
        std::memcpy(&header, data + at, sizeof header);
        // Checked again although the scan makes the same test, because the scan may have stopped
        // at an earlier record.
        if (header.Size < 12 || header.Size % 4 || header.Size > size - at || header.DataSize > header.Size - 12)
            throw Malformed{"EMF+ record overruns its comment"};
        emf_plus_record(data + at, header);
        at += header.Size;
    }
}

void Player::emf_plus_record(const char* record, const U_PMF_CMN_HDR& header) {
    // EMF+ draws under its own clip alone
    cairo_save(m_cr);
    // The clip is built anew for each record: back to the frame, then cut by every stored path.
    // Those paths are in device coordinates, so they are appended under the identity. The header
    // has nothing to draw and comes before m_plus is set.
    if (m_plus && (header.Type & U_PMR_TYPE_MASK) != U_PMR_HEADER) {
        reset_clip();
        cairo_identity_matrix(m_cr);
        for (const auto& path : m_plus_clip) {
            cairo_new_path(m_cr);
            cairo_append_path(m_cr, path.get());
            cairo_clip(m_cr);
        }
    }
    // Restores through a destructor, so the save is undone also when the record throws Malformed.
    // The Player destructor counts on that, since it restores only the levels it knows of.
    struct Restore {
        cairo_t* cr;
        ~Restore() { cairo_restore(cr); }
    } restore{m_cr};
    emf_plus_draw(record, header);
}

void Player::emf_plus_draw(const char* record, const U_PMF_CMN_HDR& header) {
    const uint16_t type = header.Type & U_PMR_TYPE_MASK;
    const uint16_t flags = header.Flags;
    const uint32_t data_size = header.DataSize;
    const auto* p = reinterpret_cast<const uint8_t*>(record) + 12;
    const bool compressed = flags & 0x4000;
    // Checks what the record's own counts claim before libuemf reads them.
    auto need = [&](uint64_t bytes) {
        if (bytes > data_size) throw Malformed{"EMF+ record shorter than its counts"};
    };
    // Compressed coordinates are 16-bit integers, the others 32-bit floats: a rectangle takes 8 or
    // 16 bytes and a point 4 or 8. The counts are 64-bit, so a huge one cannot wrap into a small
    // size.
    auto rects_size = [&](uint64_t n) { return n * (compressed ? 8 : 16); };
    auto points_size = [&](uint64_t n) { return n * (compressed ? 4 : 8); };
    if (type == U_PMR_HEADER) {
        need(16);
        // From here on EMF drawing records are held back. The dpi is kept at 1 or more because
        // plus_matrix divides by it.
        m_plus = true;
        m_plus_dpi = std::max<uint32_t>(read_at<uint32_t>(p + 8), 1);
        return;
    }
    // Records before the header have no dpi or state to be drawn with and are ignored.
    if (!m_plus) return;
    U_PMF_CMN_HDR h;
    int btype = 0, ctype = 0, relabs = 0, ftype = 0, dtype = 0;
    uint32_t id = 0, elements = 0;
    // EMF records are drawn after a GetDC only until the next EMF+ record of any other kind.
    if (type != U_PMR_GETDC) m_plus_dc = false;
    switch (type) {
    case U_PMR_GETDC: m_plus_dc = true; break;
    case U_PMR_OBJECT: {
        const uint32_t object = flags & 0xFF;
        // A slot number past the table is ignored.
        if (object >= m_plus_objects.size() || (flags & 0x8000)) break;  // continued objects are not kept
        PlusObject o;
        // Moved into its slot only when it was read whole. Otherwise the slot keeps its former
        // object.
        if (plus_object(record, flags, data_size, o)) m_plus_objects[object] = std::move(o);
        break;
    }
    case U_PMR_CLEAR: {
        need(4);
        U_PMF_ARGB c;
        // Clear paints with the colour over everything the EMF+ clip leaves open, within the
        // frame.
        if (!U_PMR_CLEAR_get(record, &h, &c) || !use_plus()) break;
        cairo_save(m_cr);
        cairo_set_source_rgba(m_cr, c.Red / 255.0, c.Green / 255.0, c.Blue / 255.0, c.Alpha / 255.0);
        charge_clip();
        cairo_paint(m_cr);
        cairo_restore(m_cr);
        break;
    }
    case U_PMR_FILLRECTS:
    case U_PMR_DRAWRECTS: {
        const bool fill = type == U_PMR_FILLRECTS;
        // Checked in two steps: first that the count itself is there, then that the record is as
        // long as the count claims. Three small rectangles to fill need 8 + 3 * 8 = 32 bytes. A
        // fill has its brush before the count, a pen is named in the flags.
        need(fill ? 8 : 4);
        elements = read_at<uint32_t>(p + (fill ? 4 : 0));
        need((fill ? 8 : 4) + rects_size(elements));
        U_PMF_RECTF* rects = nullptr;
        const int ok = fill ? U_PMR_FILLRECTS_get(record, &h, &btype, &ctype, &id, &elements, &rects)
                            : U_PMR_DRAWRECTS_get(record, &h, &id, &ctype, &elements, &rects);
        // libuemf allocates the array with malloc; the holder frees it on every way out, an
        // exception from the drawing budget included.
        std::unique_ptr<U_PMF_RECTF, decltype(&std::free)> held(rects, &std::free);
        if (!fill) id = flags & 0xFF;
        Rgb color;
        const PlusObject* pen = fill ? nullptr : plus_pen(id);
        // A missing brush or pen skips the record. plus_brush also sets or clears the gradient
        // that plus_fill uses below.
        if (!ok || !rects || (fill ? !plus_brush(id, btype, color) : !pen)) break;
        for (uint32_t i = 0; i < elements; ++i) {
            const auto& r = rects[i];
            // A rectangle out of range is passed over and the others are still drawn. use_plus
            // clears the path, so each one is painted by itself.
            if (!plus_within(r.X, r.Y) || !plus_within(r.X + r.Width, r.Y + r.Height) || !use_plus()) continue;
            cairo_rectangle(m_cr, r.X, r.Y, r.Width, r.Height);
            fill ? plus_fill(color) : plus_stroke(*pen);
        }
        break;
    }
    case U_PMR_FILLPOLYGON:
    case U_PMR_DRAWLINES: {
        const bool fill = type == U_PMR_FILLPOLYGON;
        if (flags & 0x0800) break;  // relative points are not read
        need(fill ? 8 : 4);
        elements = read_at<uint32_t>(p + (fill ? 4 : 0));
        need((fill ? 8 : 4) + points_size(elements));
        U_PMF_POINTF* points = nullptr;
        const int ok = fill ? U_PMR_FILLPOLYGON_get(record, &h, &btype, &ctype, &relabs, &id, &elements, &points)
                            : U_PMR_DRAWLINES_get(record, &h, &id, &ctype, &dtype, &relabs, &elements, &points);
        std::unique_ptr<U_PMF_POINTF, decltype(&std::free)> held(points, &std::free);
        if (!fill) id = flags & 0xFF;
        Rgb color;
        const PlusObject* pen = fill ? nullptr : plus_pen(id);
        if (!ok || !points || elements == 0 || (fill ? !plus_brush(id, btype, color) : !pen)) break;
        // One point out of range drops the whole figure.
        for (uint32_t i = 0; i < elements; ++i)
            if (!plus_within(points[i].X, points[i].Y)) return;
        if (!use_plus()) break;
        cairo_move_to(m_cr, points[0].X, points[0].Y);
        for (uint32_t i = 1; i < elements; ++i) cairo_line_to(m_cr, points[i].X, points[i].Y);
        // The same flag bit has two meanings here: for lines it closes the figure, for a filled
        // polygon it chooses the winding rule. A fill is closed in any case.
        if (fill || (flags & 0x2000)) cairo_close_path(m_cr);
        if (fill) {
            cairo_set_fill_rule(m_cr, (flags & 0x2000) ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
            plus_fill(color);
        } else {
            plus_stroke(*pen);
        }
        (void)ftype;
        break;
    }
    case U_PMR_DRAWBEZIERS: {
        if (flags & 0x0800) break;  // relative points are not read
        need(4);
        elements = read_at<uint32_t>(p);
        need(4 + points_size(elements));
        U_PMF_POINTF* points = nullptr;
        const int ok = U_PMR_DRAWBEZIERS_get(record, &h, &id, &ctype, &relabs, &elements, &points);
        std::unique_ptr<U_PMF_POINTF, decltype(&std::free)> held(points, &std::free);
        const PlusObject* pen = plus_pen(flags & 0xFF);
        // One curve needs a start and three more points, so fewer than 4 draw nothing.
        if (!ok || !points || elements < 4 || !pen) break;
        for (uint32_t i = 0; i < elements; ++i)
            if (!plus_within(points[i].X, points[i].Y)) return;
        if (!use_plus()) break;
        cairo_move_to(m_cr, points[0].X, points[0].Y);
        // With 7 points the curves are 1 to 3 and 4 to 6, each starting where the last one ended;
        // points that do not make up three are ignored.
        for (uint32_t i = 1; i + 2 < elements; i += 3)
            cairo_curve_to(m_cr, points[i].X, points[i].Y, points[i + 1].X, points[i + 1].Y, points[i + 2].X, points[i + 2].Y);
        plus_stroke(*pen);
        break;
    }
    case U_PMR_FILLELLIPSE:
    case U_PMR_DRAWELLIPSE: {
        const bool fill = type == U_PMR_FILLELLIPSE;
        need((fill ? 4 : 0) + rects_size(1));
        U_PMF_RECTF r{};
        const int ok = fill ? U_PMR_FILLELLIPSE_get(record, &h, &btype, &ctype, &id, &r)
                            : U_PMR_DRAWELLIPSE_get(record, &h, &id, &ctype, &r);
        if (!fill) id = flags & 0xFF;
        Rgb color;
        const PlusObject* pen = fill ? nullptr : plus_pen(id);
        if (!ok || (fill ? !plus_brush(id, btype, color) : !pen)) break;
        // The box is also used as a scale, so an extent of zero or less cannot be drawn: it would
        // give cairo a matrix it cannot invert.
        if (!(r.Width > 0 && r.Height > 0) || !plus_within(r.X, r.Y) || !plus_within(r.X + r.Width, r.Y + r.Height) ||
            !use_plus())
            break;
        cairo_save(m_cr);
        cairo_translate(m_cr, r.X + r.Width / 2, r.Y + r.Height / 2);
        cairo_scale(m_cr, r.Width / 2, r.Height / 2);
        cairo_new_sub_path(m_cr);
        cairo_arc(m_cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_close_path(m_cr);
        cairo_restore(m_cr);
        fill ? plus_fill(color) : plus_stroke(*pen);
        break;
    }
    case U_PMR_DRAWIMAGE:
    case U_PMR_DRAWIMAGEPOINTS: {
        const uint32_t image = flags & 0xFF;
        // An empty slot, or one that holds something other than a decoded bitmap, draws nothing.
        if (image >= m_plus_objects.size() || !m_plus_objects[image].image) break;
        need(24);
        float src[4];
        std::memcpy(src, p + 8, sizeof src);
        double at[6];
        if (type == U_PMR_DRAWIMAGE) {
            need(24 + rects_size(1));
            double r[4];
            for (int i = 0; i < 4; ++i)
                r[i] = compressed ? double(read_at<int16_t>(p + 24 + 2 * i)) : double(read_at<float>(p + 24 + 4 * i));
            // The three corners paint_image expects, top left, top right and bottom left: x = 10,
            // y = 20, 100 by 50 gives 10,20, then 110,20, then 10,70.
            const double corners[6] = {r[0], r[1], r[0] + r[2], r[1], r[0], r[1] + r[3]};
            std::copy(corners, corners + 6, at);
        } else {
            if (flags & 0x0800) break;  // relative points are not read
            need(28 + points_size(3));
            // Three points fix the parallelogram; the point data starts after this count, at 28.
            if (read_at<uint32_t>(p + 24) != 3) break;
            for (int i = 0; i < 6; ++i)
                at[i] = compressed ? double(read_at<int16_t>(p + 28 + 2 * i)) : double(read_at<float>(p + 28 + 4 * i));
        }
        bool inside = true;
        for (int i = 0; i < 6; i += 2) inside = inside && plus_within(at[i], at[i + 1]);
        if (!inside || !use_plus()) break;
        // The source rectangle is raw file data and could be NaN or infinite, which no test on the
        // destination would notice.
        for (float v : src)
            if (!std::isfinite(v)) inside = false;
        if (inside) paint_image(m_plus_objects[image].image.get(), src[0], src[1], src[2], src[3], at);
        break;
    }
    case U_PMR_FILLPIE:
    case U_PMR_DRAWPIE:
    case U_PMR_DRAWARC: {
        // angles in degrees, clockwise on the y-down page
        const bool fill = type == U_PMR_FILLPIE;
        // Only a filled pie starts with a brush, so its angles lie four bytes further on.
        const std::size_t at = fill ? 4 : 0;
        need(at + 8 + rects_size(1));
        const float start = read_at<float>(p + at), sweep = read_at<float>(p + at + 4);
        double r[4];
        for (int i = 0; i < 4; ++i)
            r[i] = compressed ? double(read_at<int16_t>(p + at + 8 + 2 * i)) : double(read_at<float>(p + at + 8 + 4 * i));
        id = fill ? read_at<uint32_t>(p) : flags & 0xFF;
        Rgb color;
        const PlusObject* pen = fill ? nullptr : plus_pen(id);
        if ((fill ? !plus_brush(id, flags & 0x8000, color) : !pen) || !std::isfinite(start) || !std::isfinite(sweep))
            break;
        if (!(r[2] > 0 && r[3] > 0) || !plus_within(r[0], r[1]) || !plus_within(r[0] + r[2], r[1] + r[3]) || !use_plus())
            break;
        // A sweep beyond a full turn is cut to one, so that cairo does not go round again and
        // again. A start of 0 and a sweep of 90 run from the right edge down to the bottom.
        const double a1 = start * M_PI / 180, a2 = (start + std::clamp<double>(sweep, -360, 360)) * M_PI / 180;
        cairo_save(m_cr);
        cairo_translate(m_cr, r[0] + r[2] / 2, r[1] + r[3] / 2);
        cairo_scale(m_cr, r[2] / 2, r[3] / 2);
        // Pies begin at the centre and are closed back to it, which gives both radii; an arc stays
        // open.
        if (type != U_PMR_DRAWARC) cairo_move_to(m_cr, 0, 0);
        sweep >= 0 ? cairo_arc(m_cr, 0, 0, 1, a1, a2) : cairo_arc_negative(m_cr, 0, 0, 1, a1, a2);
        if (type != U_PMR_DRAWARC) cairo_close_path(m_cr);
        cairo_restore(m_cr);
        fill ? plus_fill(color) : plus_stroke(*pen);
        break;
    }
    case U_PMR_FILLPATH:
    case U_PMR_DRAWPATH: {
        const bool fill = type == U_PMR_FILLPATH;
        need(4);
        const uint32_t path = flags & 0xFF;
        // For a path the flags name the path object, so the brush or pen is in the data, unlike
        // the other pen records, which name it in the flags.
        id = read_at<uint32_t>(p);
        if (path >= m_plus_objects.size() || m_plus_objects[path].type != U_OT_Path) break;
        Rgb color;
        const PlusObject* pen = fill ? nullptr : plus_pen(id);
        if (fill ? !plus_brush(id, flags & 0x8000, color) : !pen) break;
        // False when a point lies out of range or the matrix cannot be used; nothing is drawn
        // then.
        if (!plus_path(m_plus_objects[path])) break;
        cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_EVEN_ODD);
        fill ? plus_fill(color) : plus_stroke(*pen);
        break;
    }
    case U_PMR_DRAWSTRING: {
        need(28);
        const uint32_t brush = read_at<uint32_t>(p), format = read_at<uint32_t>(p + 4), length = read_at<uint32_t>(p + 8);
        // The fixed part is brush, format, length and a box of four floats: 12 + 16 = 28 bytes.
        // The characters follow, two bytes each.
        need(28 + uint64_t(length) * 2);
        U_PMF_RECTF box;
        std::memcpy(&box, p + 12, sizeof box);
        std::u16string text(length, u'\0');
        std::memcpy(text.data(), p + 28, std::size_t(length) * 2);
        Rgb color;
        if (plus_brush(brush, flags & 0x8000, color)) plus_string(flags & 0xFF, color, format, box, text);
        break;
    }
    case U_PMR_SAVE:
    case U_PMR_BEGINCONTAINERNOPARAMS:
        if (m_plus_saved.size() < kMaxMetafileSavedStates) m_plus_saved.push_back({m_plus_world, m_plus_clip});
        break;
    case U_PMR_RESTORE:
    case U_PMR_ENDCONTAINER:
        // A restore with nothing saved is ignored.
        if (!m_plus_saved.empty()) {
            m_plus_world = m_plus_saved.back().world;
            m_plus_clip = m_plus_saved.back().clip;
            m_plus_saved.pop_back();
        }
        break;
    case U_PMR_RESETCLIP: m_plus_clip.clear(); break;
    case U_PMR_SETCLIPRECT:
    case U_PMR_SETCLIPPATH: {
        const uint32_t combine = (flags >> 8) & 0xF;
        if (combine > 1) break;  // unions and exclusions are not kept
        if (type == U_PMR_SETCLIPRECT) {
            need(16);
            float r[4];
            std::memcpy(r, p, sizeof r);
            if (!plus_within(r[0], r[1]) || !plus_within(r[0] + r[2], r[1] + r[3]) || !use_plus()) break;
            cairo_rectangle(m_cr, r[0], r[1], r[2], r[3]);
        } else {
            const uint32_t path = flags & 0xFF;
            if (path >= m_plus_objects.size() || m_plus_objects[path].type != U_OT_Path || !plus_path(m_plus_objects[path]))
                break;
        }
        // The path was added in world units. Copying it under the identity stores device
        // coordinates, the form emf_plus_record appends, so a later change of the world transform
        // does not move the clip.
        cairo_identity_matrix(m_cr);
        std::shared_ptr<cairo_path_t> clip(cairo_copy_path(m_cr), &cairo_path_destroy);
        cairo_new_path(m_cr);
        // Mode 0 replaces the list with this path; mode 1 adds to it, and the entries are
        // intersected when the clip is built.
        if (combine == 0) m_plus_clip.clear();
        // Every entry costs a clip operation for each later record, so the list is bounded.
        if (m_plus_clip.size() < kMaxMetafileSavedStates) m_plus_clip.push_back(std::move(clip));
        break;
    }
    case U_PMR_SETWORLDTRANSFORM:
    case U_PMR_MULTIPLYWORLDTRANSFORM: {
        need(24);
        float v[6];
        std::memcpy(v, p, sizeof v);
        cairo_matrix_t x, next;
        cairo_matrix_init(&x, v[0], v[1], v[2], v[3], v[4], v[5]);
        // Setting replaces the transform. Multiplying applies the new matrix before the current
        // one unless the flag asks for it to be appended, which applies it after.
        if (type == U_PMR_SETWORLDTRANSFORM) next = x;
        else if (flags & 0x2000) cairo_matrix_multiply(&next, &m_plus_world, &x);  // appended
        else cairo_matrix_multiply(&next, &x, &m_plus_world);
        // As in EMF, a transform that cannot be inverted is dropped and the old one stays.
        if (finite_matrix(next)) m_plus_world = next;
        break;
    }
    case U_PMR_RESETWORLDTRANSFORM: cairo_matrix_init_identity(&m_plus_world); break;
    case U_PMR_TRANSLATEWORLDTRANSFORM:
    case U_PMR_SCALEWORLDTRANSFORM:
    case U_PMR_ROTATEWORLDTRANSFORM: {
        // A rotation has one number, the other two kinds have a pair.
        need(type == U_PMR_ROTATEWORLDTRANSFORM ? 4 : 8);
        float a = read_at<float>(p), b = type == U_PMR_ROTATEWORLDTRANSFORM ? 0 : read_at<float>(p + 4);
        cairo_matrix_t x, next;
        if (type == U_PMR_TRANSLATEWORLDTRANSFORM) cairo_matrix_init_translate(&x, a, b);
        else if (type == U_PMR_SCALEWORLDTRANSFORM) cairo_matrix_init_scale(&x, a, b);
        else cairo_matrix_init_rotate(&x, a * M_PI / 180);
        if (flags & 0x2000) cairo_matrix_multiply(&next, &m_plus_world, &x);
        else cairo_matrix_multiply(&next, &x, &m_plus_world);
        if (finite_matrix(next)) m_plus_world = next;
        break;
    }
    case U_PMR_SETPAGETRANSFORM: {
        need(4);
        const float scale = read_at<float>(p);
        // A page scale that is not a positive finite number would make the matrix unusable, so the
        // old one is kept.
        if (std::isfinite(scale) && scale > 0) m_plus_scale = scale;
        m_plus_unit = flags & 0xFF;
        break;
    }
    default: break;  // not drawn
    }
}

// ------------------------------------------------------------------ WMF

// WMF record functions (the record's function word).
enum : uint16_t {
    // The numbers are those stored in the file, so they cannot be changed. A function without a
    // case in wmf_record is stepped over.
    kWmfEof = 0x0000,
    kWmfSetBkColor = 0x0201,
    kWmfSetBkMode = 0x0102,
    kWmfSetMapMode = 0x0103,
    kWmfSetPolyFillMode = 0x0106,
    kWmfSetTextColor = 0x0209,
    kWmfSetWindowOrg = 0x020B,
    kWmfSetWindowExt = 0x020C,
    kWmfSetViewportOrg = 0x020D,
    kWmfSetViewportExt = 0x020E,
    kWmfLineTo = 0x0213,
    kWmfMoveTo = 0x0214,
    kWmfIntersectClipRect = 0x0416,
    kWmfArc = 0x0817,
    kWmfEllipse = 0x0418,
    kWmfPie = 0x081A,
    kWmfRectangle = 0x041B,
    kWmfRoundRect = 0x061C,
    kWmfSaveDc = 0x001E,
    kWmfTextOut = 0x0521,
    kWmfPolygon = 0x0324,
    kWmfPolyline = 0x0325,
    kWmfRestoreDc = 0x0127,
    kWmfSelectObject = 0x012D,
    kWmfSetTextAlign = 0x012E,
    kWmfChord = 0x0830,
    kWmfExtTextOut = 0x0A32,
    kWmfPolyPolygon = 0x0538,
    kWmfDibBitBlt = 0x0940,
    kWmfDibStretchBlt = 0x0B41,
    kWmfStretchDib = 0x0F43,
    kWmfDeleteObject = 0x01F0,
    kWmfCreatePalette = 0x00F7,
    kWmfCreatePatternBrush = 0x01F9,
    kWmfCreatePenIndirect = 0x02FA,
    kWmfCreateFontIndirect = 0x02FB,
    kWmfCreateBrushIndirect = 0x02FC,
    kWmfCreateRegion = 0x06FF,
    kWmfDibCreatePatternBrush = 0x0142,
};

// Where a packed DIB (header, colour table, pixels) keeps its pixels.
struct Packed {
    // Counted from the start of the DIB. Since header and colour table fill everything before the
    // pixels, the same number serves as the length of the header block.
    uint32_t off_bits;
};
Packed packed_dib(const char* dib, const char* end) {
    if (end - dib < int64_t(sizeof(U_BITMAPINFOHEADER))) throw Malformed{"bitmap outside its record"};
    U_BITMAPINFOHEADER bih;
    std::memcpy(&bih, dib, sizeof bih);
    const std::size_t size = std::size_t(end - dib);
    // A colour count of zero means the full table for the depth: a 4-bit DIB has 16 colours, so
    // with a 40-byte header the pixels start at 40 + 64 = 104. Deeper bitmaps have no table unless
    // they state one.
    const uint64_t colours = bih.biClrUsed ? bih.biClrUsed : (bih.biBitCount <= 8 ? (1u << bih.biBitCount) : 0);
    // The header size is tested before it is subtracted, so the room for the table cannot wrap
    // around.
    if (bih.biSize < sizeof bih || bih.biSize > size || colours > (size - bih.biSize) / 4)
        throw Malformed{"bitmap outside its record"};
    return {uint32_t(bih.biSize + colours * 4)};
}

void Player::wmf_record(const char* record, const char* end, uint16_t function) {
    U_POINT16 pt{}, pt2{};
    U_RECT16 rc{};
    uint16_t mode = 0;
    U_COLORREF color{};
    auto bad = [&] { throw Malformed{"WMF record malformed"}; };
    // The pointer comes from libuemf and the count from the file, so both are checked against the
    // record. A point is two 16-bit values, 4 bytes.
    auto point_list = [&](const char* data, uint64_t n) {
        if (data < record || uint64_t(end - data) / 4 < n) bad();
        return points_at<int16_t>(data, std::size_t(end - data), 0, n);
    };
    switch (function) {
    case kWmfSetWindowOrg:
    case kWmfSetWindowExt:
    case kWmfSetViewportOrg:
    case kWmfSetViewportExt: {
        // libuemf gives the pair as x, y
        auto get = function == kWmfSetWindowOrg   ? U_WMRSETWINDOWORG_get
                   : function == kWmfSetWindowExt ? U_WMRSETWINDOWEXT_get
                   : function == kWmfSetViewportOrg ? U_WMRSETVIEWPORTORG_get
                                                    : U_WMRSETVIEWPORTEXT_get;
        if (!get(record, &pt)) bad();
        auto [x, y] = m_dc.mapping(function == kWmfSetWindowOrg || function == kWmfSetWindowExt,
                                   function == kWmfSetWindowExt || function == kWmfSetViewportExt);
        *x = pt.x, *y = pt.y;
        break;
    }
    case kWmfSetMapMode:
        if (!U_WMRSETMAPMODE_get(record, &mode)) bad();
        if (mode >= U_MM_TEXT && mode <= U_MM_ANISOTROPIC) m_dc.map_mode = mode;
        break;
    case kWmfSaveDc: save_dc(); break;
    case kWmfRestoreDc: {
        int16_t dc = 0;
        if (!U_WMRRESTOREDC_get(record, &dc)) bad();
        restore_dc(dc);
        break;
    }
    case kWmfSetTextColor:
        if (!U_WMRSETTEXTCOLOR_get(record, &color)) bad();
        m_dc.text_color = colorref(color);
        break;
    case kWmfSetBkColor:
        if (!U_WMRSETBKCOLOR_get(record, &color)) bad();
        m_dc.bk_color = colorref(color);
        break;
    case kWmfSetBkMode:
        if (!U_WMRSETBKMODE_get(record, &mode)) bad();
        m_dc.bk_mode = mode;
        break;
    case kWmfSetPolyFillMode:
        if (!U_WMRSETPOLYFILLMODE_get(record, &mode)) bad();
        m_dc.fill_mode = mode;
        break;
    case kWmfSetTextAlign:
        if (!U_WMRSETTEXTALIGN_get(record, &mode)) bad();
        m_dc.text_align = mode;
        break;
    case kWmfCreatePenIndirect: {
        U_PEN pen{};
        if (!U_WMRCREATEPENINDIRECT_get(record, &pen)) bad();
        GdiObject o;
        o.kind = GdiObject::kPen;
        // The width is signed in the file; a negative one fails the test for a positive width in
        // stroke_preserve and is drawn one pixel wide.
        o.pen = {false, pen.Style, double(int16_t(pen.Widthw[0])), colorref(pen.Color)};
        put_first_free(o);
        break;
    }
    case kWmfCreateBrushIndirect: {
        const char* data = nullptr;
        // The brush is 8 bytes: style in 2, colour in 4, hatch in 2, all read from this pointer.
        if (!U_WMRCREATEBRUSHINDIRECT_get(record, &data) || !data || end - data < 8) bad();
        const uint16_t style = read_at<uint16_t>(reinterpret_cast<const uint8_t*>(data));
        U_COLORREF c = read_at<U_COLORREF>(reinterpret_cast<const uint8_t*>(data) + 2);
        GdiObject o;
        o.kind = GdiObject::kBrush;
        o.brush.none = style == U_BS_NULL;
        o.brush.color = colorref(c);
        if (style == U_BS_HATCHED) o.brush.hatch = read_at<uint16_t>(reinterpret_cast<const uint8_t*>(data) + 6);
        put_first_free(o);
        break;
    }
    case kWmfCreateFontIndirect: {
        const char* data = nullptr;
        // The fixed font fields end at byte 18, where the face name starts.
        if (!U_WMRCREATEFONTINDIRECT_get(record, &data) || !data || end - data < 18) bad();
        const auto* f = reinterpret_cast<const uint8_t*>(data);
        GdiObject o;
        o.kind = GdiObject::kFont;
        const int16_t height = read_at<int16_t>(f);
        // The same rule as in font_of, so a font looks the same size from either kind of file.
        o.font.height = height == 0 ? 12 : std::fabs(double(height)) * (height > 0 ? 0.85 : 1.0);
        o.font.escapement = read_at<int16_t>(f + 4);
        o.font.style = (read_at<int16_t>(f + 8) >= 600 ? kFontBold : 0) | (f[10] ? kFontItalic : 0) |
                       (f[11] ? kFontUnderline : 0) | (f[12] ? kFontStrikeout : 0);
        // The name ends at a null, at the end of the record or after 32 bytes, whichever comes
        // first, and the position is tested before the byte is read. Bytes above ASCII have no
        // known encoding here and become question marks, so the result is valid UTF-8.
        for (const uint8_t* c = f + 18; c < reinterpret_cast<const uint8_t*>(end) && *c && c < f + 18 + 32; ++c)
            o.font.family += char(*c < 0x80 ? *c : '?');
        put_first_free(o);
        break;
    }
    case kWmfDibCreatePatternBrush: {
        uint16_t style = 0, usage = 0;
        const char *bm16 = nullptr, *dib = nullptr;
        if (!U_WMRDIBCREATEPATTERNBRUSH_get(record, &style, &usage, &bm16, &dib)) bad();
        // No usable bitmap gives a brush that fills nothing. It is still stored, because leaving
        // out the object would shift the number of every one created after it.
        if (!dib || dib < record || dib >= end) {
            GdiObject o;
            o.kind = GdiObject::kBrush;
            o.brush.none = true;
            put_first_free(o);
            break;
        }
        const Packed packed = packed_dib(dib, end);
        std::vector<char> copy(dib, end);  // read from a 4-aligned copy
        // The copy starts at the header, so that offset is 0. The pixels run from the end of the
        // colour table to the end of the record, and dib_surface checks whether that is enough for
        // the size stated.
        put_first_free(pattern_brush(copy.data(), copy.size(), 0, packed.off_bits, packed.off_bits,
                                     uint32_t(copy.size() - packed.off_bits)));
        break;
    }
    case kWmfCreatePatternBrush: {
        GdiObject o;
        o.kind = GdiObject::kBrush;
        o.brush.none = true;  // device-dependent bitmaps are not drawn
        put_first_free(o);
        break;
    }
    case kWmfCreatePalette:
    case kWmfCreateRegion: {
        GdiObject o;
        // Stored only to take up the slot; selecting it has no effect.
        o.kind = GdiObject::kOther;
        put_first_free(o);
        break;
    }
    case kWmfSelectObject:
        // The index has 16 bits, so it cannot carry the stock mark, and select() goes to the
        // object table.
        if (!U_WMRSELECTOBJECT_get(record, &mode)) bad();
        select(mode);
        break;
    case kWmfDeleteObject:
        if (!U_WMRDELETEOBJECT_get(record, &mode)) bad();
        remove(mode);
        break;
    case kWmfMoveTo:
        if (!U_WMRMOVETO_get(record, &pt)) bad();
        move_to(pt.x, pt.y);
        break;
    case kWmfLineTo:
        if (!U_WMRLINETO_get(record, &pt)) bad();
        line_to(pt.x, pt.y);
        break;
    case kWmfPolygon:
    case kWmfPolyline: {
        uint16_t n = 0;
        const char* data = nullptr;
        if (!(function == kWmfPolygon ? U_WMRPOLYGON_get : U_WMRPOLYLINE_get)(record, &n, &data)) bad();
        poly(point_list(data, n), function == kWmfPolygon, false, false);
        break;
    }
    case kWmfPolyPolygon: {
        uint16_t polys = 0;
        const uint16_t* counts = nullptr;
        const char* data = nullptr;
        if (!U_WMRPOLYPOLYGON_get(record, &polys, &counts, &data)) bad();
        const char* count_bytes = reinterpret_cast<const char*>(counts);
        // The counts are read from the record one by one below, so the whole array has to lie
        // inside it.
        if (count_bytes < record || uint64_t(end - count_bytes) / 2 < polys) bad();
        uint64_t total = 0;
        for (uint16_t i = 0; i < polys; ++i) total += read_at<uint16_t>(reinterpret_cast<const uint8_t*>(count_bytes) + 2 * i);
        // point_list checks the sum of the counts against the record. The slices taken below add
        // up to that same sum, so they need no check of their own.
        std::vector<double> xy = point_list(data, total);
        std::vector<std::vector<double>> shapes;
        uint64_t used = 0;
        for (uint16_t i = 0; i < polys; ++i) {
            const uint16_t n = read_at<uint16_t>(reinterpret_cast<const uint8_t*>(count_bytes) + 2 * i);
            shapes.emplace_back(xy.begin() + used * 2, xy.begin() + (used + n) * 2);
            used += n;
        }
        poly_poly(shapes, true);
        break;
    }
    case kWmfRectangle:
        if (!U_WMRRECTANGLE_get(record, &rc)) bad();
        rectangle(rc.left, rc.top, rc.right, rc.bottom);
        break;
    case kWmfEllipse:
        if (!U_WMRELLIPSE_get(record, &rc)) bad();
        ellipse(rc.left, rc.top, rc.right, rc.bottom);
        break;
    case kWmfRoundRect: {
        int16_t w = 0, h = 0;
        if (!U_WMRROUNDRECT_get(record, &w, &h, &rc)) bad();
        round_rect(rc.left, rc.top, rc.right, rc.bottom, w, h);
        break;
    }
    case kWmfArc:
    case kWmfChord:
    case kWmfPie: {
        const int ok = function == kWmfArc ? U_WMRARC_get(record, &pt, &pt2, &rc)
                       : function == kWmfChord ? U_WMRCHORD_get(record, &pt, &pt2, &rc)
                                               : U_WMRPIE_get(record, &pt, &pt2, &rc);
        if (!ok) bad();
        arc(rc.left, rc.top, rc.right, rc.bottom, pt.x, pt.y, pt2.x, pt2.y,
            function == kWmfArc ? ArcKind::arc : function == kWmfChord ? ArcKind::chord : ArcKind::pie);
        break;
    }
    case kWmfIntersectClipRect:
        if (!U_WMRINTERSECTCLIPRECT_get(record, &rc)) bad();
        clip_rect(rc.left, rc.top, rc.right, rc.bottom);
        break;
    case kWmfTextOut:
    case kWmfExtTextOut: {
        int16_t length = 0;
        uint16_t options = 0;
        const char* string = nullptr;
        const int16_t* dx16 = nullptr;
        U_RECT16 box{};
        const int ok = function == kWmfTextOut ? U_WMRTEXTOUT_get(record, &pt, &length, &string)
                                               : U_WMREXTTEXTOUT_get(record, &pt, &length, &options, &string, &dx16, &box);
        // Checked together before the characters are read: a negative length or a string that runs
        // past the record makes the record malformed.
        if (!ok || length < 0 || !string || string < record || end - string < length) bad();
        std::u16string text;
        for (int16_t i = 0; i < length; ++i) text += char16_t(uint8_t(string[i]));  // Latin-1
        std::vector<double> dx;
        const char* dx_bytes = reinterpret_cast<const char*>(dx16);
        // Advances are optional. When the array is missing or reaches past the record, the font's
        // own are used instead.
        if (dx16 && dx_bytes >= record && (end - dx_bytes) / 2 >= length)
            for (int16_t i = 0; i < length; ++i) dx.push_back(read_at<int16_t>(reinterpret_cast<const uint8_t*>(dx_bytes) + 2 * i));
        std::optional<std::array<double, 4>> rect;
        // The simple text record has no options, so they stay 0 and it gets no box.
        if (options & (U_ETO_OPAQUE | U_ETO_CLIPPED)) rect = std::array<double, 4>{double(box.left), double(box.top), double(box.right), double(box.bottom)};
        text_out(pt.x, pt.y, text, dx, rect, options & U_ETO_OPAQUE, options & U_ETO_CLIPPED);
        break;
    }
    case kWmfStretchDib:
    case kWmfDibStretchBlt:
    case kWmfDibBitBlt: {
        U_POINT16 dst{}, cdst{}, src{}, csrc{};
        uint32_t rop = 0;
        uint16_t usage = 0;
        const char* dib = nullptr;
        int ok = 0;
        if (function == kWmfStretchDib) ok = U_WMRSTRETCHDIB_get(record, &dst, &cdst, &src, &csrc, &usage, &rop, &dib);
        else if (function == kWmfDibStretchBlt) ok = U_WMRDIBSTRETCHBLT_get(record, &dst, &cdst, &src, &csrc, &rop, &dib);
        else {
            ok = U_WMRDIBBITBLT_get(record, &dst, &cdst, &src, &rop, &dib);
            // This record has no source size: the bitmap is copied one to one.
            csrc = cdst;
        }
        if (!ok) bad();
        // Without a bitmap the record is a pattern fill, as with the EMF copies.
        if (!dib) {
            pat_blt(rop, dst.x, dst.y, cdst.x, cdst.y);
            break;
        }
        if (dib < record) bad();
        const Packed packed = packed_dib(dib, end);
        std::vector<char> copy(dib, end);  // read from a 4-aligned copy
        draw_dib(copy.data(), copy.size(), 0, packed.off_bits, packed.off_bits, uint32_t(copy.size() - packed.off_bits),
                 dst.x, dst.y, cdst.x, cdst.y, src.x, src.y, csrc.x, csrc.y);
        break;
    }
    default: break;  // not drawn
    }
}

void Player::play_wmf(const Bytes& data) {
    const char* bytes = reinterpret_cast<const char*>(data.data());
    const char* end = bytes + data.size();
    U_WMRPLACEABLE placeable{};
    U_WMRHEADER header{};
    const int header_size = wmfheader_get(bytes, end, &placeable, &header);
    if (header_size <= 0) throw Malformed{"WMF header malformed"};
    // At least one slot and no more than the limit, since the count comes from the file.
    new_objects(std::min<std::size_t>(std::max<uint16_t>(header.nObjects, 1), kMaxMetafileObjects));
    // Logical units are the bounding box's until the file maps its window.
    m_dc.map_mode = U_MM_ANISOTROPIC;
    // Window and viewport start equal, which makes the scale 1. The viewport stays on the frame
    // when the file sets its window: a window 1000 wide over a frame of 200 scales by 0.2 and
    // fills the frame.
    m_dc.win_org_x = m_dc.vp_org_x = m_frame.x, m_dc.win_org_y = m_dc.vp_org_y = m_frame.y;
    m_dc.win_ext_x = m_dc.vp_ext_x = m_frame.width, m_dc.win_ext_y = m_dc.vp_ext_y = m_frame.height;
    std::size_t records = 0;
    // The head of a record is 6 bytes, a 32-bit size and the function word; fewer bytes than that
    // at the end are ignored.
    for (const char* at = bytes + header_size; end - at >= 6;) {
        const std::size_t size = U_WMRRECSAFE_get(at, end);
        // The lower bound keeps the loop moving and makes sure the function word can be read.
        if (size < 6 || size > std::size_t(end - at)) throw Malformed{"record " + std::to_string(records) + " overruns the file"};
        if (++records > kMaxMetafileRecords) throw Malformed{"more records than a metafile may hold"};
        const uint16_t function = read_at<uint16_t>(reinterpret_cast<const uint8_t*>(at) + 4);
        if (function == kWmfEof) break;
        // records are 2-aligned: libuemf reads them from a 4-aligned copy
        std::vector<uint32_t> aligned((size + 3) / 4);
        std::memcpy(aligned.data(), at, size);
        const char* copy = reinterpret_cast<const char*>(aligned.data());
        // The end passed on is that of the record and not of the padded copy, so the padding does
        // not count as data in the checks.
        wmf_record(copy, copy + size, function);
        // An error on the cairo context does not go away, so there is no use in playing on.
        if (cairo_status(m_cr) != CAIRO_STATUS_SUCCESS) throw Malformed{"the drawing failed"};
        at += size;
    }
}

}  // namespace

// EMF is tried first and a placeable WMF second. Data that is neither gives a frame of zero size,
// which callers have to test for.
MetafileFrame metafile_frame(const Bytes& data) {
    std::optional<Frame> frame = emf_frame(data);
    if (!frame) frame = wmf_frame(data);
    if (!frame) return {};
    return {frame->px_width, frame->px_height};
}

bool play_metafile(cairo_t* cr, const Bytes& data, double width, double height, std::string& problem,
                   int64_t* bitmap_pixels) {
    problem.clear();
    const std::optional<Frame> emf = emf_frame(data);
    const std::optional<Frame> frame = emf ? emf : wmf_frame(data);
    // The negated comparison also turns away a NaN size.
    if (!frame || !(width > 0 && height > 0)) {
        problem = "no metafile";
        return false;
    }
    // Made outside the try block, so it is still there for the pixel count below, and its
    // destructor puts cr back whether the file played to its end or not. What was drawn before an
    // error stays on cr.
    Player player(cr, *frame, width, height);
    bool whole = true;
    try {
        if (emf) player.play_emf(data);
        else player.play_wmf(data);
    } catch (const Malformed& malformed) {
        problem = malformed.what;
        whole = false;
    }
    // Reported after a failure as well, since the pixels were decoded all the same.
    if (bitmap_pixels) *bitmap_pixels = player.bitmap_pixels();
    return whole;
}

cairo_surface_t* record_metafile(const Bytes& data, std::string& problem, int64_t* bitmap_pixels) {
    // Without a size there is nothing to record. `problem` is not touched on this way out.
    MetafileFrame frame = metafile_frame(data);
    if (!(frame.width > 0 && frame.height > 0)) return nullptr;
    cairo_rectangle_t extents{0, 0, frame.width, frame.height};
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    cairo_t* cr = cairo_create(surface);
    // The result is not tested: a file that breaks off still gives the part drawn so far, and
    // `problem` says why it stopped.
    play_metafile(cr, data, frame.width, frame.height, problem, bitmap_pixels);
    cairo_destroy(cr);
    // The surface keeps its own error state after the context is gone. On success the caller owns
    // the surface and has to destroy it.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

}  // namespace velmora::standin::drawing
