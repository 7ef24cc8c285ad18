// A paragraph collection's paragraphs to and from HTML: added as the HTML
// reader (presentation/import/html_reader.h) reads them, exported as
// text_to_html.h writes them.
#include <string>
#include <vector>

#include "presentation/import/slide_import.h"
#include "presentation/calls/calls.h"
#include "presentation/text/text_model.h"
#include "presentation/web/text_to_html.h"
#include "gen_text_frames_delegates.h"

using velmora::standin::Call;
using velmora::standin::ObjectPtr;
using velmora::standin::PyObject;

namespace {

namespace gs = velmora::standin::gen;
namespace tx = velmora::standin::text;
namespace sl = velmora::standin::slides;
using sl::guarded;
using tx::Gen;

// A null pointer and a negative length both count as a null argument; a length of zero passes as
// empty text.
void add_from_html(Call& call, void* handle, const gs::StringArg* text) {
    guarded(call, [&] {
        if (!text || text->length < 0) sl::null_argument("text");
        Gen collection = gs::self(handle);
        // in the frame's own sizes: only the formatting the document gives is set
        auto read = velmora::standin::html::read(gs::text_of(text));
        // The whole text is read and turned into paragraphs before the first one is added, so
        // input that fails to read leaves the collection as it was.
        for (const Gen& paragraph : velmora::standin::import::html_paragraphs(read.blocks, false))
            collection->add_item(ObjectPtr(paragraph));
    });
}

// Works in one pass over the characters, so the ampersand of an entity just written is not escaped
// again: a<b, a vertical tab and c become a&lt;b<br/>c.
std::u16string escaped(const std::u16string& text) {
    std::u16string out;
    for (char16_t c : text) {
        switch (c) {
            case u'&': out += u"&amp;"; break;
            case u'<': out += u"&lt;"; break;
            case u'>': out += u"&gt;"; break;
            case u'"': out += u"&quot;"; break;
            case u'\v': out += u"<br/>"; break;
            default: out += c;
        }
    }
    return out;
}

PyObject* export_to_html(Call& call, void* handle, int32_t first, int32_t count, const gs::VariantArg* options) {
    return guarded<PyObject*>(call, nullptr, [&] {
        std::vector<Gen> paragraphs = tx::items_of(*gs::self(handle));
        // The negative tests come first because a negative value cast to size_t would turn huge.
        // The sum is made in size_t so that two large int32 values cannot overflow. With three
        // paragraphs, first 1 and count 2 pass (3 is not above 3), while first 2 and count 2
        // throw; first 3 with count 0 passes and gives empty markup.
        if (first < 0 || count < 0 || static_cast<std::size_t>(first) + static_cast<std::size_t>(count) > paragraphs.size())
            sl::index_out_of_range();
        // This plain markup is what paragraphs_html returns when there are no options; with
        // options it is built again from the portions and this text is dropped.
        std::u16string html;
        for (int32_t i = first; i < first + count; ++i)
            html += u"<p>" + escaped(tx::paragraph_text(*paragraphs[static_cast<std::size_t>(i)])) + u"</p>";
        std::vector<Gen> chosen(paragraphs.begin() + first, paragraphs.begin() + first + count);
        html = velmora::standin::web::paragraphs_html(chosen, sl::argument(options).get(), html);
        return gs::make_str(call, html);
    });
}

}  // namespace

using Str = const velmora::standin::gen::StringArg*;
using Var = const velmora::standin::gen::VariantArg*;

// One set of shims for both the class and its interface, so the two cannot drift apart. Both
// AddFromHtml overloads end in the same helper, which takes the text alone.
#define VELMORA_HTML_SHIMS                                                                                \
    void call_000_AddFromHtml(Call& c, void* h, Str t) { add_from_html(c, h, t); }                       \
    void call_001_AddFromHtml(Call& c, void* h, Str t, Var, Str) { add_from_html(c, h, t); }             \
    PyObject* call_000_ExportToHtml(Call& c, void* h, int32_t first, int32_t count, Var o) {             \
        return export_to_html(c, h, first, count, o);                                                     \
    }
namespace velmora::standin::delegates::Velmora::Dudeze::ParagraphCollection {
VELMORA_HTML_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ParagraphCollection
namespace velmora::standin::delegates::Velmora::Dudeze::IParagraphCollection {
VELMORA_HTML_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IParagraphCollection
