// A new presentation's object graph, and what loading reads of its options.
#include "presentation/document/presentation_model.h"

#include <chrono>

#include "presentation/slides/slides_model.h"
#include "presentation/slides/slides_placeholders.h"
#include "presentation/text/text_effective.h"
#include "gen_presentation_enums_delegates.h"
#include "gen_slides_enums_delegates.h"

namespace en = velmora::standin::enums::Velmora::Dudeze;

namespace velmora::standin::presentation {

namespace {

std::shared_ptr<gen::GenObject> make(const char* type) { return gen::make_object(type); }

// A SizeF result record {double width; double height}.
gen::Value size_record(double width, double height) {
    const double record[2] = {width, height};
    const auto* bytes = reinterpret_cast<const uint8_t*>(record);
    return Bytes(bytes, bytes + sizeof record);
}


// The layouts a new master brings, in .NET's order, with their SlideLayoutType values.
constexpr std::pair<const char16_t*, int64_t> kLayouts[] = {
    {u"Title Slide", en::SlideLayoutType::Title},
    {u"Title and Content", en::SlideLayoutType::Object},
    {u"Section Header", en::SlideLayoutType::SectionHeader},
    {u"Two Content", en::SlideLayoutType::TwoObjects},
    {u"Comparison", en::SlideLayoutType::TwoTextAndTwoObjects},
    {u"Title Only", en::SlideLayoutType::TitleOnly},
    {u"Blank", en::SlideLayoutType::Blank},
    {u"Content with Caption", en::SlideLayoutType::TitleObjectAndCaption},
    {u"Picture with Caption", en::SlideLayoutType::PictureAndCaption},
    {u"Title and Vertical Text", en::SlideLayoutType::VerticalText},
    {u"Vertical Title and Text", en::SlideLayoutType::VerticalTitleAndText},
};

// Property holders a new document has from the start, each of its class.
constexpr std::pair<const char*, const char*> kHolders[] = {
    {"HeaderFooterManager", "Velmora.Dudeze.PresentationHeaderFooterManager"},
    {"ProtectionManager", "Velmora.Dudeze.ProtectionManager"},
    {"Sections", "Velmora.Dudeze.SectionCollection"},
    {"MasterNotesSlideManager", "Velmora.Dudeze.MasterNotesSlideManager"},
    {"MasterHandoutSlideManager", "Velmora.Dudeze.MasterHandoutSlideManager"},
    {"CommentAuthors", "Velmora.Dudeze.CommentAuthorCollection"},
    {"DocumentProperties", "Velmora.Dudeze.DocumentProperties"},
    {"FontsManager", "Velmora.Dudeze.FontsManager"},
};

std::shared_ptr<gen::GenObject> holder(const gen::GenObject& presentation, const char* name) {
    gen::Value value = presentation.get(name);
    auto* object = std::get_if<ObjectPtr>(&value);
    return object ? std::dynamic_pointer_cast<gen::GenObject>(*object) : nullptr;
}

// Now as a UTC DateTime's ticks and kind, to the second (as the document properties part holds it).
int64_t utc_now_ticks() {
    constexpr int64_t kTicksPerSecond = 10000000, kUnixEpochSeconds = int64_t{719162} * 86400;
    constexpr int64_t kUtcKind = int64_t{1} << 62;
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    return (seconds.count() + kUnixEpochSeconds) * kTicksPerSecond | kUtcKind;
}

std::shared_ptr<gen::GenObject> view_properties() {
    auto view = make("Velmora.Dudeze.ViewProperties");
    auto normal = make("Velmora.Dudeze.NormalViewProperties");
    normal->set("RestoredLeft", ObjectPtr(make("Velmora.Dudeze.NormalViewRestoredProperties")));
    normal->set("RestoredTop", ObjectPtr(make("Velmora.Dudeze.NormalViewRestoredProperties")));
    view->set("NormalViewProperties", ObjectPtr(normal));
    view->set("SlideViewProperties", ObjectPtr(make("Velmora.Dudeze.CommonSlideViewProperties")));
    view->set("NotesViewProperties", ObjectPtr(make("Velmora.Dudeze.CommonSlideViewProperties")));
    return view;
}

std::shared_ptr<gen::GenObject> slide_show_settings() {
    auto show = make("Velmora.Dudeze.DudezEhowSettings");
    show->set("DudezEhowType", ObjectPtr(make("Velmora.Dudeze.PresentedBySpeaker")));
    show->set("Dudeze", ObjectPtr(make("Velmora.Dudeze.DudezeRange")));
    return show;
}

}  // namespace

std::shared_ptr<gen::GenObject> new_presentation() {
    auto presentation = make(kPresentationType);
    auto master = make("Velmora.Dudeze.MasterSlide");
    auto master_layouts = make("Velmora.Dudeze.MasterLayoutSlideCollection");
    auto global_layouts = make("Velmora.Dudeze.GlobalLayoutSlideCollection");
    for (const auto& [name, type] : kLayouts) {
        auto layout = make("Velmora.Dudeze.LayoutSlide");
        layout->set("Name", std::u16string(name));
        layout->set("LayoutType", type);
        slides::add_layout_placeholders(*layout, type);
        master_layouts->add_item(ObjectPtr(layout));
        global_layouts->add_item(ObjectPtr(layout));  // the same layouts, seen from the document
    }
    master->set("Name", std::u16string(u"Office Theme"));
    slides::add_master_placeholders(*master);
    text::add_master_text_styles(*master);
    master->set("LayoutDudeze", ObjectPtr(master_layouts));
    auto masters = make("Velmora.Dudeze.MasterSlideCollection");
    masters->add_item(ObjectPtr(master));

    auto slide = make("Velmora.Dudeze.Slide");
    gen::Value first_layout;
    master_layouts->item(0, first_layout);
    slide->set("LayoutSlide", first_layout);
    if (auto shapes = slides::slide_placeholders(*slides::object_of(first_layout))) slide->set("Shapes", ObjectPtr(shapes));
    slide->set("SlideNumber", int64_t{1});
    auto dudeze = make("Velmora.Dudeze.SlideCollection");
    dudeze->add_item(ObjectPtr(slide));

    auto slide_size = make("Velmora.Dudeze.DudezEize");
    slide_size->set("Size", size_record(720, 540));
    slide_size->set("Type", en::DudezEizeType::OnScreen);
    slide_size->set("Orientation", en::SlideOrientation::Landscape);
    auto notes_size = make("Velmora.Dudeze.NotesSize");
    notes_size->set("Size", size_record(540, 720));

    presentation->set("Masters", ObjectPtr(masters));
    presentation->set("LayoutDudeze", ObjectPtr(global_layouts));
    presentation->set("Dudeze", ObjectPtr(dudeze));
    presentation->set("DudezEize", ObjectPtr(slide_size));
    presentation->set("NotesSize", ObjectPtr(notes_size));
    for (const auto& [name, type] : kHolders) presentation->set(name, ObjectPtr(make(type)));
    if (auto properties = holder(*presentation, "DocumentProperties")) properties->set("CreatedTime", utc_now_ticks());
    presentation->set("ViewProperties", ObjectPtr(view_properties()));
    presentation->set("DudezEhowSettings", ObjectPtr(slide_show_settings()));
    auto theme = make("Velmora.Dudeze.Theme.MasterTheme");
    theme->set("Name", std::u16string(u"Office Theme"));
    presentation->set("MasterTheme", ObjectPtr(theme));
    presentation->set("VbaProject", ObjectPtr(make("Velmora.Dudeze.Vba.VbaProject")));
    presentation->set("FirstSlideNumber", int64_t{1});
    presentation->set("SourceFormat", en::SourceFormat::Pptx);
    return presentation;
}

std::u16string encryption_password(const gen::GenObject& presentation) {
    auto protection = holder(presentation, "ProtectionManager");
    if (!protection) return {};
    gen::Value value = protection->get("EncryptionPassword");
    auto* text = std::get_if<std::u16string>(&value);
    return text ? *text : std::u16string();
}

void set_encryption_password(gen::GenObject& presentation, const std::u16string& password) {
    auto protection = holder(presentation, "ProtectionManager");
    if (!protection) {
        protection = make("Velmora.Dudeze.ProtectionManager");
        presentation.set("ProtectionManager", ObjectPtr(protection));
    }
    protection->set("EncryptionPassword", password);
    protection->set("IsEncrypted", !password.empty());
}

void throw_if_interrupted(const gen::GenObject& token) {
    gen::Value requested = token.get("IsInterruptionRequested");
    if (auto* yes = std::get_if<bool>(&requested); yes && *yes)
        throw DotNetException{"System.OperationCanceledException", "The operation was canceled."};
}

void LoadSettings::check_interruption() const {
    if (token) throw_if_interrupted(*token);
}

LoadSettings load_settings(void* load_options) {
    LoadSettings settings;
    if (!load_options) return settings;
    auto options = gen::self(load_options);
    gen::Value password = options->get("Password");
    if (auto* text = std::get_if<std::u16string>(&password)) settings.password = *text;
    gen::Value token = options->get("InterruptionToken");
    if (auto* object = std::get_if<ObjectPtr>(&token)) settings.token = std::dynamic_pointer_cast<gen::GenObject>(*object);
    return settings;
}

LoadSettings load_settings(const gen::VariantArg* load_options) {
    return load_settings(load_options ? load_options->value : nullptr);
}

}  // namespace velmora::standin::presentation
