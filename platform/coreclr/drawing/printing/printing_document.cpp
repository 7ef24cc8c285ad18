// Shims of System.Drawing.Printing.PrintDocument and the print controllers:
// PrintDocument.Print runs .NET's print loop over the document's
// controller, raising the document's events, and a preview controller keeps
// each page as an image. The stand-in's handlers of those events stand for
// the ones a .NET program attaches (printing_jobs.h).
#include <cstring>
#include <mutex>
#include <vector>

#include "runtime/generic.h"
#include "drawing/printing/printing.h"
#include "drawing/printing/printing_jobs.h"

using namespace velmora::standin;
using namespace velmora::standin::printing;
using velmora::standin::drawing::RectangleRec;
using velmora::standin::drawing::SizeRec;

namespace {

constexpr const char* kPreviewPageTag = "B0C6ACAA";  // PreviewPageInfo[]

// ---------------------------------------------------------------- controllers

const gs::TypeInfo kPrintController{"System.Drawing.Printing.PrintController", nullptr};
// The second field names the base class: both concrete controllers derive from PrintController,
// whose own entry has null there.
const gs::TypeInfo kPreviewController{"System.Drawing.Printing.PreviewPrintController",
                                      "System.Drawing.Printing.PrintController"};
const gs::TypeInfo kStandardController{"System.Drawing.Printing.StandardPrintController",
                                       "System.Drawing.Printing.PrintController"};

// A print controller: a preview keeps its pages, a standard one sends them
// to the stand-in printer.
class Controller : public gs::GenObject {
public:
    // Compares addresses, not names: only kPreviewController itself makes a preview, and a copy of
    // it with the same name would make a standard controller.
    explicit Controller(const gs::TypeInfo& type) : GenObject(type.name), preview(&type == &kPreviewController) {}

    // Fixed at construction, so it is read without the lock. It decides whether a page is kept in
    // pages_ or only counted.
    const bool preview;

    // A preview drops the pages of the job before, so pages_ holds one job at a time, and it never
    // checks the printer. A standard controller raises InvalidPrinterException through
    // check_printer when the document's settings name another printer.
    void start_print(const ObjectPtr& document, const ObjectPtr& e) {
        if (!e) throw_null_reference();
        if (preview) {
            std::lock_guard lock(mutex_);
            pages_.clear();
            return;
        }
        // The cast gives null for a null document or one that is no settings object, and the
        // printer check is then skipped.
        if (auto held = std::dynamic_pointer_cast<gs::GenObject>(document))
            check_printer(*part_of(*held, "PrinterSettings"));
    }

    // A Graphics over a new image the size of the page.
    ObjectPtr start_page(const ObjectPtr& e) {
        // A null `e` and one of another type both end up null here, and both raise
        // NullReferenceException.
        auto args = std::dynamic_pointer_cast<gs::GenObject>(e);
        if (!args) throw_null_reference();
        RectangleRec bounds{};
        gs::Value value = args->get("PageBounds");
        // A rectangle is stored as its raw bytes by set_rectangle. The size test keeps memcpy
        // within the stored value; when the property is absent or of another size, bounds stays
        // all zero.
        if (auto* bytes = std::get_if<std::vector<uint8_t>>(&value); bytes && bytes->size() == sizeof bounds)
            std::memcpy(&bounds, bytes->data(), sizeof bounds);
        ObjectPtr image = new_page_image(bounds.width, bounds.height);
        // The page is kept before anything is drawn on it. The Graphics returned below draws on
        // this same image, so what the handler paints later shows in the kept page, and a page
        // whose handler cancels the job is kept too.
        if (preview) {
            auto info = std::make_shared<gs::GenObject>("System.Drawing.Printing.PreviewPageInfo");
            info->set("Image", image);
            SizeRec size{bounds.width, bounds.height};
            const auto* raw = reinterpret_cast<const uint8_t*>(&size);
            info->set("PhysicalSize", std::vector<uint8_t>(raw, raw + sizeof size));
            // Taken only for the append; the image and its info object are built outside the lock.
            std::lock_guard lock(mutex_);
            pages_.push_back(info);
        }
        return graphics_on(image);
    }

