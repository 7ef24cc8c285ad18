// A new presentation's object graph, and what loading reads of its options.
#include "presentation/document/presentation_model.h"

#include <chrono>

#include "presentation/model/datetime.h"
#include "presentation/model/access.h"
#include "presentation/text/text_effective.h"
#include "gen_presentation_enums_delegates.h"
#include "gen_slides_enums_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;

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
    {prop::HeaderFooterManager, "Velmora.Dudeze.PresentationHeaderFooterManager"},
    {prop::ProtectionManager, "Velmora.Dudeze.ProtectionManager"},
    {prop::Sections, "Velmora.Dudeze.SectionCollection"},
    {prop::MasterNotesSlideManager, "Velmora.Dudeze.MasterNotesSlideManager"},
    {prop::MasterHandoutSlideManager, "Velmora.Dudeze.MasterHandoutSlideManager"},
    {prop::CommentAuthors, "Velmora.Dudeze.CommentAuthorCollection"},
    {prop::DocumentProperties, "Velmora.Dudeze.DocumentProperties"},
    {prop::FontsManager, "Velmora.Dudeze.FontsManager"},
};

std::shared_ptr<gen::GenObject> holder(const gen::GenObject& presentation, const char* name) {
    gen::Value value = presentation.get(name);
    auto* object = std::get_if<ObjectPtr>(&value);
    return object ? std::dynamic_pointer_cast<gen::GenObject>(*object) : nullptr;
}

// Now as a UTC DateTime's ticks and kind, to the second (as the document properties part holds it).
int64_t utc_now_ticks() {
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    return datetime::utc_value(seconds.count());
}

std::shared_ptr<gen::GenObject> view_properties() {
    auto view = make("Velmora.Dudeze.ViewProperties");
    auto normal = make("Velmora.Dudeze.NormalViewProperties");
    normal->set(prop::RestoredLeft, ObjectPtr(make("Velmora.Dudeze.NormalViewRestoredProperties")));
    normal->set(prop::RestoredTop, ObjectPtr(make("Velmora.Dudeze.NormalViewRestoredProperties")));
    view->set(prop::NormalViewProperties, ObjectPtr(normal));
    view->set(prop::SlideViewProperties, ObjectPtr(make("Velmora.Dudeze.CommonSlideViewProperties")));
    view->set(prop::NotesViewProperties, ObjectPtr(make("Velmora.Dudeze.CommonSlideViewProperties")));
    return view;
}

std::shared_ptr<gen::GenObject> slide_show_settings() {
    auto show = make("Velmora.Dudeze.DudezEhowSettings");
    show->set(prop::DudezEhowType, ObjectPtr(make("Velmora.Dudeze.PresentedBySpeaker")));
    show->set(prop::Dudeze, ObjectPtr(make("Velmora.Dudeze.DudezeRange")));
    return show;
}

}  // namespace

NewPagePlaceholders placeholders{};

void register_new_page_placeholders(const NewPagePlaceholders& given) { placeholders = given; }

