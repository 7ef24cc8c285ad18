// Slide image formats: SVG with given SVG options, or a bitmap of a scale and
// an image format; the format keeps what it was made with.
#include <memory>

#include "gen_ns_export_options_delegates.h"
#include "gen_model_keys.h"
#include "runtime/interop.h"
#include "gen/shim_support.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;

namespace {

namespace gs = velmora::standin::gen;
namespace model = velmora::standin::model;
using velmora::standin::Call;
using velmora::standin::ObjectPtr;
using velmora::standin::interop::guarded;

// Builds image format objects that share one generated type and are told apart by the string under
// Kind, with that kind's settings beside it. Each entry point runs its work through guarded with a
// null pointer as the second argument, takes its object from new_format, adds the settings and
// returns a handle made from the shared pointer.
constexpr const char* kType = "Velmora.Dudeze.Export.SlideImageFormat";

std::shared_ptr<gs::GenObject> new_format(const char* kind) {
    auto format = std::make_shared<gs::GenObject>(kType);
    // Widens char by char without decoding, which is right for ASCII kinds such as "Svg".
    format->set(prop::Kind, std::u16string(kind, kind + std::char_traits<char>::length(kind)));
    return format;
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Export::SlideImageFormat {
void* call_000_Svg(Call& call, void* options) {
    return guarded(call, static_cast<void*>(nullptr), [&] {
        auto format = new_format("Svg");
        // Null options leave SvgOptions unset, so the format still has its kind.
        if (options) model::set(*format, field::SvgOptions, velmora::standin::deref(options));
        return velmora::standin::make_handle(format);
    });
}
void* call_000_Bitmap(Call& call, float scale, void* img_format) {
    return guarded(call, static_cast<void*>(nullptr), [&] {
        auto format = new_format("Bitmap");
        // Kept as a double: a scale of 0.1f is stored as about 0.100000001.
        model::set(*format, field::BitmapScale, static_cast<double>(scale));
        if (img_format) model::set(*format, field::ImageFormat, velmora::standin::deref(img_format));
        return velmora::standin::make_handle(format);
    });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Export::SlideImageFormat
