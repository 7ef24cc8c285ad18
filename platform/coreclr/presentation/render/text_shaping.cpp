// Runs of text shaped with HarfBuzz: a font per face file, kept for the
// process as the faces are, and each run's shaping kept for the runs drawn
// again (every shrink trial, every thumbnail of the same slide).
#include "presentation/render/text_shaping.h"

#include <hb.h>

#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace velmora::standin::render::text_shaping {

// Shapes text into glyphs measured in ems, then gives them out at a drawing size or as advances
// per code point. Control runs from font_of, which finds the Font of a face, to shaped, which
// looks a run up or has shape build it, and on to placed or code_point_advances, which read that
// result. A Font's address is part of a run's key, so a Font must not move or be freed. Fonts and
// runs sit in static maps, each group behind its own mutex, while the shaping itself runs outside
// both locks.
struct Font {
    hb_font_t* font;
    double units;  // per em
};

// `file` is called with the lock held, and just for a face not met before, so it must not call
// back into font_of: the mutex is not recursive.
const Font* font_of(cairo_font_face_t* face, const std::function<std::pair<std::string, int>()>& file) {
    static std::mutex mutex;
    static std::unordered_map<cairo_font_face_t*, const Font*> by_face;
    // Map nodes stay in place as the map grows, so by_face and the callers can hold pointers into
    // it.
    static std::map<std::pair<std::string, int>, Font> by_file;
    std::lock_guard lock(mutex);
    if (auto it = by_face.find(face); it != by_face.end()) return it->second;
    std::pair<std::string, int> where = file();
    auto it = by_file.find(where);
    if (it == by_file.end()) {
        // A null font is stored when the file gives none, so the failure is remembered and the
        // file is not read again for another face.
        Font made{nullptr, 0};
        if (!where.first.empty()) {
            hb_blob_t* blob = hb_blob_create_from_file_or_fail(where.first.c_str());
            hb_face_t* read = blob ? hb_face_create(blob, static_cast<unsigned>(where.second)) : nullptr;
            // HarfBuzz returns a face even for data it cannot parse, but one without glyphs, so
            // the count tells them apart.
            if (read && hb_face_get_glyph_count(read) > 0) {
                made.units = hb_face_get_upem(read);
                made.font = hb_font_create(read);
                // With the scale equal to the em's units, positions come out in font units: at
                // 2048 per em, an advance of 1024 becomes 0.5 when shape divides by units.
                hb_font_set_scale(made.font, static_cast<int>(made.units), static_cast<int>(made.units));
                hb_font_make_immutable(made.font);
            }
            // The font holds its own reference to the face, and the face to the blob; these calls
            // drop just the local ones.
            hb_face_destroy(read);
            hb_blob_destroy(blob);
        }
        try {
            it = by_file.emplace(std::move(where), made).first;
        } catch (...) {
            // Until the emplace succeeds nothing else owns the font.
            hb_font_destroy(made.font);
            throw;
        }
    }
    const Font* font = it->second.font ? &it->second : nullptr;
    by_face.emplace(face, font);
    return font;
}

namespace {

struct Key {
    const Font* font;
    bool kerning;
    std::string text;
    bool operator==(const Key& other) const {
        return font == other.font && kerning == other.kerning && text == other.text;
    }
};

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        return std::hash<std::string>()(key.text) ^ (std::hash<const void*>()(key.font) << 1) ^ key.kerning;
    }
};

// The most runs kept; all are let go when it is reached.
constexpr std::size_t kKeptRuns = 1 << 14;

// The per-cluster advances a run's code points are given.
struct ShapedRun : Shaped {
    std::vector<double> cluster_advances;
};

