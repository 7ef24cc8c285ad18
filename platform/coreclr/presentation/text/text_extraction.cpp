// Text extraction (text_extraction.h): frames' texts gathered page by page.
#include "presentation/text/text_extraction.h"

#include <algorithm>
#include <vector>

#include "presentation/shapes/shapes_model.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "runtime/generic.h"
#include "gen_text_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::text {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
constexpr const char* kSlideTextTag = "89C90871";

// One frame's text with its top-left corner. In z-order mode both coordinates stay 0 and the order
// of the vector alone decides.
struct Placed {
    double y, x;
    std::size_t order;
    std::u16string text;
};

// Walks the shapes depth first, so a group's members land in the list at the group's own place in
// the z-order. Shapes without a frame or with empty text leave no entry, which page_text relies on
// when it sets separators.
void gather(const gen::GenObject& holder, std::vector<Placed>& out, bool arranged) {
    Gen list = model::get(holder, field::Shapes);
    if (!list) return;
    for (const Gen& shape : items_of(*list)) {
        if (shapes::is_group(*shape)) {
            gather(*shape, out, arranged);
            continue;
        }
        Gen frame = frame_of(*shape);
        if (!frame) continue;
        std::u16string text = frame_text(*frame);
        if (text.empty()) continue;
        shapes::Frame box = arranged ? shapes::frame_of(*shape) : shapes::Frame{};
        out.push_back({box.y, box.x, out.size(), std::move(text)});
    }
}

// A missing layout, master or notes page gives an empty string, so presentation_text needs no null
// checks of its own.
std::u16string text_of(const Gen& page, bool arranged) { return page ? page_text(*page, arranged) : std::u16string(); }

}  // namespace

std::u16string page_text(const gen::GenObject& page, bool arranged) {
    std::vector<Placed> placed;
    gather(page, placed, arranged);
    // The notes frame goes in front of the shapes. When arranging, it takes part in the sort as if
    // placed at 0,0.
    if (Gen notes_frame = model::get(page, field::NotesTextFrame)) {
        std::u16string text = frame_text(*notes_frame);
        if (!text.empty()) placed.insert(placed.begin(), {0, 0, 0, std::move(text)});
    }
    // Sorted by y, then x: frames at (y 10, x 50), (10, 20) and (5, 90) come out third, second,
    // first. The stable sort keeps equal positions in z-order.
    if (arranged)
        std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        });
    std::u16string out;
    for (const Placed& p : placed) {
        // An empty `out` surely means the first entry, as no stored text is empty. Frames are
        // parted by "\r\n", while paragraphs inside one frame are parted by a lone "\r".
        if (!out.empty()) out += u"\r\n";
        out += p.text;
    }
    return out;
}

Gen presentation_text(const Call& call, const gen::GenObject& document, int32_t mode) {
    // A mode other than Arranged reads as z-order.
    const bool arranged = mode == en::TextExtractionArrangingMode::Arranged;
    std::vector<Gen> texts;
    if (Gen slides = model::get(document, field::Dudeze))
        for (const Gen& slide : items_of(*slides)) {
            Gen layout = model::get(*slide, field::LayoutSlide);
            Gen master = layout ? model::master_of(document, *layout) : nullptr;
            Gen manager = model::get(*slide, field::NotesSlideManager);
            Gen notes = manager ? model::get(*manager, field::NotesSlide) : nullptr;
            Gen text = gen::make_object("Velmora.Dudeze.SlideText");
            model::set(*text, field::Text, text_of(slide, arranged));
            model::set(*text, field::LayoutText, text_of(layout, arranged));
            model::set(*text, field::MasterText, text_of(master, arranged));
            model::set(*text, field::NotesText, text_of(notes, arranged));
            texts.push_back(text);
        }
    Gen result = gen::make_object("Velmora.Dudeze.PresentationText");
    void* array = slides::object_array(call, kSlideTextTag, texts);
    // The array is stored in the result before its handle is freed, since deref needs the handle
    // still live.
    result->set(prop::DudezeText, deref(array));
    free_handle(array);
    return result;
}

}  // namespace velmora::standin::text