    // print_pages calls this before it looks at Cancel, so a page whose handler cancelled the job
    // still counts as printed.
    void end_page(const ObjectPtr&, const ObjectPtr& e) {
        if (!e) throw_null_reference();
        if (!preview) count_printed_page();
    }

    // Only the argument check: the pages of a preview stay readable after the job, until the next
    // start_print clears them.
    void end_print(const ObjectPtr&, const ObjectPtr& e) {
        if (!e) throw_null_reference();
    }

    // Returns a copy of the list, so the caller can walk it without the lock while another job
    // runs. The page objects themselves are shared, not copied.
    std::vector<ObjectPtr> pages() const {
        std::lock_guard lock(mutex_);
        return pages_;
    }

private:
    // Guards pages_; mutable because the const pages() locks it as well.
    mutable std::mutex mutex_;
    std::vector<ObjectPtr> pages_;
};

std::shared_ptr<Controller> controller(void* handle) { return deref_as<Controller>(handle); }
// Lets a null handle through as a null object, so that the controller's methods decide what a null
// argument means instead of deref.
ObjectPtr maybe(void* handle) { return handle ? deref(handle) : nullptr; }

void* new_preview(Call&) { return make_handle(std::make_shared<Controller>(kPreviewController)); }
void* new_standard(Call&) { return make_handle(std::make_shared<Controller>(kStandardController)); }

// The document argument is dropped: start_page takes everything it needs from the event arguments.
void* on_start_page(Call&, void* h, void*, void* e) { return make_handle(controller(h)->start_page(maybe(e))); }
void on_end_page(Call&, void* h, void* document, void* e) { controller(h)->end_page(maybe(document), maybe(e)); }
void on_start_print(Call&, void* h, void* document, void* e) { controller(h)->start_print(maybe(document), maybe(e)); }
void on_end_print(Call&, void* h, void* document, void* e) { controller(h)->end_print(maybe(document), maybe(e)); }
uint8_t is_preview(Call&, void* h) { return controller(h)->preview; }

// Starts from an array of length 0 and fills it from the controller's copied list.
void* preview_pages(Call&, void* h) {
    ObjectPtr array = generic::new_array(kPreviewPageTag, 0);
    std::dynamic_pointer_cast<generic::ArrayBase>(array)->assign_objects(controller(h)->pages());
    return make_handle(array);
}
uint8_t get_anti_alias(Call&, void* h) { return bool_of(*controller(h), "UseAntiAlias"); }
void set_anti_alias(Call&, void* h, bool v) { controller(h)->set("UseAntiAlias", v); }

uint8_t is_print_controller(Call&, void* h) { return gs::assignable(h, kPrintController); }
uint8_t is_preview_controller(Call&, void* h) { return gs::assignable(h, kPreviewController); }
uint8_t is_standard_controller(Call&, void* h) { return gs::assignable(h, kStandardController); }

// ---------------------------------------------------------------- the print loop

std::shared_ptr<gs::GenObject> event_args(const char* type) {
    // Takes the short type name: "PrintEventArgs" gives an object of type
    // System.Drawing.Printing.PrintEventArgs.
    return std::make_shared<gs::GenObject>(std::string("System.Drawing.Printing.") + type);
}

// Stores the record's bytes as they lie in memory. Readers accept the value only when its length
// equals sizeof(RectangleRec), so writer and readers must use the same record.
void set_rectangle(gs::GenObject& object, const char* property, const RectangleRec& r) {
    const auto* raw = reinterpret_cast<const uint8_t*>(&r);
    object.set(property, std::vector<uint8_t>(raw, raw + sizeof r));
}

// PrintController.PrintLoop: true when a handler cancelled the job.
bool print_pages(const std::shared_ptr<Document>& document, Controller& controller) {
    // One query object serves the whole job. Its settings are a clone, so a handler that turns a
    // page does not touch the document's DefaultPageSettings, but what it sets stays in force for
    // the following pages until it is set again.
    auto query = event_args("QueryPageSettingsEventArgs");
    query->set("PageSettings", clone_page_settings(*part_of(*document, "DefaultPageSettings")));
    // Pages count from 1 with no upper limit: the loop ends by a Cancel, by HasMorePages being
    // false, or by an exception.
    for (int page = 1;; ++page) {
        document->query_page_settings(*query, page);
        // Tested before start_page, so a job cancelled here makes no image and counts no page.
        if (bool_of(*query, "Cancel")) return true;
        // Read again for each page, since a handler may put another settings object in the query;
        // a null one raises NullReferenceException.
        auto settings = part_of(*query, "PageSettings");
        // New for each page, so Cancel and HasMorePages do not carry over from the page before.
        auto e = event_args("PrintPageEventArgs");
        e->set("PageSettings", ObjectPtr(settings));
        // Must come after the query event, which may have changed Landscape, and before
        // start_page, which sizes the image from PageBounds.
        set_rectangle(*e, "PageBounds", page_bounds(*settings));
        set_rectangle(*e, "MarginBounds", margin_bounds(*settings));
        ObjectPtr graphics = controller.start_page(e);
        e->set("Graphics", graphics);
        document->print_page(*e, page);
        controller.end_page(document, e);
        // The Graphics is released only after end_page, and before Cancel and HasMorePages are
        // read from `e`.
        graphics->dispose();
        if (bool_of(*e, "Cancel")) return true;
        if (!bool_of(*e, "HasMorePages")) return false;
    }
}

// PrintDocument.Print through PrintController.Print: BeginPrint, the
// controller's start, the pages, EndPrint and the controller's end, which
// runs even when a page failed.
void print(Call&, void* handle) {
    auto document = deref_as<Document>(handle);
    // The cast also fails for an object that is not a Controller, so such a controller raises
    // NullReferenceException just as a null one does.
    auto control = std::dynamic_pointer_cast<Controller>(object_of(*document, "PrintController"));
    if (!control) throw_null_reference();
    auto e = event_args("PrintEventArgs");
    // A preview controller wins over PrintToFile. The printer settings are read only for a
    // standard controller, so null settings raise NullReferenceException here only in that case.
    int32_t action = control->preview                                               ? kPrintToPreview
                     : bool_of(*part_of(*document, "PrinterSettings"), "PrintToFile") ? kPrintToFile
                                                                                     : kPrintToPrinter;
    // Integer properties are stored as int64_t, the type int_of returns.
    e->set("PrintAction", int64_t{action});
    document->begin_print(*e);
    // Cancelled by BeginPrint: EndPrint is still raised, but the controller was not started and so
    // is not ended. A preview then keeps the pages of its last job.
    if (bool_of(*e, "Cancel")) return document->end_print(*e);
    // Stands before the try: when the printer is refused, the exception leaves with neither
    // EndPrint nor the controller's end run.
    control->start_print(document, e);
    bool cancelled = true;
    // Both ends have to run before the exception goes on to the caller, in the same order as after
    // a normal job.
    try {
        cancelled = print_pages(document, *control);
    } catch (...) {
        document->end_print(*e);
        control->end_print(document, e);
        throw;
    }
    // Raised before Cancel is updated below, so an EndPrint handler sees the value BeginPrint
    // left; the controller's end gets the job's result.
    document->end_print(*e);
    // The second operand keeps a Cancel that an EndPrint handler set, even when every page was
    // printed.
    e->set("Cancel", cancelled || bool_of(*e, "Cancel"));
    control->end_print(document, e);
}

// ---------------------------------------------------------------- PrintDocument

const gs::TypeInfo kPrintDocument{"System.Drawing.Printing.PrintDocument", nullptr, {"System.IDisposable"}};

void* new_document(Call&) {
    auto document = std::make_shared<Document>();
    // The same printer object goes to the document and to the making of its default page settings.
    auto printer = new_printer_settings();
    document->set("PrinterSettings", ObjectPtr(printer));
    document->set("DefaultPageSettings", ObjectPtr(new_page_settings(printer)));
    document->set("DocumentName", std::u16string(u"document"));
    // A new document can print at once: without a controller, print would raise
    // NullReferenceException.
    document->set("PrintController", ObjectPtr(std::make_shared<Controller>(kStandardController)));
    document->set("OriginAtMargins", false);
    return make_handle(document);
}

// Named arrays because HandleProperty takes the property and type names as template arguments,
// which cannot be string literals.
constexpr char kPage[] = "DefaultPageSettings", kController[] = "PrintController", kPrinter[] = "PrinterSettings";
using PageProperty = HandleProperty<kPage, kPageSettingsType>;
using ControllerProperty = HandleProperty<kController, kControllerType>;
using PrinterProperty = HandleProperty<kPrinter, kPrinterSettingsType>;

PyObject* get_name(Call& call, void* h) { return gs::get_str(call, h, "DocumentName"); }
void set_name(Call&, void* h, const gs::StringArg* v) { gs::set_str(h, "DocumentName", v); }
uint8_t get_origin(Call&, void* h) { return bool_of(*gs::self(h), "OriginAtMargins"); }
void set_origin(Call&, void* h, bool v) { gs::self(h)->set("OriginAtMargins", v); }
uint8_t is_print_document(Call&, void* h) { return gs::assignable(h, kPrintDocument); }

}  // namespace