std::shared_ptr<const ShapedRun> shape(const Font& font, const std::string& text, bool kerning) {
    auto out = std::make_shared<ShapedRun>();
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> held(hb_buffer_create(), &hb_buffer_destroy);
    hb_buffer_t* buffer = held.get();
    const int length = static_cast<int>(text.size());
    // Cluster values are now byte offsets into `text`, which the cluster lengths below are worked
    // out from.
    hb_buffer_add_utf8(buffer, text.data(), length, 0, length);
    // runs stand in the line's order, left to right, as they are drawn unshaped
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Fills in what is still unset, such as the script, so it must follow both the text and the
    // direction.
    hb_buffer_guess_segment_properties(buffer);
    static const hb_feature_t kNoKerning{HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(font.font, buffer, kerning ? nullptr : &kNoKerning, kerning ? 0 : 1);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const double em = font.units;
    double pen = 0;
    std::vector<unsigned> starts;
    std::vector<int> glyphs_in;
    for (unsigned i = 0; i < count; ++i) {
        // HarfBuzz's y runs up and cairo's down, hence the minus. Offsets shift this glyph alone;
        // the pen moves by advances.
        out->glyphs.push_back({infos[i].codepoint, (pen + positions[i].x_offset) / em, -positions[i].y_offset / em});
        if (i == 0 || infos[i].cluster != infos[i - 1].cluster) {
            starts.push_back(infos[i].cluster);
            glyphs_in.push_back(0);
            out->cluster_advances.push_back(0);
        }
        ++glyphs_in.back();
        out->cluster_advances.back() += positions[i].x_advance / em;
        pen += positions[i].x_advance;
    }
    out->advance = pen / em;
    if (starts.empty()) return out;
    // each cluster from its first byte to the next one's; the first from the run's start
    starts.front() = 0;
    bool ordered = true;
    for (std::size_t k = 1; k < starts.size(); ++k) ordered = ordered && starts[k] > starts[k - 1];
    // Starts that do not rise cannot be turned into byte lengths, so the whole run becomes one
    // cluster; the lengths still add up to the text's size.
    if (!ordered || starts.back() >= text.size()) {
        out->clusters = {{length, static_cast<int>(count)}};
        out->cluster_advances = {out->advance};
        return out;
    }
    for (std::size_t k = 0; k < starts.size(); ++k) {
        // If "office" shapes with an ffi ligature, the starts are 0, 1, 4, 5 and the lengths 1, 3,
        // 1, 1.
        const unsigned end = k + 1 < starts.size() ? starts[k + 1] : static_cast<unsigned>(text.size());
        out->clusters.push_back({static_cast<int>(end - starts[k]), glyphs_in[k]});
    }
    return out;
}

}  // namespace

std::shared_ptr<const Shaped> shaped(const Font& font, const std::string& text, bool kerning) {
    static std::mutex mutex;
    static std::unordered_map<Key, std::shared_ptr<const ShapedRun>, KeyHash> kept;
    Key key{&font, kerning, text};
    {
        std::lock_guard lock(mutex);
        if (auto it = kept.find(key); it != kept.end()) return it->second;
    }
    // Two threads may shape the same run at once; the first stored stays in the map and each
    // caller gets an equal result.
    std::shared_ptr<const ShapedRun> made = shape(font, text, kerning);
    std::lock_guard lock(mutex);
    // Clearing drops the map's shares alone, so runs that callers still hold stay alive.
    if (kept.size() >= kKeptRuns) kept.clear();
    kept.emplace(std::move(key), made);
    return made;
}

std::vector<double> code_point_advances(const Shaped& shaped, const std::string& text) {
    // The cast holds just for a result of shaped(), and `text` must be the one it was shaped from.
    const auto& cluster_advances = static_cast<const ShapedRun&>(shaped).cluster_advances;
    std::vector<double> out;
    std::size_t cluster = 0, next = 0;  // the next cluster and the byte it starts at
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        double advance = 0;
        // Takes in each cluster that starts at or before this code point. For "office" with the
        // ligature, the first f gets the whole advance of ffi and the next two get 0.
        for (; cluster < shaped.clusters.size() && next <= i; ++cluster) {
            advance += cluster_advances[cluster];
            next += static_cast<std::size_t>(shaped.clusters[cluster].num_bytes);
        }
        out.push_back(advance);
    }
    return out;
}

std::vector<cairo_glyph_t> placed(const Shaped& shaped, double size, double x, double y) {
    std::vector<cairo_glyph_t> out;
    out.reserve(shaped.glyphs.size());
    for (const cairo_glyph_t& glyph : shaped.glyphs) out.push_back({glyph.index, x + glyph.x * size, y + glyph.y * size});
    return out;
}

}  // namespace velmora::standin::render::text_shaping
