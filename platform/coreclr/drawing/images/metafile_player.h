// The metafile player: EMF (with the EMF+ records its comments carry) and
// placeable WMF records parsed with libuemf and drawn through cairo. The
// drawing module's Metafile images and the slide renderer's metafile
// pictures both draw through it.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::standin::drawing {

// What one file may make the player do: records played, DCs saved at once,
// objects in its table, and bitmap pixels (all its bitmaps together).
constexpr std::size_t kMaxMetafileRecords = std::size_t{1} << 20;
constexpr std::size_t kMaxMetafileSavedStates = 1024;
constexpr std::size_t kMaxMetafileObjects = 65536;
constexpr int64_t kMaxMetafileBitmapPixels = int64_t{1} << 26;
// Device pixels its shapes, text and bitmaps may cover, all together
// (a frame of 2000 x 2000 pixels drawn over about 500 times).
constexpr double kMaxMetafileDrawnPixels = double(int64_t{1} << 31);

// The picture's frame as its header gives it, in pixels at 96 dpi (empty:
// the bytes are no EMF or placeable WMF file).
struct MetafileFrame {
    double width = 0, height = 0;
};
MetafileFrame metafile_frame(const std::vector<uint8_t>& data);

// Plays the file's records onto `cr`, its frame stretched over (0, 0) -
// (width, height) of cr's user space. An unknown record is skipped; a
// malformed one ends playing: the result is then false and `problem` says
// which record. `cr` is left as it was given (its path cleared); a clip
// of its own is dropped where the file replaces its clip, so it takes a
// context of its own.
// `bitmap_pixels` (when given) gets the pixels of the bitmaps it decoded.
bool play_metafile(cairo_t* cr, const std::vector<uint8_t>& data, double width, double height, std::string& problem,
                   int64_t* bitmap_pixels = nullptr);

// The played file on a recording surface of the frame's size (null: the
// bytes are no metafile), for documents that keep it as vectors; `problem`
// and `bitmap_pixels` (which the recording holds) as above.
cairo_surface_t* record_metafile(const std::vector<uint8_t>& data, std::string& problem, int64_t* bitmap_pixels = nullptr);

}  // namespace velmora::standin::drawing