// No constructor is registered for the base class. The three controller classes share the same
// four event functions, and the Controller's preview flag makes the difference between them.
VELMORA_SHIM_CLASS(print_controller, "WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_PrintCon_A295A969",
    VELMORA_SHIM("call_000_OnStartPage", on_start_page),
    VELMORA_SHIM("call_000_OnEndPage", on_end_page),
    VELMORA_SHIM("call_000_OnStartPrint", on_start_print),
    VELMORA_SHIM("call_000_OnEndPrint", on_end_print),
    VELMORA_SHIM("get_IsPreview", is_preview),
    VELMORA_SHIM("btp_IsAssignableTo", is_print_controller))

VELMORA_SHIM_CLASS(preview_print_controller, "WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_PreviewP_585F5C14",
    VELMORA_SHIM("ctor_000_PreviewPrintController", new_preview),
    VELMORA_SHIM("call_000_GetPreviewPageInfo", preview_pages),
    VELMORA_SHIM("call_000_OnEndPage", on_end_page),
    VELMORA_SHIM("call_000_OnStartPrint", on_start_print),
    VELMORA_SHIM("call_000_OnEndPrint", on_end_print),
    VELMORA_SHIM("call_000_OnStartPage", on_start_page),
    VELMORA_SHIM("get_IsPreview", is_preview),
    VELMORA_SHIM("get_UseAntiAlias", get_anti_alias),
    VELMORA_SHIM("set_UseAntiAlias", set_anti_alias),
    VELMORA_SHIM("btp_IsAssignableTo", is_preview_controller))

