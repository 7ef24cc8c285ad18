// Test control of the presentation model: the live-object count, and the
// saves that walked a document for values a package does not hold or for
// the fonts it uses, and the packed parts inflated.
#include "velmora_standin_gen.h"

#include "presentation/model/model.h"
#include "presentation/ooxml/package.h"
#include "presentation/ooxml/pptx_parts.h"

extern "C" long long velmora_standin_gen_live_model_objects(void) { return velmora::standin::model::Node::live(); }

extern "C" long long velmora_standin_gen_unheld_walks(void) {
    return static_cast<long long>(velmora::standin::ooxml::parts::unheld_walks());
}

extern "C" long long velmora_standin_gen_font_walks(void) {
    return static_cast<long long>(velmora::standin::ooxml::parts::fonts_walked());
}

extern "C" long long velmora_standin_gen_packed_inflations(void) {
    return static_cast<long long>(velmora::standin::ooxml::packed_inflations());
}

extern "C" long long velmora_standin_gen_unheld_values(void) {
    return static_cast<long long>(velmora::standin::gen::watched_values());
}
