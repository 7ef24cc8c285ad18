// What the presentation's media and embedded-data properties hold when first
// read: .NET hands out its own class behind each of their interfaces.
#include "gen/shim_support.h"

namespace {

namespace gs = velmora::standin::gen;

// Both names get the namespace prefix by literal concatenation, so a row gives only the part after
// it. The lambda captures nothing and names the class as a literal, so each row makes its own
// class and nothing is built until it is called.
#define VELMORA_MEDIA_MAKER(Interface, Class) \
    { "Velmora.Dudeze." Interface, [] { return gs::make_object("Velmora.Dudeze." Class); } }

// Two rows carry "Vba." in both arguments because their types sit one namespace deeper.
const struct {
    const char* interface_name;
    gs::ObjectMaker maker;
} kMakers[] = {
    VELMORA_MEDIA_MAKER("IImageCollection", "ImageCollection"),
    VELMORA_MEDIA_MAKER("IAudioCollection", "AudioCollection"),
    VELMORA_MEDIA_MAKER("IVideoCollection", "VideoCollection"),
    VELMORA_MEDIA_MAKER("IControlCollection", "ControlCollection"),
    VELMORA_MEDIA_MAKER("IControlPropertiesCollection", "ControlPropertiesCollection"),
    VELMORA_MEDIA_MAKER("IDigitalSignatureCollection", "DigitalSignatureCollection"),
    VELMORA_MEDIA_MAKER("ICustomData", "CustomData"),
    VELMORA_MEDIA_MAKER("ICustomXmlPartCollection", "CustomXmlPartCollection"),
    VELMORA_MEDIA_MAKER("ITagCollection", "TagCollection"),
    VELMORA_MEDIA_MAKER("Vba.IVbaModuleCollection", "Vba.VbaModuleCollection"),
    VELMORA_MEDIA_MAKER("Vba.IVbaReferenceCollection", "Vba.VbaReferenceCollection"),
};

#undef VELMORA_MEDIA_MAKER

// The initializer runs when the library is loaded; the bool exists only to give the loop a place
// to run.
const bool registered = [] {
    for (const auto& m : kMakers) gs::register_object_maker(m.interface_name, m.maker);
    return true;
}();

}  // namespace
