// The generated collection classes (a PaperSizeCollection, a
// CategoryNameCollection, a PrinterSettings.StringCollection) as the runtime's
// ICollection and IEnumerable shims read them: their items, copied into an
// interop list that follows the collection's changes.
#include <type_traits>

#include "gen/boxed_values.h"

namespace velmora::standin::interop {

namespace {

Value interop_value(const gen::Value& value) { return gen::boxed(value); }  // no byte[] item is described

// The copy of a collection's items, changed whenever the collection is.
class GeneratedView : public ListObject {
public:
    explicit GeneratedView(std::shared_ptr<gen::GenObject> source)
        : ListObject(source->type_name(), kEnumerable | kCollection), source_(std::move(source)) {}
    uint64_t version() const override { return ListObject::version() + source_->items_version(); }

private:
    std::shared_ptr<gen::GenObject> source_;
};

}  // namespace

std::shared_ptr<ListObject> generated_collection_view(const ObjectPtr& object) {
    auto generated = std::dynamic_pointer_cast<gen::GenObject>(object);
    // Only the described collection classes have the runtime's collection
    // functions in their tables, so any generated object asked for here is one.
    if (!generated) return nullptr;
    gen::check_open(*generated);
    gen::refresh_items(*generated);
    auto view = std::make_shared<GeneratedView>(generated);
    for (const gen::Value& item : gen::enumerated_items(*generated)) view->items().push_back(interop_value(item));
    return view;
}

}  // namespace velmora::standin::interop