VELMORA_SHIM_CLASS(standard_print_controller, "WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_Standard_B906A70F",
    VELMORA_SHIM("ctor_000_StandardPrintController", new_standard),
    VELMORA_SHIM("call_000_OnEndPage", on_end_page),
    VELMORA_SHIM("call_000_OnStartPrint", on_start_print),
    VELMORA_SHIM("call_000_OnEndPrint", on_end_print),
    VELMORA_SHIM("call_000_OnStartPage", on_start_page),
    VELMORA_SHIM("btp_IsAssignableTo", is_standard_controller))

VELMORA_SHIM_CLASS(print_document, "WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_PrintDoc_49C28745",
    VELMORA_SHIM("ctor_000_PrintDocument", new_document),
    VELMORA_SHIM("call_000_Print", print),
    VELMORA_SHIM("get_DefaultPageSettings", PageProperty::get),
    VELMORA_SHIM("set_DefaultPageSettings", PageProperty::set),
    VELMORA_SHIM("get_DocumentName", get_name),
    VELMORA_SHIM("set_DocumentName", set_name),
    VELMORA_SHIM("get_PrintController", ControllerProperty::get),
    VELMORA_SHIM("set_PrintController", ControllerProperty::set),
    VELMORA_SHIM("get_PrinterSettings", PrinterProperty::get),
    VELMORA_SHIM("set_PrinterSettings", PrinterProperty::set),
    VELMORA_SHIM("get_OriginAtMargins", get_origin),
    VELMORA_SHIM("set_OriginAtMargins", set_origin),
    VELMORA_SHIM("btp_IsAssignableTo", is_print_document))