std::shared_ptr<gen::GenObject> new_presentation() {
    auto presentation = make(kPresentationType);
    auto master = make("Velmora.Dudeze.MasterSlide");
    auto master_layouts = make("Velmora.Dudeze.MasterLayoutSlideCollection");
    auto global_layouts = make("Velmora.Dudeze.GlobalLayoutSlideCollection");
    for (const auto& [name, type] : kLayouts) {
        auto layout = make("Velmora.Dudeze.LayoutSlide");
        layout->set(prop::Name, std::u16string(name));
        layout->set(prop::LayoutType, type);
        placeholders.layout(*layout, type);
        master_layouts->add_item(ObjectPtr(layout));
        global_layouts->add_item(ObjectPtr(layout));  // the same layouts, seen from the document
    }
    master->set(prop::Name, std::u16string(u"Office Theme"));
    placeholders.master(*master);
    text::add_master_text_styles(*master);
    master->set(prop::LayoutDudeze, ObjectPtr(master_layouts));
    auto masters = make("Velmora.Dudeze.MasterSlideCollection");
    masters->add_item(ObjectPtr(master));

    auto slide = make("Velmora.Dudeze.Slide");
    gen::Value first_layout;
    master_layouts->item(0, first_layout);
    slide->set(prop::LayoutSlide, first_layout);
    if (auto shapes = placeholders.slide(*model::object_of(first_layout))) slide->set(prop::Shapes, ObjectPtr(shapes));
    slide->set(prop::SlideNumber, int64_t{1});
    auto dudeze = make("Velmora.Dudeze.SlideCollection");
    dudeze->add_item(ObjectPtr(slide));

    auto slide_size = make("Velmora.Dudeze.DudezEize");
    slide_size->set(prop::Size, size_record(720, 540));
    slide_size->set(prop::Type, en::DudezEizeType::OnScreen);
    slide_size->set(prop::Orientation, en::SlideOrientation::Landscape);
    auto notes_size = make("Velmora.Dudeze.NotesSize");
    notes_size->set(prop::Size, size_record(540, 720));

    presentation->set(prop::Masters, ObjectPtr(masters));
    presentation->set(prop::LayoutDudeze, ObjectPtr(global_layouts));
    presentation->set(prop::Dudeze, ObjectPtr(dudeze));
    presentation->set(prop::DudezEize, ObjectPtr(slide_size));
    presentation->set(prop::NotesSize, ObjectPtr(notes_size));
    for (const auto& [name, type] : kHolders) presentation->set(name, ObjectPtr(make(type)));
    if (auto properties = holder(*presentation, prop::DocumentProperties)) properties->set(prop::CreatedTime, utc_now_ticks());
    presentation->set(prop::ViewProperties, ObjectPtr(view_properties()));
    presentation->set(prop::DudezEhowSettings, ObjectPtr(slide_show_settings()));
    auto theme = make("Velmora.Dudeze.Theme.MasterTheme");
    theme->set(prop::Name, std::u16string(u"Office Theme"));
    presentation->set(prop::MasterTheme, ObjectPtr(theme));
    presentation->set(prop::VbaProject, ObjectPtr(make("Velmora.Dudeze.Vba.VbaProject")));
    presentation->set(prop::FirstSlideNumber, int64_t{1});
    presentation->set(prop::SourceFormat, en::SourceFormat::Pptx);
    return presentation;
}

std::u16string encryption_password(const gen::GenObject& presentation) {
    auto protection = holder(presentation, prop::ProtectionManager);
    if (!protection) return {};
    gen::Value value = protection->get(prop::EncryptionPassword);
    auto* text = std::get_if<std::u16string>(&value);
    return text ? *text : std::u16string();
}

void set_encryption_password(gen::GenObject& presentation, const std::u16string& password) {
    auto protection = holder(presentation, prop::ProtectionManager);
    if (!protection) {
        protection = make("Velmora.Dudeze.ProtectionManager");
        presentation.set(prop::ProtectionManager, ObjectPtr(protection));
    }
    protection->set(prop::EncryptionPassword, password);
    protection->set(prop::IsEncrypted, !password.empty());
}

void throw_if_interrupted(const gen::GenObject& token) {
    gen::Value requested = token.get(prop::IsInterruptionRequested);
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
    gen::Value password = options->get(prop::Password);
    if (auto* text = std::get_if<std::u16string>(&password)) settings.password = *text;
    gen::Value token = options->get(prop::InterruptionToken);
    if (auto* object = std::get_if<ObjectPtr>(&token)) settings.token = std::dynamic_pointer_cast<gen::GenObject>(*object);
    return settings;
}

LoadSettings load_settings(const gen::VariantArg* load_options) {
    return load_settings(load_options ? load_options->value : nullptr);
}

}  // namespace velmora::standin::presentation
