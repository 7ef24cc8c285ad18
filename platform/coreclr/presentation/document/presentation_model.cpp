// A new presentation's object graph, and what loading reads of its options.
#include "presentation/document/presentation_model.h"

#include <chrono>

#include "presentation/model/datetime.h"
#include "presentation/model/access.h"
#include "presentation/text/text_effective.h"
#include "gen_presentation_enums_delegates.h"
#include "gen_slides_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;
namespace model = velmora::standin::model;

namespace en = velmora::standin::enums::Velmora::Dudeze;

namespace velmora::standin::presentation {

namespace {

// Builds the object graph of a new presentation, and reads the password and interruption token
// that loading needs. new_presentation makes the collections and, when pages are wanted, a master
// with its layouts and one slide; then it attaches sizes, holders, view and show settings.
// Placeholder shapes come through a table that register_new_page_placeholders fills, so that call
// belongs before pages are made. The encryption password lives on the protection manager, where
// write_document looks for it and read_document puts it back.
std::shared_ptr<gen::GenObject> make(const char* type) { return gen::make_object(type); }

// A SizeF result record {double width; double height}.
gen::Value size_record(double width, double height) {
    // Copies the two doubles as they lie in memory, 16 bytes with the width first, so the record
    // has the machine's own byte order.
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

// Now as a UTC DateTime's ticks and kind, to the second (as the document properties part holds it).
int64_t utc_now_ticks() {
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    return datetime::utc_value(seconds.count());
}

std::shared_ptr<gen::GenObject> view_properties() {
    auto view = make("Velmora.Dudeze.ViewProperties");
    auto normal = make("Velmora.Dudeze.NormalViewProperties");
    // Left and top each get an object of their own, so a change to one does not show in the other.
    // The slide and notes views below are kept apart the same way.
    model::set(*normal, field::RestoredLeft, ObjectPtr(make("Velmora.Dudeze.NormalViewRestoredProperties")));
    model::set(*normal, field::RestoredTop, ObjectPtr(make("Velmora.Dudeze.NormalViewRestoredProperties")));
    model::set(*view, field::NormalViewProperties, ObjectPtr(normal));
    model::set(*view, field::SlideViewProperties, ObjectPtr(make("Velmora.Dudeze.CommonSlideViewProperties")));
    model::set(*view, field::NotesViewProperties, ObjectPtr(make("Velmora.Dudeze.CommonSlideViewProperties")));
    return view;
}

std::shared_ptr<gen::GenObject> slide_show_settings() {
    auto show = make("Velmora.Dudeze.DudezEhowSettings");
    model::set(*show, field::DudezEhowType, ObjectPtr(make("Velmora.Dudeze.PresentedBySpeaker")));
    model::set(*show, field::Dudeze, ObjectPtr(make("Velmora.Dudeze.DudezeRange")));
    return show;
}

}  // namespace

// One table for the whole process, value-initialised until a registration copies another over it.
// A later registration replaces the earlier one whole.
NewPagePlaceholders placeholders{};

void register_new_page_placeholders(const NewPagePlaceholders& given) { placeholders = given; }

// With `pages` false, the master, layout and slide collections are still made and attached, only
// empty, so code that goes through them finds a collection and not null.
std::shared_ptr<gen::GenObject> new_presentation(bool pages) {
    auto presentation = make(kPresentationType);
    auto masters = make("Velmora.Dudeze.MasterSlideCollection");
    auto global_layouts = make("Velmora.Dudeze.GlobalLayoutSlideCollection");
    auto dudeze = make("Velmora.Dudeze.SlideCollection");
    if (pages) {
        auto master = make("Velmora.Dudeze.MasterSlide");
        auto master_layouts = make("Velmora.Dudeze.MasterLayoutSlideCollection");
        for (const auto& [name, type] : kLayouts) {
            auto layout = make("Velmora.Dudeze.LayoutSlide");
            model::set(*layout, of::LayoutSlide::Name, std::u16string(name));
            model::set(*layout, field::LayoutType, type);
            placeholders.layout(*layout, type);
            // Both collections hold the same object, not two copies. write_graph numbers it once,
            // so it is still shared after a save and a load.
            master_layouts->add_item(ObjectPtr(layout));
            global_layouts->add_item(ObjectPtr(layout));  // the same layouts, seen from the document
        }
        model::set(*master, of::MasterSlide::Name, std::u16string(u"Office Theme"));
        placeholders.master(*master);
        text::add_master_text_styles(*master);
        model::set(*master, field::LayoutDudeze, ObjectPtr(master_layouts));
        masters->add_item(ObjectPtr(master));

        auto slide = make("Velmora.Dudeze.Slide");
        gen::Value first_layout;
        // Item 0 is the Title Slide layout because kLayouts lists it first; reordering that table
        // would give the first slide another layout.
        master_layouts->item(0, first_layout);
        model::set(*slide, field::LayoutSlide, model::object_of(first_layout));
        // The slide's shapes are made from its layout. A null result leaves the Shapes property
        // unset.
        if (auto shapes = placeholders.slide(*model::object_of(first_layout))) model::set(*slide, field::Shapes, ObjectPtr(shapes));
        model::set(*slide, field::SlideNumber, int64_t{1});
        dudeze->add_item(ObjectPtr(slide));
    }

    auto slide_size = make("Velmora.Dudeze.DudezEize");
    // Wider than high, in keeping with the Landscape orientation set below; the notes size is the
    // same two numbers turned upright, 540 by 720.
    slide_size->set(prop::Size, size_record(720, 540));
    model::set(*slide_size, of::DudezEize::Type, en::DudezEizeType::OnScreen);
    model::set(*slide_size, of::DudezEize::Orientation, en::SlideOrientation::Landscape);
    auto notes_size = make("Velmora.Dudeze.NotesSize");
    notes_size->set(prop::Size, size_record(540, 720));

    model::set(*presentation, field::Masters, ObjectPtr(masters));
    model::set(*presentation, field::LayoutDudeze, ObjectPtr(global_layouts));
    model::set(*presentation, field::Dudeze, ObjectPtr(dudeze));
    model::set(*presentation, field::DudezEize, ObjectPtr(slide_size));
    model::set(*presentation, field::NotesSize, ObjectPtr(notes_size));
    for (const auto& [name, type] : kHolders) presentation->set(name, ObjectPtr(make(type)));
    // Has to follow the loop, which puts the DocumentProperties object in place. Before it, the
    // test would find none and the creation time would be left out without an error.
    if (auto properties = model::get(*presentation, field::DocumentProperties)) model::set(*properties, field::CreatedTime, utc_now_ticks());
    model::set(*presentation, field::ViewProperties, ObjectPtr(view_properties()));
    model::set(*presentation, field::DudezEhowSettings, ObjectPtr(slide_show_settings()));
    auto theme = make("Velmora.Dudeze.Theme.MasterTheme");
    model::set(*theme, of::Theme::MasterTheme::Name, std::u16string(u"Office Theme"));
    model::set(*presentation, field::MasterTheme, ObjectPtr(theme));
    model::set(*presentation, field::VbaProject, ObjectPtr(make("Velmora.Dudeze.Vba.VbaProject")));
    model::set(*presentation, field::FirstSlideNumber, int64_t{1});
    model::set(*presentation, field::SourceFormat, en::SourceFormat::Pptx);
    return presentation;
}

std::u16string encryption_password(const gen::GenObject& presentation) {
    auto protection = model::get(presentation, field::ProtectionManager);
    // No protection manager reads as an empty password, which write_document takes to mean an
    // unsealed file.
    if (!protection) return {};
    return model::get(*protection, field::EncryptionPassword);
}

void set_encryption_password(gen::GenObject& presentation, const std::u16string& password) {
    auto protection = model::get(presentation, field::ProtectionManager);
    // A presentation may come without a manager, so one is made and attached first; otherwise the
    // password would have nowhere to be kept.
    if (!protection) {
        protection = make("Velmora.Dudeze.ProtectionManager");
        model::set(presentation, field::ProtectionManager, ObjectPtr(protection));
    }
    model::set(*protection, field::EncryptionPassword, password);
    // Kept in step with the password: setting an empty one also clears the encrypted mark.
    model::set(*protection, field::IsEncrypted, !password.empty());
}

// Asks the token once and returns at once when nothing was requested, so long work has to call it
// again at each point where it can stop.
void throw_if_interrupted(const gen::GenObject& token) {
    if (model::get(token, field::IsInterruptionRequested))
        throw DotNetException{"System.OperationCanceledException", "The operation was canceled."};
}

void LoadSettings::check_interruption() const {
    // Without a token the work cannot be interrupted, and this does nothing.
    if (token) throw_if_interrupted(*token);
}

LoadSettings load_settings(void* load_options) {
    LoadSettings settings;
    // Null options are allowed and give the default settings, with no further reads.
    if (!load_options) return settings;
    auto options = gen::self(load_options);
    // When the options hold no password, settings.password keeps its initial value.
    if (auto password = model::find(*options, field::Password)) settings.password = *password;
    settings.token = model::get(*options, field::InterruptionToken);
    return settings;
}

// A null argument and an argument that holds null both end in the default settings.
LoadSettings load_settings(const gen::VariantArg* load_options) {
    return load_settings(load_options ? load_options->value : nullptr);
}

}  // namespace velmora::standin::presentation
