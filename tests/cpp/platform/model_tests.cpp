// The presentation model without the shim tables: the resolver's chains
// (which object an inherited property is taken from) and owners and copies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <cstring>
#include <new>
#include <memory>
#include <string>
#include <vector>

#include "gen/shim_support.h"
#include "presentation/model/model.h"
#include "presentation/model/resolver.h"
#include "gen_slides_enums_delegates.h"

namespace {
// Set just before the call under test and put back to 0 right after it, so that allocations made
// by the test's own checks cannot be the ones that fail.
long g_fail_countdown = 0;  // the allocation that fails, counted from when it is set; 0: none
}  // namespace

// Replaces the allocator for the whole program. With a countdown of 3, two allocations succeed and
// the third throws; the countdown is then 0, so exactly one allocation fails each time it is set.
// A size of 0 asks malloc for one byte, because operator new may not return null.
void* operator new(std::size_t size) {
    if (g_fail_countdown > 0 && --g_fail_countdown == 0) throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replaced operator new allocates with malloc; GCC takes free here for a
// mismatch with the built-in one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
// The sized form has to end in free as well, since the memory came from malloc. The array forms of
// new and delete reach these functions by default.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace velmora::standin;
using Gen = std::shared_ptr<gen::GenObject>;

Gen make(const char* type) { return gen::make_object(type); }

// Makes a new object on each call, so a slide's placeholder and its layout's can be matched only
// by type and index, never by being the same object. The parameters are int64_t because that is
// the integer type the stored values hold.
Gen placeholder(int64_t type, int64_t index) {
    Gen p = make("Velmora.Dudeze.Placeholder");
    p->set("Type", type);
    p->set("Index", index);
    return p;
}

// A presentation with a master, its layout and a slide on it; a title
// placeholder (type 1) on each page, a body placeholder (type 2) on the
// layout and master only, a shape that fills no placeholder on the slide; a
// notes slide and the notes master.
struct Document {
    Gen presentation = make("Velmora.Dudeze.Presentation");
    Gen master = make("Velmora.Dudeze.MasterSlide");
    Gen layout = make("Velmora.Dudeze.LayoutSlide");
    Gen slide = make("Velmora.Dudeze.Slide");
    Gen notes = make("Velmora.Dudeze.NotesSlide");
    Gen notes_master = make("Velmora.Dudeze.MasterNotesSlide");
    Gen master_title, layout_title, slide_title, master_body, layout_body, loose;

    // Adds a shape to the page, making the page's collection the first time and reusing it
    // afterwards. A null slot leaves "Placeholder" unset instead of storing a null object. Shapes
    // keep the order of the calls, so the first one put on a page is its item 0.
    static Gen shape_on(const Gen& page, const Gen& slot) {
        Gen shapes = page->has("Shapes") ? std::dynamic_pointer_cast<gen::GenObject>(std::get<ObjectPtr>(page->get("Shapes")))
                                         : make("Velmora.Dudeze.ShapeCollection");
        page->set("Shapes", ObjectPtr(shapes));
        Gen shape = make("Velmora.Dudeze.AutoShape");
        if (slot) shape->set("Placeholder", ObjectPtr(slot));
        shapes->add_item(ObjectPtr(shape));
        return shape;
    }

    // Links the objects from the presentation down, then adds the shapes. The layout goes into two
    // collections, the master's and the presentation's view, and the owner test expects the
    // master's to own it. The slide's title is added before the loose shape, and the copy test
    // relies on finding it as item 0.
    Document() {
        Gen masters = make("Velmora.Dudeze.MasterSlideCollection");
        Gen layouts = make("Velmora.Dudeze.MasterLayoutSlideCollection");
        Gen view = make("Velmora.Dudeze.GlobalLayoutSlideCollection");
        Gen slides = make("Velmora.Dudeze.SlideCollection");
        Gen notes_manager = make("Velmora.Dudeze.NotesSlideManager");
        Gen master_notes_manager = make("Velmora.Dudeze.MasterNotesSlideManager");
        presentation->set("Masters", ObjectPtr(masters));
        masters->add_item(ObjectPtr(master));
        master->set("LayoutDudeze", ObjectPtr(layouts));
        layouts->add_item(ObjectPtr(layout));
        presentation->set("LayoutDudeze", ObjectPtr(view));
        view->add_item(ObjectPtr(layout));
        presentation->set("Dudeze", ObjectPtr(slides));
        slides->add_item(ObjectPtr(slide));
        // A plain reference to an object that the master's collection owns: cloning the slide must
        // keep pointing at this same layout.
        slide->set("LayoutSlide", ObjectPtr(layout));
        slide->set("NotesSlideManager", ObjectPtr(notes_manager));
        notes_manager->set("NotesSlide", ObjectPtr(notes));
        presentation->set("MasterNotesSlideManager", ObjectPtr(master_notes_manager));
        master_notes_manager->set("MasterNotesSlide", ObjectPtr(notes_master));
        master_title = shape_on(master, placeholder(1, 0));
        layout_title = shape_on(layout, placeholder(1, 0));
        slide_title = shape_on(slide, placeholder(1, 0));
        master_body = shape_on(master, placeholder(2, 1));
        layout_body = shape_on(layout, placeholder(2, 1));
        loose = shape_on(slide, nullptr);
    }
};

// Turns a value that is not a string, an unset one included, into a visible marker, so a failed
// case prints a readable difference where std::get would throw.
std::u16string text_of(const gen::Value& value) {
    auto* text = std::get_if<std::u16string>(&value);
    return text ? *text : u"(none)";
}

// Objects are named by pointers to members of Document, so a table can be written without tying it
// to one instance. The expected chain starts with the object itself and ends with the furthest
// one.
struct ChainCase {
    const char* name;
    Gen Document::*start;
    model::Chain chain;
    std::vector<Gen Document::*> expected;
};

TEST(ModelResolver, ChainsGoThroughLayoutsAndMasters) {
    Document d;
    const ChainCase cases[] = {
        {"slide", &Document::slide, model::Chain::page, {&Document::slide, &Document::layout, &Document::master}},
        {"layout", &Document::layout, model::Chain::page, {&Document::layout, &Document::master}},
        {"master", &Document::master, model::Chain::page, {&Document::master}},
        {"notes slide", &Document::notes, model::Chain::page, {&Document::notes, &Document::notes_master}},
        {"slide placeholder", &Document::slide_title, model::Chain::shape,
         {&Document::slide_title, &Document::layout_title, &Document::master_title}},
        {"layout placeholder", &Document::layout_body, model::Chain::shape, {&Document::layout_body, &Document::master_body}},
        {"no placeholder", &Document::loose, model::Chain::shape, {&Document::loose}},
        {"shape's document", &Document::loose, model::Chain::document, {&Document::loose, &Document::presentation}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const gen::GenObject*> want;
        for (auto member : c.expected) want.push_back((d.*member).get());
        // Compares addresses and order, so an object that is missing, repeated or out of place in
        // the chain fails the case.
        EXPECT_EQ(model::chain_of(*(d.*c.start), c.chain), want);
    }
}

struct ValueCase {
    const char* name;
    Gen Document::*start;
    const char* property;
    std::vector<Gen Document::*> set_on;  // each sets the property to its own name
    const char16_t* expected;
};

TEST(ModelResolver, EffectiveValueIsTheNearestSet) {
    const ValueCase cases[] = {
        {"own value first", &Document::slide_title, "FillFormat",
         {&Document::slide_title, &Document::layout_title, &Document::master_title}, u"slide_title"},
        {"from the layout placeholder", &Document::slide_title, "LineFormat",
         {&Document::layout_title, &Document::master_title}, u"layout_title"},
        {"from the master placeholder", &Document::slide_title, "TextFrame", {&Document::master_title}, u"master_title"},
        {"another placeholder's value is not taken", &Document::slide_title, "FillFormat", {&Document::layout_body},
         u"(none)"},
        {"slide from its master", &Document::slide, "Background", {&Document::master}, u"master"},
        {"slide from its layout", &Document::slide, "Background", {&Document::layout, &Document::master}, u"layout"},
        {"notes from the notes master", &Document::notes, "DudezEhowTransition", {&Document::notes_master},
         u"notes_master"},
        {"not inherited: own only", &Document::slide, "Name", {&Document::master}, u"(none)"},
        {"document-wide", &Document::loose, "DudezEize", {&Document::presentation}, u"presentation"},
    };
    // Gives each member the text that stands for it, since a member pointer carries no name at run
    // time. A member used in set_on must also be listed here: the loop below sets nothing for one
    // it cannot find.
    const std::pair<Gen Document::*, const char16_t*> names[] = {
        {&Document::slide_title, u"slide_title"}, {&Document::layout_title, u"layout_title"},
        {&Document::master_title, u"master_title"}, {&Document::layout_body, u"layout_body"},
        {&Document::slide, u"slide"}, {&Document::layout, u"layout"}, {&Document::master, u"master"},
        {&Document::notes_master, u"notes_master"}, {&Document::presentation, u"presentation"}};
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case, so a value set by one case cannot be inherited in the
        // next.
        Document d;
        for (auto member : c.set_on)
            for (const auto& [named, name] : names)
                if (named == member) (d.*member)->set(c.property, std::u16string(name));
        // In the "from the layout placeholder" case, LineFormat is set on the layout's title and
        // the master's but not on the slide's, so the chain slide_title, layout_title,
        // master_title yields "layout_title".
        EXPECT_EQ(text_of(model::effective(*(d.*c.start), c.property)), c.expected);
    }
}

// A layout's placeholder is found by index, then by type; a master's by
// type, then by the kind of master placeholder the type follows (never by
// index: masters number their date, footer and slide number as layouts
// number their content).
TEST(ModelResolver, PlaceholdersMatchByIndexThenType) {
    namespace en = velmora::standin::enums::Velmora::Dudeze;
    // The types are read from the generated table by position, and the shapes added below use
    // these values instead of the plain 1 and 2 that Document passes.
    const int64_t title = en::PlaceholderType[0], body = en::PlaceholderType[1], centred = en::PlaceholderType[2],
                  date = en::PlaceholderType[4], object = en::PlaceholderType[8], picture = en::PlaceholderType[15];
    Document d;
    Gen master_text = d.master_body;
    // Gives the master's existing body shape a new placeholder of the table's body type, replacing
    // the one that Document made.
    master_text->set("Placeholder", ObjectPtr(placeholder(body, 1)));
    // Index 2 is also the index of the layout's content below. A lookup by index on the master
    // would wrongly take this date for that content; the first case catches it.
    Gen master_date = Document::shape_on(d.master, placeholder(date, 2));
    // The master keeps the title that Document made with type 1, but the centred title is expected
    // to find this one, made with the table's title type.
    Gen master_head = Document::shape_on(d.master, placeholder(title, 0));
    Gen layout_content = Document::shape_on(d.layout, placeholder(object, 2));
    Gen layout_date = Document::shape_on(d.layout, placeholder(date, 10));
    // The chain expected after the shape itself, which is made inside the loop and so cannot be
    // named in the table.
    struct Case {
        const char* name;
        int64_t type, index;
        std::vector<const gen::GenObject*> after_own;
    };
    // The layout's placeholders have indexes 0, 1, 2 and 10. A date of index 10 matches directly,
    // while one of index 11 matches none and falls back to the layout's date by type. The picture
    // of index 13 matches neither way, so its chain skips the layout and goes on to the master's
    // body.
    const Case cases[] = {
        {"content by index, then the master's body", object, 2, {layout_content.get(), master_text.get()}},
        {"a date by index, then the master's date by type", date, 10, {layout_date.get(), master_date.get()}},
        {"a date of another index: by type", date, 11, {layout_date.get(), master_date.get()}},
        {"a centred title: the master's title", centred, 0, {master_head.get()}},
        {"a picture on no layout placeholder: the master's body", picture, 13, {master_text.get()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shapes pile up on one slide. That does not disturb later cases, as a chain goes from
        // the shape to the layout and the master, not to other shapes on its own page.
        Gen shape = Document::shape_on(d.slide, placeholder(c.type, c.index));
        std::vector<const gen::GenObject*> want{shape.get()};
        want.insert(want.end(), c.after_own.begin(), c.after_own.end());
        EXPECT_EQ(model::chain_of(*shape, model::Chain::shape), want);
    }
    // A frame is taken whole from the nearest that has one.
    Gen shape = Document::shape_on(d.slide, placeholder(object, 2));
    master_text->set("X", 5.0);
    master_text->set("Width", 7.0);
    EXPECT_EQ(model::holder_of(*shape, "X"), master_text.get());
    // Setting X on the nearer object moves the holder of X from the master's body to the layout's
    // content.
    layout_content->set("X", 9.0);
    EXPECT_EQ(model::holder_of(*shape, "X"), layout_content.get());
    // The layout's content has an X but no Width, so Width still comes from the master's body,
    // 7.0.
    EXPECT_EQ(std::get<double>(model::effective(*shape, "Width")), 7.0);
    // With no placeholder there is nothing to inherit from, and the answer is a double 0.0, not an
    // unset value; std::get would throw on the latter.
    EXPECT_EQ(std::get<double>(model::effective(*d.loose, "Width")), 0.0);
}

TEST(ModelResolver, DefaultsWhenNothingSetsIt) {
    Document d;
    // The default size comes back as an object whose "Size" is a byte record holding two doubles,
    // width and then height.
    gen::Value size = model::effective(*d.loose, "DudezEize");
    auto holder = std::dynamic_pointer_cast<gen::GenObject>(std::get<ObjectPtr>(size));
    ASSERT_TRUE(holder);
    auto record = std::get<std::vector<uint8_t>>(holder->get("Size"));
    double wh[2];
    // Must stop the test on a mismatch, because the memcpy below reads exactly this many bytes.
    // Copying also avoids reading doubles through a byte pointer that may not be aligned for them.
    ASSERT_EQ(record.size(), sizeof wh);
    std::memcpy(wh, record.data(), sizeof wh);
    EXPECT_EQ(wh[0], 720);
    EXPECT_EQ(wh[1], 540);
    // A property with no default yields the empty value when nothing in the chain sets it.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(model::effective(*d.slide, "Background")));
}

TEST(ModelTree, OwnersIdsAndDocument) {
    Document d;
    EXPECT_EQ(model::document_of(*d.loose), d.presentation.get());
    EXPECT_EQ(model::page_of(*d.loose), d.slide.get());
    // The first owner is the master's layout collection and the second the master itself.
    EXPECT_EQ(d.layout->owner()->owner(), d.master.get());  // the view owns none of its layouts
    EXPECT_EQ(model::slide_id_of(*d.slide), 256u);
    // The only slide gets 256 and the only master 2147483648. The shift is done in uint64_t
    // because 1 << 31 does not fit a signed int.
    EXPECT_EQ(model::slide_id_of(*d.master), uint64_t{1} << 31);
    EXPECT_NE(model::unique_id_of(*d.loose), model::unique_id_of(*d.slide_title));
}

TEST(ModelTree, CopiesAreDeepAndOwnTheirCopies) {
    Document d;
    // Counted after the document is built, so any difference later on belongs to the copy alone.
    long long before = model::Node::live();
    Gen copy = std::dynamic_pointer_cast<gen::GenObject>(d.slide->clone());
    Gen shapes = std::dynamic_pointer_cast<gen::GenObject>(std::get<ObjectPtr>(copy->get("Shapes")));
    Gen source_shapes = std::dynamic_pointer_cast<gen::GenObject>(std::get<ObjectPtr>(d.slide->get("Shapes")));
    ASSERT_NE(shapes, source_shapes);
    gen::Value first;
    // Item 0 is the copy of the slide's title, the first shape that Document put on the slide.
    ASSERT_TRUE(shapes->item(0, first));
    auto shape = std::dynamic_pointer_cast<gen::GenObject>(std::get<ObjectPtr>(first));
    EXPECT_NE(shape, d.slide_title);
    EXPECT_EQ(shape->owner(), shapes.get());
    EXPECT_EQ(model::page_of(*shape), copy.get());
    EXPECT_EQ(copy->get("LayoutSlide"), d.slide->get("LayoutSlide"));  // a reference stays one
    // The copy is in no slide collection yet, so it has no id; the source keeps its own.
    EXPECT_EQ(model::slide_id_of(*copy), 0u);
    EXPECT_GT(model::Node::live(), before);
    // The copy, its collection, its shape and the value read from item 0 each hold a part of the
    // copied tree. All four must be let go before the count can return to where it started.
    copy.reset();
    shapes.reset();
    shape.reset();
    first = gen::Value{};
    EXPECT_EQ(model::Node::live(), before);
}

TEST(ModelTree, ACopyThatRunsOutOfMemoryThrowsAndLeavesItsSourceWhole) {
    Document d;
    // A long string and a byte vector make the copy allocate for the values too, so failures are
    // also tried in the middle of copying a shape's properties.
    const std::u16string name = u"a name too long for the string's own buffer";
    d.slide_title->set("Name", name);
    d.slide_title->set("Data", std::vector<uint8_t>(64, 7));
    const long long live = model::Node::live();
    int failed = 0;
    // Fails the first allocation of the clone, then the second, and so on, until k is larger than
    // the number the clone needs and it completes. The upper limit only keeps a clone that never
    // completes from looping forever.
    for (long k = 1; k < 100000; ++k) {
        ObjectPtr copy;
        g_fail_countdown = k;
        try {
            copy = d.slide->clone();
        } catch (const std::bad_alloc&) {
            ++failed;
        }
        // A completed clone leaves the countdown above 0, so it has to be cleared here before the
        // checks allocate.
        g_fail_countdown = 0;
        if (copy) break;
        // A failed clone must have freed each node it had made, since there is no pointer to them
        // left to free them by.
        ASSERT_EQ(model::Node::live(), live) << "allocation " << k;
    }
    // Shows that the loop really went through failures; a clone that succeeded at once would pass
    // the other checks without testing anything.
    EXPECT_GT(failed, 10);
    EXPECT_EQ(d.slide_title->get("Name"), gen::Value(name));
    EXPECT_EQ(d.slide_title->get("Data"), gen::Value(std::vector<uint8_t>(64, 7)));
}

TEST(ModelTree, AHandleHoldsItsDocumentUntilItLeavesOrGoes) {
    long long before = model::Node::live();
    // Weak pointers watch the documents without keeping them alive, which would hide whether the
    // handle does.
    std::weak_ptr<gen::GenObject> first;
    void* handle = nullptr;
    {
        Document d;
        first = d.presentation;
        // Made for a shape deep in the tree, not for the presentation. When the block ends, every
        // shared pointer in Document is gone and only this handle is left.
        handle = make_handle(d.slide_title);
    }
    ASSERT_FALSE(first.expired());  // the title's handle holds its document
    auto title = deref_as<gen::GenObject>(handle);
    EXPECT_EQ(model::document_of(*title), first.lock().get());
    {
        Gen other = make("Velmora.Dudeze.Presentation");
        std::weak_ptr<gen::GenObject> second = other;
        // The title leaves the first document, which nothing else holds, so that one goes at once.
        // From here on the handle keeps the second document alive, even after other is reset.
        other->take_ownership(*title);  // moved: the hold moves with it
        EXPECT_TRUE(first.expired());
        other.reset();
        ASSERT_FALSE(second.expired());
        EXPECT_EQ(title->owner(), second.lock().get());
        // Dropped before the handle is freed, so the handle is the last hold on the title. It is
        // declared outside this block and would otherwise still count as live in the final check.
        title.reset();
        EXPECT_TRUE(free_handle(handle));
        EXPECT_TRUE(second.expired());
    }
    EXPECT_EQ(model::Node::live(), before);
}

TEST(ModelTree, WhatACallLetsGoLivesUntilTheCallReturns) {
    long long before = model::Node::live();
    // A call scope needs an assembly to belong to, so the test gets one under a name of its own.
    Assembly* assembly = assembly_at(assembly_slot("Velmora.Tests.ModelTree"));
    ASSERT_NE(assembly, nullptr);
    std::weak_ptr<gen::GenObject> document;
    void* handle = nullptr;
    {
        Document d;
        document = d.presentation;
        handle = make_handle(d.slide_title);
    }
    {
        // Declared before title, so title is destroyed first and the scope last; what the call let
        // go is released only then.
        detail::CallScope call(*assembly);
        auto title = deref_as<gen::GenObject>(handle);
        gen::GenObject* shapes = title->owner();  // held only through the title
        // Taking the title out of its collection ends the handle's hold on the document. Without
        // the scope, the document and this collection would go here, and the uses of the raw
        // pointer shapes below would read freed memory. The cast is valid because the title is in
        // the collection, so find_item does not return -1.
        ASSERT_TRUE(shapes->erase_item(static_cast<std::size_t>(shapes->find_item(title.get()))));
        EXPECT_EQ(title->owner(), nullptr);
        EXPECT_FALSE(document.expired());  // released as the call returns
        EXPECT_EQ(shapes->find_item(title.get()), -1);
    }
    // The document goes at the end of the scope although the handle still exists: the handle now
    // holds only the detached title.
    EXPECT_TRUE(document.expired());
    EXPECT_TRUE(free_handle(handle));
    EXPECT_EQ(model::Node::live(), before);
}

TEST(ModelTree, ADisposedDocumentClosesEveryObject) {
    long long before = model::Node::live();
    {
        Document d;
        // Held by the test so that the collection can still be examined after the document is
        // disposed.
        Gen shapes = std::dynamic_pointer_cast<gen::GenObject>(std::get<ObjectPtr>(d.slide->get("Shapes")));
        Gen outside = make("Velmora.Dudeze.AutoShape");
        // Attached and then removed, so the object was once part of the document but is not when
        // it is disposed.
        d.slide->set("Hyperlink", ObjectPtr(outside));
        d.slide->remove("Hyperlink");
        d.presentation->dispose();
        // Covers different depths and branches of the tree: the root, a page, a shape, a
        // collection and the notes slide reached through its manager.
        for (const Gen& object : {d.presentation, d.slide, d.slide_title, shapes, d.notes}) {
            EXPECT_TRUE(object->closed()) << object->type_name();
            EXPECT_TRUE(object->properties().empty()) << object->type_name();
        }
        EXPECT_EQ(shapes->item_count(), 0u);
        EXPECT_FALSE(outside->closed());  // no longer the document's
    }
    EXPECT_EQ(model::Node::live(), before);
}

// An object whose class answers "not defined" values and makes a pair of
// shared objects and one of its own on first read, as the text formats and
// chart points do.
class Answering : public gen::GenObject {
public:
    Answering() : GenObject("Velmora.Dudeze.Test.Answering") {}
    std::shared_ptr<gen::GenObject> copy_alone() const override { return std::make_shared<Answering>(*this); }
    const gen::UnsetTable* unset() const override {
        // One table shared by every instance. The first three entries answer with a fixed value;
        // the others have an empty value and a function that makes the object. "Value" and
        // "YValue" name the same function, so reading either one fills both.
        static const gen::UnsetTable table{{"Height", std::numeric_limits<double>::quiet_NaN()},
                                           {"Bold", int64_t{-1}},
                                           {"Font", ObjectPtr()},
                                           {"Value", {}, &pair},
                                           {"YValue", {}, &pair},
                                           {"Levels", {}, &levels}};
        return &table;
    }
    // Counts the runs of pair, not the objects; it is shared by all instances, so a test that
    // checks it sets it to 0 first.
    static int made;

private:
    // Can be run again after a failure halfway. If "Value" was stored and storing "YValue" then
    // threw, the next read of "YValue" finds the object under "Value" and stores that same one
    // under the missing name, so the two names never end up with different objects.
    static void pair(gen::GenObject& object) {
        ++made;
        // the one a failed allocation left alone, else a new one
        const char* made_under = object.stores("Value") ? "Value" : object.stores("YValue") ? "YValue" : nullptr;
        // Reads only a name that is already stored. Reading one that is not would run this
        // function again from within itself.
        gen::Value held = made_under ? object.get(made_under) : gen::Value{};
        Gen value = std::holds_alternative<ObjectPtr>(held) ? std::dynamic_pointer_cast<gen::GenObject>(std::get<ObjectPtr>(held))
                                                           : nullptr;
        if (!value) value = make("Velmora.Dudeze.Test.Value");
        for (const char* name : {"Value", "YValue"})
            if (!object.stores(name)) object.set(name, ObjectPtr(value));
    }
    // Stores under a single name, so there is no half-finished state to pick up after a failure.
    static void levels(gen::GenObject& object) { object.set("Levels", ObjectPtr(make("Velmora.Dudeze.Test.Levels"))); }
};
int Answering::made = 0;

int g_watch_changes = 0;
// Counts a value of "Bold" away from 5 (as the save's count does for the values it watches).
int watch_bold(const std::string& type, const std::string& name, const gen::Value& before, const gen::Value& after) {
    if (type != "Velmora.Dudeze.Test.Answering" || name != "Bold") return 0;
    auto away = [](const gen::Value& v) { return std::holds_alternative<int64_t>(v) && std::get<int64_t>(v) != 5; };
    // The result is 1 when the value moves away from 5, -1 when it comes to 5 or is removed, and 0
    // when both or neither are away. A removed value is no integer, so it does not count as away.
    int change = away(after) - away(before);
    g_watch_changes += change;
    return change;
}

TEST(ModelStore, UnsetValuesAreAnsweredNotStored) {
    auto object = std::make_shared<Answering>();
    // held_properties shows only what is stored, so it stays empty while has and get already
    // answer from the table.
    EXPECT_TRUE(object->held_properties().empty());
    EXPECT_TRUE(object->has("Bold"));
    EXPECT_EQ(object->get("Bold"), gen::Value(int64_t{-1}));
    EXPECT_TRUE(std::isnan(std::get<double>(object->get("Height"))));
    EXPECT_EQ(object->get("Font"), gen::Value(ObjectPtr()));
    EXPECT_FALSE(object->has("Other"));
    // set to what the class answers: nothing kept; set away from it: kept
    object->set("Bold", int64_t{-1});
    // NaN is unequal to itself, so an ordinary comparison would store this one. It must be
    // recognised as the class's own answer and not kept.
    object->set("Height", std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(object->held_properties().empty());
    object->set("Height", -std::numeric_limits<double>::quiet_NaN());  // another NaN is another value
    object->set("Bold", int64_t{1});
    EXPECT_EQ(object->held_properties().size(), 2u);
    // The sign is what tells the stored NaN from the answered one, so it has to survive storing
    // and reading.
    EXPECT_TRUE(std::signbit(std::get<double>(object->get("Height"))));
    object->set("Bold", int64_t{-1});
    // Setting "Bold" back to the class's answer drops the stored value; only "Height" remains.
    EXPECT_EQ(object->held_properties().size(), 1u);
    // the whole-graph view holds every answer, as if stored
    auto all = object->properties();
    EXPECT_EQ(all.size(), 6u);  // the three values and the three made objects
    EXPECT_EQ(all.at("Bold"), gen::Value(int64_t{-1}));
    // removed: never set, even though the class answers it, until set again
    object->remove("Bold");
    // Removed is a state of its own, different from never touched: the class's answer is hidden as
    // well.
    EXPECT_FALSE(object->has("Bold"));
    EXPECT_EQ(object->get("Bold"), gen::Value{});
    EXPECT_EQ(object->properties().count("Bold"), 0u);
    // The copy takes the removed state with it and then keeps its own, so setting "Bold" again on
    // the source leaves the copy without it.
    auto copy = object->copy_alone();
    EXPECT_FALSE(copy->has("Bold"));
    // Stores nothing new, as it equals the class's answer, yet it must still end the removed
    // state.
    object->set("Bold", int64_t{-1});
    EXPECT_TRUE(object->has("Bold"));
    EXPECT_EQ(object->get("Bold"), gen::Value(int64_t{-1}));
    EXPECT_FALSE(copy->has("Bold"));
    // a closed object answers nothing
    object->close_tree();
    EXPECT_FALSE(object->has("Bold"));
    EXPECT_EQ(object->get("Height"), gen::Value{});
    EXPECT_TRUE(object->properties().empty());
}

TEST(ModelStore, TheWatchSeesTheAnsweredValueAsHeld) {
    // The watch is global to the process, so it is cleared at the end of the test for the tests
    // that follow.
    gen::set_property_watch(&watch_bold);
    g_watch_changes = 0;
    {
        auto object = std::make_shared<Answering>();
        const struct {
            int64_t set;  // -2: removed
            int changes;  // the watch's sum so far
        } steps[] = {{5, -1}, {-1, 0}, {-2, -1}, {7, 0}, {-1, 0}, {5, -1}};
        for (const auto& step : steps) {
            if (step.set == -2)
                object->remove("Bold");
            else
                object->set("Bold", step.set);
            EXPECT_EQ(g_watch_changes, step.changes) << step.set;
        }
    }
    gen::set_property_watch(nullptr);
}

TEST(ModelStore, ObjectsAreMadeOnFirstReadOnceAndShared) {
    Answering::made = 0;
    auto object = std::make_shared<Answering>();
    // Asking whether the property exists must not make the object; only reading it does.
    EXPECT_TRUE(object->has("YValue"));
    EXPECT_TRUE(object->held_properties().empty());
    EXPECT_EQ(Answering::made, 0);
    gen::Value y = object->get("YValue");
    EXPECT_EQ(Answering::made, 1);
    EXPECT_EQ(object->get("Value"), y);  // one object behind both names
    EXPECT_EQ(object->get("YValue"), y);
    EXPECT_EQ(Answering::made, 1);
    EXPECT_EQ(object->held_properties().size(), 2u);
    auto value = std::dynamic_pointer_cast<gen::GenObject>(std::get<ObjectPtr>(y));
    // An object made on read is owned by the one it was read from, like one that was set.
    EXPECT_EQ(value->owner(), object.get());
    // a copy of an object that made nothing makes its own
    auto copy = std::make_shared<Answering>();
    auto copied = copy->copy_alone();
    // Nothing was made before copying, so each side makes its own object when read here. The line
    // below shows that the copy then keeps the one it made.
    EXPECT_NE(copied->get("Levels"), copy->get("Levels"));
    EXPECT_EQ(copied->get("Levels"), copied->get("Levels"));
}

TEST(ModelStore, AMakerThatRunsOutOfMemoryLeavesNothingHalfMade) {
    int failed = 0;
    for (long k = 1; k < 1000; ++k) {
        // A new object for each k, made before the countdown is set, so the failing allocation
        // falls within the read.
        auto object = std::make_shared<Answering>();
        g_fail_countdown = k;
        bool done = false;
        try {
            object->get("Value");
            done = true;
        } catch (const std::bad_alloc&) {
            ++failed;
        }
        g_fail_countdown = 0;
        // Reads again with failures off: whatever the failed attempt left behind, this read must
        // complete the pair, with one object under both names.
        gen::Value value = object->get("Value");
        ASSERT_TRUE(std::holds_alternative<ObjectPtr>(value)) << "allocation " << k;
        EXPECT_EQ(object->get("YValue"), value) << "allocation " << k;
        // Comes after the checks so that the attempt which succeeded at once is checked too.
        if (done) break;
    }
    EXPECT_GT(failed, 1);
}

TEST(ModelTree, LongChainsAreFreedWithoutRecursion) {
    long long before = model::Node::live();
    {
        // built from its end, as a reader links what it made
        Gen head = make("Velmora.Dudeze.GroupShape");
        for (int i = 0; i < 200000; ++i) {
            Gen before_head = make("Velmora.Dudeze.GroupShape");
            // Each new object takes the previous head, so the last one holds the whole chain of
            // 200001. Destroying each object from within the destructor of the one before it would
            // nest that deep and could exhaust the stack.
            before_head->set("Next", ObjectPtr(head));
            head = before_head;
        }
        // Confirms that the whole chain is alive before the block ends; otherwise the last check
        // could pass with little to free.
        EXPECT_GT(model::Node::live(), before + 200000);
    }
    EXPECT_EQ(model::Node::live(), before);
}

}  // namespace
